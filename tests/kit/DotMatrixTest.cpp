/*
 * Checks the dot-matrix text display from the glyph table and its parser, through the bitmap that
 * a text becomes, to the place, opacity and colour that a movement gives each lit dot at a given
 * time. The expected numbers follow from column counts, so a changed glyph width or dot spacing
 * breaks them. The last test draws one glide in two ways and compares the frames pixel by pixel.
 */
#include "kit/DotMotion.h"
#include "kit/DotPicture.h"
#include "support/Testing.h"

#include <QPainter>

using DotMatrix::bitmap;
using enum MessageMovement;

TEST(DotMatrixFont, EveryGlyphEndsInABlankColumnAndOnlyDeleteIsABlock) {
    const auto& glyphs = DotMatrixFont::glyphs();
    EXPECT_EQ(glyphs.size(), 218);
    for (auto glyph = glyphs.begin(); glyph != glyphs.end(); ++glyph) {
        SCOPED_TRACE(int(glyph.key()));
        // The lowest bit is the last column. A glyph of width 7 thus needs even rows below 128:
        // nothing in its last column and nothing beyond its width.
        for (const quint16 row : glyph->rows)
            EXPECT_TRUE(row % 2 == 0 && row >> glyph->width == 0);
        EXPECT_EQ(glyph->rows == glyphs[0x7F].rows, glyph.key() == 0x7F);
    }
}

TEST(DotMatrixFont, SkipsMalformedTokens) {
    const QByteArray rows(36, '0');
    // The first token is kept, with its unreadable first row read as 0. The others are dropped:
    // one digit too many, a surrogate as the code, g as the width, zzzz as the code.
    const auto glyphs = DotMatrixFont::parse("00417xyz" + rows.mid(3) + " 00427" + rows + "0\nd8007" + rows +
                                             "  0043g" + rows + " zzzz7" + rows);
    EXPECT_THAT(glyphs.keys(), testing::ElementsAre(U'A'));
    EXPECT_EQ(glyphs[U'A'].rows[0], 0);
}

TEST(DotMatrix, FallsBackForCharactersWithoutAGlyph) {
    const std::pair<QString, QString> sameDots[] = {
        {"", " "},   {"ą", "a"},       {"Ą", "A"},           {"Ａ", "A"},
        {"\t", " "}, {"e\u0301", "é"}, {"👩‍👧", "?"}, {"\r\n", " "}};
    for (const auto& [text, same] : sameDots)
        EXPECT_EQ(bitmap(text).bits, bitmap(same).bits) << qPrintable(text);
    EXPECT_NE(bitmap("é").bits, bitmap("e").bits);
    EXPECT_EQ(bitmap("A!").width, 10);
    EXPECT_TRUE(bitmap("A!").isLit(7, 2) && !bitmap("A!").isLit(0, 2));
}

TEST(DotMotion, StandsCentredUnlessItGlidesOrDoesNotFit) {
    const auto left = [](MessageMovement movement, double width, double time) {
        return DotMotion{movement, 0}.dots(bitmap("!"), {width, 24}, time).first().position.x();
    };
    // The text is 3 columns of 2.5, so 7.5 wide, and stands at (100 - 7.5) / 2 = 46.25. A glide
    // starts at the right edge and moves 14 a second: 100 - 14 = 86, and the same again 107.5 / 14
    // seconds later, after the view's width plus the text's. In a width of 7 the text does not
    // fit, so even breathe glides: 7 - 14 * 0.25 = 3.5.
    EXPECT_DOUBLE_EQ(left(breathe, 100, 1), 46.25);
    EXPECT_DOUBLE_EQ(left(glide, 100, 1), 86);
    EXPECT_DOUBLE_EQ(left(glide, 100, 1 + 107.5 / 14), 86);
    EXPECT_DOUBLE_EQ(left(breathe, 7, 0.25), 3.5);
    EXPECT_LT(DotMotion().dots(bitmap(QString(5000, u'M')), {100, 24}, 8e8).size(), 42 * 12);
}

TEST(DotMotion, MovesEachDotByItsPlaceInTheText) {
    const auto dot = [](MessageMovement movement) {
        return DotMotion{movement, 5, Qt::red}.dots(bitmap(" !"), {100, 24}, 3).first();
    };
    EXPECT_NEAR(dot(hop).position.y() - dot(breathe).position.y(), std::sin(0.22 * 7 + 13.5) * 2.25, 1e-9);
    EXPECT_NEAR(dot(breathe).opacity, (std::sin(6.9) * 0.5 + 0.5) * 0.7 + 0.3, 1e-9);
    EXPECT_NEAR(dot(twinkle).opacity, qMax(std::sin(21.0 + 91 + 14), 0.0) * 0.6 + 0.4, 1e-9);
    // Red has hue 0, so this movement must replace the colour it is given.
    EXPECT_NEAR(QColor(dot(spectrum).colour).hueF(), 0.59, 0.005);
}

// A glide shows a part of a run of its text stamped ahead; each frame must be the one its dots make.
TEST(DotPicture, AGlideShownFromItsRunsIsItsDotsStampedOneByOne) {
    const auto canvas = [](const DotPicture::Shown& shown, QSize size) {
        QImage frame(size, QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::transparent);
        QPainter(&frame).drawImage(shown.corner, shown.picture, shown.source);
        return frame;
    };
    const struct {
        const char* what;
        QString text;
        double speed, ratio;
        QSizeF size;
    } cases[] = {
        {"on the closed island", "On a call · back soon    ", 5, 1, {336, 32}},
        {"at scale 2", "Back in 5    ", 5, 2, {336, 32}},
        {"at scale 1.5, in a canvas of odd size", "Deep work, please wait    ", 5, 1.5, {201.5, 29}},
        {"at scale 1.5, half a pixel short of its picture", "Deep work, please wait    ", 5, 1.5, {201, 29}},
        {"longer than a run", QString(400, u'W') + "    ", 200, 1, {336, 32}},
    };
    for (const auto& [what, text, speed, ratio, size] : cases) {
        SCOPED_TRACE(what);
        const DotMotion motion{glide, speed, QColor(245, 166, 36), 2.5};
        // Each way of drawing has its own object, so neither can lend the other a kept picture.
        // Both last for the whole case, because reuse from frame to frame is what is tested.
        DotPicture copied, stamped;
        int lit = 0;
        for (double time = 8.1e8; time < 8.1e8 + 20; time += 1 / 30.0) {
            const QImage& each = stamped.stampEach(motion, bitmap(text), size, time, ratio);
            const QImage copy = canvas(copied.draw(motion, bitmap(text), size, time, ratio), each.size());
            ASSERT_TRUE(copy == each) << std::fixed << time;
            lit += copy.pixel(copy.width() / 2, copy.height() / 2) != 0;
        }
        EXPECT_GT(lit, 30) << "it draws the dots";
    }
}
