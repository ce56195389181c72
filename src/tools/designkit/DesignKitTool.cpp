/*
 * Keeps a background and a text colour, rates their contrast on demand and remembers picked
 * colours in the preferences. A pick runs in two halves: pickColor notes which colour is wanted
 * and shows the sampler, and picked later takes the result, puts it at the front of the history,
 * sets the wanted colour and copies it. Ratio and verdicts are worked out at each read, so
 * coloursChanged tells a page to read them again.
 */
#include "tools/designkit/DesignKitTool.h"

#include "core/Assign.h"
#include "core/Persist.h"
#include "platform/ColorSampler.h"
#include "platform/Pasteboard.h"
#include "tools/designkit/ColorMath.h"

namespace {

constexpr auto historyKey = "tavrin.colors";
constexpr qsizetype keptColours = 12;
constexpr auto badgeTime = 2s;

} // namespace

// The background starts as the newest remembered colour, so m_history must be declared, and thus
// initialised, before m_backgroundHex.
DesignKitTool::DesignKitTool(Clock& clock, Preferences& preferences, Pasteboard& pasteboard,
                             ColorSampler& sampler, ScreenCover& screenCover)
    : IslandTool("designkit", "Design kit", "eyedropper", "Other"),
      m_clock(clock),
      m_preferences(preferences),
      m_pasteboard(pasteboard),
      m_sampler(sampler),
      m_history(Persist::load<QStringList>(preferences, historyKey).value_or(QStringList())),
      m_backgroundHex(m_history.value(0, "#E07A5F")),
      m_ruler(screenCover) {
    connect(&sampler, &ColorSampler::finished, this, &DesignKitTool::picked);
    for (const auto signal :
         {&DesignKitTool::historyChanged, &DesignKitTool::coloursChanged, &DesignKitTool::copiedChanged})
        connect(this, signal, this, &IslandTool::changed);
}

void DesignKitTool::setBackgroundHex(const QString& hex) {
    if (assign(m_backgroundHex, hex))
        emit coloursChanged();
}

void DesignKitTool::setTextHex(const QString& hex) {
    if (assign(m_textHex, hex))
        emit coloursChanged();
}

QString DesignKitTool::ratioText() const {
    return QString::asprintf("%.2f : 1", ColorMath::contrastRatio(m_textHex, m_backgroundHex));
}

QVariantList DesignKitTool::verdicts() const {
    const double ratio = ColorMath::contrastRatio(m_textHex, m_backgroundHex);
    QVariantList rows;
    for (const auto& level : ColorMath::contrastLevels)
        rows << QVariantMap{{"title", level.title}, {"passes", ratio >= level.leastRatio}};
    return rows;
}

void DesignKitTool::pickColor(bool asText) {
    m_picksText = asText;
    m_sampler.show();
}

void DesignKitTool::picked(const QColor& colour) {
    // An invalid colour leaves the history, both colours and the pasteboard as they were.
    if (!colour.isValid())
        return;
    const QString hex = ColorMath::hex({colour.redF(), colour.greenF(), colour.blueF()});
    // Removed first, a repeated colour moves to the front instead of appearing twice; at most 11
    // older ones stay behind it.
    m_history.removeAll(hex);
    m_history = QStringList{hex} + m_history.mid(0, keptColours - 1);
    Persist::save(m_preferences, m_history, historyKey);
    emit historyChanged();

    if (m_picksText)
        setTextHex(hex);
    else
        setBackgroundHex(hex);
    copy(hex);
}

void DesignKitTool::copy(const QString& text) {
    m_pasteboard.copy(text);
    m_copied = text;
    emit copiedChanged();
    // The delays are equal, so the oldest timer is at the front when one fires. If B is copied a
    // second after A, A's timer finds B in m_copied and leaves its notice standing.
    m_badgeTimers.push_back(m_clock.delay(badgeTime, [this, text] {
        if (m_copied == text) {
            m_copied.reset();
            emit copiedChanged();
        }
        m_badgeTimers.pop_front();
    }));
}

QString DesignKitTool::rgbText(const QString& hex) {
    const QColor read = colour(hex, QColor());
    return read.isValid() ? QString::asprintf("rgb(%d, %d, %d)", read.red(), read.green(), read.blue())
                          : QString();
}

QColor DesignKitTool::colour(const QString& hex, const QColor& unreadable) {
    const auto channels = ColorMath::rgb(hex);
    // Accepts just the texts that the contrast check can read; QColor alone would also take names
    // such as "red".
    return channels ? QColor(ColorMath::hex(*channels)) : unreadable;
}

void DesignKitTool::copyFontName(const QString& family) {
    m_pasteboard.copy(family);
}
