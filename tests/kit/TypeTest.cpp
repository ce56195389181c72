#include "kit/Type.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

// A label's trims are measured with the first weight that asks for its size, which only holds while every
// weight of a typeface has the same line metrics.
TEST(Type, EveryWeightOfATypefaceHasTheLineMetricsOfItsNormalWeight) {
    for (const QString& design : {Type::standard(), Type::rounded(), Type::monospaced()}) {
        for (const int weight :
             {QFont::ExtraLight, QFont::Light, QFont::Medium, QFont::DemiBold, QFont::Bold}) {
            for (int size = 6; size <= 48; ++size) {
                const QFontMetricsF normal(Type::font(size, QFont::Normal, design)),
                    weighted(Type::font(size, weight, design));
                const auto lines = [](const QFontMetricsF& metrics) {
                    return std::tuple(metrics.capHeight(), metrics.ascent(), metrics.height());
                };
                EXPECT_EQ(lines(weighted), lines(normal))
                    << qPrintable(design) << " " << weight << " " << size;
            }
        }
    }
}
