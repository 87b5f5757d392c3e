/*
 * Tests the file names suggested for a batch and for one of its parts, and metExtensie, which adds
 * an extension to a chosen path. voorgesteldeNaam gets the batch name, the part's name, the
 * extension and a Voorstel. The tables show forbidden and control characters turned into
 * underscores, and dots and spaces trimmed from both ends. When nothing is left of the batch name,
 * the name falls back to the part's name.
 */
#include "bestandsnaam.h"

#include <gtest/gtest.h>

namespace {

// One case: the batch name as typed, whether the name is for the batch or for a part, and the
// exact name expected.
struct Geval {
    const char* naam;
    QString brouwsel;
    Voorstel soort;
    QString verwacht;
};

TEST(VoorgesteldeNaam, veiligEnMetExtensie)
{
    using enum Voorstel;
    const Geval gevallen[] = {
        { "gewone naam", "Saison", Brouwsel, "Saison.brouw" },
        { "schuine streep: geen map", "IPA 1/2", Brouwsel, "IPA 1_2.brouw" },
        // A quoted name is a list of names to a file dialog: "X" alone, without extension.
        { "aanhalingstekens", "Tripel \"X\"", Brouwsel, "Tripel _X_.brouw" },
        { "elk verboden teken", "a/b\\c:d*e?f\"g<h>i|j", Brouwsel, "a_b_c_d_e_f_g_h_i_j.brouw" },
        { "stuurtekens", QStringLiteral("a\tb\nc\x01" "d\x7f" "e") + QChar(0x85) + "f" + QChar(0x2028) + "g",
            Brouwsel, "a_b_c_d_e_f_g.brouw" },
        { "halve UTF-16-code", QStringLiteral("a") + QChar(0xD800) + "b", Brouwsel, "a_b.brouw" },
        { "punten en spaties eromheen", "  ..Blond. ", Brouwsel, "Blond.brouw" },
        { "leeg", "", Brouwsel, "brouwsel.brouw" },
        { "niets over", " ... ", Brouwsel, "brouwsel.brouw" },
        { "onderdeel", "IPA 1/2", Onderdeel, "IPA 1_2 - uitkomsten.csv" },
        { "onderdeel zonder naam", "", Onderdeel, "uitkomsten.csv" },
        { "UTF-8 en emoji", QStringLiteral("Bière 🍺"), Brouwsel, QStringLiteral("Bière 🍺.brouw") },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A part uses uitkomsten with .csv, and a batch uses brouwsel with .brouw. The table shows
        // a part's name as the batch name, a dash and the part's name, or the part's name alone
        // when the batch has none.
        const bool onderdeel = g.soort == Onderdeel;
        EXPECT_EQ(voorgesteldeNaam(g.brouwsel, onderdeel ? "uitkomsten" : "brouwsel", onderdeel ? ".csv" : ".brouw",
                      g.soort)
                      .toStdString(),
            g.verwacht.toStdString());
    }
}

// A long name is cut to 200 bytes of UTF-8 with its extension, between
// characters: é takes two bytes and 🍺 four, so the cut falls beside one of them.
TEST(VoorgesteldeNaam, hoogstens200BytesZonderHalveTekens)
{
    for (const QString& teken : { QStringLiteral("a"), QStringLiteral("é"), QStringLiteral("🍺") }) {
        // Zero to three leading x's shift where the cut falls against the multi-byte characters,
        // so every offset within a four-byte character is tried.
        for (int voor = 0; voor < 4; ++voor) {
            const QString lang = QString(voor, QLatin1Char('x')) + teken.repeated(300);
            for (const Voorstel soort : { Voorstel::Brouwsel, Voorstel::Onderdeel }) {
                const QString naam = voorgesteldeNaam(lang, QStringLiteral("gistingsverloop"), QStringLiteral(".csv"), soort);
                SCOPED_TRACE(naam.toStdString());
                const QByteArray utf8 = naam.toUtf8();
                EXPECT_LE(utf8.size(), maxVoorgesteldeNaam);
                // The name may end at most three bytes under the limit, which is the most that
                // stepping back before a four-byte character can cost.
                EXPECT_GT(utf8.size(), maxVoorgesteldeNaam - 4); // no more cut than one character needs
                EXPECT_EQ(QString::fromUtf8(utf8), naam); // no half character
                EXPECT_FALSE(naam.contains(QChar::ReplacementCharacter));
                // The extension, and for a part its name, are never cut, and at least one whole
                // character of the batch name stays before them.
                EXPECT_TRUE(naam.endsWith(soort == Voorstel::Onderdeel ? teken + " - gistingsverloop.csv" : teken + ".csv"));
            }
        }
    }
}

TEST(MetExtensie, voegtDeEersteToeAlsGeenVanAllePast)
{
    const QStringList beeld { ".png", ".svg" };
    // When no extension in the list matches, the first one, .png, is added.
    EXPECT_EQ(metExtensie("/m/grafiek", beeld), "/m/grafiek.png");
    EXPECT_EQ(metExtensie("/m/grafiek.svg", beeld), "/m/grafiek.svg");
    // The match ignores case, so .PNG is kept as it stands.
    EXPECT_EQ(metExtensie("/m/grafiek.PNG", beeld), "/m/grafiek.PNG");
    // A dot inside the name is not taken as an extension, so .brouw is added after 1.5.
    EXPECT_EQ(metExtensie("/m/IPA 1.5", { ".brouw" }), "/m/IPA 1.5.brouw");
    // A dot in a folder name does not count either; only the last path element is looked at.
    EXPECT_EQ(metExtensie("/m.brouw/b", { ".brouw" }), "/m.brouw/b.brouw");
    // A name that consists only of .brouw still gets .brouw added.
    EXPECT_EQ(metExtensie("/m/.brouw", { ".brouw" }), "/m/.brouw.brouw");
}

} // namespace
