#include "eindsgpagina.h"

#include "uitkomstenvenster.h"
#include "brouwconstantenvenster.h"
#include "fitten.h"
#include "getallen.h"
#include "handler.h"
#include "leesvelden.h"
#include "receptvenster.h"
#include "rekenfout.h"

#include <QPushButton>

namespace {

const Hydrometerpaar wortHydrometer{"beginSG1Edit", "beginplato1Edit", 1};
const Hydrometerpaar bierHydrometer{"EindSG1Edit", "Eindplato1Edit", 1};
const Refractometertrio wortRefractometer{"beginbrix1Edit", "beginzeiss1Edit", "beginri1Edit"};
const Refractometertrio bierRefractometer{"eindbrix1Edit", "eindzeiss1Edit", "eindri1Edit"};

// The items of "Meetmethode", in order.
enum Meetmethode { BeginSGEindSG, BeginBrixEindBrix, EindSGEindBrix, AlleVier, BeginSGBeginBrix, aantalMethoden };

// The reading rows; a Plato, Zeiss or Ri field always shares the state of the
// SG or Brix field of its row.
const char* const rijVelden[4][3] = {
    {"beginSG1Edit", "beginplato1Edit", nullptr},
    {"EindSG1Edit", "Eindplato1Edit", nullptr},
    {"beginbrix1Edit", "beginzeiss1Edit", "beginri1Edit"},
    {"eindbrix1Edit", "eindzeiss1Edit", "eindri1Edit"},
};

// Editable rows per method: wort SG, beer SG, wort Brix, beer Brix.
constexpr bool bewerkbaar[aantalMethoden][4] = {
    {true, true, false, false}, // BeginSG-EindSG
    {false, false, true, true}, // BeginBrix-Eindbrix
    {false, true, false, true}, // EindSG ,EindBrix
    {true, true, true, true},   // EindSG ,EindBrix, BeginSG ,BeginBrix
    {true, false, true, false}, // BeginSG-BeginBrix
};

constexpr int procesStappen = 11; // fixed passes of the malt and vgb loops, no convergence test
constexpr double stap = 0.01;     // difference step of every fit and of the vgb slope

const QString CR = QStringLiteral("\r");

QString getal(double waarde) { return GetalNaarTekst(waarde, 2, 4); }

QString aangepastKop()
{
    return QStringLiteral("De volgende parameters zijn aangepast, zie het uitkomstenformulier en receptformulier ")
        + CR + QStringLiteral("moutgewicht per 10L bier: ");
}

QString meldingM1(double moutgewicht, double vgb)
{
    return aangepastKop() + getal(moutgewicht) + CR + QStringLiteral("vergistbare deel van de moutsuikers:")
        + getal(vgb);
}

} // namespace

EindSGPagina::EindSGPagina(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
    auto* methode = new RadioGroep(this, "RadioGroup2", QStringLiteral("Meetmethode"),
                                   {"BeginSG-EindSG", "BeginBrix-Eindbrix", "EindSG ,EindBrix",
                                    "EindSG ,EindBrix, BeginSG ,BeginBrix", "BeginSG-BeginBrix"},
                                   0, QRect(8, 8, 280, 124));
    connect(methode, &RadioGroep::geklikt, this, &EindSGPagina::RadioGroup2Click);
    new RadioGroep(this, "subGroup1", QStringLiteral("submethode eindSG-EindBrix-BeginSG-BeginGx"),
                   {"via eiwitfactorgisting", "via alcohol omzetfactor"}, 0, QRect(300, 8, 287, 64));

    auto* gemeten = new QGroupBox(QStringLiteral("Gemeten waarden"), this);
    zetPlek(gemeten, QRect(8, 142, 579, 136));

    auto* hydrometer = new QGroupBox(QStringLiteral("Hydrometer aflezing"), gemeten);
    zetPlek(hydrometer, QRect(8, 20, 236, 106));
    maakLabels(hydrometer, {
                               {"wort", 8, 40},
                               {"BeginSG", 74, 20},
                               {"Plato", 180, 20},
                               {"na bottelen", 8, 82},
                               {"EindSG na bottelen", 74, 62},
                               {"Plato", 180, 62},
                           });
    maakVelden(hydrometer, {
                               {"beginSG1Edit", "1050", Soort::Invoer, 74, 36, 70},
                               {"beginplato1Edit", "12.4", Soort::Invoer, 180, 36, 50},
                               {"EindSG1Edit", "1010", Soort::Invoer, 74, 78, 70},
                               {"Eindplato1Edit", "2.6", Soort::Invoer, 180, 78, 50},
                           });

    auto* refractometer = new QGroupBox(QStringLiteral("Refractometer aflezing"), gemeten);
    zetPlek(refractometer, QRect(252, 20, 319, 106));
    maakLabels(refractometer, {
                                  {"wort", 8, 40},
                                  {"BeginBrix", 74, 20},
                                  {"Zeiss", 190, 20},
                                  {"Ri", 254, 20},
                                  {"na bottelen", 8, 82},
                                  {"EindBrix na bottelen", 74, 62},
                                  {"Zeiss", 190, 62},
                                  {"Ri", 254, 62},
                              });
    maakVelden(refractometer, {
                                  {"beginbrix1Edit", "12.8", Soort::Invoer, 74, 36, 60},
                                  {"beginzeiss1Edit", "65.44", Soort::Invoer, 190, 36, 56},
                                  {"beginri1Edit", "1.352", Soort::Invoer, 254, 36, 57},
                                  {"eindbrix1Edit", "6.9", Soort::Invoer, 74, 78, 60},
                                  {"eindzeiss1Edit", "40.97", Soort::Invoer, 190, 78, 56},
                                  {"eindri1Edit", "1.343", Soort::Invoer, 254, 78, 57},
                              });

    struct KnopRij {
        const char* naam;
        const char* tekst;
        int x, breedte;
        void (EindSGPagina::*klik)();
    };
    for (const KnopRij& k : {KnopRij{"Button5", "Bereken gegevens", 8, 130, &EindSGPagina::Button5Click},
                             KnopRij{"Button4", "brouwconstanten aanpassen", 146, 170, &EindSGPagina::Button4Click},
                             KnopRij{"Button12", "Recept aanpasen", 324, 120, &EindSGPagina::Button12Click}}) {
        auto* knop = new QPushButton(QString::fromUtf8(k.tekst), this);
        knop->setObjectName(QString::fromUtf8(k.naam));
        zetPlek(knop, QRect(k.x, 290, k.breedte, 25));
        connect(knop, &QPushButton::clicked, this, k.klik);
    }

    struct VerlaatRij {
        const char* veld;
        void (EindSGPagina::*handler)();
    };
    for (const VerlaatRij& r : {VerlaatRij{"beginSG1Edit", &EindSGPagina::beginSG1EditExit},
                                VerlaatRij{"beginplato1Edit", &EindSGPagina::beginplato1EditExit},
                                VerlaatRij{"EindSG1Edit", &EindSGPagina::EindSG1EditExit},
                                VerlaatRij{"Eindplato1Edit", &EindSGPagina::Eindplato1EditExit},
                                VerlaatRij{"beginbrix1Edit", &EindSGPagina::beginbrix1EditExit},
                                VerlaatRij{"beginzeiss1Edit", &EindSGPagina::beginzeiss1EditExit},
                                VerlaatRij{"beginri1Edit", &EindSGPagina::beginri1EditExit},
                                VerlaatRij{"eindbrix1Edit", &EindSGPagina::eindbrix1EditExit},
                                VerlaatRij{"eindzeiss1Edit", &EindSGPagina::eindzeiss1EditExit},
                                VerlaatRij{"eindri1Edit", &EindSGPagina::eindri1EditExit}})
        bijVerlaten(veld(r.veld), [this, h = r.handler] { (this->*h)(); });
}

void EindSGPagina::RadioGroup2Click()
{
    voerUit(dialogen(), [&] {
        const int methode = radio("RadioGroup2")->itemIndex();
        if (methode < 0 || methode >= aantalMethoden)
            return;
        for (int rij = 0; rij < 4; ++rij)
            for (const char* naam : rijVelden[rij])
                if (naam)
                    zetSoort(veld(naam), bewerkbaar[methode][rij] ? Soort::Invoer : Soort::Uitvoer);
    });
}

// A reading as the calculation uses it: calibrated, SG as a plain ratio.
double EindSGPagina::leesSG(const char* naam) const
{
    return CorrigeerSG(omgeving_.werk.Calibratielijnen, false, lees(naam) / 1000);
}

double EindSGPagina::leesBrix(const char* naam) const
{
    return CorrigeerBrix(omgeving_.werk.Calibratielijnen, false, lees(naam));
}

// The first two methods: the malt weight scaled until the wort reading matches,
// then vgb by a chord iteration whose slope is taken at the window's vgb (P0 and
// P1 stay fixed, so every pass finds the same slope). Both loops have a fixed
// count. begin and eind are SG ratios, or Brix when viaBrix.
void EindSGPagina::pasMoutEnVgbAan(bool viaBrix, double begin, double eind, double glycerolfactor)
{
    Werkgegevens& werk = omgeving_.werk;
    auto aflezing = [viaBrix](const TOplossingswaarden& o) { return viaBrix ? o.Brix : o.SG; };
    auto draaiProces = [&] { werk.resultaat = BerekenBrouwproces(werk.recept, werk.constanten, glycerolfactor); };

    for (int i = 0; i < procesStappen; ++i) {
        draaiProces();
        double& mout = werk.recept.moutgewicht;
        if (viaBrix)
            mout = deel(mout * begin, werk.resultaat.wort.Brix);
        else
            mout = deel((begin - 1) * mout, werk.resultaat.wort.SG - 1);
    }

    const TBrouwconstanten P0 = werk.constanten;
    TBrouwconstanten P1 = werk.constanten;
    P1.vgb = P1.vgb + stap;
    for (int i = 0; i < procesStappen; ++i) {
        const TBrouwresultaat r0 = BerekenBrouwproces(werk.recept, P0, glycerolfactor);
        const TBrouwresultaat r1 = BerekenBrouwproces(werk.recept, P1, glycerolfactor);
        const double helling = deel(aflezing(r1.bier) - aflezing(r0.bier), stap);
        draaiProces();
        werk.constanten.vgb
            = eindig(werk.constanten.vgb + deel(1, helling) * (eind - aflezing(werk.resultaat.bier)));
    }
}

void EindSGPagina::Button5Click()
{
    voerUit(dialogen(), [&] {
        const int methode = radio("RadioGroup2")->itemIndex();
        if (methode < 0 || methode >= aantalMethoden)
            return;
        Werkgegevens& werk = omgeving_.werk;
        TBierparameterForm& constantenVenster = *omgeving_.vensters.brouwconstanten;
        TreceptForm& receptVenster = *omgeving_.vensters.recept;
        auto neemVenstersOver = [&] {
            werk.constanten = constantenVenster.constanten;
            werk.recept = receptVenster.recept;
        };
        Dialogen& d = dialogen();
        // Read once, at the first process run of the click, and used by every run.
        double glycerolfactor = 0;

        switch (methode) {
        case BeginSGEindSG:
        case BeginBrixEindBrix: {
            const bool viaBrix = methode == BeginBrixEindBrix;
            const double begin = viaBrix ? leesBrix("beginbrix1Edit") : leesSG("beginSG1Edit");
            const double eind = viaBrix ? leesBrix("eindbrix1Edit") : leesSG("EindSG1Edit");
            neemVenstersOver();
            glycerolfactor = omgeving_.leesGlycerolfactor();
            pasMoutEnVgbAan(viaBrix, begin, eind, glycerolfactor);
            d.informatie(meldingM1(werk.recept.moutgewicht, werk.constanten.vgb));
            break;
        }
        case EindSGEindBrix: {
            const double E = leesSG("EindSG1Edit");
            const double Ex = leesBrix("eindbrix1Edit");
            neemVenstersOver();
            glycerolfactor = omgeving_.leesGlycerolfactor();
            const Paar p = BepaalMoutVgb(werk.recept, werk.constanten, glycerolfactor, E, Ex, 1000, 0.65, stap);
            werk.recept.moutgewicht = p.u1;
            werk.constanten.vgb = p.u2;
            d.informatie(meldingM1(werk.recept.moutgewicht, werk.constanten.vgb));
            break;
        }
        case AlleVier: {
            const double B = leesSG("beginSG1Edit");
            const double Bx = leesBrix("beginbrix1Edit");
            neemVenstersOver();
            glycerolfactor = omgeving_.leesGlycerolfactor();
            const Paar me
                = BepaalMoutEiwitfactor(werk.recept, werk.constanten, glycerolfactor, B, Bx, 1000, 0.05, stap);
            werk.recept.moutgewicht = me.u1;
            werk.constanten.eiwitfactorwort = me.u2;
            const double E = leesSG("EindSG1Edit");
            const double Ex = leesBrix("eindbrix1Edit");
            const int k = radio("subGroup1")->itemIndex();
            const Paar fv
                = BepaalFactorVgb(werk.recept, werk.constanten, glycerolfactor, E, Ex, 1.0, 0.65, stap, k);
            QString vierdeLabel;
            if (k == 0) {
                werk.constanten.eiwitfactor_gisting = fv.u1;
                vierdeLabel = QStringLiteral("eiwitfactor_gisting:");
            } else {
                werk.constanten.alcoholomzet = fv.u1;
                vierdeLabel = QStringLiteral("alcoholomzet voor de hoofdgisting:");
            }
            werk.constanten.vgb = fv.u2;
            d.informatie(meldingM1(werk.recept.moutgewicht, werk.constanten.vgb) + CR
                         + QStringLiteral("eiwitfactorwort:") + getal(werk.constanten.eiwitfactorwort) + CR
                         + vierdeLabel + getal(fv.u1));
            break;
        }
        case BeginSGBeginBrix: {
            const double B = leesSG("beginSG1Edit");
            const double Bx = leesBrix("beginbrix1Edit");
            neemVenstersOver();
            glycerolfactor = omgeving_.leesGlycerolfactor();
            // Starts eiwitfactorwort at 0.03, not at the 0.05 of the four-reading method.
            const Paar me
                = BepaalMoutEiwitfactor(werk.recept, werk.constanten, glycerolfactor, B, Bx, 1000, 0.03, stap);
            werk.recept.moutgewicht = me.u1;
            werk.constanten.eiwitfactorwort = me.u2;
            werk.resultaat = BerekenBrouwproces(werk.recept, werk.constanten, glycerolfactor);
            const TBrouwresultaat& r = werk.resultaat;
            const double suiker
                = deel(r.extrasuiker1 + r.vgbmoutsuiker1 + r.ovgbmoutsuiker1, r.volume_start_gisting); // g/l
            const double eiwit = deel(r.eiwit1, r.volume_start_gisting);                                   // g/l
            d.informatie(
                QStringLiteral("de volgende hoeveelheden suiker en eiwit zijn berekend in de wort vlak voor gisting")
                + CR + QStringLiteral("suiker: ") + GetalNaarTekst(suiker, 2, 1) + QStringLiteral("g/l") + CR
                + QStringLiteral("eiwit:") + GetalNaarTekst(eiwit, 2, 2) + QStringLiteral("g/l"));
            d.informatie(aangepastKop() + getal(werk.recept.moutgewicht) + CR + QStringLiteral("eiwitfactorwort:")
                         + getal(werk.constanten.eiwitfactorwort));
            break;
        }
        }

        if (d.vraagJa(QStringLiteral("wilt u het standaard recept en brouwconstanten hiermee aanpassen (aanbevolen)"))) {
            constantenVenster.VulBrouwconstanten(werk.constanten);
            receptVenster.VulRecept(werk.recept);
        }
        werk.resultaat = BerekenBrouwproces(werk.recept, werk.constanten, glycerolfactor);
        omgeving_.vensters.uitkomsten->ToonUitkomsten(werk.resultaat);
    });
}

namespace {

void toonVenster(QWidget* venster)
{
    if (!venster)
        return;
    venster->show();
    venster->raise();
    venster->activateWindow();
}

} // namespace

void EindSGPagina::Button4Click()
{
    voerUit(dialogen(), [&] { toonVenster(omgeving_.vensters.brouwconstanten); });
}

void EindSGPagina::Button12Click()
{
    voerUit(dialogen(), [&] { toonVenster(omgeving_.vensters.recept); });
}

void EindSGPagina::beginSG1EditExit()
{
    voerUit(dialogen(), [&] { sgVerlaten(*this, omgeving_.werk.Calibratielijnen, wortHydrometer); });
}

void EindSGPagina::beginplato1EditExit()
{
    voerUit(dialogen(), [&] { platoVerlaten(*this, omgeving_.werk.Calibratielijnen, wortHydrometer); });
}

void EindSGPagina::EindSG1EditExit()
{
    voerUit(dialogen(), [&] { sgVerlaten(*this, omgeving_.werk.Calibratielijnen, bierHydrometer); });
}

void EindSGPagina::Eindplato1EditExit()
{
    voerUit(dialogen(), [&] { platoVerlaten(*this, omgeving_.werk.Calibratielijnen, bierHydrometer); });
}

void EindSGPagina::beginbrix1EditExit()
{
    voerUit(dialogen(), [&] { brixVerlaten(*this, omgeving_.werk.Calibratielijnen, wortRefractometer); });
}

void EindSGPagina::beginzeiss1EditExit()
{
    voerUit(dialogen(), [&] { zeissVerlaten(*this, omgeving_.werk.Calibratielijnen, wortRefractometer); });
}

void EindSGPagina::beginri1EditExit()
{
    voerUit(dialogen(), [&] { riVerlaten(*this, omgeving_.werk.Calibratielijnen, wortRefractometer); });
}

void EindSGPagina::eindbrix1EditExit()
{
    voerUit(dialogen(), [&] { brixVerlaten(*this, omgeving_.werk.Calibratielijnen, bierRefractometer); });
}

void EindSGPagina::eindzeiss1EditExit()
{
    voerUit(dialogen(), [&] { zeissVerlaten(*this, omgeving_.werk.Calibratielijnen, bierRefractometer); });
}

void EindSGPagina::eindri1EditExit()
{
    voerUit(dialogen(), [&] { riVerlaten(*this, omgeving_.werk.Calibratielijnen, bierRefractometer); });
}
