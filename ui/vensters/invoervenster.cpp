#include "invoervenster.h"

#include "handler.h"
#include "toetsenbord.h"

#include <QHideEvent>
#include <QPushButton>

#include <utility>

namespace {

// What recept_brouwconstButtonClick writes into aanroeper: the one caller that transfers.
constexpr const char* transferAanroeper = "recept_brouwconstButtonClick";

} // namespace

Invoervenster::Invoervenster(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder, Qt::Window)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
}

void Invoervenster::maakButton1(int x, int y)
{
    Button1 = new QPushButton(QStringLiteral("verwerk data"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    zetPlek(Button1, QRect(x, y, 110, 25));
    Button1->setToolTip(QStringLiteral("Neemt de ingevulde waarden over en sluit het venster"));
    connect(Button1, &QPushButton::clicked, this, &Invoervenster::Button1Click);
    zetHoofdknop(this, Button1);
}

void Invoervenster::Button1Click()
{
    voerUit(dialogen(), [this] {
        leesVelden();
        hide();
        if (verbergFout_)
            std::rethrow_exception(std::exchange(verbergFout_, nullptr));
    });
}

void Invoervenster::FormHide()
{
    voerUit(dialogen(), [this] {
        leesVelden();
        // Cleared before the transfer so that one showing transfers at most once,
        // even when writing the main window's fields faults.
        const bool overdragen = aanroeper == QLatin1String(transferAanroeper);
        aanroeper.clear();
        if (overdragen)
            draagOver(omgeving_.werk);
    });
}

void Invoervenster::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A minimised window is hidden by the window system, not by the user's hiding;
    // closing the program hides the window without a transfer.
    if (event->spontaneous() || omgeving_.afsluiten)
        return;
    // Inside a handler a fault must not cross Qt's event dispatch: it is kept
    // and raised again by Button1Click once hide() has returned.
    try {
        FormHide();
    } catch (...) {
        verbergFout_ = std::current_exception();
    }
}
