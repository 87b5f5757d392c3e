#include "verdampenpagina.h"

#include "uitkomstenvenster.h"
#include "brouwconstantenvenster.h"
#include "fitten.h"
#include "getallen.h"
#include "handler.h"
#include "leesvelden.h"
#include "receptvenster.h"
#include "rekenfout.h"

#include <QGuiApplication>
#include <QPushButton>

#include <array>

namespace {

// The wait cursor while the fits run; restored however the block is left, a
// fault included.
class BezigeCursor {
public:
    BezigeCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BezigeCursor() { QGuiApplication::restoreOverrideCursor(); }
    BezigeCursor(const BezigeCursor&) = delete;
    BezigeCursor& operator=(const BezigeCursor&) = delete;
};

constexpr Hydrometerpaar hydroBier { "Edit26", "Edit29", 2 };
constexpr Hydrometerpaar hydroUitgekookt { "Edit27", "Edit28", 2 };
constexpr Refractometertrio refractoBier { "Edit33", "Edit38", "Edit39" };
constexpr Refractometertrio refractoUitgekookt { "Edit30", "Edit31", "Edit32" };

// Each Plato field follows the SG field of its row, each Zeiss and Ri field the
// Brix field of its row.
constexpr std::array sgRijen { "Edit26", "Edit29", "Edit27", "Edit28" };
constexpr std::array brixRijen { "Edit33", "Edit38", "Edit39", "Edit30", "Edit31", "Edit32" };

struct Veldstand {
    Soort sg;
    Soort brix;
};
// Per method: SG only, Brix only, or both.
constexpr std::array<Veldstand, 6> veldstanden { {
    { Soort::Invoer, Soort::Uitvoer },
    { Soort::Invoer, Soort::Uitvoer },
    { Soort::Uitvoer, Soort::Invoer },
    { Soort::Uitvoer, Soort::Invoer },
    { Soort::Invoer, Soort::Invoer },
    { Soort::Invoer, Soort::Invoer },
} };

using MoutVgbFit = Paar (*)(const TRecept&, const TBrouwconstanten&, double glycerolfactorGisting, double Doel1,
    double Doel2, double Start1, double Start2, double Stap);

// Methods 1 to 4: two readings of one instrument, one fit of (moutgewicht, vgb).
struct Paarmethode {
    bool sg; // SG readings (Edit26, Edit27), else Brix readings (Edit33, Edit30)
    MoutVgbFit fit;
};
constexpr std::array<Paarmethode, 4> paarmethoden { {
    { true, BepaalMoutVgbZavSG },
    { true, BepaalMoutVgbZagSG },
    { false, BepaalMoutVgbZavBrix },
    { false, BepaalMoutVgbZagBrix },
} };

constexpr double startMoutgewicht = 1000; // g
constexpr double startVgb = 0.65;
constexpr double stap = 0.01;

const QString CR = QStringLiteral("\r");

QString getal(double waarde) { return GetalNaarTekst(waarde, 2, 4); }

const QString aangepast
    = QStringLiteral("De volgende parameters zijn aangepast, zie het uitkomstenformulier en receptformulier ");
const QString onrealistisch = QStringLiteral("De volgende parameter is onrealistisch ");

// Outside [laag, hoog]; written so that a value that is not a number is outside too.
bool buiten(double waarde, double laag, double hoog) { return !(waarde >= laag && waarde <= hoog); }

} // namespace

VerdampenPagina::VerdampenPagina(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
    maakBesturing();

    const std::array<std::pair<const char*, void (VerdampenPagina::*)()>, 10> verlaten { {
        { "Edit26", &VerdampenPagina::Edit26Exit },
        { "Edit29", &VerdampenPagina::Edit29Exit },
        { "Edit27", &VerdampenPagina::Edit27Exit },
        { "Edit28", &VerdampenPagina::Edit28Exit },
        { "Edit33", &VerdampenPagina::Edit33Exit },
        { "Edit38", &VerdampenPagina::Edit38Exit },
        { "Edit39", &VerdampenPagina::Edit39Exit },
        { "Edit30", &VerdampenPagina::Edit30Exit },
        { "Edit31", &VerdampenPagina::Edit31Exit },
        { "Edit32", &VerdampenPagina::Edit32Exit },
    } };
    for (const auto& rij : verlaten) {
        const auto handler = rij.second; // a named copy: a lambda may not capture a structured binding
        bijVerlaten(veld(rij.first), [this, handler] { (this->*handler)(); });
    }
}

void VerdampenPagina::maakBesturing()
{
    auto* meetmethode = new RadioGroep(this, "RadioGroup3", QStringLiteral("Meetmethode"),
        { "EindSG-EindSG na uitkoken en aanvullen tot zelfde volume",
            "EindSG-EindSG na uitkoken en aanvullen tot zelfde gewicht",
            "EindBrix-EindBrix na uitkoken en aanvullen tot zelfde volume",
            "EindBrix-EindBrix na uitkoken en aanvullen tot zelfde gewicht",
            "EindBrix-EindSG-[EindBrix-EindSG] na uitkoken en aanvullen tot zelfde volume",
            "EindBrix-EindSG-[EindBrix-EindSG] na uitkoken en aanvullen tot zelfde gewicht" },
        0, QRect(8, 8, 579, 146));
    connect(meetmethode, &RadioGroep::geklikt, this, &VerdampenPagina::RadioGroup3Click);

    auto* gemeten = new QGroupBox(QStringLiteral("Gemeten waarden"), this);
    zetPlek(gemeten, QRect(8, 162, 579, 190));

    auto* hydro = new QGroupBox(QStringLiteral("Hydrometer aflezing"), gemeten);
    zetPlek(hydro, QRect(8, 18, 563, 78));
    maakLabels(hydro,
        {
            { "wort", 8, 24 },
            { "EindSG", 84, 24 },
            { "Plato", 326, 24 },
            { "na bottelen", 8, 52 },
            { "EinsSG na koken/aanvullen", 84, 52 },
            { "Plato", 326, 52 },
        });
    maakVelden(hydro,
        {
            { "Edit26", "1010", Soort::Invoer, 254, 20, 64 },
            { "Edit29", "2.57", Soort::Invoer, 360, 20, 64 },
            { "Edit27", "1020", Soort::Invoer, 254, 48, 64 },
            { "Edit28", "5.09", Soort::Invoer, 360, 48, 64 },
        });

    auto* refracto = new QGroupBox(QStringLiteral("Refractometer aflezing"), gemeten);
    zetPlek(refracto, QRect(8, 102, 563, 78));
    maakLabels(refracto,
        {
            { "wort", 8, 24 },
            { "EindBrix", 84, 24 },
            { "Zeiss", 326, 24 },
            { "Ri", 432, 24 },
            { "na bottelen", 8, 52 },
            { "EindBrix na koken/aanvullen", 84, 52 },
            { "Zeiss", 326, 52 },
            { "Ri", 432, 52 },
        });
    maakVelden(refracto,
        {
            { "Edit33", "10", Soort::Invoer, 254, 20, 64 },
            { "Edit38", "53.61", Soort::Invoer, 360, 20, 64 },
            { "Edit39", "1.34768", Soort::Invoer, 450, 20, 80 },
            { "Edit30", "7", Soort::Invoer, 254, 48, 64 },
            { "Edit31", "41.37", Soort::Invoer, 360, 48, 64 },
            { "Edit32", "1.34315", Soort::Invoer, 450, 48, 80 },
        });

    struct KnopRij {
        const char* naam;
        const char* tekst;
        QRect plek;
        void (VerdampenPagina::*klik)();
    };
    for (const KnopRij& rij : {
             KnopRij { "Button6", "Bereken gegevens", QRect(8, 364, 140, 25), &VerdampenPagina::Button6Click },
             KnopRij { "Button13", "Recept aanpassen", QRect(156, 364, 140, 25), &VerdampenPagina::Button13Click },
             KnopRij {
                 "Button14", "brouwconstanten aanpassen", QRect(304, 364, 170, 25), &VerdampenPagina::Button14Click },
         }) {
        auto* knop = new QPushButton(QString::fromUtf8(rij.tekst), this);
        knop->setObjectName(QString::fromUtf8(rij.naam));
        zetPlek(knop, rij.plek);
        connect(knop, &QPushButton::clicked, this, rij.klik);
    }
}

void VerdampenPagina::RadioGroup3Click()
{
    voerUit(dialogen(), [this] {
        const Veldstand stand = veldstanden.at(radio("RadioGroup3")->itemIndex());
        for (const char* naam : sgRijen)
            zetSoort(veld(naam), stand.sg);
        for (const char* naam : brixRijen)
            zetSoort(veld(naam), stand.brix);
    });
}

double VerdampenPagina::leesSG(const char* naam) const
{
    return CorrigeerSG(omgeving_.werk.Calibratielijnen, false, deel(lees(naam), 1000));
}

double VerdampenPagina::leesBrix(const char* naam) const
{
    return CorrigeerBrix(omgeving_.werk.Calibratielijnen, false, lees(naam));
}

double VerdampenPagina::neemVenstersOver()
{
    Werkgegevens& werk = omgeving_.werk;
    werk.constanten = omgeving_.vensters.brouwconstanten->constanten;
    werk.recept = omgeving_.vensters.recept->recept;
    return omgeving_.leesGlycerolfactor();
}

double VerdampenPagina::bepaalMoutVgb(int methode)
{
    const Paarmethode& m = paarmethoden.at(methode);
    const double doel1 = m.sg ? leesSG("Edit26") : leesBrix("Edit33");
    const double doel2 = m.sg ? leesSG("Edit27") : leesBrix("Edit30");
    const double glycerolfactor = neemVenstersOver();
    Werkgegevens& werk = omgeving_.werk;
    Paar p;
    {
        const BezigeCursor bezig;
        p = m.fit(werk.recept, werk.constanten, glycerolfactor, doel1, doel2, startMoutgewicht, startVgb, stap);
    }
    werk.recept.moutgewicht = p.u1;
    werk.constanten.vgb = p.u2;
    dialogen().informatie(aangepast + CR + QStringLiteral("moutgewicht per 10L bier: ") + getal(werk.recept.moutgewicht)
        + CR + QStringLiteral("vergistbare deel van de moutsuikers:") + getal(werk.constanten.vgb));
    return glycerolfactor;
}

double VerdampenPagina::bepaalMetEiwitfactoren(bool zelfdeVolume)
{
    const double E = leesSG("Edit26");
    const double S2 = leesSG("Edit27");
    const double Ex = leesBrix("Edit33");
    const double X2 = leesBrix("Edit30");
    const double glycerolfactor = neemVenstersOver();
    Werkgegevens& werk = omgeving_.werk;
    TBrouwconstanten& c = werk.constanten;
    {
        const BezigeCursor bezig;
        const Paar f = BepaalEiwitfactoren(zelfdeVolume, werk.recept, c, glycerolfactor, E, S2, Ex, X2);
        c.eiwitfactorwort = f.u1;
        c.eiwitfactor_uitkoken = f.u2;
        // A fault from here on leaves the protein factors stored.
        const MoutVgbFit fit = zelfdeVolume ? BepaalMoutVgbZavSG : BepaalMoutVgbZagSG;
        const Paar p = fit(werk.recept, c, glycerolfactor, E, S2, startMoutgewicht, startVgb, stap);
        werk.recept.moutgewicht = p.u1;
        c.vgb = p.u2;
    }
    dialogen().informatie(aangepast + CR + QStringLiteral("eiwitfactor_wort: ") + getal(c.eiwitfactorwort) + CR
        + QStringLiteral("eiwitfactor_uitkoken: ") + getal(c.eiwitfactor_uitkoken) + CR
        + QStringLiteral("moutgewicht per 10L bier: ") + getal(werk.recept.moutgewicht) + CR
        + QStringLiteral("vergistbare deel van de moutsuikers:") + getal(c.vgb));
    // Plausible ranges; the checks only warn and the values stay.
    if (buiten(c.eiwitfactorwort, 0.01, 0.08))
        dialogen().informatie(
            onrealistisch + CR + QStringLiteral("eiwitfactor_wort: ") + getal(c.eiwitfactorwort) + CR);
    if (buiten(c.eiwitfactor_uitkoken, 0.25, 1))
        dialogen().informatie(
            onrealistisch + CR + QStringLiteral("eiwitfactor_uitkoken: ") + getal(c.eiwitfactor_uitkoken) + CR);
    if (buiten(c.vgb, 0.5, 0.75))
        dialogen().informatie(
            onrealistisch + CR + QStringLiteral("vergistbare deel van de moutsuikers:") + getal(c.vgb) + CR);
    return glycerolfactor;
}

void VerdampenPagina::Button6Click()
{
    voerUit(dialogen(), [this] {
        const int methode = radio("RadioGroup3")->itemIndex();
        // Methods 5 and 6 (items 4 and 5) combine both instruments; 5 refills to the same volume.
        const double glycerolfactor = methode < 4 ? bepaalMoutVgb(methode) : bepaalMetEiwitfactoren(methode == 4);

        Werkgegevens& werk = omgeving_.werk;
        if (dialogen().vraagJa(
                QStringLiteral("wilt u het standaard recept en brouwconstanten hiermee aanpassen (aanbevolen)"))) {
            omgeving_.vensters.brouwconstanten->VulBrouwconstanten(werk.constanten);
            omgeving_.vensters.recept->VulRecept(werk.recept);
        }
        werk.resultaat = BerekenBrouwproces(werk.recept, werk.constanten, glycerolfactor);
        omgeving_.vensters.uitkomsten->ToonUitkomsten(werk.resultaat);
    });
}

void VerdampenPagina::Button13Click()
{
    voerUit(dialogen(), [this] {
        QWidget* venster = omgeving_.vensters.recept;
        venster->show();
        venster->raise();
        venster->activateWindow();
    });
}

void VerdampenPagina::Button14Click()
{
    voerUit(dialogen(), [this] {
        QWidget* venster = omgeving_.vensters.brouwconstanten;
        venster->show();
        venster->raise();
        venster->activateWindow();
    });
}

void VerdampenPagina::Edit26Exit()
{
    voerUit(dialogen(), [this] { sgVerlaten(*this, omgeving_.werk.Calibratielijnen, hydroBier); });
}
void VerdampenPagina::Edit29Exit()
{
    voerUit(dialogen(), [this] { platoVerlaten(*this, omgeving_.werk.Calibratielijnen, hydroBier); });
}
void VerdampenPagina::Edit27Exit()
{
    voerUit(dialogen(), [this] { sgVerlaten(*this, omgeving_.werk.Calibratielijnen, hydroUitgekookt); });
}
void VerdampenPagina::Edit28Exit()
{
    voerUit(dialogen(), [this] { platoVerlaten(*this, omgeving_.werk.Calibratielijnen, hydroUitgekookt); });
}
void VerdampenPagina::Edit33Exit()
{
    voerUit(dialogen(), [this] { brixVerlaten(*this, omgeving_.werk.Calibratielijnen, refractoBier); });
}
void VerdampenPagina::Edit38Exit()
{
    voerUit(dialogen(), [this] { zeissVerlaten(*this, omgeving_.werk.Calibratielijnen, refractoBier); });
}
void VerdampenPagina::Edit39Exit()
{
    voerUit(dialogen(), [this] { riVerlaten(*this, omgeving_.werk.Calibratielijnen, refractoBier); });
}
void VerdampenPagina::Edit30Exit()
{
    voerUit(dialogen(), [this] { brixVerlaten(*this, omgeving_.werk.Calibratielijnen, refractoUitgekookt); });
}
void VerdampenPagina::Edit31Exit()
{
    voerUit(dialogen(), [this] { zeissVerlaten(*this, omgeving_.werk.Calibratielijnen, refractoUitgekookt); });
}
void VerdampenPagina::Edit32Exit()
{
    voerUit(dialogen(), [this] { riVerlaten(*this, omgeving_.werk.Calibratielijnen, refractoUitgekookt); });
}
