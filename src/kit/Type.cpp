#include "kit/Type.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMarginsF>

#include <cmath>

namespace {

// All weights of a typeface have the same line metrics, so the first weight that asks measures, with the face
// that its text is drawn with: loading one more face only to measure would make a page's first showing
// slower.
QMarginsF trims(const QString& design, double size, int weight) {
    static QHash<std::pair<QString, double>, QMarginsF> known;
    if (const auto found = known.constFind({design, size}); found != known.constEnd())
        return *found;
    const QFontMetricsF metrics(Type::font(size, weight, design));
    const double height = std::round(1.2 * qRound(size));
    const double top = std::floor((height + metrics.capHeight()) / 2 + 0.3) - std::round(metrics.ascent());
    return known[{design, size}] = {0, top, 0, height - std::ceil(metrics.height()) - top};
}

} // namespace

double Type::topTrim(const QString& design, double size, int weight) {
    return trims(design, size, weight).top();
}

double Type::bottomTrim(const QString& design, double size, int weight) {
    return trims(design, size, weight).bottom();
}
