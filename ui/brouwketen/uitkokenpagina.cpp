#include "uitkokenpagina.h"

#include "diagram.h"
#include "handler.h"
#include "tips.h"

namespace {

// Rows of the parts of a sample, boxes 28 px high with the field on the right.
constexpr int rSuiker = 108, rEiwit = 140, rGlycerol = 172, rEthanol = 204;
constexpr int links = 10, rechts = 420; // x of the boxes left and right, 168 px wide
constexpr int veldLinks = 112, veldRechts = 522;
// Where the distillate's ethanol leaves the ethanol row.
constexpr int splitsing = 196;

// The degassed sample keeps its sugar and glycerol; its protein passes the boil
// factor; of its ethanol a little stays behind (g per ml of beer), a little
// escapes (g per ml of beer), and the rest is collected as distillate.
const Diagram diagram{
    "uitkoken alcohol: biermonster uitkoken, aanvullen en destilleren",
    {
        {{4, 30, 180, 272}, "ontgast biermonster", Vorm::Kader},
        {{414, 30, 180, 272}, "na uitkoken, aangevuld", Vorm::Kader},
        {{196, 314, 398, 112}, "destillaat (ethanol en water)", Vorm::Kader, 114},
        {{206, 58, 196, 28}, "uitkoken, aanvullen met water", Vorm::Stap},
        {{links, rSuiker, 168, 28}, "restsuiker [g]", Vorm::Deel},
        {{links, rEiwit, 168, 28}, "eiwit [g]", Vorm::Deel},
        {{links, rGlycerol, 168, 28}, "glycerol [g]", Vorm::Deel},
        {{links, rEthanol, 168, 28}, "ethanol [g]", Vorm::Deel},
        {{rechts, rSuiker, 168, 28}, "restsuiker [g]", Vorm::Deel},
        {{rechts, rEiwit, 168, 28}, "eiwit [g]", Vorm::Deel},
        {{rechts, rGlycerol, 168, 28}, "glycerol [g]", Vorm::Deel},
        {{rechts, rEthanol, 168, 28}, "ethanol [g]", Vorm::Deel},
        {{links, 240, 168, 54}, "", Vorm::Meting},
        {{rechts, 240, 168, 54}, "", Vorm::Meting},
        {{210, rEiwit, 188, 28}, "eiwitfactor uitkoken", Vorm::Stap},
        {{210, rEthanol, 188, 28}, "rest alcohol [g/ml bier]", Vorm::Stap},
        {{196, 252, 202, 44}, "vervlogen alcohol [g/ml bier]", Vorm::Stap},
        {{206, 330, 150, 44}, "ethanol [g]", Vorm::Deel},
        {{206, 388, 378, 28}, "", Vorm::Meting},
    },
    {
        {{184, 72}, {206, 72}},
        {{402, 72}, {414, 72}},
        {{178, rSuiker + 14}, {rechts, rSuiker + 14}},
        {{178, rEiwit + 14}, {210, rEiwit + 14}},
        {{398, rEiwit + 14}, {rechts, rEiwit + 14}},
        {{178, rGlycerol + 14}, {rechts, rGlycerol + 14}},
        {{178, rEthanol + 14}, {210, rEthanol + 14}},
        {{398, rEthanol + 14}, {rechts, rEthanol + 14}},
        {{splitsing, rEthanol + 14}, {splitsing, 252}},
        {{281, 296}, {281, 330}},
        {{281, 374}, {281, 388}},
    },
    {},
    {
        {{18, 244}, "Brix"},
        {{18, 268}, "SG"},
        {{rechts + 8, 244}, "Brix"},
        {{rechts + 8, 268}, "SG"},
        {{216, 392}, "Brix"},
        {{412, 392}, "SG"},
    },
    {{splitsing, rEthanol + 14}},
};

} // namespace

UitkokenPagina::UitkokenPagina(Omgeving& omgeving, QWidget* ouder)
    : DiagramPagina(omgeving, diagram, ouder)
{
    constexpr auto in = Soort::Invoer;
    constexpr auto uit = Soort::Uitvoer;
    // The volume fields start as results: "Gewicht [g]" is chosen at start.
    maakVelden(this, {
                         {"biermonstervolEdit", "100", uit, 118, 56, 60,
                             "Volume van het ontgaste biermonster, ml, meestal 100"},
                         {"biermonstergewEdit", "99.82", in, 118, 78, 60,
                             "Gewicht van het ontgaste biermonster, gram, meestal 100"},
                         {"restsuikermonsterEdit", "", uit, veldLinks, rSuiker + 4, 60},
                         {"eiwitmonsterEdit", "", uit, veldLinks, rEiwit + 4, 60},
                         {"glycerolmonsterEdit", "", uit, veldLinks, rGlycerol + 4, 60},
                         {"ethanol_monsterEdit", "", uit, veldLinks, rEthanol + 4, 60},
                         {"biermonsterbrixEdit", "", uit, veldLinks, 244, 60},
                         {"biermonsterSGEdit", "", uit, veldLinks, 268, 60},
                         {"eiwitfactoruitkokenEdit", "0.95", in, 342, rEiwit + 4, 52, tip::eiwitfactor_uitkoken},
                         {"alcoholrestEdit", "0.002", in, 342, rEthanol + 4, 52,
                             "Alcohol die na het uitkoken in het monster achterblijft, gram per ml bier, meestal 0–0.005"},
                         {"alcoholvervlogenEdit", "0.002", in, 251, 271, 60,
                             "Alcohol die tijdens het destilleren vervliegt, gram per ml bier, meestal 0–0.005"},
                         {"monster_aanvullenvolEdit", "100", uit, 528, 56, 60,
                             "Volume waartoe het uitgekookte monster met water wordt aangevuld, ml, meestal 100"},
                         {"monster_aanvullengewEdit", "99.82", in, 528, 78, 60,
                             "Gewicht waartoe het uitgekookte monster met water wordt aangevuld, gram, meestal 100"},
                         {"restsuikermonster_nkEdit", "", uit, veldRechts, rSuiker + 4, 60},
                         {"eiwitmonster_nkEdit", "", uit, veldRechts, rEiwit + 4, 60},
                         {"glycerolmonster_nkEdit", "", uit, veldRechts, rGlycerol + 4, 60},
                         {"ethanolmonster_nk_Edit", "", uit, veldRechts, rEthanol + 4, 60},
                         {"BrixuitkokenmonsterEdit", "", uit, veldRechts, 244, 60},
                         {"SGuitkokenmonsterEdit", "", uit, veldRechts, 268, 60},
                         {"ethanoldestilaatEdit", "", uit, 251, 349, 60},
                         {"destilaatvolEdit", "100", uit, 484, 340, 60,
                             "Volume van het destillaat, ml, meestal 100"},
                         {"destilaatgewEdit", "100", in, 484, 362, 60,
                             "Gewicht van het destillaat, gram, meestal 100"},
                         {"BrixdestilaatEdit", "", uit, 250, 392, 60},
                         {"SGdestilaatEdit", "", uit, 440, 392, 60},
                     });

    const std::initializer_list<const char*> eenheden{"Volume [ml]", "Gewicht [g]"};
    auto* monster = new RadioGroep(this, "biermonsterGroup", QStringLiteral("hoeveelheid"), eenheden, 1,
                                   QRect(links, 40, 104, 62));
    auto* aanvullen = new RadioGroep(this, "monster_aanvullenGroup", QStringLiteral("aanvullen tot"), eenheden, 1,
                                     QRect(rechts, 40, 104, 62));
    auto* destillaat = new RadioGroep(this, "destilaatGroup", QStringLiteral("hoeveelheid"), eenheden, 1,
                                      QRect(376, 324, 104, 62));
    connect(monster, &RadioGroep::geklikt, this, &UitkokenPagina::biermonsterGroupClick);
    connect(aanvullen, &RadioGroep::geklikt, this, &UitkokenPagina::monster_aanvullenGroupClick);
    connect(destillaat, &RadioGroep::geklikt, this, &UitkokenPagina::destilaatGroupClick);
}

void UitkokenPagina::zetEenheid(const char* groep, const char* volumeVeld, const char* gewichtVeld)
{
    switch (radio(groep)->itemIndex()) {
    case 0:
        zetSoort(veld(volumeVeld), Soort::Invoer);
        zetSoort(veld(gewichtVeld), Soort::Uitvoer);
        break;
    case 1:
        zetSoort(veld(volumeVeld), Soort::Uitvoer);
        zetSoort(veld(gewichtVeld), Soort::Invoer);
        break;
    default:
        break;
    }
}

void UitkokenPagina::biermonsterGroupClick()
{
    voerUit(dialogen(), [&] { zetEenheid("biermonsterGroup", "biermonstervolEdit", "biermonstergewEdit"); });
}

void UitkokenPagina::monster_aanvullenGroupClick()
{
    voerUit(dialogen(), [&] {
        zetEenheid("monster_aanvullenGroup", "monster_aanvullenvolEdit", "monster_aanvullengewEdit");
    });
}

void UitkokenPagina::destilaatGroupClick()
{
    voerUit(dialogen(), [&] { zetEenheid("destilaatGroup", "destilaatvolEdit", "destilaatgewEdit"); });
}
