#include "brouwconstform.h"

#include "handler.h"

#include <QGroupBox>
#include <QHideEvent>
#include <QPushButton>

#include <iterator>
#include <utility>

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

constexpr const char* transferAanroeper = "recept_brouwconstButtonClick";

} // namespace

TBierparameterForm::TBierparameterForm(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder, Qt::Window)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
    setObjectName(QStringLiteral("brouwconstanten"));
    setWindowTitle(QStringLiteral("brouwconstanten"));
    setFixedSize(340, 554);

    auto* groep = new QGroupBox(QStringLiteral("Brouwconstanten"), this);
    groep->setObjectName(QStringLiteral("GroupBox1"));
    groep->setGeometry(8, 8, 324, 502);
    int y = 22;
    for (const auto& rij : constanteRijen) {
        maakLabel(groep, QString::fromUtf8(rij.label), 10, y + 4);
        QLineEdit* veld = maakVeld(groep, {rij.naam, rij.standaard, Soort::Invoer, 238, y, 73});
        if (rij.hint)
            veld->setToolTip(QString::fromUtf8(rij.hint));
        y += 25;
    }

    Button1 = new QPushButton(QStringLiteral("verwerk data"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(332 - 110, 520, 110, 25);
    connect(Button1, &QPushButton::clicked, this, &TBierparameterForm::Button1Click);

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

void TBierparameterForm::Button1Click()
{
    voerUit(dialogen(), [this] {
        leesVelden();
        hide();
        if (verbergFout_)
            std::rethrow_exception(std::exchange(verbergFout_, nullptr));
    });
}

void TBierparameterForm::FormHide()
{
    voerUit(dialogen(), [this] {
        leesVelden();
        // Cleared before the transfer so that one showing transfers at most once,
        // even when writing the main window's fields faults.
        const bool overdragen = aanroeper == QLatin1String(transferAanroeper);
        aanroeper.clear();
        if (overdragen) {
            omgeving_.werk.constanten = constanten;
            emit naarInvoer(constanten);
        }
    });
}

void TBierparameterForm::VulBrouwconstanten(const TBrouwconstanten& c)
{
    for (const auto& rij : constanteRijen)
        schrijf(rij.naam, c.*rij.veld, 4, 4);
    leesVelden();
}

void TBierparameterForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A minimised window is hidden by the window system, not by the user's hiding.
    if (event->spontaneous())
        return;
    // Inside a handler a fault must not cross Qt's event dispatch: it is kept
    // and raised again by Button1Click once hide() has returned.
    try {
        FormHide();
    } catch (...) {
        verbergFout_ = std::current_exception();
    }
}
