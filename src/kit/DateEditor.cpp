/*
 * Splits the locale's date pattern into parts and turns keys and steps on the selected one into
 * new dates. The selection is an index into that row, so the row is laid out anew whenever a field
 * is looked up. Typing and stepping both read the field's limits and end in the same setter, which
 * only announces the new date: the shown one changes when the owner writes it back through the
 * property.
 */
#include "kit/DateEditor.h"

#include "core/Dates.h"

#include <QRegularExpression>

QList<DateEditor::Part> DateEditor::layout() const {
    // The first branch takes a run of one letter and captures that letter; the second takes
    // separators and quoted text together and captures nothing, which marks them as no field. So
    // "dd.MM" gives "dd", "." and "MM".
    static const QRegularExpression piece(R"(([A-Za-z])\1*|(?:'[^']*'|[^A-Za-z'])+)");
    QList<Part> parts;
    for (const auto& match : piece.globalMatch(Dates::patternFor(m_showsDate ? "yMdjm" : "jm")))
        parts << Part{match.capturedLength(1) ? match.captured(1)[0].unicode() : u'\0', match.captured()};
    return parts;
}

QVariantList DateEditor::parts() const {
    QVariantList parts;
    for (const Part& part : m_date.isValid() ? layout() : QList<Part>()) {
        // A year is not set before its fourth digit, so until then the digits typed stand in for
        // the date's own year.
        const bool isTyping = parts.size() == m_current && part.field == u'y' && !m_typed.isEmpty();
        parts << QVariantMap{{"id", parts.size()},
                             {"text", isTyping ? m_typed : Dates::format(m_date, part.pattern)},
                             {"editable", part.field != 0}};
    }
    return parts;
}

QString DateEditor::text() const {
    return m_date.isValid() ? Dates::formatFields(m_date, m_showsDate ? "yMdjm" : "jm") : QString();
}

void DateEditor::select(int part) {
    m_current = part;
    m_typed.clear();
    emit partsChanged();
}

bool DateEditor::advance(int direction) {
    const QList<Part> parts = layout();
    for (int i = m_current + direction; i >= 0 && i < parts.size(); i += direction) {
        if (parts[i].field != 0) {
            select(i);
            return true;
        }
    }
    return false;
}

void DateEditor::step(int amount) {
    // Drops digits typed so far, so that the next digit starts a new number.
    select(m_current);
    const auto [value, first, last] = range(currentField());
    // The remainder of a negative number is negative in C++, hence the second addition of the
    // count. A step of -1 from January gives -1, then 11, and so December.
    const int count = last - first + 1;
    set(currentField(), first + ((value - first + amount) % count + count) % count);
}

void DateEditor::type(const QString& key) {
    const char16_t field = currentField();
    if (key.size() != 1 || field == 0)
        return;
    // Works from whichever field is selected: "p" at 9:00 gives 21:00.
    if (key.toLower() == "a" || key.toLower() == "p")
        return set(u'a', key.toLower() == "p");
    // A separator moves on only after digits. When a full number has already moved the selection,
    // typing the separator as well skips nothing.
    if (!key[0].isDigit()) {
        if (!m_typed.isEmpty())
            advance(1);
        return;
    }

    // The month may be typed after the day, so any month's day is taken, and kept until then.
    const int first = range(field).first, last = field == u'd' ? 31 : range(field).last;
    m_typed += QString::number(key[0].digitValue());
    // A digit that would overshoot starts the number again: 1 and then 3 in the month gives 3, not
    // 13.
    if (m_typed.toInt() > last)
        m_typed = m_typed.right(1);
    const int typed = m_typed.toInt();
    // Complete also when no further digit could fit: 4 as a day is, since 40 is past 31, but 3
    // waits for a possible 30 or 31.
    const bool isComplete = m_typed.size() >= QString::number(last).size() || typed * 10 > last;
    if (typed >= first && typed <= last)
        set(field, typed);
    // Moving on clears the digits through the selection; at the last field they must be cleared
    // here.
    if (isComplete && !advance(1))
        m_typed.clear();
    emit partsChanged();
}

char16_t DateEditor::currentField() const {
    // An index outside the row, such as the -1 of no selection, gives an empty part whose field is
    // 0.
    return layout().value(m_current).field;
}

DateEditor::Range DateEditor::range(char16_t field) const {
    const QDate day = m_date.toLocalTime().date();
    const QTime time = m_date.toLocalTime().time();
    switch (field) {
    case u'y':
        return {day.year(), 1000, 9999};
    case u'M':
        return {day.month(), 1, 12};
    case u'd':
        return {day.day(), 1, day.daysInMonth()};
    case u'H':
        return {time.hour(), 0, 23};
    case u'h':
    case u'K':
        // Midnight and noon both read 12, and 13 reads 1.
        return {(time.hour() + 11) % 12 + 1, 1, 12};
    case u'm':
        return {time.minute(), 0, 59};
    default:
        return {time.hour() / 12, 0, 1};
    }
}

void DateEditor::set(char16_t field, int value) {
    const auto chosen = [&](char16_t other) { return field == other ? value : range(other).value; };
    const QDate month(chosen(u'y'), chosen(u'M'), 1);
    // Remembered apart from the date, so that a short month does not lose it: 31 becomes 30 in
    // April and is 31 again in May.
    if (field == u'd')
        m_wantedDay = value;
    const int day = qMin(m_wantedDay.value_or(range(u'd').value), month.daysInMonth());
    const int clockHour = field == u'K' ? value : chosen(u'h');
    // 12 counts as 0 within its half of the day, so 12 in the first half is hour 0 and in the
    // second hour 12.
    const int hour = field == u'H' ? value : clockHour % 12 + 12 * (field == u'B' ? value : chosen(u'a'));
    const QDateTime date(month.addDays(day - 1), QTime(hour, chosen(u'm')));
    if (field != 0 && date.isValid())
        emit edited(date);
}
