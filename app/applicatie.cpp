#include "applicatie.h"

#include "brouwconstantenvenster.h"
#include "icoon.h"
#include "informatievenster.h"
#include "hoofdvenster.h"
#include "moutspecvenster.h"
#include "receptvenster.h"
#include "uitkomstenvenster.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

#include <csignal>

void zetApplicatie(QApplication& app)
{
    // Past a file-size limit (ulimit -f) a write then fails with EFBIG, which the
    // save reports as "File too large", instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication::setApplicationName(QStringLiteral("Brouwlab"));
    QApplication::setApplicationDisplayName(QStringLiteral("Brouwlab"));
    QApplication::setApplicationVersion(QStringLiteral("3.0"));
    QApplication::setWindowIcon(brouwlabIcoon());
    // Fusion looks the same everywhere, so field colours and pictures do too.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont lettertype(QStringLiteral("DejaVu Sans"));
    lettertype.setPointSizeF(7.5);
    app.setFont(lettertype);
}

Applicatie::Applicatie(Dialogen& dialogen)
{
    Form1 = std::make_unique<TForm1>(dialogen);
    Omgeving& omgeving = Form1->omgeving();
    Form2 = std::make_unique<TForm2>();
    brouwconstanten = std::make_unique<TBierparameterForm>(omgeving);
    uitkomsten = std::make_unique<Tuitkomstform>(omgeving);
    receptForm = std::make_unique<TreceptForm>(omgeving);
    Form3 = std::make_unique<TForm3>(omgeving);
    Form1->koppelVensters(Vensters{Form2.get(), brouwconstanten.get(), uitkomsten.get(), receptForm.get(), Form3.get()});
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
