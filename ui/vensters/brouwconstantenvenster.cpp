#include "brouwconstantenvenster.h"

#include "handler.h"
#include "tips.h"
#include "vensterstandaard.h"

#include <QGroupBox>

#include <iterator>

namespace {

// The nineteen edits in record order. Their default texts are those of
// constantenStandaard.
struct ConstanteRij {
    const char* naam;
    const char* label;
    double TBrouwconstanten::*veld;
    // The tooltip: the quantity, its unit and a typical range.
    const char* hint;
};

constexpr ConstanteRij constanteRijen[] = {
    {"extrhbEdit", "extraheerbaar", &TBrouwconstanten::extraheerbaar,
     tip::extraheerbaar},
    {"msrendEdit", "maisch en spoelrendement", &TBrouwconstanten::msrend,
     tip::msrend},
    {"vgbEdit", "% vergiste moutsuiker", &TBrouwconstanten::vgb,
     tip::vgb},
    {"dextrrendEdit", "dextrine afbraak rendement", &TBrouwconstanten::dextrrend,
     tip::dextrrend},
    {"eiwitfactorwortEdit", "Eiwit factor wort", &TBrouwconstanten::eiwitfactorwort,
     tip::eiwitfactorwort},
    {"eiwitfactorwortkokenEdit", "Eiwit factor wortkoken", &TBrouwconstanten::eiwitfactorwortkoken,
     tip::eiwitfactorwortkoken},
    {"vgrendEdit", "vergistingsrendement", &TBrouwconstanten::vgrend,
     tip::vgrend},
    {"eiwitfactor_gistingEdit", "Eiwit factor gisting", &TBrouwconstanten::eiwitfactor_gisting,
     tip::eiwitfactor_gisting},
    {"glycerolfactorEdit", "glycerolfactor", &TBrouwconstanten::glycerolfactor,
     tip::glycerolfactor},
    {"eiwitfactor_bottelEdit", "eiwitfactor_bottel", &TBrouwconstanten::eiwitfactor_bottel,
     tip::eiwitfactor_bottel},
    {"bvrend1Edit", "Bierverlies rendement1", &TBrouwconstanten::bvrend1,
     tip::bvrend1},
    {"alcoholomzetEdit", "alcoholomzet hoofdgisting", &TBrouwconstanten::alcoholomzet,
     tip::alcoholomzet},
    {"co2omzetEdit", "co2 omzet factor", &TBrouwconstanten::co2omzet,
     tip::co2omzet},
    {"bvrend2Edit", "Bierverlies rendement2", &TBrouwconstanten::bvrend2,
     tip::bvrend2},
    {"Krimp_verdampEdit", "Krimp en verdamping", &TBrouwconstanten::krimp_verdamp,
     tip::krimp_verdamp},
    {"alcoholomzet_bottelenEdit", "alcoholomzet bottelen", &TBrouwconstanten::alcoholomzet_bottelen,
     tip::alcoholomzet_bottelen},
    {"eiwitfactor_uitkokenEdit", "eiwitfactor bieruitkoken", &TBrouwconstanten::eiwitfactor_uitkoken,
     tip::eiwitfactor_uitkoken},
    {"alcoholrestEdit", "rest alcohol na uitkoken g/g", &TBrouwconstanten::alcoholrest,
     "gram achtergebleven alcohol na destileren per g bier "},
    {"vervlogenEdit", "vervlogen alcohol tijdens destileren g/g", &TBrouwconstanten::vervlogen,
     "gram vervlogen alcohol uit destilaat per g bier "},
};
static_assert(std::size(constanteRijen) == sizeof(TBrouwconstanten) / sizeof(double));

} // namespace

TBierparameterForm::TBierparameterForm(Omgeving& omgeving, QWidget* ouder)
    : Invoervenster(omgeving, ouder)
{
    setObjectName(QStringLiteral("brouwconstanten"));
    setWindowTitle(QStringLiteral("brouwconstanten"));
    zetVasteGrootte(this, QSize(340, 554));

    auto* groep = new QGroupBox(QStringLiteral("Brouwconstanten"), this);
    groep->setObjectName(QStringLiteral("GroupBox1"));
    zetPlek(groep, QRect(8, 8, 324, 502));
    int y = 22;
    for (const auto& rij : constanteRijen) {
        maakLabel(groep, QString::fromUtf8(rij.label), 10, y + 4);
        maakVeld(groep, {rij.naam, standaardTekst(rij.veld), Soort::Invoer, 238, y, 73, rij.hint});
        y += 25;
    }

    maakButton1(332 - 110, 520);

    FormCreate();
}

void TBierparameterForm::leesVelden()
{
    for (const auto& rij : constanteRijen)
        constanten.*rij.veld = lees(rij.naam);
}

void TBierparameterForm::FormCreate()
{
    voerUit(dialogen(), [this] { Button1Click(); });
}

void TBierparameterForm::draagOver(Werkgegevens& werk)
{
    werk.constanten = constanten;
    emit naarInvoer(constanten);
}

void TBierparameterForm::VulBrouwconstanten(const TBrouwconstanten& c)
{
    for (const auto& rij : constanteRijen)
        schrijf(rij.naam, c.*rij.veld, 4, 4);
    leesVelden();
}
