#pragma once

#include "kit/DotMatrix.h"
#include "kit/DotMotion.h"

#include <QImage>

#include <array>

/// The picture of a moving text at one moment. It is drawn all day on the closed island, so no painter comes
/// between: each dot is a coverage prepared at every quarter of a pixel and stamped in. A glide moves all its
/// dots together, so its dots are stamped once for each quarter, and a frame is a part of one such picture.
class DotPicture {
public:
    /// A colour, premultiplied, at each alpha.
    using Shades = std::array<QRgb, 256>;
    static constexpr int phases = 4;

    /// What a moment shows: the part `source` of `picture`, with its corner at `corner` in the canvas, in
    /// pixels. Nothing else of the canvas holds a dot.
    struct Shown {
        QImage picture;
        QRect source;
        QPoint corner;
        /// Whether the picture is kept as it is for later moments, as a glide's is.
        bool kept = false;
    };

    /// `size` is in points. The pictures are kept, and overwritten by the next call.
    Shown draw(const DotMotion& motion, const DotMatrix::Bitmap& bitmap, QSizeF size, double time,
               double ratio);
    /// The whole canvas, stamping every dot where it is, as every movement but a glide is drawn.
    const QImage& stampEach(const DotMotion& motion, const DotMatrix::Bitmap& bitmap, QSizeF size,
                            double time, double ratio);

private:
    /// Some columns of a glide's text, stamped with the first of them `phase` quarters into the first pixel.
    struct Run {
        QImage picture;
        int firstColumn = 0;
        int columns = 0;
        int phase = 0;
        /// The rows that hold dots.
        int top = 0, height = 0;
    };
    /// What a glide's runs were stamped for.
    struct Glide {
        QList<bool> bits;
        int width = 0;
        QRgb colour = 0;
        double pitch = 0, ratio = 0, top = 0;
        int height = 0;
    };

    /// Sizes the frame, and clears it if asked, and prepares the stamps.
    void start(QSizeF size, double ratio, double diameter, bool clear = true);
    const Shades& shadesOf(QRgb colour);
    /// `first` is where column 0 falls, in quarters of a pixel.
    const Run& runOf(const DotMotion& motion, const DotMatrix::Bitmap& bitmap, double ratio, double top,
                     int first, int firstShown, int endShown);

    /// A dot's coverage at each quarter of a pixel, across and down.
    QList<QImage> m_stamps;
    double m_stampDiameter = 0;
    QList<DotMotion::Dot> m_dots;
    QImage m_frame;
    /// The part of the frame that holds dots.
    QRect m_inked;
    Shades m_shades{};
    QRgb m_shadesColour = 0;
    Glide m_glide;
    std::array<Run, phases> m_runs;
};
