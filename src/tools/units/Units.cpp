/*
 * Holds one fixed table of units by kind and answers from it: which units a kind has, which unit a
 * typed word means, and what an amount becomes in another unit. Most conversions go through the
 * base unit of the kind, whose factor is 1. Temperatures need an offset as well and go through
 * Celsius instead. Money and places are in the table for their ids, names and words, but are not
 * converted here.
 */
#include "tools/units/Units.h"

#include <QMap>

namespace Units {

namespace {

constexpr double zeroCelsiusInKelvin = 273.15;

// Built once, at the first call, and constant from then on, so references and pointers into it
// stay good while the program runs. The first unit of a kind also serves as the fallback target
// when a typed line names none.
const QMap<Kind, QList<UnitDef>>& table() {
    static const QMap<Kind, QList<UnitDef>> units{
        {Kind::money,
         {{"USD", "USD", 1, {"usd", "$", "dollar", "dollars", "us$"}},
          {"EUR", "EUR", 1, {"eur", "€", "euro", "euros"}},
          {"GBP", "GBP", 1, {"gbp", "£", "sterling", "quid"}},
          {"INR", "INR", 1, {"inr", "₹", "rs", "rupee", "rupees"}},
          {"JPY", "JPY", 1, {"jpy", "¥", "yen"}},
          {"AUD", "AUD", 1, {"aud"}},
          {"CAD", "CAD", 1, {"cad"}},
          {"CHF", "CHF", 1, {"chf", "franc", "francs"}},
          {"CNY", "CNY", 1, {"cny", "yuan", "rmb"}},
          {"SGD", "SGD", 1, {"sgd"}},
          {"HKD", "HKD", 1, {"hkd"}}}},
        {Kind::length,
         {{"m", "metres", 1, {"m", "meter", "meters", "metre", "metres"}},
          {"km", "kilometres", 1000, {"km", "kms", "kilometer", "kilometers", "kilometre", "kilometres"}},
          {"cm", "centimetres", 0.01, {"cm", "centimeter", "centimeters", "centimetre", "centimetres"}},
          {"mm", "millimetres", 0.001, {"mm", "millimeter", "millimeters", "millimetre", "millimetres"}},
          {"mi", "miles", 1609.344, {"mi", "mile", "miles"}},
          {"yd", "yards", 0.9144, {"yd", "yard", "yards"}},
          {"ft", "feet", 0.3048, {"ft", "foot", "feet", "'"}},
          {"in", "inches", 0.0254, {"in", "inch", "inches", "\""}}}},
        {Kind::weight,
         {{"kg", "kilograms", 1, {"kg", "kgs", "kilo", "kilos", "kilogram", "kilograms"}},
          {"g", "grams", 0.001, {"g", "gram", "grams"}},
          {"lb", "pounds", 0.45359237, {"lb", "lbs", "pound", "pounds"}},
          {"oz", "ounces", 0.028349523, {"oz", "ounce", "ounces"}},
          {"st", "stone", 6.35029318, {"st", "stone", "stones"}}}},
        {Kind::temp,
         {{"°C", "Celsius", 1, {"c", "°c", "celsius", "centigrade"}},
          {"°F", "Fahrenheit", 1, {"f", "°f", "fahrenheit"}},
          {"K", "Kelvin", 1, {"k", "kelvin"}}}},
        {Kind::data,
         {{"B", "bytes", 1, {"b", "byte", "bytes"}},
          {"KB", "kilobytes", 1e3, {"kb"}},
          {"MB", "megabytes", 1e6, {"mb"}},
          {"GB", "gigabytes", 1e9, {"gb", "gig", "gigs"}},
          {"TB", "terabytes", 1e12, {"tb"}}}},
        {Kind::time,
         {{"Asia/Kolkata", "India"},
          {"Europe/London", "London"},
          {"America/New_York", "New York"},
          {"America/Los_Angeles", "California"},
          {"Europe/Berlin", "Berlin"},
          {"Asia/Dubai", "Dubai"},
          {"Asia/Singapore", "Singapore"},
          {"Asia/Tokyo", "Tokyo"},
          {"Australia/Sydney", "Sydney"}}}};
    return units;
}

// Goes to Celsius first and from there to the target, so each scale needs only one formula each
// way. For 24 °C to °F: 24 × 9 / 5 + 32 = 75.2.
double convertTemperature(double x, const QString& from, const QString& to) {
    const double celsius = from == "°F" ? (x - 32) * 5 / 9 : from == "K" ? x - zeroCelsiusInKelvin : x;
    return to == "°F" ? celsius * 9 / 5 + 32 : to == "K" ? celsius + zeroCelsiusInKelvin : celsius;
}

} // namespace

const QList<UnitDef>& of(Kind kind) {
    // The iterator is not checked, so each value of `Kind` must have an entry in the table.
    return *table().find(kind);
}

const UnitDef* find(Kind kind, const QString& id) {
    // Ids are compared exactly, case included: "km" is found, "KM" is not.
    const auto unit = std::ranges::find(of(kind), id, &UnitDef::id);
    return unit == of(kind).end() ? nullptr : &*unit;
}

// Compares the word as it stands, so the caller lowers its case first. Places have no words and
// cannot be reached this way. The map runs in the order of `Kind`, so a word given to two kinds
// would go to the earlier one.
std::optional<Alias> alias(const QString& word) {
    for (const auto& [kind, units] : table().asKeyValueRange())
        for (const UnitDef& unit : units)
            if (unit.words.contains(word))
                return Alias{kind, unit.id};
    return std::nullopt;
}

std::optional<double> convert(Kind kind, double amount, const QString& from, const QString& to) {
    // Must come before the factors are used: they are all 1 here and would return the amount
    // unchanged.
    if (kind == Kind::temp)
        return convertTemperature(amount, from, to);
    const UnitDef *source = find(kind, from), *target = find(kind, to);
    if (kind == Kind::money || kind == Kind::time || !source || !target)
        return std::nullopt;
    // Into the base unit, then out of it. For 5 ft in cm: 5 × 0.3048 / 0.01 = 152.4.
    return amount * source->factor / target->factor;
}

} // namespace Units
