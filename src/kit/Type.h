#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The three typefaces. All have digits of equal width, so running times never jitter.
class Type : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString standard READ standard CONSTANT)
    Q_PROPERTY(QString rounded READ rounded CONSTANT)
    Q_PROPERTY(QString monospaced READ monospaced CONSTANT)

public:
    static QString standard() { return QStringLiteral("Roboto"); }
    static QString rounded() { return QStringLiteral("M PLUS 2"); }
    static QString monospaced() { return QStringLiteral("JetBrains Mono"); }

    /// For text that is painted in C++, and for fields.
    Q_INVOKABLE static QFont font(double size, int weight = QFont::Normal,
                                  const QString& design = standard()) {
        QFont font(design);
        font.setPixelSize(qMax(qRound(size), 1));
        font.setWeight(QFont::Weight(weightIn(design, weight)));
        font.setHintingPreference(QFont::PreferVerticalHinting);
        // Shaping would join signs of code, such as "!=" and "--", into others.
        const int shaping = design == monospaced() ? QFont::PreferNoShaping : 0;
        font.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | shaping));
        return font;
    }

    /// Loads and rasterises the glyphs of `letters` in `font` at the window's scale, and unscaled, into the
    /// glyph cache that every window's software painter shares, at each quarter of a pixel, so that the first
    /// text set in them finds them ready, but for those of other faces that stand in for a missing letter.
    static void prepareGlyphs(const QFont& font, const QString& letters, double pixelRatio);

    /// The typefaces leave different, and generous, room around a line. These paddings, mostly negative, give
    /// each the same box: 1.2 times the size, with the capitals in its middle. They are the same for every
    /// weight; `weight` is that of the text, whose face is then the one measured.
    Q_INVOKABLE static double topTrim(const QString& design, double size, int weight = QFont::Normal);
    Q_INVOKABLE static double bottomTrim(const QString& design, double size, int weight = QFont::Normal);

    /// Roboto has no semibold, and its medium is much nearer to one than its bold.
    Q_INVOKABLE static int weightIn(const QString& design, int weight) {
        return weight == QFont::DemiBold && design == standard() ? QFont::Medium : weight;
    }
};
