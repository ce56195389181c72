#include "kit/Type.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMarginsF>

#include <cmath>

namespace {

QMarginsF trims(const QString& design, double size) {
    static QHash<std::pair<QString, double>, QMarginsF> known;
    if (const auto found = known.constFind({design, size}); found != known.constEnd())
        return *found;
    const QFontMetricsF metrics(Type::font(size, QFont::Normal, design));
    const double height = std::round(1.2 * qRound(size));
    const double top = std::floor((height + metrics.capHeight()) / 2 + 0.3) - std::round(metrics.ascent());
    return known[{design, size}] = {0, top, 0, height - std::ceil(metrics.height()) - top};
}

} // namespace

double Type::topTrim(const QString& design, double size) {
    return trims(design, size).top();
}

double Type::bottomTrim(const QString& design, double size) {
    return trims(design, size).bottom();
}
