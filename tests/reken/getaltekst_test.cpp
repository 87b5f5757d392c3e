/*
 * Tests the number-to-text routines. getalNaarTekst fills a field of the given width and decimals
 * and keeps the minus of a negative value that rounds to zero. getaltekst drops that minus but
 * keeps the width. zonderMinNul removes such a minus from finished text. korteGetaltekst writes
 * the shortest plain decimal that leesGetalTekst reads back to the same double. Infinity and NaN
 * throw RekenFout.
 */
#include "getaltekst.h"

#include "rekenfout.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Getaltekst, NulNooitMetMin)
{
    struct Geval {
        double waarde;
        int breedte, decimalen;
        const char* getalNaarTekst; // the fields of the description
        const char* getaltekst;     // the program's own texts
    };
    // For example, -0.004 at 2 decimals gives "-0.00", already 5 wide. getaltekst drops the minus
    // and pads to " 0.00", so the column width is unchanged.
    const Geval gevallen[] = {
        { -0.04, 1, 1, "-0.0", "0.0" },
        { -0.0, 1, 2, "0.00", "0.00" }, // minus zero itself is not negative
        { -0.4, 1, 0, "-0", "0" },
        { -0.004, 5, 2, "-0.00", " 0.00" }, // the width stays
        { -0.004, 7, 2, "  -0.00", "   0.00" },
        { -0.05, 1, 1, "-0.1", "-0.1" }, // halves away from zero: not zero
        { -2.5, 1, 0, "-3", "-3" },
        { 0.04, 1, 1, "0.0", "0.0" },
        { 1050.26, 2, 1, "1050.3", "1050.3" },
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(getalNaarTekst(g.waarde, g.breedte, g.decimalen), g.getalNaarTekst) << g.waarde;
        EXPECT_EQ(getaltekst(g.waarde, g.breedte, g.decimalen), g.getaltekst) << g.waarde;
    }
    EXPECT_THROW(getaltekst(std::numeric_limits<double>::infinity(), 1, 1), RekenFout);
}

TEST(Getaltekst, ZonderMinNul)
{
    // Only a minus followed by nothing but zeros and a point is removed. Leading spaces, a lone
    // "-", "0-0" and the empty text come back as given.
    EXPECT_EQ(zonderMinNul("-0.00"), "0.00");
    EXPECT_EQ(zonderMinNul("  -0"), "  0");
    EXPECT_EQ(zonderMinNul("-0.01"), "-0.01");
    EXPECT_EQ(zonderMinNul("-10"), "-10");
    EXPECT_EQ(zonderMinNul("-"), "-");
    EXPECT_EQ(zonderMinNul("0-0"), "0-0");
    EXPECT_EQ(zonderMinNul("geen"), "geen");
    EXPECT_EQ(zonderMinNul(""), "");
}

TEST(Getaltekst, KortsteTekstDieHetzelfdeGetalTerugleest)
{
    // 0.1 + 0.2 needs all 17 significant digits to read back exactly, and 1e-7 must still be
    // written without an exponent.
    for (const double x : { 1500.0, 0.95, 1013.25, 10.0, 0.002, 0.1 + 0.2, 1e-7, 123456789.125 }) {
        const std::string t = korteGetaltekst(x);
        EXPECT_EQ(leesGetalTekst(t), x) << t;
        EXPECT_EQ(t.find('e'), std::string::npos) << t;
    }
    EXPECT_EQ(korteGetaltekst(1500), "1500");
    EXPECT_EQ(korteGetaltekst(0.95), "0.95");
    EXPECT_EQ(korteGetaltekst(-0.0), "0");
    EXPECT_EQ(korteGetaltekst(-2.5), "-2.5");
    EXPECT_THROW(korteGetaltekst(std::numeric_limits<double>::quiet_NaN()), RekenFout);
}

} // namespace
