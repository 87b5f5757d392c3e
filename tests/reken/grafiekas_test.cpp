#include "grafiekas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Every tick of a lies on a multiple of its step, and the range holds laag to hoog.
void isRond(const Asverdeling& a, double laag, double hoog, int maxStappen)
{
    EXPECT_LE(a.van, laag);
    EXPECT_GE(a.tot, hoog);
    EXPECT_LE(a.streepjes - 1, maxStappen);
    EXPECT_GE(a.streepjes, 2);
    EXPECT_NEAR(a.van + (a.streepjes - 1) * a.stap, a.tot, 1e-9 * std::max(1.0, std::abs(a.tot)));
    const double n = a.van / a.stap;
    EXPECT_NEAR(n, std::round(n), 1e-6);
}

TEST(Grafiekas, WaardenInStappenVan125)
{
    struct Geval {
        const char* naam;
        double laag, hoog;
        int maxStappen;
        double kleinsteStap;
        double van, tot, stap;
        int decimalen;
    };
    const Geval gevallen[] = {
        // SG × 1000 of a fermentation: 1050 down to 1010, six steps at most: steps of 10 points.
        {"SG van een gisting", 1008.7, 1052.4, 6, 1, 1000, 1060, 10, 0},
        {"SG dicht bij elkaar", 1010.1, 1012.9, 6, 1, 1010, 1013, 1, 0},
        // Never below a point of SG, however close the readings.
        {"SG een halve punt", 1010.2, 1010.6, 6, 1, 1010, 1011, 1, 0},
        {"alcohol", 0, 5.3, 6, 0, 0, 6, 1, 0},
        {"Plato", 2.4, 12.6, 6, 0, 2, 14, 2, 0},
        {"alcohol tot een halve procent", 0, 0.43, 6, 0, 0, 0.5, 0.1, 1},
        {"temperatuur", 17.8, 20.3, 6, 0, 17.5, 20.5, 0.5, 1},
        {"een waarde", 1050, 1050, 6, 1, 1035, 1065, 5, 0},
        {"nul", 0, 0, 6, 0, -1, 1, 0.5, 1},
        {"omgekeerd", 12.6, 2.4, 6, 0, 2, 14, 2, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const Asverdeling a = rondeAs(g.laag, g.hoog, g.maxStappen, g.kleinsteStap);
        EXPECT_DOUBLE_EQ(a.van, g.van);
        EXPECT_DOUBLE_EQ(a.tot, g.tot);
        EXPECT_DOUBLE_EQ(a.stap, g.stap);
        EXPECT_EQ(a.decimalen, g.decimalen);
        isRond(a, std::min(g.laag, g.hoog), std::max(g.laag, g.hoog), g.maxStappen);
    }
}

TEST(Grafiekas, TijdInHeleUrenOfDagen)
{
    constexpr std::int64_t uur = 3600, dag = 86400;
    constexpr std::int64_t begin = 1772373600; // 2026-03-01 14:00
    struct Geval {
        const char* naam;
        std::int64_t van, tot;
        std::int64_t stap;
    };
    const Geval gevallen[] = {
        {"twee weken", begin - uur, begin + 14 * dag + uur, 2 * dag},
        {"een dag", begin, begin + dag, 6 * uur},
        {"drie uur", begin, begin + 3 * uur, uur},
        {"een meting", begin, begin, uur},
        {"een maand", begin, begin + 30 * dag, 7 * dag},
        {"een jaar", begin, begin + 365 * dag, 56 * dag},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const Asverdeling a = rondeTijdas(g.van, g.tot, 8);
        EXPECT_EQ(a.stap, double(g.stap));
        EXPECT_LE(a.van, double(g.van));
        EXPECT_GE(a.tot, double(g.tot));
        EXPECT_LE(a.streepjes - 1, 8);
        EXPECT_EQ(a.van + (a.streepjes - 1) * a.stap, a.tot);
        // Whole hours, a multiple of the step in the day; from a day up, the midnight before the first time.
        EXPECT_EQ(std::fmod(a.van, double(std::min(g.stap, dag))), 0);
        if (g.stap >= dag) {
            EXPECT_GT(a.van + dag, double(g.van));
        }
        EXPECT_EQ(a.decimalen, 0);
    }
}

} // namespace
