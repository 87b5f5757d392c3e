#include "brouwketen.h"

#include "ketenberekening.h"

namespace {

// Item 1 of the three sample groups; item 0 is "Volume [ml]".
constexpr int gewichtItem = 1;

// The recipe fields of the pages, in the order "Bereken" reads them and
// ReceptNaarInvoer writes them. drukEdit holds an absolute pressure in mbar and
// is handled apart.
struct ReceptVeld {
    const char* naam;
    double TRecept::*veld;
};
constexpr ReceptVeld receptVelden[] = {
    {"moutedit", &TRecept::moutgewicht},
    {"extrasuikerEdit", &TRecept::extrasuiker},
    {"totaalvolumeEdit", &TRecept::totaalvolume},
    {"bottelsuikerEdit", &TRecept::bottelsuiker},
    {"bottelwaterEdit", &TRecept::bottelwater},
    {"tempeindgisting1Edit", &TRecept::tempeindgisting},
};
constexpr const char* drukVeld = "drukEdit";

// The page field of each brewing constant, in record order.
struct ConstanteVeld {
    const char* naam;
    double TBrouwconstanten::*veld;
};
constexpr ConstanteVeld constanteVelden[] = {
    {"extrahbedit", &TBrouwconstanten::extraheerbaar},
    {"M_S_Edit", &TBrouwconstanten::msrend},
    {"vgbEdit", &TBrouwconstanten::vgb},
    {"dextrineedit", &TBrouwconstanten::dextrrend},
    {"eiwitfactoredit", &TBrouwconstanten::eiwitfactorwort},
    {"eiwitfactorwortkokenedit", &TBrouwconstanten::eiwitfactorwortkoken},
    {"vgrendEdit", &TBrouwconstanten::vgrend},
    {"eiwitfactorgistingEdit", &TBrouwconstanten::eiwitfactor_gisting},
    {"glycerolfactorgistingEdit", &TBrouwconstanten::glycerolfactor},
    {"eiwitfactor_bottelEdit", &TBrouwconstanten::eiwitfactor_bottel},
    {"bv1Edit", &TBrouwconstanten::bvrend1},
    {"alcomzetEdit", &TBrouwconstanten::alcoholomzet},
    {"co2Editomzet", &TBrouwconstanten::co2omzet},
    {"bvrend2Edit", &TBrouwconstanten::bvrend2},
    {"krimp_verdampEdit", &TBrouwconstanten::krimp_verdamp},
    {"alcomzetbottelEdit", &TBrouwconstanten::alcoholomzet_bottelen},
    {"eiwitfactoruitkokenEdit", &TBrouwconstanten::eiwitfactor_uitkoken},
    {"alcoholrestEdit", &TBrouwconstanten::alcoholrest},
    {"alcoholvervlogenEdit", &TBrouwconstanten::vervlogen},
};

} // namespace

Brouwketen::Brouwketen(Omgeving& omgeving, QWidget* hoofdvenster)
    : VeldToegang(hoofdvenster, omgeving.dialogen)
    , omgeving_(omgeving)
{
}

Monsterhoeveelheid Brouwketen::monster(const char* groep, const char* volumeVeld, const char* gewichtVeld) const
{
    const bool gewicht = radio(groep)->itemIndex() == gewichtItem;
    return { gewicht, lezer(gewicht ? gewichtVeld : volumeVeld) };
}

void Brouwketen::bereken()
{
    Werkgegevens& werk = omgeving_.werk;

    TRecept& R = werk.recept;
    for (const auto& [naam, veld] : receptVelden)
        R.*veld = lees(naam);
    R.druk = drukUitMillibar(lees(drukVeld));

    // glycerolfactorgistingEdit is read here into the record's glycerolfactor,
    // and once more below as the factor of the fermentation stage.
    TBrouwconstanten& C = werk.constanten;
    for (const auto& [naam, veld] : constanteVelden)
        C.*veld = lees(naam);

    const double glycerolfactorGisting = omgeving_.leesGlycerolfactor();
    const Monsterinvoer monsters {
        monster("biermonsterGroup", "biermonstervolEdit", "biermonstergewEdit"),
        monster("monster_aanvullenGroup", "monster_aanvullenvolEdit", "monster_aanvullengewEdit"),
        monster("destilaatGroup", "destilaatvolEdit", "destilaatgewEdit"),
    };
    berekenBrouwketen(werk, glycerolfactorGisting, monsters, schrijver());
}

void Brouwketen::ReceptNaarInvoer(const TRecept& recept)
{
    for (const auto& [naam, veld] : receptVelden)
        schrijf(naam, recept.*veld, 2, 2);
    schrijf(drukVeld, millibarUitDruk(recept.druk), 2, 2);
}

void Brouwketen::BrouwconstantenNaarInvoer(const TBrouwconstanten& constanten)
{
    for (const auto& [naam, veld] : constanteVelden)
        schrijf(naam, constanten.*veld, 2, 4);
}

void Brouwketen::moutspecNaarInvoer(double suikerPerGramMout, double eiwitPerGramMout)
{
    schrijf("extrahbedit", suikerPerGramMout, 2, 3);
    schrijf("eiwitfactoredit", eiwitPerGramMout, 2, 4);
}
