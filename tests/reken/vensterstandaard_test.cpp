/*
 * Checks that every default text of the recipe and brewing-constants windows parses as a number
 * inside its row's range, that standaardTekst gives back that same text for the row's field, and
 * that the default records hold exactly the numbers those windows show at start.
 */
#include "getaltekst.h"
#include "meethulp.h"
#include "vensterstandaard.h"

#include <gtest/gtest.h>

namespace {

// Templated on record type and array size so that one helper serves both default tables; a failed
// ASSERT_TRUE returns from the helper and leaves the table's remaining rows unchecked.
template <class Record, std::size_t N>
void verwachtLeesbaarBinnenBereik(const Standaardveld<Record> (&rijen)[N])
{
    for (const Standaardveld<Record>& rij : rijen) {
        const std::optional<double> x = leesGetalTekst(rij.tekst);
        ASSERT_TRUE(x) << rij.naam << ": \"" << rij.tekst << "\"";
        // A default fed back as an option must pass the range check.
        EXPECT_GE(*x, rij.minimum) << rij.naam;
        EXPECT_LE(*x, rij.maximum) << rij.naam;
        EXPECT_STREQ(standaardTekst(rij.veld), rij.tekst) << rij.naam;
    }
}

} // namespace

TEST(Vensterstandaard, TekstenZijnGetallenBinnenHunBereik)
{
    verwachtLeesbaarBinnenBereik(receptStandaard);
    verwachtLeesbaarBinnenBereik(constantenStandaard);
    // The glycerol factor has its own range record, outside the two tables, and is checked against
    // it separately.
    const GlycerolStandaard& g = glycerolfactorGistingStandaard;
    EXPECT_GE(standaardGlycerolfactorGisting(), g.minimum);
    EXPECT_LE(standaardGlycerolfactorGisting(), g.maximum);
}

TEST(Vensterstandaard, DeRecordsVanDeVensters)
{
    // The texts of the recipe window and the brewing-constants window at start.
    const TRecept recept { 1500, 10, 0, 75, 0, 20, 0 };
    // Positional aggregate initialization: the 19 numbers follow the member order of
    // TBrouwconstanten, so reordering its members changes which field each number lands in.
    const TBrouwconstanten constanten { 0.75, 0.9, 0.65, 0.97, 0.05, 0.7, 0.97, 0.9, 1, 1, 0.98, 0.484, 0.4629, 0.95,
        0.999, 0.484, 0.8, 0.002, 0.004 };
    // A tolerance of 0 demands exact equality field by field.
    verwachtVelden(standaardVensterrecept(), recept, 0, "recept");
    verwachtVelden(standaardVensterconstanten(), constanten, 0, "brouwconstanten");
    EXPECT_EQ(standaardGlycerolfactorGisting(), 1); // glycerolfactorgistingEdit "1"
}
