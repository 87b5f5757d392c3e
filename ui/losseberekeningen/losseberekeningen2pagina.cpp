#include "losseberekeningen2pagina.h"

#include "tips.h"
#include "uitkomstenvenster.h"
#include "brouwconstantenvenster.h"
#include "handler.h"
#include "receptvenster.h"

#include <QPushButton>

namespace {

void toon(QWidget* venster)
{
    venster->show();
    venster->raise();
    venster->activateWindow();
}

} // namespace

LosseBerekeningen2Pagina::LosseBerekeningen2Pagina(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
    struct KnopRij {
        QPushButton* LosseBerekeningen2Pagina::*knop;
        const char* naam;
        const char* tekst;
        void (LosseBerekeningen2Pagina::*handler)();
        int y;
        const char* tip;
    };
    const KnopRij knoppen[] = {
        {&LosseBerekeningen2Pagina::Button11, "Button11", "recept invoeren", &LosseBerekeningen2Pagina::Button11Click,
         24, tip::toonRecept},
        {&LosseBerekeningen2Pagina::Button16, "Button16", "brouwconstanten invoeren",
         &LosseBerekeningen2Pagina::Button16Click, 60, tip::toonBrouwconstanten},
        {&LosseBerekeningen2Pagina::Button10, "Button10", "uitkomsten berekenen",
         &LosseBerekeningen2Pagina::Button10Click, 112,
         "Berekent het brouwproces uit het recept- en brouwconstantenvenster en toont de uitkomsten"},
    };
    for (const auto& rij : knoppen) {
        auto* knop = new QPushButton(QString::fromUtf8(rij.tekst), this);
        knop->setObjectName(QString::fromUtf8(rij.naam));
        zetPlek(knop, QRect(24, rij.y, 180, 25));
        knop->setToolTip(QString::fromUtf8(rij.tip));
        connect(knop, &QPushButton::clicked, this, rij.handler);
        this->*rij.knop = knop;
    }
}

void LosseBerekeningen2Pagina::Button10Click()
{
    voerUit(dialogen(), [this] {
        Werkgegevens& werk = omgeving_.werk;
        const Vensters& v = omgeving_.vensters;
        v.brouwconstanten->Button1Click();
        werk.constanten = v.brouwconstanten->constanten;
        v.recept->Button1Click();
        werk.recept = v.recept->recept;
        draaiProces(werk, omgeving_.leesGlycerolfactor());
        v.uitkomsten->ToonUitkomsten(werk.resultaat);
    });
}

void LosseBerekeningen2Pagina::Button11Click()
{
    voerUit(dialogen(), [this] { toon(omgeving_.vensters.recept); });
}

void LosseBerekeningen2Pagina::Button16Click()
{
    voerUit(dialogen(), [this] { toon(omgeving_.vensters.brouwconstanten); });
}
