#pragma once

#include "core/Clock.h"
#include "tools/home/HomeTool.h"

#include <QQmlParserStatus>

/// The live content of one cell. It follows only its own engines, and exists only while the cell is shown.
class HomeWidgetModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(HomeTool* home MEMBER m_home)
    Q_PROPERTY(int widget MEMBER m_widget)
    Q_PROPERTY(int size MEMBER m_size NOTIFY sizeChanged)
    /// See `WidgetContent`.
    Q_PROPERTY(QVariantMap content READ content NOTIFY contentChanged)

public:
    ~HomeWidgetModel() override;

    const QVariantMap& content() const { return m_content; }

    Q_INVOKABLE void toggleTodo(int position);
    Q_INVOKABLE void send(const QString& command);

signals:
    void sizeChanged();
    void contentChanged();

private:
    void classBegin() override {}
    void componentComplete() override;
    void refresh();
    /// How often the content changes by the passing of time alone; 0 for never.
    int tickSeconds() const;
    QVariantMap currentContent() const;
    void setMonitoring(bool monitors);

    HomeTool* m_home = nullptr;
    int m_widget = 0;
    int m_size = 0;
    QVariantMap m_content;
    bool m_isComplete = false;
    bool m_monitors = false;
    Clock::Timer m_nextTick;
};
