#include "uitkomstentekst.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string bom = "\xEF\xBB\xBF";

const std::vector<Bladsectie> secties {
    { "basis", { { "beginSG", "1.0481", "" }, { "Alc vol%", "4.27", "" } } },
    { "aanvullend - wort samenstelling", { { "vergistbare suiker", "7.55", "g/100ml" } } },
};

TEST(Uitkomstentekst, TabsVoorHetKlembord)
{
    EXPECT_EQ(alsTabtekst(secties), "basis\n"
                                    "beginSG\t1.0481\n"
                                    "Alc vol%\t4.27\n"
                                    "aanvullend - wort samenstelling\n"
                                    "vergistbare suiker\t7.55\tg/100ml\n");
    // A tab or line break inside a text would start a cell or a row of its own.
    EXPECT_EQ(alsTabtekst({ { "a\tb", { { "c\nd", "1\r\n", "" } } } }), "a b\nc d\t1  \n");
    EXPECT_EQ(alsTabtekst({ { "t", { { "VsEdit", "-0.00", "%" } } } }), "t\nVsEdit\t0.00\t%\n");
}

struct Csvgeval {
    const char* naam;
    Csvstijl stijl;
    std::vector<Bladsectie> secties;
    std::string verwacht; // after the byte order mark
};

TEST(Uitkomstentekst, CsvInBeideStijlen)
{
    const Csvgeval gevallen[] = {
        { "internationaal", Csvstijl::Internationaal, secties,
          "basis\r\nbeginSG,1.0481\r\nAlc vol%,4.27\r\naanvullend - wort samenstelling\r\n"
          "vergistbare suiker,7.55,g/100ml\r\n" },
        { "nederlands: puntkomma en decimale komma", Csvstijl::Nederlands, secties,
          "basis\r\nbeginSG;1,0481\r\nAlc vol%;4,27\r\naanvullend - wort samenstelling\r\n"
          "vergistbare suiker;7,55;g/100ml\r\n" },
        // Only a value that is a number gets the comma; labels and units keep their points.
        { "nederlands: alleen getallen", Csvstijl::Nederlands,
          { { "s", { { "Schb. verg. graad", "1.2.3", "g.l" }, { "-0.5", " -12.50", "" } } } },
          "s\r\nSchb. verg. graad;1.2.3;g.l\r\n-0.5; -12,50\r\n" },
        { "scheidingsteken en aanhalingsteken worden geciteerd", Csvstijl::Internationaal,
          { { "a,b", { { "zeg \"hoi\"", "1.5", "g; l" } } } }, "\"a,b\"\r\n\"zeg \"\"hoi\"\"\",1.5,g; l\r\n" },
        { "puntkomma wordt geciteerd, komma niet", Csvstijl::Nederlands,
          { { "a,b", { { "x;y", "2", "g;l" } } } }, "a,b\r\n\"x;y\";2;\"g;l\"\r\n" },
        { "regeleinde in een tekst", Csvstijl::Internationaal, { { "t", { { "twee\nregels", "", "" } } } },
          "t\r\n\"twee\nregels\",\r\n" },
        { "niets", Csvstijl::Nederlands, {}, "" },
        // A field that shows minus zero is exported as zero; other texts as they are.
        { "geen min voor nul", Csvstijl::Nederlands,
          { { "s", { { "a", "-0.00", "%" }, { "b", "-0.01", "" }, { "c", "-", "" } } } },
          "s\r\na;0,00;%\r\nb;-0,01\r\nc;-\r\n" },
    };
    for (const Csvgeval& g : gevallen)
        EXPECT_EQ(alsCsv(g.secties, g.stijl), bom + g.verwacht) << g.naam;
}

} // namespace
