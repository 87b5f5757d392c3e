#include "destillerenpagina.h"

#include "brouwconstantenvenster.h"
#include "destilleren.h"
#include "dialogen.h"
#include "handler.h"
#include "leesvelden.h"
#include "meetpagina.h"
#include "receptvenster.h"
#include "tips.h"
#include "toetsenbord.h"

#include <QPushButton>

#include <array>

namespace {

constexpr Hydrometerpaar hydroDestillaat { "Edit40", "Edit49", 2 };
// The distillate's refractometer readings are linked without calibration.
constexpr Refractometertrio refractoDestillaat { "Edit53", "Edit54", "Edit55" };

} // namespace

DestillerenPagina::DestillerenPagina(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
    maakBesturing();

    const std::array<std::pair<const char*, void (DestillerenPagina::*)()>, 5> verlaten { {
        { "Edit40", &DestillerenPagina::Edit40Exit },
        { "Edit49", &DestillerenPagina::Edit49Exit },
        { "Edit53", &DestillerenPagina::Edit53Exit },
        { "Edit54", &DestillerenPagina::Edit54Exit },
        { "Edit55", &DestillerenPagina::Edit55Exit },
    } };
    for (const auto& rij : verlaten) {
        const auto handler = rij.second; // a named copy: a lambda may not capture a structured binding
        bijVerlaten(veld(rij.first), [this, handler] { (this->*handler)(); });
    }
}

void DestillerenPagina::maakBesturing()
{
    auto* gemeten = new QGroupBox(QStringLiteral("Gemeten waarden"), this);
    zetPlek(gemeten, QRect(8, 8, 579, 292));

    maakLabels(gemeten,
        {
            { "Volume of gewicht van het bier voor destilleren (g of ml)", 8, 32 },
            { "Volume of gewicht van het destillaat (g of ml)", 8, 80 },
        });
    maakVelden(gemeten,
        {
            { "Edit81", "100", Soort::Invoer, 300, 28, 60,
                "Bier voor het destilleren: volume in ml of gewicht in gram, zoals de meetmethode ernaast zegt, meestal 100" },
            { "Edit41", "100", Soort::Invoer, 300, 76, 60,
                "Opgevangen destillaat: volume in ml of gewicht in gram, zoals de meetmethode ernaast zegt, meestal 100" },
        });
    for (const auto& [naam, y] : { std::pair { "vol_notgewichGroup1", 14 }, std::pair { "vol_notgewichGroup2", 62 } })
        new RadioGroep(gemeten, naam, QStringLiteral("Meetmethode"), { "via volume ", "via gewicht" }, 0,
            QRect(372, y, 196, 42), 2);

    auto* hydro = new QGroupBox(QStringLiteral("Hydrometer aflezing"), gemeten);
    zetPlek(hydro, QRect(8, 114, 420, 50));
    maakLabels(hydro,
        {
            { "SG opgevangen alcohol", 8, 24 },
            { "Plato", 228, 24 },
        });
    maakVelden(hydro,
        {
            { "Edit40", "990", Soort::Invoer, 164, 20, 56,
                "SG-aflezing van het opgevangen destillaat (hydrometer), SG × 1000, meestal 985–995" },
            { "Edit49", "0", Soort::Invoer, 262, 20, 56,
                "Plato van het opgevangen destillaat, °P, meestal -4 tot 0" },
        });

    auto* refracto = new QGroupBox(QStringLiteral("Refractometer aflezing"), gemeten);
    zetPlek(refracto, QRect(8, 170, 420, 50));
    maakLabels(refracto,
        {
            { "Brix opgevangen alcohol [1]", 8, 24 },
            { "Zeiss", 228, 24 },
            { "Ri", 326, 24 },
        });
    maakVelden(refracto,
        {
            { "Edit53", "2.6", Soort::Invoer, 164, 20, 56,
                "Brix-aflezing van het opgevangen destillaat (refractometer), °Bx, meestal 1–6" },
            { "Edit54", "24.18", Soort::Invoer, 262, 20, 56,
                "Zeiss-aflezing van het opgevangen destillaat, meestal 18–35" },
            { "Edit55", "1.33670", Soort::Invoer, 344, 20, 68,
                "Brekingsindex van het opgevangen destillaat, meestal 1.3345–1.3420" },
        });
    maakLabel(
        gemeten, QStringLiteral("[1] betrouwbaar tot ca 60 vol% alcohol in het destillaat, (22.6 Brix) "), 8, 226);

    new RadioGroep(gemeten, "hydro_n_refractoGroup", QStringLiteral("Meetmethode"),
        { "via hydrometer ", "via refractometer" }, 0, QRect(436, 134, 132, 64));

    struct KnopRij {
        const char* naam;
        const char* tekst;
        QRect plek;
        void (DestillerenPagina::*klik)();
        const char* tip;
    };
    for (const KnopRij& rij : {
             KnopRij { "Button8", "Bereken gegevens", QRect(8, 256, 140, 25), &DestillerenPagina::Button8Click,
                 tip::berekenAlcohol },
             KnopRij { "Button9", "brouwconstanten aanpassen", QRect(156, 256, 170, 25),
                 &DestillerenPagina::Button9Click, tip::toonBrouwconstanten },
             KnopRij { "Button7", "Recept aanpassen", QRect(334, 256, 140, 25), &DestillerenPagina::Button7Click,
                 tip::toonRecept },
         }) {
        auto* knop = new QPushButton(QString::fromUtf8(rij.tekst), gemeten);
        knop->setObjectName(QString::fromUtf8(rij.naam));
        zetPlek(knop, rij.plek);
        knop->setToolTip(QString::fromUtf8(rij.tip));
        connect(knop, &QPushButton::clicked, this, rij.klik);
        if (knop->objectName() == QLatin1String("Button8"))
            zetHoofdknop(this, knop);
    }
    onrealistisch_ = maakOnrealistischLabel(this, 8, 308, 579);
}

void DestillerenPagina::Button8Click()
{
    voerUit(dialogen(), [this] {
        toonOnrealistisch(onrealistisch_, {});
        Werkgegevens& werk = omgeving_.werk;
        Destillatiemeting meting;
        meting.bierAlsGewicht = radio("vol_notgewichGroup1")->itemIndex() != 0;
        meting.destillaatAlsGewicht = radio("vol_notgewichGroup2")->itemIndex() != 0;
        meting.viaRefractometer = radio("hydro_n_refractoGroup")->itemIndex() != 0;
        meting.bier = lees("Edit81");
        meting.destillaat = lees("Edit41");
        meting.aflezing = meting.viaRefractometer
            ? leesAflezing(*this, werk.Calibratielijnen, "Edit53", schaalBrix)
            : leesAflezing(*this, werk.Calibratielijnen, "Edit40", schaalSG);

        Destillatie destillatie = beginDestillatie(meting);
        // Read at the first process run and used by every run of the click.
        const double glycerolfactor = omgeving_.leesGlycerolfactor();
        const Destillatieuitkomst uit = destilleer(destillatie, werk, omgeving_.vensters.recept->recept,
            omgeving_.vensters.brouwconstanten->constanten, glycerolfactor);

        // The unused instrument's reading as the model gives it; its linked
        // fields keep their text.
        schrijf(meting.viaRefractometer ? "Edit40" : "Edit53", uit.andereAflezing, 2, 2);
        toon(dialogen(), uit.meldingen);
        biedAanpassingAan(omgeving_, glycerolfactor, onrealistisch_);
    });
}

void DestillerenPagina::Button7Click()
{
    voerUit(dialogen(), [this] { toonVenster(omgeving_.vensters.recept); });
}

void DestillerenPagina::Button9Click()
{
    voerUit(dialogen(), [this] { toonVenster(omgeving_.vensters.brouwconstanten); });
}

void DestillerenPagina::Edit40Exit()
{
    voerUit(dialogen(), [this] { sgVerlaten(*this, omgeving_.werk.Calibratielijnen, hydroDestillaat); });
}
void DestillerenPagina::Edit49Exit()
{
    voerUit(dialogen(), [this] { platoVerlaten(*this, omgeving_.werk.Calibratielijnen, hydroDestillaat); });
}
void DestillerenPagina::Edit53Exit()
{
    voerUit(dialogen(), [this] { brixVerlaten(*this, identiteitslijnen(), refractoDestillaat); });
}
void DestillerenPagina::Edit54Exit()
{
    voerUit(dialogen(), [this] { zeissVerlaten(*this, identiteitslijnen(), refractoDestillaat); });
}
void DestillerenPagina::Edit55Exit()
{
    voerUit(dialogen(), [this] { riVerlaten(*this, identiteitslijnen(), refractoDestillaat); });
}
