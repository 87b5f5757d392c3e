// The main window: start-up, pages, information window, and the fault mechanism
// every handler runs in.

#include "uitkomstenvenster.h"
#include "applicatie.h"
#include "brouwconstantenvenster.h"
#include "handler.h"
#include "informatievenster.h"
#include "hoofdvenster.h"
#include "moutspecvenster.h"
#include "receptvenster.h"
#include "rekenfout.h"
#include "testdialogen.h"
#include "testhulp.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

class HoofdvensterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zetApplicatie(*qApp); }

    void paginasInVolgorde()
    {
        TestDialogen d;
        Applicatie a(d);
        QTabWidget* p1 = a.Form1->PageControl1;
        const QStringList verwacht1{"brouwen", "gisten", "bottelen", "uitkoken alcohol", "berekende uitkomsten",
                                    "losse berekeningen1", "Brouw water infusie", "Brouwwater decoctie",
                                    "Eiwit bepaling", "Alcoholberekeningen", "losse berekeningen2",
                                    "gistingsverloop"};
        QCOMPARE(tabTitels(p1), verwacht1);
        QCOMPARE(p1->currentIndex(), 0);

        QTabWidget* p2 = a.Form1->PageControl2;
        const QStringList verwacht2{"EindSG-EindBrix-BeginSG-BeginBrix", "Alcohol verdampen /aanvullen",
                                    "Destileren", "hydrometer-refractometer calibratie",
                                    "gecalibreerde metingen"};
        QCOMPARE(tabTitels(p2), verwacht2);
        QCOMPARE(p2->tabText(p2->currentIndex()), QStringLiteral("Destileren"));
        QCOMPARE(p1->widget(9)->findChild<QTabWidget*>(), p2);
        QCOMPARE(d.getoond.size(), 0);
    }

    void vensters()
    {
        TestDialogen d;
        Applicatie a(d);
        QVERIFY(a.Form1->windowTitle().contains("Brouwlab"));
        QVERIFY(a.Form1->windowTitle().contains("V3.0"));
        QVERIFY(a.Form1->windowTitle().contains("Jan 2018"));
        QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("Brouwlab"));
        QCOMPARE(a.Form2->windowTitle(), QStringLiteral("Form2"));
        QCOMPARE(a.brouwconstanten->windowTitle(), QStringLiteral("brouwconstanten"));
        QCOMPARE(a.uitkomsten->windowTitle(), QStringLiteral("uitkomsten"));
        QCOMPARE(a.receptForm->windowTitle(), QStringLiteral("receptForm"));
        QCOMPARE(a.Form3->windowTitle(), QStringLiteral("Moutspec"));
        for (QWidget* w : {static_cast<QWidget*>(a.Form2.get()), static_cast<QWidget*>(a.brouwconstanten.get()),
                           static_cast<QWidget*>(a.uitkomsten.get()), static_cast<QWidget*>(a.receptForm.get()),
                           static_cast<QWidget*>(a.Form3.get())})
            QVERIFY(!w->isVisible());
        auto* memo = a.Form2->findChild<QPlainTextEdit*>("Memo1");
        QVERIFY(memo && memo->isReadOnly());
        QVERIFY(memo->toPlainText().contains("donatie"));
        QVERIFY(memo->toPlainText().contains("donation"));
        QCOMPARE(memo->toPlainText().count("GPL-3.0-or-later"), 2); // the Dutch and the English licence
    }

    void informatieknopToontEenVenster()
    {
        TestDialogen d;
        Applicatie a(d);
        a.Form1->show();
        auto* knop = a.Form1->findChild<QPushButton*>("Button2");
        QCOMPARE(knop->text(), QStringLiteral("licence agreement/ Sponsoring"));
        QTest::mouseClick(knop, Qt::LeftButton);
        QVERIFY(a.Form2->isVisible());
        QTest::mouseClick(knop, Qt::LeftButton);
        QVERIFY(a.Form2->isVisible());
        int zichtbaar = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<TForm2*>(w))
                ++zichtbaar;
        QCOMPARE(zichtbaar, 1);
    }

    // An unnamed batch with changes says so in the title; unchanged, the caption alone.
    void naamloosGewijzigdInDeTitel()
    {
        TestDialogen d;
        Applicatie a(d);
        QVERIFY(toonActief(a.Form1.get()));
        const QString titel = QStringLiteral("Brouwlab V3.0 – Jan 2018");
        QCOMPARE(a.Form1->windowTitle(), titel);
        typEnVerlaat(veldIn(a.Form1.get(), "moutedit"), "2000");
        QTRY_COMPARE(a.Form1->windowTitle(), QStringLiteral("naamloos* – ") + titel);
        d.opslaanAntwoorden = {Opslaanantwoord::Negeren};
        a.Form1->findChild<QAction*>("actieNieuw")->trigger();
        QCOMPARE(a.Form1->windowTitle(), titel);
        // A record changed by a handler, without a field: the title follows after the click.
        a.receptForm->recept.moutgewicht = 1234;
        QTest::mouseClick(a.Form1.get(), Qt::LeftButton);
        QTRY_COMPARE(a.Form1->windowTitle(), QStringLiteral("naamloos* – ") + titel);
        QCOMPARE(d.getoond.size(), 1); // the save question of Nieuw
    }

    void foutBeeindigtHandler_data()
    {
        QTest::addColumn<double>("teller");
        QTest::addColumn<double>("noemer");
        QTest::addColumn<QString>("melding");
        QTest::newRow("deling door nul") << 1.0 << 0.0 << "Floating point division by zero.";
        QTest::newRow("nul gedeeld door nul") << 0.0 << 0.0 << "Invalid floating point operation.";
        QTest::newRow("overloop") << 1e300 << 1e-300 << "Floating point overflow.";
    }
    void foutBeeindigtHandler()
    {
        QFETCH(double, teller);
        QFETCH(double, noemer);
        QFETCH(QString, melding);
        TestDialogen d;
        QStringList stappen;
        voerUit(d, [&] {
            stappen << "voor";
            stappen << QString::number(deel(teller, noemer));
            stappen << "na";
        });
        QCOMPARE(stappen, QStringList{"voor"});
        QCOMPARE(d.teksten("fout"), QStringList{melding});
    }

    void geneestHandlerMeldtAlleenBuitenste()
    {
        // One handler running another: the fault ends both and shows one box.
        TestDialogen d;
        QStringList stappen;
        voerUit(d, [&] {
            voerUit(d, [&] { stappen << "binnen"; deel(1, 0); });
            stappen << "na binnenste";
        });
        QCOMPARE(stappen, QStringList{"binnen"});
        QCOMPARE(d.aantal("fout"), 1);
        // The next handler runs normally again.
        voerUit(d, [&] { stappen << "volgende"; });
        QCOMPARE(stappen.last(), QStringLiteral("volgende"));
    }

    void handlerInModaleLusIsWeerBuitenste()
    {
        TestDialogen d;
        int gemeld = 0;
        voerUit(d, [&] {
            const NieuweLus lus;
            voerUit(d, [&] { deel(0, 0); });
            gemeld = d.aantal("fout");
        });
        QCOMPARE(gemeld, 1);
    }
};

QTEST_MAIN(HoofdvensterTest)
#include "hoofdvenster_test.moc"
