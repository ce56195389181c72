/*
 * Keeps the message's text and style, writes each change to the preferences at once, and hands a
 * finished message to the notch. The setters assign, store and then emit `changed`, and they do
 * not touch a message that is already showing. `show` takes the current text, movement, speed and
 * colour together and puts the text at the head of the recent list. `quickPicks` draws on that
 * list and on the ready-made texts.
 */
#include "tools/message/MessageTool.h"

#include "core/Persist.h"
#include "core/Text.h"
#include "framework/NotchPins.h"
#include "kit/Ink.h"

namespace {

constexpr auto textKey = "tavrin.message.text";
constexpr auto movementKey = "tavrin.message.move";
constexpr auto speedKey = "tavrin.message.speed";
constexpr auto colourKey = "tavrin.message.colour";
constexpr auto recentKey = "tavrin.message.recent";
constexpr int mostPicks = 6;

struct Swatch {
    const char* name;
    double red, green, blue;

    QColor color() const { return Ink::rgb(red, green, blue); }
};

constexpr Swatch palette[] = {{"Coral", 1, 0.42, 0.37},    {"Amber", 0.96, 0.65, 0.14},
                              {"Lemon", 0.97, 0.89, 0.39}, {"Mint", 0.49, 0.83, 0.70},
                              {"Sky", 0.61, 0.77, 1},      {"Blue", 0.36, 0.55, 1},
                              {"Lilac", 0.79, 0.71, 1},    {"Pink", 1, 0.56, 0.78},
                              {"Sand", 0.91, 0.73, 0.65},  {"White", 1, 1, 1}};

/// The first few that differ, however their accents are encoded.
QStringList firstDistinct(const QStringList& texts) {
    QStringList distinct, composed;
    for (const QString& text : texts) {
        // Composed form makes "é" typed as one code point equal to "e" with a combining accent.
        // The text itself is returned as it was first met, so the order of the input decides which
        // spelling stays.
        const QString form = text.normalized(QString::NormalizationForm_C);
        if (distinct.size() < mostPicks && !composed.contains(form)) {
            distinct << text;
            composed << form;
        }
    }
    return distinct;
}

} // namespace

// Each setting falls back on its own, so one missing value leaves the others as stored; a movement
// name that is not recognised becomes `glide`. The notch's signal is passed on because `isShowing`
// depends on the notch and not on a field here.
MessageTool::MessageTool(Preferences& preferences, NotchPins& pins)
    : IslandTool("message", "Message", "text.bubble", "Writing"),
      m_preferences(preferences),
      m_pins(pins),
      m_text(preferences.string(textKey).value_or("On a call · back soon")),
      m_movement(Json::caseNamed<MessageMovement>(preferences.string(movementKey).value_or(QString()))
                     .value_or(MessageMovement::glide)),
      m_speed(preferences.real(speedKey).value_or(5)),
      m_colourIndex(preferences.integer(colourKey).value_or(1)),
      m_recent(Persist::load<QStringList>(preferences, recentKey).value_or(QStringList())) {
    connect(&pins, &NotchPins::changed, this, &IslandTool::changed);
}

QVariantList MessageTool::colours() {
    QVariantList colours;
    for (const Swatch& swatch : palette)
        colours << QVariantMap{{"name", swatch.name}, {"color", swatch.color()}};
    return colours;
}

QStringList MessageTool::oneTap() {
    return {"On a call", "Back in 5", "Recording", "Deep work, please wait", "Build passed"};
}

QStringList MessageTool::movementNames() {
    QStringList names;
    for (const QString name : jsonNames(MessageMovement{}))
        names << name.first(1).toUpper() + name.sliced(1);
    return names;
}

void MessageTool::setText(const QString& text) {
    m_text = text;
    m_preferences.setString(textKey, text);
    emit changed();
}

void MessageTool::setMovementIndex(int index) {
    // The index must be a position in `movementNames`, as the cast does not check it. The name is
    // what gets stored, so a stored choice does not depend on the order of the enum.
    m_movement = MessageMovement(index);
    m_preferences.setString(movementKey, Json::nameOf(m_movement));
    emit changed();
}

void MessageTool::setSpeed(double speed) {
    m_speed = speed;
    m_preferences.setReal(speedKey, speed);
    emit changed();
}

void MessageTool::setColourIndex(qint64 index) {
    m_colourIndex = index;
    m_preferences.setInteger(colourKey, index);
    emit changed();
}

QColor MessageTool::colour() const {
    // With ten swatches the index is held to 0 to 9: a stored 12 gives White and −1 gives Coral,
    // while `m_colourIndex` keeps its value.
    return palette[std::clamp<qint64>(m_colourIndex, 0, std::ssize(palette) - 1)].color();
}

QStringList MessageTool::quickPicks() const {
    // Recent messages come first and so win over equal ready-made ones. Two recent and five
    // ready-made texts, all different, make seven, of which the last is dropped.
    return firstDistinct(m_recent + oneTap());
}

bool MessageTool::isShowing() const {
    return m_pins.message().has_value();
}

void MessageTool::show(bool keep) {
    const QString text = Text::trimSpacesAndBreaks(m_text);
    if (text.isEmpty())
        return;
    m_pins.show({text, m_movement, m_speed, colour(), keep});
    // Putting the text in front before removing duplicates moves a repeated message to the head
    // instead of listing it twice.
    m_recent = firstDistinct(QStringList{text} + m_recent);
    Persist::save(m_preferences, m_recent, recentKey);
    emit changed();
}

void MessageTool::stop() {
    m_pins.cancelHideTask();
    m_pins.setMessage(std::nullopt);
}
