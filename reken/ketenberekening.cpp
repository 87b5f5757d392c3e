#include "ketenberekening.h"

#include "oplossing.h"
#include "rekenfout.h"
#include "volumeuitgewicht.h"

#include <iterator>
#include <string>

namespace {

constexpr double millibarPerBar = 1000;

constexpr Ketenveld ketenveldTabel[] = {
    { "moutedit", "mout", "brouwen", "g", &TRecept::moutgewicht },
    { "extrasuikerEdit", "extra suiker", "brouwen", "g", &TRecept::extrasuiker },
    { "totaalvolumeEdit", "totaal volume", "brouwen", "l", &TRecept::totaalvolume },
    { "bottelsuikerEdit", "bottelsuiker", "bottelen", "g", &TRecept::bottelsuiker },
    { "bottelwaterEdit", "bottelwater", "bottelen", "g", &TRecept::bottelwater },
    { "tempeindgisting1Edit", "temperatuur einde gisting", "bottelen", "°C", &TRecept::tempeindgisting },
    { "drukEdit", "druk einde gisting", "bottelen", "mbar", &TRecept::druk, nullptr, true },
    { "extrahbedit", "extraheerbaar", "brouwen", "", nullptr, &TBrouwconstanten::extraheerbaar },
    { "M_S_Edit", "maisch en spoelrendement", "brouwen", "", nullptr, &TBrouwconstanten::msrend },
    { "vgbEdit", "vergistbaar deel moutsuiker", "brouwen", "", nullptr, &TBrouwconstanten::vgb },
    { "dextrineedit", "dextrine afbraak rendement", "brouwen", "", nullptr, &TBrouwconstanten::dextrrend },
    { "eiwitfactoredit", "eiwit factor wort", "brouwen", "g/g mout", nullptr, &TBrouwconstanten::eiwitfactorwort },
    { "eiwitfactorwortkokenedit", "eiwit factor wortkoken", "brouwen", "", nullptr,
        &TBrouwconstanten::eiwitfactorwortkoken },
    { "vgrendEdit", "vergistingsrendement", "gisten", "", nullptr, &TBrouwconstanten::vgrend },
    { "eiwitfactorgistingEdit", "eiwit factor gisting", "gisten", "", nullptr, &TBrouwconstanten::eiwitfactor_gisting },
    { "glycerolfactorgistingEdit", "glycerolfactor", "gisten", "g/l", nullptr, &TBrouwconstanten::glycerolfactor },
    { "eiwitfactor_bottelEdit", "eiwitfactor bottelen", "bottelen", "", nullptr,
        &TBrouwconstanten::eiwitfactor_bottel },
    { "bv1Edit", "bierverlies rendement 1", "gisten", "", nullptr, &TBrouwconstanten::bvrend1 },
    { "alcomzetEdit", "alcoholomzet hoofdgisting", "gisten", "g/g", nullptr, &TBrouwconstanten::alcoholomzet },
    { "co2Editomzet", "co2 omzet factor", "bottelen", "g/g", nullptr, &TBrouwconstanten::co2omzet },
    { "bvrend2Edit", "bierverlies rendement 2", "bottelen", "", nullptr, &TBrouwconstanten::bvrend2 },
    { "krimp_verdampEdit", "krimp en verdamping", "gisten", "", nullptr, &TBrouwconstanten::krimp_verdamp },
    { "alcomzetbottelEdit", "alcoholomzet bottelen", "bottelen", "g/g", nullptr,
        &TBrouwconstanten::alcoholomzet_bottelen },
    { "eiwitfactoruitkokenEdit", "eiwitfactor bieruitkoken", "uitkoken alcohol", "", nullptr,
        &TBrouwconstanten::eiwitfactor_uitkoken },
    { "alcoholrestEdit", "rest alcohol na uitkoken", "uitkoken alcohol", "g/ml", nullptr,
        &TBrouwconstanten::alcoholrest },
    { "alcoholvervlogenEdit", "vervlogen alcohol", "uitkoken alcohol", "g/ml", nullptr,
        &TBrouwconstanten::vervlogen },
};
static_assert(std::size(ketenveldTabel) == aantalReceptvelden + sizeof(TBrouwconstanten) / sizeof(double));

constexpr const char* monsterveldTabel[] = {
    "ethanol_monsterEdit",
    "restsuikermonsterEdit",
    "eiwitmonsterEdit",
    "glycerolmonsterEdit",
    "biermonsterbrixEdit",
    "biermonsterSGEdit",
    "ethanolmonster_nk_Edit",
    "restsuikermonster_nkEdit",
    "eiwitmonster_nkEdit",
    "glycerolmonster_nkEdit",
    "BrixuitkokenmonsterEdit",
    "SGuitkokenmonsterEdit",
    "ethanoldestilaatEdit",
    "BrixdestilaatEdit",
    "SGdestilaatEdit",
};

// A value is formed only when its turn comes, so a fault (the Brix correction
// factor of a wort without sugar is 0/0) leaves the fields after it untouched.
#define UIT(expr) [](const TBrouwresultaat& u) -> double { return expr; }
const Resultaatveld procesveldTabel[] = {
    // brouwen
    { "brouwzaalrendementEdit", UIT(u.brouwzaalrendement), 5, 3 },
    { "moutsuikeredit", UIT(u.moutsuiker), 5, 2 },
    { "aEdit", UIT(u.a), 5, 4 },
    { "eenminaEdit", UIT(u.eenmina), 5, 4 },
    { "vgbmoutsuikerEdit", UIT(u.vgbmoutsuiker), 5, 2 },
    { "ovgbmoutsuikerEdit", UIT(u.ovgbmoutsuiker), 5, 2 },
    { "eiwitwortEdit", UIT(u.eiwitwort), 5, 2 },
    { "beginSGEdit", UIT(u.beginSG), 5, 2 },
    { "beginNEdit", UIT(u.beginRi), 5, 5 },
    { "beginBrixEdit", UIT(u.beginBrix), 5, 5 },
    { "beginplatoEdit", UIT(u.wort.Plato), 5, 5 },
    { "Brixcorr_factorEdit", UIT(deel(u.wort.Brix, u.wort.Plato)), 5, 5 },
    // gisten
    { "extrasuiker1Edit", UIT(u.extrasuiker1), 5, 5 },
    { "vgbmoutsuiker1Edit", UIT(u.vgbmoutsuiker1), 5, 5 },
    { "ovgbmoutsuiker1Edit", UIT(u.ovgbmoutsuiker1), 5, 5 },
    { "eiwit1Edit", UIT(u.eiwit1), 5, 5 },
    { "volume_start_gistingEdit", UIT(u.volume_start_gisting), 5, 5 },
    { "eenminvgrendEdit", UIT(u.eenminvgrend), 5, 5 },
    { "vergiste_suikerEdit", UIT(u.vergiste_suiker), 5, 5 },
    { "onvergiste_suikerEdit", UIT(u.onvergiste_suiker), 5, 5 },
    { "restsuikerEdit", UIT(u.restsuiker), 5, 5 },
    { "eiwitnagistingEdit", UIT(u.eiwit_nagisting), 5, 5 },
    { "glycerolnagistingEdit", UIT(u.glycerol_nagisting), 5, 5 },
    { "ethanolEdit", UIT(u.ethanol), 5, 5 },
    { "volume_eind_gistigEdit", UIT(u.volume_eind_gisting), 5, 5 },
    { "brixgistingEdit", UIT(u.Brix_gisting), 5, 5 },
    { "SG_gistingEdit", UIT(u.SG_gisting), 5, 5 },
    { "gistplatoEdit", UIT(u.gisting.Plato), 5, 5 },
    // bottelen
    { "ethanol_nhEdit", UIT(u.ethanol_nh), 5, 5 },
    { "restsuiker_nhEdit", UIT(u.restsuiker_nh), 5, 5 },
    { "eiwit_nhEdit", UIT(u.eiwit_nh), 5, 5 },
    { "glycerol_nhEdit", UIT(u.glycerol_nh), 5, 5 },
    { "volume_nhEdit", UIT(u.volume_nh), 5, 5 },
    { "bottelethanolEdit", UIT(u.bottelethanol), 5, 5 },
    { "ethanolbierEdit", UIT(u.ethanolbier), 5, 5 },
    { "restco2Edit", UIT(u.restco2), 5, 5 },
    { "co2Edit", UIT(u.co2suiker), 5, 5 },
    { "co2totaalEdit", UIT(u.co2totaal), 5, 5 },
    { "restsuiker_nbEdit", UIT(u.restsuiker_nb), 5, 5 },
    { "eiwit_nbEdit", UIT(u.eiwit_nb), 5, 5 },
    { "glycerol_nbEdit", UIT(u.glycerol_nb), 5, 5 },
    { "volume_nbEdit", UIT(u.volume_nb), 5, 5 },
    { "bierbrixEdit", UIT(u.eindBrix), 5, 5 },
    { "bierSGEdit", UIT(u.eindSG), 5, 2 },
    { "platobottelEdit", UIT(u.bier.Plato), 5, 5 },
};
#undef UIT

// ml of a sample that is given by weight, in a fixed number of passes; sgBij
// gives the sample's SG (ratio) at a volume.
double monstervolume(const Monsterhoeveelheid& m, const std::function<double(double V)>& sgBij)
{
    return m.perGewicht ? volumeUitGewicht(monsterPassen, m.lees, sgBij) : m.lees();
}

} // namespace

double drukUitMillibar(double mbar) { return eindig(deel(mbar, millibarPerBar) - 1); }

double millibarUitDruk(double druk) { return eindig((druk + 1) * millibarPerBar); }

std::span<const Ketenveld> ketenvelden() { return ketenveldTabel; }

std::string veldnaam(const Ketenveld& v) { return std::string(v.label) + " (pagina " + v.pagina + ')'; }

std::span<const Resultaatveld> procesvelden() { return procesveldTabel; }

std::span<const char* const> monstervelden() { return monsterveldTabel; }

void berekenMonsters(
    const TBrouwresultaat& u, const TBrouwconstanten& C, const Monsterinvoer& monsters, const Veldschrijver& schrijf)
{
    // A sample of the bottled beer, Vs ml; f is its share of the batch.
    const double Vs = monsters.biermonster.perGewicht
        ? deel(monsters.biermonster.lees(), eindig(deel(u.eindSG, 1000) * dichtheidWater))
        : monsters.biermonster.lees();
    const double f = deel(Vs, eindig(u.volume_nb * 1000));
    const double Es = eindig(u.ethanolbier * f);
    schrijf({ "ethanol_monsterEdit", Es, 3, 3 });
    const double Ss = eindig(u.restsuiker_nb * f);
    schrijf({ "restsuikermonsterEdit", Ss, 3, 3 });
    const double Ps = eindig(u.eiwit_nb * f);
    schrijf({ "eiwitmonsterEdit", Ps, 3, 3 });
    const double Gs = eindig(u.glycerol_nb * f);
    schrijf({ "glycerolmonsterEdit", Gs, 3, 3 });
    const TOplossingswaarden monster = berekenOplossingEindig(Vs, Ss, Ps, Es, Gs);
    schrijf({ "biermonsterbrixEdit", monster.Brix, 3, 3 });
    schrijf({ "biermonsterSGEdit", monster.SG, 3, 4 });

    // The sample with its alcohol boiled off.
    const double Ek = eindig(Vs * C.alcoholrest);
    schrijf({ "ethanolmonster_nk_Edit", Ek, 3, 3 });
    schrijf({ "restsuikermonster_nkEdit", Ss, 3, 3 });
    const double Pk = eindig(Ps * C.eiwitfactor_uitkoken);
    schrijf({ "eiwitmonster_nkEdit", Pk, 3, 3 });
    schrijf({ "glycerolmonster_nkEdit", Gs, 3, 3 });

    // Refilled with water, to a weight or to a volume.
    const double Vr
        = monstervolume(monsters.aanvulling, [&](double V) { return berekenOplossingEindig(V, Ss, Pk, Ek, Gs).SG; });
    const TOplossingswaarden aangevuld = berekenOplossingEindig(Vr, Ss, Pk, Ek, Gs);
    schrijf({ "BrixuitkokenmonsterEdit", aangevuld.Brix, 3, 3 });
    schrijf({ "SGuitkokenmonsterEdit", aangevuld.SG, 3, 4 });

    // The distillate: all ethanol of the sample less what escapes and what stays behind.
    const double Ed = eindig(Es - eindig(C.vervlogen + C.alcoholrest) * Vs);
    schrijf({ "ethanoldestilaatEdit", Ed, 3, 3 });
    const double Vd
        = monstervolume(monsters.destillaat, [&](double V) { return berekenOplossingEindig(V, 0, 0, Ed, 0).SG; });
    const TOplossingswaarden destillaat = berekenOplossingEindig(Vd, 0, 0, Ed, 0);
    schrijf({ "BrixdestilaatEdit", destillaat.Brix, 3, 3 });
    schrijf({ "SGdestilaatEdit", destillaat.SG, 3, 5 });
}

void berekenBrouwketen(
    Procesrecords& werk, double glycerolfactorGisting, const Monsterinvoer& monsters, const Veldschrijver& schrijf)
{
    draaiProces(werk, glycerolfactorGisting);
    const TBrouwresultaat& u = werk.resultaat;
    for (const Resultaatveld& v : procesvelden())
        schrijf({ v.veld, eindig(v.waarde(u)), v.breedte, v.decimalen });
    berekenMonsters(u, werk.constanten, monsters, schrijf);
}

Ketenbasis leesKetenbasis(const Veldtekst& tekstVan)
{
    Ketenbasis b;
    for (std::size_t i = 0; i < ketenvelden().size(); ++i) {
        const Ketenveld& v = ketenvelden()[i];
        const double getal = getalOfWeigering(veldnaam(v), tekstVan(v.veld));
        b.waarden[i] = getal;
        if (v.recept)
            b.recept.*v.recept = v.millibar ? drukUitMillibar(getal) : getal;
        else
            b.constanten.*v.constante = getal;
    }
    b.glycerolfactorGisting = b.constanten.glycerolfactor;
    return b;
}

double Ketenbasis::waarde(std::string_view veld) const
{
    for (std::size_t i = 0; i < ketenvelden().size(); ++i)
        if (veld == ketenvelden()[i].veld)
            return waarden[i];
    return 0;
}

Ketenrun rekenKetenOpKopie(const Ketenbasis& basis, const Monsterinvoer& monsters)
{
    Procesrecords kopie;
    kopie.recept = basis.recept;
    kopie.constanten = basis.constanten;
    Ketenrun run;
    berekenBrouwketen(kopie, basis.glycerolfactorGisting, monsters,
        [&run](const Veldwaarde& w) { run.figuren.push_back(w); });
    run.resultaat = kopie.resultaat;
    return run;
}

