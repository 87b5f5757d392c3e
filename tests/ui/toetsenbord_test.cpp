// The keyboard: Tab through the pages and windows in the order they read,
// result fields out of the Tab chain, Enter as a click on the page's main
// button, and the keys that turn the pages of the main window.

#include "applicatie.h"
#include "brouwconstantenvenster.h"
#include "hoofdvenster.h"
#include "informatievenster.h"
#include "moutspecvenster.h"
#include "receptvenster.h"
#include "testdialogen.h"
#include "testhulp.h"
#include "toetsenbord.h"
#include "uitkomstenvenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QtTest>

#include <vector>

namespace {

std::vector<QWidget*> vensters(const Applicatie& a)
{
    return { a.Form1.get(), a.Form2.get(), a.brouwconstanten.get(), a.uitkomsten.get(), a.receptForm.get(),
        a.Form3.get() };
}

QWidget* venster(const Applicatie& a, const QString& naam)
{
    for (QWidget* v : vensters(a))
        if (v->objectName() == naam)
            return v;
    qFatal("no window %s", qPrintable(naam));
}

// The tab pages of venster that hold no page control of their own; the window
// itself when it has no tabs.
QList<QWidget*> bladen(QWidget* venster)
{
    QList<QWidget*> uit;
    for (QTabWidget* tabs : venster->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            if (!tabs->widget(i)->findChild<QTabWidget*>())
                uit << tabs->widget(i);
    if (uit.isEmpty())
        uit << venster;
    return uit;
}

QString naamVanFocus()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("<geen focus>");
}

// Presses Tab until the focus is back where it started: the controls it
// stopped at, in order. The bound only ends a chain that never closes.
QList<QWidget*> tabRond()
{
    QList<QWidget*> keten { QApplication::focusWidget() };
    for (int stap = 0; stap < 500; ++stap) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == keten.first())
            return keten;
        keten << QApplication::focusWidget();
    }
    return keten;
}

// Everything a user can see change: which windows are open, the text of every
// field, and every box shown so far.
QStringList toestand(const Applicatie& a, const TestDialogen& d)
{
    QStringList uit;
    for (QWidget* v : vensters(a)) {
        uit << v->objectName() + (v->isVisible() ? QStringLiteral(" open") : QStringLiteral(" dicht"));
        for (const QLineEdit* veld : v->findChildren<QLineEdit*>())
            uit << v->objectName() + QLatin1Char('.') + veld->objectName() + QLatin1Char('=') + veld->text();
    }
    for (const Getoond& g : d.getoond)
        uit << g.soort + QStringLiteral(": ") + g.tekst;
    return uit;
}

enum class Afsluiting { enter, klik, tab };

struct Programma {
    TestDialogen d;
    Applicatie a { d };

    QLineEdit* veld(const QString& naam) const
    {
        for (QWidget* v : vensters(a))
            if (auto* w = v->findChild<QLineEdit*>(naam))
                return w;
        qFatal("no field %s", qPrintable(naam));
    }

    // The window of w shown and active, with w's page current.
    void toonMet(QWidget* w)
    {
        if (!toonActief(a.Form1.get()) || !toonActief(w->window()))
            qFatal("window not active");
        toonPaginaVan(w);
    }

    // Types tekst into the field and ends the way afsluiting says; every question
    // on the way is answered No.
    void typEnSluitAf(const QString& naam, const QString& tekst, Afsluiting afsluiting)
    {
        QLineEdit* v = veld(naam);
        toonMet(v);
        d.wis();
        d.antwoorden = { false, false, false };
        typIn(v, tekst);
        switch (afsluiting) {
        case Afsluiting::enter:
            QTest::keyClick(v, Qt::Key_Return);
            break;
        case Afsluiting::klik:
            QTest::mouseClick(hoofdknopVan(v), Qt::LeftButton);
            break;
        case Afsluiting::tab:
            QTest::keyClick(v, Qt::Key_Tab);
            break;
        }
    }
};

} // namespace

class ToetsenbordTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zetApplicatie(*qApp); }

    // From the first control, Tab visits these in this order: group by group,
    // rows top to bottom and left to right. Result fields are skipped.
    void tabVolgorde_data()
    {
        QTest::addColumn<QString>("vensterNaam");
        QTest::addColumn<QString>("keuze"); // a radio button clicked first, or empty
        QTest::addColumn<QStringList>("volgorde");

        QTest::newRow("brouwen") << "Form1" << ""
                                 << QStringList { "extrahbedit", "M_S_Edit", "moutedit", "Button18", "eiwitfactoredit",
                                        "vgbEdit", "dextrineedit", "eiwitfactorwortkokenedit", "totaalvolumeEdit",
                                        "extrasuikerEdit" };
        // The method that reads every reading: the hydrometer group, then the
        // refractometer group beside it, then the buttons under both.
        QTest::newRow("EindSG, alle aflezingen")
            << "Form1" << "RadioGroup2_3"
            << QStringList { "RadioGroup2_3", "subGroup1_0", "beginSG1Edit", "beginplato1Edit", "EindSG1Edit",
                   "Eindplato1Edit", "beginbrix1Edit", "beginzeiss1Edit", "beginri1Edit", "eindbrix1Edit",
                   "eindzeiss1Edit", "eindri1Edit", "Button5", "Button4", "Button12" };
        QTest::newRow("EindSG, alleen SG") << "Form1" << "RadioGroup2_0"
                                           << QStringList { "RadioGroup2_0", "subGroup1_0", "beginSG1Edit",
                                                  "beginplato1Edit", "EindSG1Edit", "Eindplato1Edit", "Button5" };
        QTest::newRow("recept") << "receptForm" << ""
                                << QStringList { "extrhbEdit", "extraSEdit", "bottelSEdit", "bottelwaterEdit",
                                       "lagertempEdit", "lagerdrukEdit", "Button1", "extrhbEdit" };
    }
    void tabVolgorde()
    {
        QFETCH(QString, vensterNaam);
        QFETCH(QString, keuze);
        QFETCH(QStringList, volgorde);
        Programma p;
        QWidget* v = venster(p.a, vensterNaam);
        QWidget* eerste = v->findChild<QWidget*>(volgorde.first());
        QVERIFY(eerste);
        p.toonMet(eerste);
        if (!keuze.isEmpty())
            klikKeuze(v->findChild<QRadioButton*>(keuze));
        eerste->setFocus(Qt::TabFocusReason);
        QStringList gezien { naamVanFocus() };
        while (gezien.size() < volgorde.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            gezien << naamVanFocus();
        }
        QCOMPARE(gezien, volgorde);
    }

    // On every page of every window, Tab round the page stops at every input
    // field and at no result field.
    void uitvoerBuitenTabketen_data()
    {
        QTest::addColumn<QString>("vensterNaam");
        for (const char* naam : { "Form1", "Form2", "brouwconstanten", "uitkomsten", "receptForm", "Form3" })
            QTest::newRow(naam) << naam;
    }
    void uitvoerBuitenTabketen()
    {
        QFETCH(QString, vensterNaam);
        Programma p;
        QWidget* v = venster(p.a, vensterNaam);
        for (QWidget* blad : bladen(v)) {
            p.toonMet(blad);
            v->setFocus(Qt::TabFocusReason);
            QTest::keyClick(v, Qt::Key_Tab);
            const QList<QWidget*> keten = tabRond();
            QSet<QWidget*> bezocht(keten.begin(), keten.end());
            for (QLineEdit* veld : blad->findChildren<QLineEdit*>()) {
                const QString waar = blad->objectName() + QLatin1Char('.') + veld->objectName();
                if (veld->isReadOnly())
                    QVERIFY2(!bezocht.contains(veld), qPrintable(waar + " is a result field in the Tab chain"));
                else if (veld->isVisible() && veld->isEnabled())
                    QVERIFY2(bezocht.contains(veld), qPrintable(waar + " is an input field Tab never reaches"));
            }
        }
        QCOMPARE(p.d.getoond.size(), 0);
    }

    // Enter in an input field does what a click on the page's main button does
    // after typing, and more than leaving the field does: an unreadable text
    // warns as the field is left, then the button runs.
    void enterIsKlikOpHoofdknop_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("knop");
        QTest::addColumn<bool>("onleesbaar");

        QTest::newRow("brouwen") << "moutedit" << "2000" << "Button1" << false;
        QTest::newRow("brouwen, onleesbaar") << "moutedit" << "2x" << "Button1" << true;
        QTest::newRow("gisten") << "vgrendEdit" << "0.9" << "Button1" << false;
        QTest::newRow("bottelen") << "bottelsuikerEdit" << "90" << "Button1" << false;
        QTest::newRow("uitkoken") << "destilaatgewEdit" << "90" << "Button1" << false;
        QTest::newRow("losse berekeningen1") << "suikergewEdit" << "100" << "Button3" << false;
        QTest::newRow("infusie") << "moutgewichtEdit" << "4" << "BWButton" << false;
        // A group or page with its own calculation: Enter runs that, not "Bereken".
        QTest::newRow("bottelsuiker") << "doelco2Edit" << "2.6" << "bottelsuikerBerekenButton" << false;
        QTest::newRow("decoctie") << "rust1Edit" << "63" << "decoctieButton" << false;
        QTest::newRow("eiwit") << "SG_ewEdit" << "1045" << "Button19" << false;
        QTest::newRow("EindSG") << "EindSG1Edit" << "1012" << "Button5" << false;
        QTest::newRow("EindSG, onleesbaar") << "EindSG1Edit" << "10,12" << "Button5" << true;
        QTest::newRow("verdampen") << "Edit27" << "1025" << "Button6" << false;
        QTest::newRow("destilleren") << "Edit41" << "90" << "Button8" << false;
        QTest::newRow("recept") << "bottelSEdit" << "60" << "Button1" << false;
        QTest::newRow("brouwconstanten") << "msrendEdit" << "0.85" << "Button1" << false;
        QTest::newRow("moutspec") << "MCEdit" << "4" << "Button1" << false;
    }
    void enterIsKlikOpHoofdknop()
    {
        QFETCH(QString, veld);
        QFETCH(QString, tekst);
        QFETCH(QString, knop);
        QFETCH(bool, onleesbaar);
        Programma enter, klik, tab;
        QAbstractButton* hoofdknop = hoofdknopVan(enter.veld(veld));
        QVERIFY(hoofdknop);
        QCOMPARE(hoofdknop->objectName(), knop);

        enter.typEnSluitAf(veld, tekst, Afsluiting::enter);
        klik.typEnSluitAf(veld, tekst, Afsluiting::klik);
        tab.typEnSluitAf(veld, tekst, Afsluiting::tab);
        const QStringList naEnter = toestand(enter.a, enter.d);
        QCOMPARE(naEnter, toestand(klik.a, klik.d));
        QVERIFY(naEnter != toestand(tab.a, tab.d));
        if (onleesbaar) {
            QVERIFY(!enter.d.getoond.isEmpty());
            QCOMPARE(enter.d.getoond.first().soort, QStringLiteral("waarschuwing"));
        }
    }

    // A page with no main button: Enter leaves the focus in the field and runs nothing.
    void enterZonderHoofdknop_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::newRow("calibratie") << "Edit16";
        QTest::newRow("gecalibreerde metingen") << "Edit59";
    }
    void enterZonderHoofdknop()
    {
        QFETCH(QString, veld);
        Programma enter, niets;
        QVERIFY(!hoofdknopVan(enter.veld(veld)));
        enter.toonMet(enter.veld(veld));
        typIn(enter.veld(veld), QStringLiteral("5"));
        QTest::keyClick(enter.veld(veld), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), enter.veld(veld));
        const QStringList naEnter = toestand(enter.a, enter.d);
        niets.toonMet(niets.veld(veld));
        typIn(niets.veld(veld), QStringLiteral("5"));
        QCOMPARE(naEnter, toestand(niets.a, niets.d));
    }

    // The keys turn the main window's pages, wrapping round at either end,
    // wherever the focus is, also inside the page control of "Alcoholberekeningen".
    void paginaToetsen_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("toets");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("verwacht");

        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("Ctrl+PgDn op brouwen") << "moutedit" << int(Qt::Key_PageDown) << ctrl << 1;
        QTest::newRow("Ctrl+PgUp op brouwen loopt rond") << "moutedit" << int(Qt::Key_PageUp) << ctrl << 11;
        QTest::newRow("Ctrl+PgDn op de laatste loopt rond") << "LogBeginSGEdit" << int(Qt::Key_PageDown) << ctrl << 0;
        QTest::newRow("Ctrl+Tab op gisten") << "vgrendEdit" << int(Qt::Key_Tab) << ctrl << 2;
        QTest::newRow("Ctrl+Shift+Tab op gisten") << "vgrendEdit" << int(Qt::Key_Backtab) << ctrlShift << 0;
        QTest::newRow("Ctrl+PgDn in de tweede paginabalk") << "EindSG1Edit" << int(Qt::Key_PageDown) << ctrl << 10;
        QTest::newRow("Ctrl+PgUp in de tweede paginabalk") << "EindSG1Edit" << int(Qt::Key_PageUp) << ctrl << 8;
    }
    void paginaToetsen()
    {
        QFETCH(QString, focus);
        QFETCH(int, toets);
        QFETCH(int, modifiers);
        QFETCH(int, verwacht);
        Programma p;
        auto* w = p.a.Form1->findChild<QWidget*>(focus);
        QVERIFY(w);
        p.toonMet(w);
        w->setFocus(Qt::TabFocusReason);
        QTabWidget* tweede = p.a.Form1->PageControl2;
        const int tweedeVoor = tweede->currentIndex();
        QTest::keyClick(w, Qt::Key(toets), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(p.a.Form1->PageControl1->currentIndex(), verwacht);
        QCOMPARE(tweede->currentIndex(), tweedeVoor);
    }
};

QTEST_MAIN(ToetsenbordTest)
#include "toetsenbord_test.moc"
