#include "eindsgpagina.h"

#include "brouwconstantenvenster.h"
#include "dialogen.h"
#include "handler.h"
#include "leesvelden.h"
#include "meetpagina.h"
#include "receptvenster.h"
#include "rekenfout.h"
#include "tips.h"
#include "toetsenbord.h"
#include "veldregel.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <optional>

namespace {

const Hydrometerpaar wortHydrometer{"beginSG1Edit", "beginplato1Edit", 1};
const Hydrometerpaar bierHydrometer{"EindSG1Edit", "Eindplato1Edit", 1};
const Refractometertrio wortRefractometer{"beginbrix1Edit", "beginzeiss1Edit", "beginri1Edit"};
const Refractometertrio bierRefractometer{"eindbrix1Edit", "eindzeiss1Edit", "eindri1Edit"};

// The field of each reading of the methods, in the order of Meting.
struct Meetveld {
    const char* naam;
    Schaal schaal;
};
constexpr Meetveld meetvelden[] = {
    {"beginSG1Edit", schaalSG},
    {"EindSG1Edit", schaalSG},
    {"beginbrix1Edit", schaalBrix},
    {"eindbrix1Edit", schaalBrix},
};

// The reading rows; a Plato, Zeiss or Ri field always shares the state of the
// SG or Brix field of its row.
const char* const rijVelden[4][3] = {
    {"beginSG1Edit", "beginplato1Edit", nullptr},
    {"EindSG1Edit", "Eindplato1Edit", nullptr},
    {"beginbrix1Edit", "beginzeiss1Edit", "beginri1Edit"},
    {"eindbrix1Edit", "eindzeiss1Edit", "eindri1Edit"},
};

// Editable rows per method: wort SG, beer SG, wort Brix, beer Brix.
constexpr bool bewerkbaar[aantalAlcoholmethoden][4] = {
    {true, true, false, false}, // BeginSG-EindSG
    {false, false, true, true}, // BeginBrix-Eindbrix
    {false, true, false, true}, // EindSG ,EindBrix
    {true, true, true, true},   // EindSG ,EindBrix, BeginSG ,BeginBrix
    {true, false, true, false}, // BeginSG-BeginBrix
};

// The group "ter vergelijking": a place per row, in the order of Vergelijkrij;
// the model and the hydrometer formulas on the left, the refractometer
// correlations on the right. Each row's label and tooltip come with its figure.
struct Vergelijkplek {
    const char* label;
    const char* veld;
    int labelX, veldX, y;
};
constexpr int links = 8, linksVeld = 236, rechts = 300, rechtsVeld = 470;
constexpr int rij0 = 16, rijAfstand = 21; // four rows below the title of a group 102 px high
constexpr Vergelijkplek vergelijkplekken[aantalVergelijkrijen] = {
    {"vergelijkModelLabel", "vergelijkModelEdit", links, linksVeld, rij0},
    {"vergelijkEenvoudigLabel", "vergelijkEenvoudigEdit", links, linksVeld, rij0 + rijAfstand},
    {"vergelijkBallingLabel", "vergelijkBallingEdit", links, linksVeld, rij0 + 2 * rijAfstand},
    {"vergelijkTerrillKubischLabel", "vergelijkTerrillKubischEdit", rechts, rechtsVeld, rij0},
    {"vergelijkTerrillLineairLabel", "vergelijkTerrillLineairEdit", rechts, rechtsVeld, rij0 + rijAfstand},
    {"vergelijkNovotnyLineairLabel", "vergelijkNovotnyLineairEdit", rechts, rechtsVeld, rij0 + 2 * rijAfstand},
    {"vergelijkNovotnyKwadratischLabel", "vergelijkNovotnyKwadratischEdit", rechts, rechtsVeld, rij0 + 3 * rijAfstand},
};

constexpr Veldregel wcfRegel = {
    {"wcfEdit", "1.04", Soort::Invoer, 490, 292, 50}, "WCF", "",
    "Wortcorrectiefactor (WCF) van de refractometer voor de formules van Terrill en Novotný onder \"ter "
    "vergelijking\": beide Brix-aflezingen worden erdoor gedeeld. Gebruikelijk 1.02 tot 1.06, standaard 1.04; "
    "1.00 is geen correctie. De eigen fit gebruikt hem niet."};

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
                               {"beginSG1Edit", "1050", Soort::Invoer, 74, 36, 70,
                                   "SG-aflezing van de wort (hydrometer), SG × 1000, meestal 1030–1080"},
                               {"beginplato1Edit", "12.4", Soort::Invoer, 180, 36, 50,
                                   "Plato van de wort, °P, meestal 8–20"},
                               {"EindSG1Edit", "1010", Soort::Invoer, 74, 78, 70,
                                   "SG-aflezing van het bier (hydrometer), SG × 1000, meestal 1005–1020"},
                               {"Eindplato1Edit", "2.6", Soort::Invoer, 180, 78, 50,
                                   "Plato van het bier, °P, meestal 1–5"},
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
                                  {"beginbrix1Edit", "12.8", Soort::Invoer, 74, 36, 60,
                                      "Brix-aflezing van de wort (refractometer), °Bx, meestal 8–20"},
                                  {"beginzeiss1Edit", "65.44", Soort::Invoer, 190, 36, 56,
                                      "Aflezing van de wort op de Zeiss-schaal, meestal 40–90"},
                                  {"beginri1Edit", "1.352", Soort::Invoer, 254, 36, 57,
                                      "Brekingsindex van de wort, meestal 1.345–1.360"},
                                  {"eindbrix1Edit", "6.9", Soort::Invoer, 74, 78, 60,
                                      "Brix-aflezing van het bier (refractometer), °Bx, meestal 4–10"},
                                  {"eindzeiss1Edit", "40.97", Soort::Invoer, 190, 78, 56,
                                      "Aflezing van het bier op de Zeiss-schaal, meestal 30–55"},
                                  {"eindri1Edit", "1.343", Soort::Invoer, 254, 78, 57,
                                      "Brekingsindex van het bier, meestal 1.338–1.348"},
                              });

    struct KnopRij {
        const char* naam;
        const char* tekst;
        int x, breedte;
        void (EindSGPagina::*klik)();
        const char* tip;
    };
    for (const KnopRij& k :
         {KnopRij{"Button5", "Bereken gegevens", 8, 130, &EindSGPagina::Button5Click, tip::berekenAlcohol},
          KnopRij{"Button4", "brouwconstanten aanpassen", 146, 170, &EindSGPagina::Button4Click,
                  tip::toonBrouwconstanten},
          KnopRij{"Button12", "Recept aanpasen", 324, 120, &EindSGPagina::Button12Click, tip::toonRecept}}) {
        auto* knop = new QPushButton(QString::fromUtf8(k.tekst), this);
        knop->setObjectName(QString::fromUtf8(k.naam));
        zetPlek(knop, QRect(k.x, 290, k.breedte, 25));
        knop->setToolTip(QString::fromUtf8(k.tip));
        connect(knop, &QPushButton::clicked, this, k.klik);
        if (knop->objectName() == QLatin1String("Button5"))
            zetHoofdknop(this, knop);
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

    maakVeldregel(this, wcfRegel, 456);
    onrealistisch_ = maakOnrealistischLabel(this, 8, 316, 579);
    maakVergelijking();
}

void EindSGPagina::maakVergelijking()
{
    QGroupBox* groep = maakGroep(this, "vergelijkingGroep", QStringLiteral("ter vergelijking (% vol)"),
                                 QRect(8, 334, 579, 102));
    groep->setToolTip(QStringLiteral("Het alcoholgehalte van de eigen fit naast de gebruikelijke formules voor "
                                     "dezelfde, gecalibreerde metingen. Verandert niets aan de fit."));
    for (const Vergelijkplek& p : vergelijkplekken) {
        QLabel* label = maakLabel(groep, QString(), p.labelX, p.y + 3);
        label->setObjectName(QString::fromUtf8(p.label));
        maakVeld(groep, {p.veld, "", Soort::Uitvoer, p.veldX, p.y, 50});
    }
    maakMeldingLabel(groep, "vergelijkingMeldingLabel", links, rij0, linksVeld + 50 - links);
    wisVergelijking();
}

void EindSGPagina::wisVergelijking()
{
    for (const Vergelijkplek& p : vergelijkplekken) {
        findChild<QLabel*>(QString::fromUtf8(p.label))->hide();
        veld(p.veld)->clear();
        veld(p.veld)->hide();
    }
    toonMelding(findChild<QLabel*>(QStringLiteral("vergelijkingMeldingLabel")), QString(), false);
}

void EindSGPagina::toonVergelijking(const Kruiscontrole& k)
{
    for (const Vergelijkingsregel& r : k.regels) {
        const Vergelijkplek& p = vergelijkplekken[static_cast<int>(r.rij)];
        auto* label = findChild<QLabel*>(QString::fromUtf8(p.label));
        const QString tip = QString::fromStdString(r.uitkomst.afwijking);
        label->setText(QString::fromStdString(r.uitkomst.formule));
        label->adjustSize();
        label->setToolTip(tip);
        label->show();
        schrijfUitkomst(p.veld, r.uitkomst.alcoholVolume, 2, 2);
        veld(p.veld)->setToolTip(tip);
        veld(p.veld)->show();
    }
    QStringList weigeringen;
    for (const std::string& w : k.weigeringen)
        weigeringen << QString::fromStdString(w);
    // The refusals below the lowest row of the left column, in the place of those that are missing.
    int onder = rij0;
    for (const Vergelijkingsregel& r : k.regels)
        if (const Vergelijkplek& p = vergelijkplekken[static_cast<int>(r.rij)]; p.labelX == links)
            onder = std::max(onder, p.y + rijAfstand);
    auto* melding = findChild<QLabel*>(QStringLiteral("vergelijkingMeldingLabel"));
    QRect plek = plekVan(melding);
    plek.moveTopLeft(QPoint(links, onder + 2));
    zetPlek(melding, plek);
    toonMelding(melding, weigeringen.join(QStringLiteral("; ")),
                false);
}

void EindSGPagina::RadioGroup2Click()
{
    voerUit(dialogen(), [&] {
        const int methode = radio("RadioGroup2")->itemIndex();
        if (methode < 0 || methode >= aantalAlcoholmethoden)
            return;
        for (int rij = 0; rij < 4; ++rij)
            for (const char* naam : rijVelden[rij])
                if (naam)
                    zetSoort(veld(naam), bewerkbaar[methode][rij] ? Soort::Invoer : Soort::Uitvoer);
    });
}

double EindSGPagina::leesMeting(Meting meting) const
{
    const Meetveld& m = meetvelden[static_cast<int>(meting)];
    return leesAflezing(*this, omgeving_.werk.Calibratielijnen, m.naam, m.schaal);
}

void EindSGPagina::Button5Click()
{
    voerUit(dialogen(), [&] {
        // Both cleared first: a click that faults shows neither of an earlier one.
        wisVergelijking();
        toonOnrealistisch(onrealistisch_, {});
        const int methode = radio("RadioGroup2")->itemIndex();
        if (methode < 0 || methode >= aantalAlcoholmethoden)
            return;
        const auto m = static_cast<Alcoholmethode>(methode);
        const int submethode = radio("subGroup1")->itemIndex();
        // Read once, at the first process run of the click, and used by every run.
        std::optional<double> glycerolfactor;
        Alcoholmetingen metingen;
        std::array<bool, 4> gelezen {};
        try {
            for (const Methodestap& stap : stappenVan(m)) {
                for (const Meting meting : { stap.eerste, stap.tweede }) {
                    zetMeting(metingen, meting, leesMeting(meting));
                    gelezen[static_cast<std::size_t>(meting)] = true;
                }
                if (!glycerolfactor)
                    glycerolfactor = neemVenstersOver(omgeving_);
                toon(dialogen(), stap.bereken(omgeving_.werk, *glycerolfactor, kiesMeting(metingen, stap.eerste),
                                     kiesMeting(metingen, stap.tweede), submethode));
            }
            biedAanpassingAan(omgeving_, *glycerolfactor, onrealistisch_);
        } catch (const RekenFout&) {
            // The fault ends the click with its box; the group shows what the
            // published formulas make of the readings all the same.
            toonVergelijking(vergelijkZonderFit(m, metingen, gelezen, lezer("wcfEdit")));
            throw;
        }
        toonVergelijking(vergelijkMetFormules(m, metingen, omgeving_.werk.resultaat, lezer("wcfEdit")));
    });
}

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
