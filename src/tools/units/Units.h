#pragma once

#include <QStringList>

#include <optional>

/// The units that the converter knows, and the words by which they are typed.
namespace Units {

enum class Kind { money, length, weight, temp, data, time };

struct UnitDef {
    /// The unit's symbol; for a place, its time zone.
    QString id;
    QString name;
    /// In metres, kilograms or bytes; 1 for the kinds that have no factors.
    double factor = 1;
    /// In lower case.
    QStringList words;
};

struct Alias {
    Kind kind;
    QString id;
};

/// In the order of the menus.
const QList<UnitDef>& of(Kind kind);
/// Null when the kind has no unit of that id.
const UnitDef* find(Kind kind, const QString& id);
std::optional<Alias> alias(const QString& word);

/// None for money and places, and for a unit that the kind lacks.
std::optional<double> convert(Kind kind, double amount, const QString& from, const QString& to);

} // namespace Units
