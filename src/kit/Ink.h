/*
 * Hands out fixed colours as constant properties, which QML can bind to without a change signal,
 * and builds others on demand. The translucent ones go from `white` or `black` through `alpha`,
 * which holds the one rule for opacity. The functions are static and keep no state, so C++ can
 * call them without the singleton.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The colours of the island: white at various strengths, and the standard accents in their dark appearance.
class Ink : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor primary READ primary CONSTANT)
    Q_PROPERTY(QColor secondary READ secondary CONSTANT)
    Q_PROPERTY(QColor fill READ fill CONSTANT)
    Q_PROPERTY(QColor red READ red CONSTANT)
    Q_PROPERTY(QColor orange READ orange CONSTANT)
    Q_PROPERTY(QColor yellow READ yellow CONSTANT)
    Q_PROPERTY(QColor green READ green CONSTANT)
    Q_PROPERTY(QColor mint READ mint CONSTANT)
    Q_PROPERTY(QColor teal READ teal CONSTANT)
    Q_PROPERTY(QColor cyan READ cyan CONSTANT)
    Q_PROPERTY(QColor blue READ blue CONSTANT)
    Q_PROPERTY(QColor pink READ pink CONSTANT)
    Q_PROPERTY(QColor amber READ amber CONSTANT)
    Q_PROPERTY(QColor popup READ popup CONSTANT)

public:
    static QColor primary() { return Qt::white; }
    static QColor secondary() { return white(0.55); }
    static QColor fill() { return white(0.07); }

    static QColor red() { return {255, 69, 58}; }
    static QColor orange() { return {255, 159, 10}; }
    static QColor yellow() { return {255, 214, 10}; }
    static QColor green() { return {50, 215, 75}; }
    static QColor mint() { return {99, 230, 226}; }
    static QColor teal() { return {106, 196, 220}; }
    static QColor cyan() { return {90, 200, 245}; }
    static QColor blue() { return {10, 132, 255}; }
    static QColor pink() { return {255, 55, 95}; }
    static QColor amber() { return rgb(0.96, 0.65, 0.14); }
    /// The plate of menus and tooltips.
    static QColor popup() { return {44, 44, 48}; }

    Q_INVOKABLE static QColor white(double opacity) { return alpha(Qt::white, opacity); }
    Q_INVOKABLE static QColor black(double opacity) { return alpha(Qt::black, opacity); }
    // The parts run from 0 to 1, unlike the whole numbers up to 255 of the accents above: 0.96 is
    // about 245.
    Q_INVOKABLE static QColor rgb(double red, double green, double blue) {
        return QColor::fromRgbF(float(red), float(green), float(blue));
    }
    /// The colour with its opacity multiplied by `opacity`.
    Q_INVOKABLE static QColor alpha(QColor colour, double opacity) {
        // Multiplying keeps a translucent colour's own strength: `secondary`, at 0.55, taken at
        // 0.5 ends at 0.275. The bound keeps a factor below 0 or above 1 from leaving the range of
        // an alpha. The argument is a copy, so the caller's colour stays as it was.
        colour.setAlphaF(float(qBound(0.0, colour.alphaF() * opacity, 1.0)));
        return colour;
    }
};
