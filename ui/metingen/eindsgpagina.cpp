#include "eindsgpagina.h"

#include "brouwconstantenvenster.h"
#include "dialogen.h"
#include "handler.h"
#include "leesvelden.h"
#include "meetpagina.h"
#include "receptvenster.h"

#include <QPushButton>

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
        const int methode = radio("RadioGroup2")->itemIndex();
        if (methode < 0 || methode >= aantalAlcoholmethoden)
            return;
        const int submethode = radio("subGroup1")->itemIndex();
        // Read once, at the first process run of the click, and used by every run.
        std::optional<double> glycerolfactor;
        for (const Methodestap& stap : stappenVan(static_cast<Alcoholmethode>(methode))) {
            const double eerste = leesMeting(stap.eerste);
            const double tweede = leesMeting(stap.tweede);
            if (!glycerolfactor)
                glycerolfactor = neemVenstersOver(omgeving_);
            toon(dialogen(), stap.bereken(omgeving_.werk, *glycerolfactor, eerste, tweede, submethode));
        }
        biedAanpassingAan(omgeving_, *glycerolfactor);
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
