#include "brouwenpagina.h"

#include "diagram.h"
#include "moutspecvenster.h"
#include "tips.h"

#include <QPushButton>

namespace {

// Columns of the bottom row: x of each box, 111 px wide.
constexpr int k1 = 8, k2 = 125, k3 = 242, k4 = 359, k5 = 476;

// Malt and water make the mash; extract and mash efficiency give the malt sugar,
// which a (the fermentable fraction after dextrin breakdown) splits into
// fermentable and unfermentable sugar; two protein factors lead from the malt to
// the protein. The wort holds these in its total volume; the instruments read it.
const Diagram diagram{
    "brouwen: maischen, spoelen en koken",
    {
        {{130, 22, 274, 112}, "maischen en spoelen", Vorm::Kader},
        {{4, 262, 590, 76}, "wort na koken", Vorm::Kader, 126},
        {{12, 26, 104, 30}, "water", Vorm::Ingredient},
        {{12, 64, 104, 72}, "mout [g]", Vorm::Ingredient},
        {{138, 38, 96, 42}, "extraheerbaar", Vorm::Stap},
        {{248, 38, 148, 42}, "maisch en spoelrendement", Vorm::Stap},
        {{138, 94, 258, 32}, "brouwzaalrendement", Vorm::Stap},
        {{418, 37, 108, 44}, "moutsuiker [g]", Vorm::Deel},
        {{2, 148, 124, 44}, "eiwit factor wort", Vorm::Stap},
        {{2, 204, 124, 44}, "eiwit factor wortkoken", Vorm::Stap},
        {{132, 148, 94, 56}, "vergistbaar\ndeel", Vorm::Stap},
        {{240, 148, 104, 56}, "dextrine afbraak\nrendement", Vorm::Stap},
        {{k4, 148, 111, 44}, "a", Vorm::Stap},
        {{k5, 148, 111, 44}, "1-a", Vorm::Stap},
        {{k1, 276, 111, 56}, "eiwit [g]", Vorm::Deel},
        {{k2, 276, 111, 56}, "water\ntotaal volume [l]", Vorm::Deel},
        {{k3, 276, 111, 56}, "extra suiker [g]", Vorm::Ingredient},
        {{k4, 276, 111, 56}, "vergistbare\nmoutsuiker [g]", Vorm::Deel},
        {{k5, 276, 111, 56}, "onvergistbare\nmoutsuiker [g]", Vorm::Deel},
        {{4, 352, 290, 58}, "refractometer (Brix, N, Zeiss)", Vorm::Meting},
        {{304, 352, 290, 58}, "hydrometer (SG, Plato)", Vorm::Meting},
        {{150, 420, 300, 30}, "Brix correction factor", Vorm::Meting},
    },
    {
        {{116, 41}, {130, 41}},
        {{116, 86}, {130, 86}},
        {{234, 59}, {248, 59}},
        {{186, 80}, {186, 94}},
        {{322, 80}, {322, 94}},
        {{404, 59}, {418, 59}},
        {{64, 136}, {64, 148}},
        {{64, 192}, {64, 204}},
        {{64, 248}, {64, 276}},
        {{226, 176}, {240, 176}},
        {{344, 170}, {k4, 170}},
        {{414, 112}, {414, 148}},
        {{531, 112}, {531, 148}},
        {{414, 192}, {414, 276}},
        {{531, 192}, {531, 276}},
        {{150, 338}, {150, 352}},
        {{450, 338}, {450, 352}},
    },
    {
        {{472, 81}, {472, 112}},
        {{414, 112}, {531, 112}},
    },
    {
        {{14, 378}, "Brix"},
        {{152, 378}, "N"},
        {{314, 378}, "SG"},
        {{446, 378}, "Plato"},
    },    {},
};

} // namespace

BrouwenPagina::BrouwenPagina(Omgeving& omgeving, QWidget* ouder)
    : DiagramPagina(omgeving, diagram, ouder)
{
    constexpr auto in = Soort::Invoer;
    constexpr auto uit = Soort::Uitvoer;
    maakVelden(this, {
                         {"moutedit", "1500", in, 29, 80, 70, tip::moutgewicht},
                         {"extrahbedit", "0.75", in, 151, 57, 70, tip::extraheerbaar},
                         {"M_S_Edit", "0.9", in, 287, 57, 70, tip::msrend},
                         {"brouwzaalrendementEdit", "", uit, 318, 99, 70},
                         {"moutsuikeredit", "", uit, 437, 56, 70},
                         {"eiwitfactoredit", "0.05", in, 29, 166, 70, tip::eiwitfactorwort},
                         {"eiwitfactorwortkokenedit", "0.7", in, 29, 222, 70, tip::eiwitfactorwortkoken},
                         {"vgbEdit", "0.65", in, 144, 179, 70, tip::vgb},
                         {"dextrineedit", "0.97", in, 257, 179, 70, tip::dextrrend},
                         {"aEdit", "", uit, k4 + 20, 166, 70},
                         {"eenminaEdit", "", uit, k5 + 20, 166, 70},
                         {"eiwitwortEdit", "", uit, k1 + 20, 307, 70},
                         {"totaalvolumeEdit", "10.00", in, k2 + 20, 307, 70,
                             "Volume van de wort na koken, liter, meestal 10 (het recept geldt per 10 l)"},
                         {"extrasuikerEdit", "0", in, k3 + 20, 307, 70, tip::extrasuiker},
                         {"vgbmoutsuikerEdit", "", uit, k4 + 20, 307, 70},
                         {"ovgbmoutsuikerEdit", "", uit, k5 + 20, 307, 70},
                         {"beginBrixEdit", "", uit, 44, 378, 70},
                         {"beginNEdit", "", uit, 166, 378, 70},
                         {"beginSGEdit", "", uit, 336, 378, 70},
                         {"beginplatoEdit", "", uit, 480, 378, 70},
                         {"Brixcorr_factorEdit", "", uit, 370, 424, 70},
                     });

    auto* knop = new QPushButton(QStringLiteral("via moutspec"), this);
    knop->setObjectName(QStringLiteral("Button18"));
    zetPlek(knop, QRect(22, 106, 84, 22));
    knop->setToolTip(QStringLiteral("Opent de moutanalyse (Moutspec): extraheerbaar deel en eiwitfactor uit vocht, "
                                    "extract en oplosbaar eiwit van de mout"));
    connect(knop, &QPushButton::clicked, this, &BrouwenPagina::Button18Click);
}

void BrouwenPagina::Button18Click()
{
    if (TForm3* moutspec = omgeving_.vensters.moutspec) {
        moutspec->show();
        moutspec->raise();
        moutspec->activateWindow();
    }
}
