#include "uitkomstenvenster.h"

#include "kengetallen.h"
#include "oplossing.h"
#include "rekenfout.h"

#include <QGroupBox>
#include <QTabWidget>

#include <iterator>

namespace {

// Where a field sits: a tab, or one of the two groups on "aanvullend".
enum Plek { basis, aanvullend, wortGroep, bierGroep, rendementen, uitkoken, aantalPlekken };

struct UitkomstVeld {
    Plek plek;
    const char* naam;
    const char* label;
    int labelX, veldX, y;
};

constexpr UitkomstVeld uitkomstVelden[] = {
    {basis, "beginSGEdit", "beginSG ", 12, 84, 12},
    {basis, "beginPlatoEdit", "beginPlato", 12, 84, 38},
    {basis, "beginBrixEdit", "beginBrix ", 12, 84, 64},
    {basis, "beginRiEdit", "beginRi", 12, 84, 90},
    {basis, "beginZEEdit", "beginZe", 12, 84, 116},
    {basis, "EindSGEdit", "EindSG (na bottelen) ", 192, 336, 12},
    {basis, "EindPlatoEdit", "Eind Plato", 192, 336, 38},
    {basis, "EindBrixEdit", "EindBrix (na bottelen)", 192, 336, 64},
    {basis, "EindRiEdit", "EindRi (na bottelen)", 192, 336, 90},
    {basis, "eindZEEdit", "EindZe (na bottelen)", 192, 336, 116},
    {basis, "alcvolpEdit", "Alc vol%", 12, 84, 162},
    {basis, "alcgewpEdit", "Alc gew%", 12, 84, 188},
    {basis, "co2Edit", "Co2 gew%", 192, 336, 162},
    {basis, "co2volumesEdit", "Co2 (Volumes)", 192, 336, 188},

    {wortGroep, "vgbsuikerEdit", "vergistbare suiker (g/100ml)", 10, 220, 20},
    {wortGroep, "ovgsuikerEdit", "onvergistbare suiker (g/100ml)", 10, 220, 46},
    {wortGroep, "eiwitwortEdit", "eiwit (g/100ml)", 10, 220, 72},
    {wortGroep, "overigwortEdit", "overig (g/100ml)", 10, 220, 98},
    {bierGroep, "alcoholbierEdit", "Alcohol (g/100ml)", 10, 220, 20},
    {bierGroep, "restsuikerbierEdit", "restsuiker (g/100ml)", 10, 220, 46},
    {bierGroep, "eiwitnbEdit", "eiwit (g/100ml)", 10, 220, 72},
    {bierGroep, "overignbEdit", "overig (g/100ml)", 10, 220, 98},

    {rendementen, "UK_brouwzaalEdit", "Brouwzaalrendement", 12, 260, 12},
    {rendementen, "vgbdeel_Edit", "Vergistbare deel totaal suikers", 12, 260, 38},
    {rendementen, "alcomzetEdit", "alcohol omzet hoofdgisting", 12, 260, 64},
    {rendementen, "bierverliestotaalEdit", "bierverlies rendement", 12, 260, 90},
    {rendementen, "VsEdit", "Schb verg. graad", 12, 260, 126},
    {rendementen, "VssimpleEdit", "Schb verg. graad simpel (beginSG-EindSG)", 12, 260, 152},
    {rendementen, "VwEdit", "Werk.verg. graad", 12, 260, 178},

    {uitkoken, "eindsgzavEdit", "EindSG berekend na uitkoken aanvullen tot zelfde volume", 12, 356, 12},
    {uitkoken, "eindsgzagEdit", "EindSG berekend na uitkoken aanvullen tot zelfde gewicht", 12, 356, 38},
    {uitkoken, "eindplatozavEdit", "EindPlato berekend na uitkoken aanvullen tot zelfde volume", 12, 356, 74},
    {uitkoken, "eindplatozagEdit", "EindPlato berekend na uitkoken aanvullen tot zelfde gewicht", 12, 356, 100},
    {uitkoken, "EindBrixzavEdit", "EindBrix berekend na uitkoken aanvullen tot zelfde volume", 12, 356, 136},
    {uitkoken, "EindBrixzagEdit", "EindBrix berekend na uitkoken aanvullen tot zelfde gewicht", 12, 356, 162},
};

// What ToonUitkomsten writes, in this order, at width 2.
struct Uitkomst {
    const char* naam;
    double (*waarde)(const TBrouwresultaat& r);
    int decimalen;
};

constexpr Uitkomst uitkomsten[] = {
    {"beginSGEdit", [](const TBrouwresultaat& r) { return r.wort.SG; }, 4},
    {"beginPlatoEdit", [](const TBrouwresultaat& r) { return r.wort.Plato; }, 4},
    {"beginBrixEdit", [](const TBrouwresultaat& r) { return r.wort.Brix; }, 2},
    {"beginRiEdit", [](const TBrouwresultaat& r) { return r.wort.Ri; }, 4},
    {"beginZEEdit", [](const TBrouwresultaat& r) { return BrixNaarZeiss(r.wort.Brix); }, 2},
    {"EindSGEdit", [](const TBrouwresultaat& r) { return r.bier.SG; }, 4},
    {"EindPlatoEdit", [](const TBrouwresultaat& r) { return r.bier.Plato; }, 4},
    {"EindBrixEdit", [](const TBrouwresultaat& r) { return r.bier.Brix; }, 2},
    {"EindRiEdit", [](const TBrouwresultaat& r) { return r.bier.Ri; }, 4},
    {"eindZEEdit", [](const TBrouwresultaat& r) { return BrixNaarZeiss(r.bier.Brix); }, 2},
    {"alcvolpEdit", [](const TBrouwresultaat& r) { return r.alcvolp; }, 2},
    {"alcgewpEdit", alcoholGewichtsprocent, 2},
    {"co2Edit", [](const TBrouwresultaat& r) { return r.co2gewp; }, 2},
    {"co2volumesEdit", co2Volumes, 2},
    {"vgbsuikerEdit",
     [](const TBrouwresultaat& r) { return deel(deel(r.vergiste_suiker, r.volume_eind_gisting), 10); }, 2},
    {"ovgsuikerEdit",
     [](const TBrouwresultaat& r) {
         return deel(deel(r.onvergiste_suiker + r.ovgbmoutsuiker1, r.volume_eind_gisting), 10);
     },
     2},
    {"eiwitwortEdit", [](const TBrouwresultaat& r) { return deel(deel(r.eiwitwort, r.volume), 10); }, 2},
    {"overigwortEdit",
     [](const TBrouwresultaat& r) { return deel(deel(r.glycerol_nagisting, r.volume_eind_gisting), 10); }, 2},
    {"alcoholbierEdit", [](const TBrouwresultaat& r) { return deel(deel(r.ethanolbier, r.volume_nb), 10); }, 2},
    {"restsuikerbierEdit", [](const TBrouwresultaat& r) { return deel(deel(r.restsuiker_nb, r.volume_nb), 10); },
     2},
    {"eiwitnbEdit", [](const TBrouwresultaat& r) { return deel(deel(r.eiwit_nb, r.volume_nb), 10); }, 2},
    {"overignbEdit", [](const TBrouwresultaat& r) { return deel(deel(r.glycerol_nb, r.volume_nb), 10); }, 2},
    {"UK_brouwzaalEdit", [](const TBrouwresultaat& r) { return r.brouwzaalrendement; }, 3},
    {"vgbdeel_Edit",
     [](const TBrouwresultaat& r) {
         return deel(r.vergiste_suiker, (r.onvergiste_suiker + r.ovgbmoutsuiker1) + r.vergiste_suiker);
     },
     3},
    {"alcomzetEdit", [](const TBrouwresultaat& r) { return r.alcoholomzet; }, 3},
    {"bierverliestotaalEdit", [](const TBrouwresultaat& r) { return r.bvrend1 * r.bvrend2; }, 3},
    {"VsEdit", [](const TBrouwresultaat& r) { return Schijnbare_vggraad(r.wort.Plato, r.bier.Plato) * 100; }, 2},
    {"VssimpleEdit",
     [](const TBrouwresultaat& r) { return Schijnbare_vggraad_simpel(r.wort.SG * 1000, r.bier.SG * 1000) * 100; },
     2},
    {"VwEdit", [](const TBrouwresultaat& r) { return werkelijke_vggraad(r.wort.Plato, r.bier_zav.Plato) * 100; },
     2},
    {"eindsgzavEdit", [](const TBrouwresultaat& r) { return r.bier_zav.SG; }, 4},
    {"eindsgzagEdit", [](const TBrouwresultaat& r) { return r.bier_zag.SG; }, 4},
    {"eindplatozagEdit", [](const TBrouwresultaat& r) { return r.bier_zag.Plato; }, 4},
    {"eindplatozavEdit", [](const TBrouwresultaat& r) { return r.bier_zav.Plato; }, 4},
    {"EindBrixzavEdit", [](const TBrouwresultaat& r) { return r.bier_zav.Brix; }, 2},
    {"EindBrixzagEdit", [](const TBrouwresultaat& r) { return r.bier_zag.Brix; }, 2},
};
static_assert(std::size(uitkomsten) == std::size(uitkomstVelden));

} // namespace

Tuitkomstform::Tuitkomstform(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder, Qt::Window)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
    setObjectName(QStringLiteral("uitkomsten"));
    setWindowTitle(QStringLiteral("uitkomsten"));
    zetVasteGrootte(this, QSize(456, 330));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    zetPlek(PageControl1, QRect(6, 6, 444, 318));

    QWidget* plekken[aantalPlekken] = {};
    auto tab = [this](const char* titel) {
        auto* pagina = new QWidget;
        PageControl1->addTab(pagina, QString::fromUtf8(titel));
        return pagina;
    };
    plekken[basis] = tab("basis");
    plekken[aanvullend] = tab("aanvullend");
    plekken[rendementen] = tab("rendementen");
    plekken[uitkoken] = tab("uitkoken/aanvullen");

    auto groep = [&](const char* naam, const char* titel, int y) {
        auto* g = new QGroupBox(QString::fromUtf8(titel), plekken[aanvullend]);
        g->setObjectName(QString::fromUtf8(naam));
        zetPlek(g, QRect(8, y, 308, 128));
        return g;
    };
    plekken[wortGroep] = groep("GroupBox1", "wort samenstelling", 6);
    plekken[bierGroep] = groep("GroupBox2", "Bier samenstelling  [1]", 140);
    maakLabel(plekken[aanvullend], QStringLiteral("[1] na ontgassen"), 14, 272);

    for (const auto& v : uitkomstVelden) {
        maakLabel(plekken[v.plek], QString::fromUtf8(v.label), v.labelX, v.y + 4);
        maakVeld(plekken[v.plek], {v.naam, "", Soort::Uitvoer, v.veldX, v.y, 73});
    }
}

void Tuitkomstform::ToonUitkomsten(const TBrouwresultaat& r)
{
    for (const auto& u : uitkomsten)
        schrijf(u.naam, u.waarde(r), 2, u.decimalen);
    show();
    raise();
    activateWindow();
}
