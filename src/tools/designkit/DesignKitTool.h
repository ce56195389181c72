#pragma once

#include "core/Clock.h"
#include "framework/IslandTool.h"
#include "tools/designkit/RulerOverlay.h"

#include <QColor>

#include <deque>

class ColorSampler;
class Pasteboard;
class Preferences;

/// The engine behind Colour picker, Contrast, Ruler and Fonts. Colours are texts of the form "#RRGGBB".
class DesignKitTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    Q_PROPERTY(QStringList history READ history NOTIFY historyChanged)
    Q_PROPERTY(QString backgroundHex READ backgroundHex WRITE setBackgroundHex NOTIFY coloursChanged)
    Q_PROPERTY(QString textHex READ textHex WRITE setTextHex NOTIFY coloursChanged)
    Q_PROPERTY(QString ratioText READ ratioText NOTIFY coloursChanged)
    /// Maps of `title` and `passes`, one for each level of contrast.
    Q_PROPERTY(QVariantList verdicts READ verdicts NOTIFY coloursChanged)
    /// Empty while nothing was just copied.
    Q_PROPERTY(QString copiedNotice READ copiedNotice NOTIFY copiedChanged)

public:
    DesignKitTool(Clock& clock, Preferences& preferences, Pasteboard& pasteboard, ColorSampler& sampler,
                  ScreenCover& screenCover);

    /// The picked colours, newest first.
    const QStringList& history() const { return m_history; }
    /// The current colour, which is also the background of the contrast check.
    const QString& backgroundHex() const { return m_backgroundHex; }
    void setBackgroundHex(const QString& hex);
    const QString& textHex() const { return m_textHex; }
    void setTextHex(const QString& hex);
    QString ratioText() const;
    QVariantList verdicts() const;
    const std::optional<QString>& copied() const { return m_copied; }
    QString copiedNotice() const { return m_copied ? "Copied " + *m_copied : QString(); }

    /// Samples the screen for the text colour or the current one, which is then remembered and copied.
    Q_INVOKABLE void pickColor(bool asText);
    /// Copies, and says so for a moment.
    Q_INVOKABLE void copy(const QString& text);
    /// Empty for what is no colour.
    Q_INVOKABLE static QString rgbText(const QString& hex);
    Q_INVOKABLE static QColor colour(const QString& hex, const QColor& unreadable = Qt::white);

    Q_INVOKABLE void copyFontName(const QString& family);
    Q_INVOKABLE void startMeasuring() { m_ruler.show(); }

signals:
    void historyChanged();
    void coloursChanged();
    void copiedChanged();

private:
    void picked(const QColor& colour);

    Clock& m_clock;
    Preferences& m_preferences;
    Pasteboard& m_pasteboard;
    ColorSampler& m_sampler;

    QStringList m_history;
    QString m_backgroundHex;
    QString m_textHex = "#FFFFFF";
    bool m_picksText = false;
    std::optional<QString> m_copied;
    /// One for each recent copy, oldest first.
    std::deque<Clock::Timer> m_badgeTimers;
    RulerOverlay m_ruler;
};
