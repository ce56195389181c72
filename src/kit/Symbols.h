#pragma once

#include <QImage>
#include <QStringList>

class QPainter;

/// The symbol images. `symbols/table.txt` maps each name to an installed icon or to one of our own.
namespace Symbols {

QStringList names();
/// The side of the square that a symbol takes beside text of this size.
int side(double size);
/// A white square image; null, with a warning, for a name without an icon.
QImage mask(const QString& name, int pixels, int weight);
/// Renders ahead what `draw` would render for the first time at this size, weight and pixel ratio.
void prepare(const QString& name, double size, int weight, double ratio);
void draw(QPainter& painter, const QString& name, QPointF centre, double size, int weight,
          const QColor& colour);
/// False, drawing nothing, for a symbol that has no picture in `symbols/colour`.
bool drawInColour(QPainter& painter, const QString& name, QPointF centre, double size);

} // namespace Symbols
