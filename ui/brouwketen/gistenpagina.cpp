#include "gistenpagina.h"

#include "diagram.h"
#include "tips.h"
#include "vensterstandaard.h"


namespace {

// Six columns, 92 px wide boxes; their centres are x + 46.
constexpr int k1 = 8, k2 = 106, k3 = 204, k4 = 302, k5 = 400, k6 = 498;
// Rows: begin of fermentation, the two efficiency rows, alcohol conversion, end.
constexpr int rijBegin = 72, rijRendement = 154, rijSuiker = 222, rijOmzet = 290, rijEind = 356;

// Every part of the boiled wort first loses bvrend1. Extra sugar and fermentable
// malt sugar ferment by the fermentation efficiency (the rest stays sugar, like
// the unfermentable malt sugar); the fermented sugar becomes ethanol; protein
// and volume pass their factors; the glycerol grows with the volume.
const Diagram diagram{
    "gisten: hoofdgisting",
    {
        {{4, 62, 590, 70}, "begin gisting", Vorm::Kader, 366},
        {{4, rijEind - 12, 590, 70}, "einde gisting", Vorm::Kader, 240},
        {{8, 24, 582, 28}, "bierverlies rendement 1 (van wort na koken naar begin gisting)", Vorm::Stap},
        {{k1, rijBegin, 92, 56}, "extra\nsuiker [g]", Vorm::Deel},
        {{k2, rijBegin, 92, 56}, "vergistbare\nmoutsuiker [g]", Vorm::Deel},
        {{k3, rijBegin, 92, 56}, "onvergistbare\nmoutsuiker [g]", Vorm::Deel},
        {{k4, rijBegin, 92, 56}, "eiwit [g]", Vorm::Deel},
        {{449, rijBegin, 92, 56}, "volume [l]", Vorm::Deel},
        {{k1, rijRendement, 92, 56}, "vergistings-\nrendement", Vorm::Stap},
        {{k2, rijRendement, 92, 56}, "1 - vergistings-\nrendement", Vorm::Stap},
        {{k4, rijRendement, 92, 56}, "eiwit factor\ngisting", Vorm::Stap},
        {{k5, rijRendement, 92, 56}, "glycerol-\nfactor [g/l]", Vorm::Stap},
        {{k6, rijRendement, 92, 56}, "krimp en\nverdamping", Vorm::Stap},
        {{k1, rijSuiker, 92, 56}, "vergiste\nsuiker [g]", Vorm::Deel},
        {{k2, rijSuiker, 92, 56}, "onvergiste\nsuiker [g]", Vorm::Deel},
        {{k1, rijOmzet, 92, 44}, "alcoholomzet", Vorm::Stap},
        {{k1, rijEind, 92, 56}, "ethanol [g]", Vorm::Deel},
        {{155, rijEind, 92, 56}, "restsuiker [g]", Vorm::Deel},
        {{k4, rijEind, 92, 56}, "eiwit [g]", Vorm::Deel},
        {{k5, rijEind, 92, 56}, "glycerol [g]", Vorm::Deel},
        {{k6, rijEind, 92, 56}, "water\nvolume [l]", Vorm::Deel},
        {{4, 426, 590, 28}, "gemeten", Vorm::Meting},
    },
    {
        {{54, 52}, {54, rijBegin}},
        {{152, 52}, {152, rijBegin}},
        {{250, 52}, {250, rijBegin}},
        {{348, 52}, {348, rijBegin}},
        {{495, 52}, {495, rijBegin}},
        {{54, 142}, {54, rijRendement}},
        {{152, 142}, {152, rijRendement}},
        {{446, 142}, {446, rijRendement}},
        {{544, 142}, {544, rijRendement}},
        {{348, 128}, {348, rijRendement}},
        {{54, 210}, {54, rijSuiker}},
        {{152, 210}, {152, rijSuiker}},
        {{54, 278}, {54, rijOmzet}},
        {{54, 334}, {54, rijEind}},
        {{152, 278}, {152, 338}, {183, 338}, {183, rijEind}},
        {{250, 128}, {250, 338}, {219, 338}, {219, rijEind}},
        {{348, 210}, {348, rijEind}},
        {{446, 210}, {446, rijEind}},
        {{544, 210}, {544, rijEind}},
        {{299, 414}, {299, 426}},
    },
    {
        {{54, 128}, {54, 142}, {152, 142}, {152, 128}},
        {{495, 128}, {495, 142}},
        {{446, 142}, {544, 142}},
    },
    {
        {{90, 429}, "Brix [gew.%]"},
        {{268, 429}, "SG"},
        {{408, 429}, "Plato [gew.%]"},
    },    {},
};

} // namespace

GistenPagina::GistenPagina(Omgeving& omgeving, QWidget* ouder)
    : DiagramPagina(omgeving, diagram, ouder)
{
    constexpr auto in = Soort::Invoer;
    constexpr auto uit = Soort::Uitvoer;
    // Fields sit at the foot of their box, 11 px in from its left side.
    constexpr int opBegin = rijBegin + 31, opRendement = rijRendement + 31, opSuiker = rijSuiker + 31,
                  opOmzet = rijOmzet + 19, opEind = rijEind + 31;
    maakVelden(this, {
                         {"bv1Edit", "0.98", in, 516, 27, 70, tip::bvrend1},
                         {"extrasuiker1Edit", "", uit, k1 + 11, opBegin, 70},
                         {"vgbmoutsuiker1Edit", "", uit, k2 + 11, opBegin, 70},
                         {"ovgbmoutsuiker1Edit", "", uit, k3 + 11, opBegin, 70},
                         {"eiwit1Edit", "", uit, k4 + 11, opBegin, 70},
                         {"volume_start_gistingEdit", "", uit, 460, opBegin, 70},
                         {"vgrendEdit", "0.97", in, k1 + 11, opRendement, 70, tip::vgrend},
                         {"eenminvgrendEdit", "", uit, k2 + 11, opRendement, 70},
                         {"eiwitfactorgistingEdit", "0.9", in, k4 + 11, opRendement, 70, tip::eiwitfactor_gisting},
                         {"glycerolfactorgistingEdit", glycerolfactorGistingStandaard.tekst, in, k5 + 11, opRendement, 70, tip::glycerolfactor},
                         {"krimp_verdampEdit", "0.999", in, k6 + 11, opRendement, 70, tip::krimp_verdamp},
                         {"vergiste_suikerEdit", "", uit, k1 + 11, opSuiker, 70},
                         {"onvergiste_suikerEdit", "", uit, k2 + 11, opSuiker, 70},
                         {"alcomzetEdit", "0.484", in, k1 + 11, opOmzet, 70, tip::alcoholomzet},
                         {"ethanolEdit", "", uit, k1 + 11, opEind, 70},
                         {"restsuikerEdit", "", uit, 166, opEind, 70},
                         {"eiwitnagistingEdit", "", uit, k4 + 11, opEind, 70},
                         {"glycerolnagistingEdit", "", uit, k5 + 11, opEind, 70},
                         {"volume_eind_gistigEdit", "", uit, k6 + 11, opEind, 70},
                         {"brixgistingEdit", "", uit, 168, 430, 72},
                         {"SG_gistingEdit", "", uit, 290, 430, 72},
                         {"gistplatoEdit", "", uit, 490, 430, 72},
                     });
}
