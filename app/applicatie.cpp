#include "applicatie.h"

#include "brouwconstantenvenster.h"
#include "hoofdvenster.h"
#include "icoon.h"
#include "informatievenster.h"
#include "moutspecvenster.h"
#include "receptvenster.h"
#include "uitkomstenvenster.h"
#include "velden.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

#include <initializer_list>

void zetApplicatie(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Brouwlab"));
    QApplication::setApplicationDisplayName(QStringLiteral("Brouwlab"));
    QApplication::setApplicationVersion(QStringLiteral("3.0"));
    QApplication::setWindowIcon(brouwlabIcoon());
    // Fusion looks the same everywhere, so field colours and pictures do too.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont lettertype(QStringLiteral("DejaVu Sans"));
    lettertype.setPointSizeF(9);
    app.setFont(lettertype);
}

Applicatie::Applicatie(Dialogen& dialogen)
{
    const QFont lettertype = QApplication::font();
    {
        // Built at the base font, every window gets exactly the layout of its
        // tables; zetStandaardLettertype then lays them all out for the real font.
        const MetBasisLettertype basis;
        Form1 = std::make_unique<TForm1>(dialogen);
        Omgeving& omgeving = Form1->omgeving();
        Form2 = std::make_unique<TForm2>();
        brouwconstanten = std::make_unique<TBierparameterForm>(omgeving);
        uitkomsten = std::make_unique<Tuitkomstform>(omgeving);
        receptForm = std::make_unique<TreceptForm>(omgeving);
        Form3 = std::make_unique<TForm3>(omgeving);
    }
    // Closing the main window ends the program, whichever other windows are open.
    for (QWidget* venster : std::initializer_list<QWidget*> {
             Form2.get(), brouwconstanten.get(), uitkomsten.get(), receptForm.get(), Form3.get() })
        venster->setAttribute(Qt::WA_QuitOnClose, false);
    Form1->koppelVensters(Vensters{Form2.get(), brouwconstanten.get(), uitkomsten.get(), receptForm.get(), Form3.get()});
    Form1->zetStandaardLettertype(lettertype);
}

// The secondary windows go before the main window whose records they use.
Applicatie::~Applicatie()
{
    Form3.reset();
    receptForm.reset();
    uitkomsten.reset();
    brouwconstanten.reset();
    Form2.reset();
    Form1.reset();
}
