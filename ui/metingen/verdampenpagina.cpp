/*
 * Builds the evaporation page. It derives alcohol from a bottled-beer sample and the same sample
 * after boiling off and topping up, read by hydrometer, refractometer or both depending on the
 * chosen method. maakBesturing lays out the six-method choice, two linked hydrometer rows, two
 * linked refractometer rows, three buttons and the implausible line. The constructor then hooks
 * each reading field's exit handler to leesvelden.h. Button6Click reads only the calibrated
 * readings the method needs, copies the windows into the working records, runs the fit under a
 * wait cursor, shows its messages and hands over to biedAanpassingAan.
 */
#include "verdampenpagina.h"

#include "brouwconstantenvenster.h"
#include "dialogen.h"
#include "handler.h"
#include "leesvelden.h"
#include "meetpagina.h"
#include "receptvenster.h"
#include "tips.h"
#include "toetsenbord.h"
#include "verdampen.h"

#include <QGuiApplication>
#include <QPushButton>

#include <array>

namespace {

// The wait cursor while the fits run; restored however the block is left, a
// fault included.
class BezigeCursor {
public:
    // Copies are deleted, so exactly one restoreOverrideCursor follows each setOverrideCursor.
    BezigeCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BezigeCursor() { QGuiApplication::restoreOverrideCursor(); }
    BezigeCursor(const BezigeCursor&) = delete;
    BezigeCursor& operator=(const BezigeCursor&) = delete;
};

// The beer rows. Both pairs write the Plato with 2 decimals when their SG is left, unlike the 1
// decimal on the protein page.
constexpr Hydrometerpaar hydroBier { "Edit26", "Edit29", 2 };
constexpr Hydrometerpaar hydroUitgekookt { "Edit27", "Edit28", 2 };
// Field order is Brix, Zeiss, Ri, matching the refractometer rows.
constexpr Refractometertrio refractoBier { "Edit33", "Edit38", "Edit39" };
constexpr Refractometertrio refractoUitgekookt { "Edit30", "Edit31", "Edit32" };

// Each Plato field follows the SG field of its row, each Zeiss and Ri field the
// Brix field of its row; a row is editable when the method reads it.
constexpr std::array sgRijen { "Edit26", "Edit29", "Edit27", "Edit28" };
// sgRijen holds every hydrometer field and brixRijen every refractometer field, so a method switch
// toggles whole rows, partners included.
constexpr std::array brixRijen { "Edit33", "Edit38", "Edit39", "Edit30", "Edit31", "Edit32" };

// Maps whether a method reads a row to the kind of its fields: input when read, output otherwise.
Soort soortVoor(bool gelezen) { return gelezen ? Soort::Invoer : Soort::Uitvoer; }

} // namespace

VerdampenPagina::VerdampenPagina(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
    // Must come first: the exit table below looks each field up by name, so the fields have to
    // exist.
    maakBesturing();

    // One entry per reading field, each connected to its own exit slot, which picks the linked
    // group that field belongs to.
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
            { "Edit26", "1010", Soort::Invoer, 254, 20, 64,
                "SG-aflezing van het bier (hydrometer), SG × 1000, meestal 1005–1020" },
            { "Edit29", "2.57", Soort::Invoer, 360, 20, 64, "Plato van het bier, °P, meestal 1–5" },
            { "Edit27", "1020", Soort::Invoer, 254, 48, 64,
                "SG-aflezing van het monster na uitkoken en aanvullen met water, SG × 1000, meestal 1010–1035" },
            { "Edit28", "5.09", Soort::Invoer, 360, 48, 64,
                "Plato van het monster na uitkoken en aanvullen, °P, meestal 3–9" },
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
            { "Edit33", "10", Soort::Invoer, 254, 20, 64,
                "Brix-aflezing van het bier (refractometer), °Bx, meestal 4–10" },
            { "Edit38", "53.61", Soort::Invoer, 360, 20, 64,
                "Aflezing van het bier op de Zeiss-schaal, meestal 30–55" },
            { "Edit39", "1.34768", Soort::Invoer, 450, 20, 80,
                "Brekingsindex van het bier, meestal 1.338–1.348" },
            { "Edit30", "7", Soort::Invoer, 254, 48, 64,
                "Brix-aflezing van het monster na uitkoken en aanvullen, °Bx, meestal 3–9" },
            { "Edit31", "41.37", Soort::Invoer, 360, 48, 64,
                "Zeiss-aflezing van het monster na uitkoken en aanvullen, meestal 30–55" },
            { "Edit32", "1.34315", Soort::Invoer, 450, 48, 80,
                "Brekingsindex van het monster na uitkoken en aanvullen, meestal 1.337–1.347" },
        });

    // One row per button: object name, caption, place, click slot and tooltip text, all created in
    // the same loop.
    struct KnopRij {
        const char* naam;
        const char* tekst;
        QRect plek;
        void (VerdampenPagina::*klik)();
        const char* tip;
    };
    for (const KnopRij& rij : {
             KnopRij { "Button6", "Bereken gegevens", QRect(8, 364, 140, 25), &VerdampenPagina::Button6Click,
                 tip::berekenAlcohol },
             KnopRij { "Button13", "Recept aanpassen", QRect(156, 364, 140, 25), &VerdampenPagina::Button13Click,
                 tip::toonRecept },
             KnopRij { "Button14", "brouwconstanten aanpassen", QRect(304, 364, 170, 25),
                 &VerdampenPagina::Button14Click, tip::toonBrouwconstanten },
         }) {
        auto* knop = new QPushButton(QString::fromUtf8(rij.tekst), this);
        knop->setObjectName(QString::fromUtf8(rij.naam));
        zetPlek(knop, rij.plek);
        knop->setToolTip(QString::fromUtf8(rij.tip));
        connect(knop, &QPushButton::clicked, this, rij.klik);
        // Only Bereken gegevens becomes the page's main button.
        if (knop->objectName() == QLatin1String("Button6"))
            zetHoofdknop(this, knop);
    }
    onrealistisch_ = maakOnrealistischLabel(this, 8, 398, 579);
}

void VerdampenPagina::RadioGroup3Click()
{
    voerUit(dialogen(), [this] {
        const int methode = radio("RadioGroup3")->itemIndex();
        // An index outside the method list, such as no selection, leaves every field's kind
        // unchanged. All fields start as input and stay so until the first click here.
        if (methode < 0 || methode >= aantalVerdampmethoden)
            return;
        const auto m = static_cast<Verdampmethode>(methode);
        for (const char* naam : sgRijen)
            zetSoort(veld(naam), soortVoor(leestSG(m)));
        for (const char* naam : brixRijen)
            zetSoort(veld(naam), soortVoor(leestBrix(m)));
    });
}

void VerdampenPagina::Button6Click()
{
    voerUit(dialogen(), [this] {
        toonOnrealistisch(onrealistisch_, {});
        const int methode = radio("RadioGroup3")->itemIndex();
        if (methode < 0 || methode >= aantalVerdampmethoden)
            return;
        // The check above keeps the cast within 0 to aantalVerdampmethoden − 1.
        const auto m = static_cast<Verdampmethode>(methode);
        const TCalibratielijnen& lijnen = omgeving_.werk.Calibratielijnen;
        Verdampmetingen metingen;
        // Only the beer and boiled-out readings of the rows the method uses are read, through the
        // calibration lines. Plato, Zeiss and Ri fields are never read here, and members for an
        // unused instrument keep the values Verdampmetingen starts with.
        if (leestSG(m)) {
            metingen.sgBier = leesAflezing(*this, lijnen, "Edit26", schaalSG);
            metingen.sgUitgekookt = leesAflezing(*this, lijnen, "Edit27", schaalSG);
        }
        if (leestBrix(m)) {
            metingen.brixBier = leesAflezing(*this, lijnen, "Edit33", schaalBrix);
            metingen.brixUitgekookt = leesAflezing(*this, lijnen, "Edit30", schaalBrix);
        }
        // Comes after the readings, so the fit and every later run of this click use the windows'
        // values and this one glycerol factor.
        const double glycerolfactor = neemVenstersOver(omgeving_);
        Meldingen meldingen;
        {
            // The inner block ends the wait cursor before the messages are shown, and the
            // destructor restores it even if the fit throws.
            const BezigeCursor bezig;
            meldingen = bepaalUitVerdampen(m, omgeving_.werk, glycerolfactor, metingen);
        }
        // The fit's messages come first; the question of biedAanpassingAan and the final run
        // follow.
        toon(dialogen(), meldingen);
        biedAanpassingAan(omgeving_, glycerolfactor, onrealistisch_);
    });
}

void VerdampenPagina::Button13Click()
{
    voerUit(dialogen(), [this] { toonVenster(omgeving_.vensters.recept); });
}

void VerdampenPagina::Button14Click()
{
    voerUit(dialogen(), [this] { toonVenster(omgeving_.vensters.brouwconstanten); });
}

void VerdampenPagina::Edit26Exit()
{
    // The beer SG field: leaving it rewrites the beer Plato, unless it still shows the link mark.
    voerUit(dialogen(), [this] { sgVerlaten(*this, omgeving_.werk.Calibratielijnen, hydroBier); });
}
void VerdampenPagina::Edit29Exit()
{
    voerUit(dialogen(), [this] { platoVerlaten(*this, omgeving_.werk.Calibratielijnen, hydroBier); });
}
void VerdampenPagina::Edit27Exit()
{
    // The boiled-out rows use hydroUitgekookt and refractoUitgekookt in the same way as the beer
    // rows.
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
