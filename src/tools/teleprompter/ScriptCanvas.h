#pragma once

#include "kit/PaintedItem.h"

#include <QTextLayout>

/// The reading area: the script in centred lines, risen by `offset` and fading at the top and the bottom.
/// Lines are set only as the reader reaches them, and each is drawn once, so the script's length costs
/// nothing.
class ScriptCanvas : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString script MEMBER m_script NOTIFY typeChanged)
    Q_PROPERTY(double fontSize MEMBER m_fontSize NOTIFY typeChanged)
    Q_PROPERTY(double offset MEMBER m_offset NOTIFY lookChanged)

public:
    ScriptCanvas();

    void paint(QPainter* painter) override;

signals:
    void typeChanged();

private:
    void startOver();
    QFont font() const;
    double linePitch() const;
    void setLinesUpTo(qsizetype count);
    QImage picture(const QString& line, double ratio) const;

    QString m_script;
    double m_fontSize = 20;
    double m_offset = 0;

    /// Where the script not yet set in lines begins; past its end once all of it is set.
    qsizetype m_unset = 0;
    QStringList m_lines;
    /// Of the lines in view, by their number.
    QHash<qsizetype, QImage> m_pictures;
};
