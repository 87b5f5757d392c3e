/*
 * Builds the protein page and computes a protein factor from one wort sample. The constructor lays
 * out a two-item choice, hydrometer and refractometer fields linked through leesvelden.h, editable
 * result fields and the red line for implausible values. Button19Click reads the calibrated SG and
 * Brix and derives sugar, protein and the Brix correction from them. It then computes the factor
 * of the chosen item and may write it into the brewing constants shared with the constants window.
 * Every handler runs its body through voerUit with the page's dialogs.
 */
#include "eiwitpagina.h"

#include "brouwconstantenvenster.h"
#include "dialogen.h"
#include "eiwitbepaling.h"
#include "handler.h"
#include "leesvelden.h"
#include "meetpagina.h"
#include "plausibel.h"
#include "tips.h"
#include "toetsenbord.h"

#include <QPushButton>

namespace {

// The wort's SG and Plato fields; the Plato written when the SG is left gets 1 decimal.
const Hydrometerpaar wortHydrometer{"SG_ewEdit", "Plato_ewEdit", 1};
// Leaving any one of these three fields rewrites the other two from it.
const Refractometertrio wortRefractometer{"Brix_ewEdit", "Zeiss_ewEdit", "Ri_ewEdit"};

} // namespace

EiwitPagina::EiwitPagina(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
    // Item 0 starts selected. The item index decides which factor Button19Click computes and which
    // caption EiwitfactorGroupClick gives the measurement box.
    auto* factor = new RadioGroep(this, "EiwitfactorGroup", QStringLiteral("Eiwitfactor bepalen"),
                                  {"Eiwit factor wort", "Eiwitfactor wort uitkoken"}, 0, QRect(8, 8, 250, 64));
    connect(factor, &RadioGroep::geklikt, this, &EiwitPagina::EiwitfactorGroupClick);

    auto* bereken = new QPushButton(QStringLiteral("Bereken gegevens"), this);
    bereken->setObjectName(QStringLiteral("Button19"));
    bereken->setToolTip(QStringLiteral("bepaal eiwitfactor dmv huidige brouwconstanten"));
    zetPlek(bereken, QRect(272, 14, 130, 25));
    connect(bereken, &QPushButton::clicked, this, &EiwitPagina::Button19Click);
    zetHoofdknop(this, bereken);
    auto* constanten = new QPushButton(QStringLiteral("brouwconstanten aanpassen"), this);
    constanten->setObjectName(QStringLiteral("brouwconstButton"));
    zetPlek(constanten, QRect(272, 44, 170, 25));
    constanten->setToolTip(QString::fromUtf8(tip::toonBrouwconstanten));
    connect(constanten, &QPushButton::clicked, this, &EiwitPagina::brouwconstButtonClick);

    // Its caption follows the choice of EiwitfactorGroup.
    auto* gemeten = new QGroupBox(QStringLiteral("Gemeten waarden"), this);
    // EiwitfactorGroupClick finds this box again by this object name.
    gemeten->setObjectName(QStringLiteral("eiwitmeetBox"));
    zetPlek(gemeten, QRect(8, 80, 580, 96));

    auto* hydrometer = new QGroupBox(QStringLiteral("Hydrometer aflezing"), gemeten);
    zetPlek(hydrometer, QRect(8, 20, 180, 66));
    maakLabels(hydrometer, {{"SG", 8, 20}, {"Plato", 90, 20}});
    // Field entries are name, first text, kind, x, y, width and tooltip, with positions inside the
    // group.
    maakVelden(hydrometer, {
                               {"SG_ewEdit", "1050", Soort::Invoer, 8, 36, 70,
                                   "SG-aflezing van de wort (hydrometer), SG × 1000, meestal 1030–1080"},
                               {"Plato_ewEdit", "12.4", Soort::Invoer, 90, 36, 56,
                                   "Plato van de wort, °P, meestal 8–20"},
                           });

    auto* refractometer = new QGroupBox(QStringLiteral("Refractometer aflezing"), gemeten);
    zetPlek(refractometer, QRect(196, 20, 240, 66));
    maakLabels(refractometer, {{"Brix", 8, 20}, {"Zeiss", 78, 20}, {"Ri", 146, 20}});
    maakVelden(refractometer, {
                                  {"Brix_ewEdit", "12.8", Soort::Invoer, 8, 36, 60,
                                      "Brix-aflezing van de wort (refractometer), °Bx, meestal 8–20"},
                                  {"Zeiss_ewEdit", "65.44", Soort::Invoer, 78, 36, 58,
                                      "Aflezing van de wort op de Zeiss-schaal, meestal 40–90"},
                                  {"Ri_ewEdit", "1.352", Soort::Invoer, 146, 36, 70,
                                      "Brekingsindex van de wort, meestal 1.345–1.360"},
                              });

    auto* uitkomsten = new QGroupBox(QStringLiteral("Berekende uitkomsten"), this);
    zetPlek(uitkomsten, QRect(8, 186, 300, 158));
    maakLabels(uitkomsten, {
                               {"Suiker (g/10L wort)", 8, 26},
                               {"Eiwit (g/10L wort)", 8, 52},
                               {"Brix correctie factor", 8, 78},
                               {"Eiwit factor wort", 8, 104},
                               {"Eiwit factor koken", 8, 130},
                           });
    // Ordinary editable fields whose first texts are words, not numbers.
    maakVelden(uitkomsten, {
                               {"suikerEdit", "suiker", Soort::Invoer, 150, 22, 120,
                                   "Berekende suiker in de wort, gram per 10 l wort, meestal 800–2000"},
                               {"eiwitEdit", "eiwit", Soort::Invoer, 150, 48, 120,
                                   "Berekend eiwit in de wort, gram per 10 l wort, meestal 30–100"},
                               {"Brixcorr_ewEdit", "brixcorr", Soort::Invoer, 150, 74, 120,
                                   "Berekende Brix-correctiefactor (Brix / Plato) van de wort, meestal 1.00–1.06"},
                               {"eiwitfactorwortEdit", "eiwitfactorwort", Soort::Invoer, 150, 100, 120,
                                   "Berekend eiwit dat in de wort komt per gram mout, g/g, meestal 0.03–0.07"},
                               {"eiwitfactorkokenEdit", "eiwitfactorkoken", Soort::Invoer, 150, 126, 120,
                                   "Berekend deel van het wort-eiwit dat het koken overleeft, fractie 0–1, meestal 0.6–0.8"},
                           });

    onrealistisch_ = maakOnrealistischLabel(this, 8, 352, 580);

    // Hooked up only after maakVelden, because veld finds each field by its object name.
    bijVerlaten(veld("SG_ewEdit"), [this] { SG_ewEditExit(); });
    bijVerlaten(veld("Plato_ewEdit"), [this] { Plato_ewEditExit(); });
    bijVerlaten(veld("Brix_ewEdit"), [this] { Brix_ewEditExit(); });
    bijVerlaten(veld("Zeiss_ewEdit"), [this] { Zeiss_ewEditExit(); });
    bijVerlaten(veld("Ri_ewEdit"), [this] { Ri_ewEditExit(); });
}

void EiwitPagina::EiwitfactorGroupClick()
{
    voerUit(dialogen(), [&] {
        auto* box = findChild<QGroupBox*>(QStringLiteral("eiwitmeetBox"));
        // Only the two known items change the caption; any other index, such as no selection,
        // leaves it as it was. Until the first click the box keeps the constructor's caption, even
        // though item 0 is preselected.
        switch (radio("EiwitfactorGroup")->itemIndex()) {
        case 0:
            box->setTitle(QStringLiteral("Gemeten waarden direct na het spoelen"));
            break;
        case 1:
            box->setTitle(QStringLiteral("Gemeten waarden direct na het koelen wan de gekookte wort"));
            break;
        default:
            break;
        }
    });
}

void EiwitPagina::Button19Click()
{
    voerUit(dialogen(), [&] {
        // Cleared first, so a run that returns early or stops on a fault shows no line from an
        // earlier computation.
        toonOnrealistisch(onrealistisch_, {});
        const int k = radio("EiwitfactorGroup")->itemIndex();
        // Any index other than the two factor items ends the click with nothing read or written.
        if (k != eiwitfactorWortItem && k != eiwitfactorKokenItem)
            return;
        Werkgegevens& werk = omgeving_.werk;
        TBierparameterForm& constantenVenster = *omgeving_.vensters.brouwconstanten;

        // Both readings go through the calibration lines, giving the true SG ratio and true Brix
        // rather than the raw field numbers. The Plato, Zeiss and Ri fields are not read here.
        const double SG = leesAflezing(*this, werk.Calibratielijnen, "SG_ewEdit", schaalSG);
        const double Brix = leesAflezing(*this, werk.Calibratielijnen, "Brix_ewEdit", schaalBrix);
        // The constants window's values are copied into the working records before use, so edits
        // made there since the last click take effect.
        werk.constanten = constantenVenster.constanten;

        const Suikereiwit se = bepaalSuikerEnEiwit(SG, Brix);
        // The last argument is the number of decimals: whole grams for sugar and protein, 4
        // decimals for the correction factor.
        schrijf("suikerEdit", se.suiker, 2, 0);
        schrijf("eiwitEdit", se.eiwit, 2, 0);
        schrijf("Brixcorr_ewEdit", brixCorrectiefactor(se), 2, 4);

        // wort picks both the function and the target field. The wort factor lands in
        // eiwitfactorwortEdit; the boiling factor lands in eiwitfactorkokenEdit and also uses the
        // recipe's extra sugar.
        const bool wort = k == eiwitfactorWortItem;
        // The second item reads the wort factor as the page shows it now.
        const Eiwitfactor factor = wort
            ? bepaalEiwitfactorWort(werk.constanten, se)
            : bepaalEiwitfactorKoken(werk.constanten, werk.recept.extrasuiker, se, lees("eiwitfactorwortEdit"));
        schrijf(wort ? "eiwitfactorwortEdit" : "eiwitfactorkokenEdit", factor.waarde, 2, 4);
        // Shown before the messages and the question, listing the values of this sugar, protein
        // and factor that fall outside physical limits.
        toonOnrealistisch(onrealistisch_, onrealistischeEiwitbepaling(se, factor));
        toon(dialogen(), factor.meldingen);
        // Only on Yes does the factor enter the working constants, through the member pointer
        // factor.constante, and the constants window is refilled from them. On No the working
        // constants keep the window's copy made above.
        if (dialogen().vraagJa(QString::fromStdString(factor.vraag))) {
            werk.constanten.*factor.constante = factor.waarde;
            constantenVenster.VulBrouwconstanten(werk.constanten);
        }
    });
}

void EiwitPagina::brouwconstButtonClick()
{
    // Only brings the constants window forward; nothing on the page is read.
    voerUit(dialogen(), [&] { toonVenster(omgeving_.vensters.brouwconstanten); });
}

void EiwitPagina::SG_ewEditExit()
{
    // Each exit handler passes the page, the working calibration lines and the wort field group to
    // the matching routine of leesvelden.h.
    voerUit(dialogen(), [&] { sgVerlaten(*this, omgeving_.werk.Calibratielijnen, wortHydrometer); });
}

void EiwitPagina::Plato_ewEditExit()
{
    voerUit(dialogen(), [&] { platoVerlaten(*this, omgeving_.werk.Calibratielijnen, wortHydrometer); });
}

void EiwitPagina::Brix_ewEditExit()
{
    voerUit(dialogen(), [&] { brixVerlaten(*this, omgeving_.werk.Calibratielijnen, wortRefractometer); });
}

void EiwitPagina::Zeiss_ewEditExit()
{
    voerUit(dialogen(), [&] { zeissVerlaten(*this, omgeving_.werk.Calibratielijnen, wortRefractometer); });
}

void EiwitPagina::Ri_ewEditExit()
{
    voerUit(dialogen(), [&] { riVerlaten(*this, omgeving_.werk.Calibratielijnen, wortRefractometer); });
}
