#include "receptUnit.h"

#include "handler.h"

#include <QGroupBox>
#include <QHideEvent>
#include <QPushButton>

#include <utility>

namespace {

// The six edits in the order they are read; totaalvolume has no edit.
struct ReceptRij {
    const char* naam;
    const char* label;
    const char* standaard;
    double TRecept::*veld;
};

constexpr ReceptRij receptRijen[] = {
    {"extrhbEdit", "mout gewicht (g/10l )  [1]", "1500", &TRecept::moutgewicht},
    {"extraSEdit", "extra suiker toegevoegd tijdens koken of gisting (g/10lL) [1]", "0", &TRecept::extrasuiker},
    {"bottelSEdit", "bottelsuiker toegevoegd (g/10l ) [1] ", "75", &TRecept::bottelsuiker},
    {"bottelwaterEdit", "bottelwater toegevoegd (g/10l ) [1] ", "0", &TRecept::bottelwater},
    {"lagertempEdit", "temperatuur einde gisting tbv CO2 oplossen (grC)", "20", &TRecept::tempeindgisting},
    {"lagerdrukEdit", "Druk aan einde gisting voor bottelen (kg/cm2 overdruk)", "0", &TRecept::druk},
};

constexpr const char* transferAanroeper = "recept_brouwconstButtonClick";

} // namespace

TreceptForm::TreceptForm(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder, Qt::Window)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
    setObjectName(QStringLiteral("receptForm"));
    setWindowTitle(QStringLiteral("receptForm"));
    setFixedSize(452, 262);

    auto* groep = new QGroupBox(QStringLiteral("recept"), this);
    groep->setObjectName(QStringLiteral("GroupBox1"));
    groep->setGeometry(8, 8, 436, 196);
    int y = 22;
    for (const auto& rij : receptRijen) {
        maakLabel(groep, QString::fromUtf8(rij.label), 10, y + 4);
        maakVeld(groep, {rij.naam, rij.standaard, Soort::Invoer, 350, y, 73});
        y += 28;
    }
    maakLabel(this, QStringLiteral("[1] per 10L wort na koken"), 16, 214);

    Button1 = new QPushButton(QStringLiteral("verwerk data"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(444 - 110, 226, 110, 25);
    connect(Button1, &QPushButton::clicked, this, &TreceptForm::Button1Click);

    // The creation handler: the record starts as the defaults of the edits.
    Button1Click();
}

void TreceptForm::leesVelden()
{
    for (const auto& rij : receptRijen)
        recept.*rij.veld = lees(rij.naam);
    recept.totaalvolume = 10;
}

void TreceptForm::Button1Click()
{
    voerUit(dialogen(), [this] {
        leesVelden();
        hide();
        if (verbergFout_)
            std::rethrow_exception(std::exchange(verbergFout_, nullptr));
    });
}

void TreceptForm::FormHide()
{
    voerUit(dialogen(), [this] {
        leesVelden();
        // Cleared before the transfer so that one showing transfers at most once,
        // even when writing the main window's fields faults.
        const bool overdragen = aanroeper == QLatin1String(transferAanroeper);
        aanroeper.clear();
        if (overdragen) {
            omgeving_.werk.recept = recept;
            emit naarInvoer(recept);
        }
    });
}

void TreceptForm::VulRecept(const TRecept& r)
{
    schrijf("extrhbEdit", r.moutgewicht, 4, 4);
    schrijf("extraSEdit", r.extrasuiker, 4, 4);
    schrijf("bottelSEdit", r.bottelsuiker, 4, 4);
    schrijf("bottelwaterEdit", r.bottelwater, 4, 4);
    leesVelden();
}

void TreceptForm::hideEvent(QHideEvent* event)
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
