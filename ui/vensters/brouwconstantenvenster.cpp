#include "brouwconstantenvenster.h"

#include "handler.h"

#include <QGroupBox>

#include <iterator>

namespace {

// The nineteen edits in record order.
struct ConstanteRij {
    const char* naam;
    const char* label;
    const char* standaard;
    double TBrouwconstanten::*veld;
    const char* hint = nullptr;
};

constexpr ConstanteRij constanteRijen[] = {
    {"extrhbEdit", "extraheerbaar", "0.75", &TBrouwconstanten::extraheerbaar},
    {"msrendEdit", "maisch en spoelrendement", "0.9", &TBrouwconstanten::msrend},
    {"vgbEdit", "% vergiste moutsuiker", "0.65", &TBrouwconstanten::vgb},
    {"dextrrendEdit", "dextrine afbraak rendement", "0.97", &TBrouwconstanten::dextrrend},
    {"eiwitfactorwortEdit", "Eiwit factor wort", "0.05", &TBrouwconstanten::eiwitfactorwort},
    {"eiwitfactorwortkokenEdit", "Eiwit factor wortkoken", "0.7", &TBrouwconstanten::eiwitfactorwortkoken},
    {"vgrendEdit", "vergistingsrendement", "0.97", &TBrouwconstanten::vgrend},
    {"eiwitfactor_gistingEdit", "Eiwit factor gisting", "0.9", &TBrouwconstanten::eiwitfactor_gisting},
    {"glycerolfactorEdit", "glycerolfactor", "1", &TBrouwconstanten::glycerolfactor},
    {"eiwitfactor_bottelEdit", "eiwitfactor_bottel", "1", &TBrouwconstanten::eiwitfactor_bottel},
    {"bvrend1Edit", "Bierverlies rendement1", "0.98", &TBrouwconstanten::bvrend1},
    {"alcoholomzetEdit", "alcoholomzet hoofdgisting", "0.484", &TBrouwconstanten::alcoholomzet},
    {"co2omzetEdit", "co2 omzet factor", "0.4629", &TBrouwconstanten::co2omzet},
    {"bvrend2Edit", "Bierverlies rendement2", "0.95", &TBrouwconstanten::bvrend2},
    {"Krimp_verdampEdit", "Krimp en verdamping", "0.999", &TBrouwconstanten::krimp_verdamp},
    {"alcoholomzet_bottelenEdit", "alcoholomzet bottelen", "0.484", &TBrouwconstanten::alcoholomzet_bottelen},
    {"eiwitfactor_uitkokenEdit", "eiwitfactor bieruitkoken", "0.8", &TBrouwconstanten::eiwitfactor_uitkoken},
    {"alcoholrestEdit", "rest alcohol na uitkoken g/g", "0.002", &TBrouwconstanten::alcoholrest,
     "gram achtergebleven alcohol na destileren per g bier "},
    {"vervlogenEdit", "vervlogen alcohol tijdens destileren g/g", "0.004", &TBrouwconstanten::vervlogen,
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
        QLineEdit* veld = maakVeld(groep, {rij.naam, rij.standaard, Soort::Invoer, 238, y, 73});
        if (rij.hint)
            veld->setToolTip(QString::fromUtf8(rij.hint));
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
