#include "destillerenpagina.h"

#include "uitkomstenvenster.h"
#include "brouwconstantenvenster.h"
#include "getallen.h"
#include "handler.h"
#include "leesvelden.h"
#include "oplossing.h"
#include "receptvenster.h"
#include "rekenfout.h"

#include <QPushButton>

#include <array>
#include <optional>

namespace {

constexpr Hydrometerpaar hydroDestillaat { "Edit40", "Edit49", 2 };
// The distillate's refractometer readings are linked without calibration.
constexpr Refractometertrio refractoDestillaat { "Edit53", "Edit54", "Edit55" };

// Fixed pass counts, no convergence test: the outer passes refine the SGs that
// turn the weights into volumes, the inner ones the malt weight.
constexpr int buitenPassen = 6;
constexpr int binnenPassen = 9;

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
            { "Edit81", "100", Soort::Invoer, 300, 28, 60 },
            { "Edit41", "100", Soort::Invoer, 300, 76, 60 },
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
            { "Edit40", "990", Soort::Invoer, 164, 20, 56 },
            { "Edit49", "0", Soort::Invoer, 262, 20, 56 },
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
            { "Edit53", "2.6", Soort::Invoer, 164, 20, 56 },
            { "Edit54", "24.18", Soort::Invoer, 262, 20, 56 },
            { "Edit55", "1.33670", Soort::Invoer, 344, 20, 68 },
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
    };
    for (const KnopRij& rij : {
             KnopRij { "Button8", "Bereken gegevens", QRect(8, 256, 140, 25), &DestillerenPagina::Button8Click },
             KnopRij {
                 "Button9", "brouwconstanten aanpassen", QRect(156, 256, 170, 25), &DestillerenPagina::Button9Click },
             KnopRij { "Button7", "Recept aanpassen", QRect(334, 256, 140, 25), &DestillerenPagina::Button7Click },
         }) {
        auto* knop = new QPushButton(QString::fromUtf8(rij.tekst), gemeten);
        knop->setObjectName(QString::fromUtf8(rij.naam));
        zetPlek(knop, rij.plek);
        connect(knop, &QPushButton::clicked, this, rij.klik);
    }
}

void DestillerenPagina::Button8Click()
{
    voerUit(dialogen(), [this] {
        Werkgegevens& werk = omgeving_.werk;
        const TCalibratielijnen& lijnen = werk.Calibratielijnen;
        const bool bierVolume = radio("vol_notgewichGroup1")->itemIndex() == 0;
        const bool destillaatVolume = radio("vol_notgewichGroup2")->itemIndex() == 0;
        const bool viaHydrometer = radio("hydro_n_refractoGroup")->itemIndex() == 0;

        const double bier = lees("Edit81"); // Vb in ml, or Wb in g
        const double destillaat = lees("Edit41"); // Vd in ml, or Wd in g
        double Vb = bier;
        double Vd = destillaat;
        double Sd = 1.0; // distillate SG, ratio
        double Bd = 0; // distillate Brix
        if (viaHydrometer)
            Sd = CorrigeerSG(lijnen, false, deel(lees("Edit40"), 1000));
        else
            Bd = CorrigeerBrix(lijnen, false, lees("Edit53"));
        double Sb = 1.0; // beer SG, ratio

        std::optional<double> glycerolfactor; // read at the first process run
        double Sm = 0; // SG (ratio) and Brix of the model's distillate
        double Bm = 0;
        double& moutgewicht = werk.recept.moutgewicht;
        for (int buiten = 0; buiten < buitenPassen; ++buiten) {
            if (!bierVolume)
                Vb = deel(bier, eindig(dichtheidWater * Sb));
            if (!destillaatVolume)
                Vd = deel(destillaat, eindig(dichtheidWater * Sd));
            const double f = deel(Vd, Vb);
            // Every outer pass starts again from the windows' records.
            werk.constanten = omgeving_.vensters.brouwconstanten->constanten;
            werk.recept = omgeving_.vensters.recept->recept;
            if (!glycerolfactor)
                glycerolfactor = omgeving_.leesGlycerolfactor();
            for (int binnen = 0; binnen < binnenPassen; ++binnen) {
                werk.resultaat = BerekenBrouwproces(werk.recept, werk.constanten, *glycerolfactor);
                const double Vm = eindig(eindig(werk.resultaat.volume_nb * 1000) * f); // ml
                const TOplossingswaarden model = BerekenOplossing(Vm, 0, 0, werk.resultaat.ethanol_destillaat, 0);
                Sm = model.SG;
                Bm = model.Brix;
                if (viaHydrometer)
                    moutgewicht = deel(eindig(moutgewicht * (1 - Sd)), 1 - Sm);
                else
                    moutgewicht = deel(eindig(moutgewicht * Bd), Bm);
            }
            Sb = werk.resultaat.bier.SG;
            if (!viaHydrometer)
                Sd = Sm;
        }

        // The unused instrument's reading as the model gives it: no calibration,
        // and its linked fields keep their text.
        if (viaHydrometer)
            schrijf("Edit53", Bm, 2, 2);
        else
            schrijf("Edit40", eindig(Sm * 1000), 2, 2);

        dialogen().informatie(
            QStringLiteral("De volgende parameters zijn aangepast, zie het uitkomstenformulier en receptformulier ")
            + QStringLiteral("\r") + QStringLiteral("moutgewicht per 10L bier: ") + GetalNaarTekst(moutgewicht, 2, 4));
        if (dialogen().vraagJa(
                QStringLiteral("wilt u het standaard recept en brouwconstanten hiermee aanpassen (aanbevolen)"))) {
            omgeving_.vensters.brouwconstanten->VulBrouwconstanten(werk.constanten);
            omgeving_.vensters.recept->VulRecept(werk.recept);
        }
        werk.resultaat = BerekenBrouwproces(werk.recept, werk.constanten, *glycerolfactor);
        omgeving_.vensters.uitkomsten->ToonUitkomsten(werk.resultaat);
    });
}

void DestillerenPagina::Button7Click()
{
    voerUit(dialogen(), [this] {
        QWidget* venster = omgeving_.vensters.recept;
        venster->show();
        venster->raise();
        venster->activateWindow();
    });
}

void DestillerenPagina::Button9Click()
{
    voerUit(dialogen(), [this] {
        QWidget* venster = omgeving_.vensters.brouwconstanten;
        venster->show();
        venster->raise();
        venster->activateWindow();
    });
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
