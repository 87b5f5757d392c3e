// The main window as the brewer sees it: every page caption in the list beside
// the pages, the list and PageControl1 in step, a window made larger or smaller,
// the zoom of the menu "Beeld" over the main and the secondary windows, sizes the
// program chooses within the screen (1600 × 1000 here), secondary windows
// centred on the main window and closed by Esc.

#include "applicatie.h"
#include "brouwconstantenvenster.h"
#include "hoofdvenster.h"
#include "informatievenster.h"
#include "moutspecvenster.h"
#include "receptvenster.h"
#include "scherm.h"
#include "uitkomstenvenster.h"
#include "testdialogen.h"
#include "testhulp.h"
#include "velden.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTabWidget>
#include <QtTest>

#include <cmath>

namespace {

struct Venster {
    TestDialogen d;
    Applicatie a { d };
    TForm1& hoofd = *a.Form1;
    QListWidget* lijst = hoofd.findChild<QListWidget*>("paginaLijst");
    QScrollArea* vlak = hoofd.findChild<QScrollArea*>("paginaVlak");

    Venster()
    {
        if (!lijst || !vlak || !toonActief(&hoofd))
            qFatal("main window without its list and page area, or not active");
    }

    // Every caption lies whole inside the list's visible part.
    QString verborgenTitels() const
    {
        QStringList verborgen;
        for (int i = 0; i < lijst->count(); ++i) {
            const QListWidgetItem* item = lijst->item(i);
            const QRect plek = lijst->visualItemRect(item);
            if (!lijst->viewport()->rect().contains(plek)
                || lijst->fontMetrics().horizontalAdvance(item->text()) > plek.width())
                verborgen << item->text();
        }
        return verborgen.join(", ");
    }

    // The rectangle of w in the coordinates of the main window.
    QRect inHoofdvenster(const QWidget* w) const { return QRect(w->mapTo(&hoofd, QPoint(0, 0)), w->size()); }
};

// Each edge of got lies within half a pixel of the same edge of plek × factor.
bool isGeschaald(QRect got, QRect plek, double factor)
{
    const auto dichtbij = [](int pixels, double exact) { return std::abs(pixels - exact) <= 0.5; };
    return dichtbij(got.left(), plek.left() * factor) && dichtbij(got.top(), plek.top() * factor)
        && dichtbij(got.left() + got.width(), (plek.left() + plek.width()) * factor)
        && dichtbij(got.top() + got.height(), (plek.top() + plek.height()) * factor);
}

QString tekst(QRect r) { return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The screen's room for windows.
QRect scherm() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The middle of a's frame lies within a pixel or two of that of b's frame.
QString uitHetMidden(const QWidget* a, const QWidget* b)
{
    const QPoint verschil = a->frameGeometry().center() - b->frameGeometry().center();
    if (std::abs(verschil.x()) <= 2 && std::abs(verschil.y()) <= 2)
        return {};
    return a->objectName() + QStringLiteral(" at ") + tekst(a->frameGeometry()) + QStringLiteral(", main window at ")
        + tekst(b->frameGeometry());
}

} // namespace

class BeeldTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zetApplicatie(*qApp); }

    void standaardgrootteToontElkeTitelEnDeHelePagina()
    {
        Venster v;
        QTabWidget* pc1 = v.hoofd.PageControl1;
        QVERIFY(!pc1->tabBar()->isVisible());
        QCOMPARE(v.lijst->count(), pc1->count());
        for (int i = 0; i < pc1->count(); ++i)
            QCOMPARE(v.lijst->item(i)->text(), pc1->tabText(i));
        QCOMPARE(v.verborgenTitels(), QString());
        QCOMPARE(v.lijst->verticalScrollBar()->maximum(), 0);
        // The page, too, needs no scrolling.
        QCOMPARE(v.vlak->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(v.vlak->verticalScrollBar()->maximum(), 0);
        // PageControl2 keeps its tabs.
        QVERIFY(v.hoofd.PageControl2->tabBar()->isVisibleTo(v.hoofd.PageControl2));
    }

    void lijstEnPaginasLopenSamen()
    {
        Venster v;
        QTabWidget* pc1 = v.hoofd.PageControl1;
        // A click on a caption turns to its page.
        QTest::mouseClick(v.lijst->viewport(), Qt::LeftButton, {}, v.lijst->visualItemRect(v.lijst->item(4)).center());
        QCOMPARE(pc1->currentIndex(), 4);
        QCOMPARE(pc1->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
        // The arrow keys go through the list.
        QTest::keyClick(v.lijst, Qt::Key_Down);
        QCOMPARE(pc1->tabText(pc1->currentIndex()), QStringLiteral("losse berekeningen1"));
        // A page made current by code moves the list along.
        pc1->setCurrentIndex(9);
        QCOMPARE(v.lijst->currentRow(), 9);
        toonPaginaVan(v.hoofd.findChild<QWidget*>("TabSheet1"));
        QCOMPARE(v.lijst->currentItem()->text(), QStringLiteral("berekende uitkomsten"));
        QCOMPARE(v.d.getoond.size(), 0);
    }

    void groterVensterHoudtDePaginaInHetMidden()
    {
        Venster v;
        const QSize pagina = v.hoofd.PageControl1->size();
        v.hoofd.resize(1600, 1000);
        QTRY_COMPARE(v.hoofd.size(), QSize(1600, 1000));
        QTRY_VERIFY(v.vlak->viewport()->width() > pagina.width() && v.vlak->viewport()->height() > pagina.height());
        QCOMPARE(v.hoofd.PageControl1->size(), pagina);
        const QPoint midden = v.hoofd.PageControl1->geometry().center();
        const QPoint vlakMidden = v.vlak->viewport()->rect().center();
        QCOMPARE_LE(std::abs(midden.x() - vlakMidden.x()), 1);
        QCOMPARE_LE(std::abs(midden.y() - vlakMidden.y()), 1);
        // The top strip follows: "Bereken" at the right edge.
        const QRect bereken = v.inHoofdvenster(v.hoofd.findChild<QPushButton*>("Button1"));
        QCOMPARE_GT(bereken.left(), 1200 - 2 * bereken.width());
    }

    void kleinVensterBlijftOpZijnMinimum()
    {
        Venster v;
        const QSize standaard = v.hoofd.size();
        v.hoofd.resize(100, 100);
        QTRY_COMPARE(v.hoofd.size(), v.hoofd.minimumSize());
        QCOMPARE_LT(v.hoofd.minimumWidth(), standaard.width());
        QCOMPARE_LT(v.hoofd.minimumHeight(), standaard.height());
        // Both buttons of the strip and every caption stay in view.
        for (const char* naam : { "Button1", "Button2" }) {
            const QRect knop = v.inHoofdvenster(v.hoofd.findChild<QPushButton*>(naam));
            QVERIFY2(v.hoofd.rect().contains(knop), qPrintable(naam + QStringLiteral(" at ") + tekst(knop)));
        }
        QCOMPARE(v.verborgenTitels(), QString());
        // The page scrolls: scrolled to the end, its bottom-right corner shows.
        QCOMPARE_GT(v.vlak->verticalScrollBar()->maximum(), 0);
        v.vlak->horizontalScrollBar()->setValue(v.vlak->horizontalScrollBar()->maximum());
        v.vlak->verticalScrollBar()->setValue(v.vlak->verticalScrollBar()->maximum());
        const QWidget* pc1 = v.hoofd.PageControl1;
        const QPoint hoek = pc1->mapTo(v.vlak->viewport(), QPoint(pc1->width() - 1, pc1->height() - 1));
        QVERIFY(v.vlak->viewport()->rect().contains(hoek));
    }

    void zoomStapt_data()
    {
        QTest::addColumn<QString>("toetsen"); // + and = zoom in, - out, 0 back to 100 %
        QTest::addColumn<int>("zoom");
        QTest::newRow("Ctrl++") << "+" << 110;
        QTest::newRow("Ctrl+=") << "=" << 110;
        QTest::newRow("Ctrl+-") << "-" << 90;
        QTest::newRow("tot de bovengrens en verder") << "+++++++" << 200;
        QTest::newRow("tot de ondergrens en verder") << "----" << 80;
        QTest::newRow("Ctrl+0 na inzoomen") << "++0" << 100;
        QTest::newRow("Ctrl+0 na uitzoomen") << "-0" << 100;
    }
    void zoomStapt()
    {
        QFETCH(QString, toetsen);
        QFETCH(int, zoom);
        Venster v;
        QLineEdit* veld = veldIn(&v.hoofd, "moutedit");
        const double factor100 = schaalVan(veld);
        for (const QChar t : toetsen) {
            const Qt::Key toets = t == '+' ? Qt::Key_Plus
                : t == '='                 ? Qt::Key_Equal
                : t == '-'                 ? Qt::Key_Minus
                                           : Qt::Key_0;
            QTest::keyClick(&v.hoofd, toets, Qt::ControlModifier);
        }
        QCOMPARE(v.hoofd.zoom(), zoom);
        // The font of zoom 100 % is DejaVu Sans 9 pt.
        QCOMPARE(QApplication::font().pointSizeF(), 9.0 * zoom / 100);
        QCOMPARE(veld->font().pointSizeF(), 9.0 * zoom / 100);
        QCOMPARE(v.a.receptForm->font().pointSizeF(), 9.0 * zoom / 100);
        // Every window is laid out for the factor of the new font.
        const double factor = schaalVan(veld);
        QCOMPARE(factor, schaalFactor(QApplication::font()));
        QCOMPARE(schaalVan(v.a.receptForm.get()), factor);
        if (zoom > 100)
            QCOMPARE_GT(factor, factor100);
        if (zoom < 100)
            QCOMPARE_LT(factor, factor100);
        QCOMPARE(v.d.getoond.size(), 0);
    }

    void geometrieIsTabelMaalFactor_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QRect>("plek"); // from the table of the form, base pixels
        const std::pair<const char*, QRect> plekken[] = {
            { "moutedit", QRect(29, 80, 70, 21) }, // brouwenpagina.cpp
            { "Edit26", QRect(254, 20, 64, 21) }, // verdampenpagina.cpp, in "Hydrometer aflezing"
            { "Button17", QRect(16, 16, 180, 25) }, // berekendeuitkomstenpagina.cpp
            { "extrhbEdit", QRect(350, 22, 73, 21) }, // receptvenster.cpp, the first row
        };
        for (const int zoom : { 80, 100, 150, 200 })
            for (const auto& [naam, plek] : plekken)
                QTest::addRow("%s op %d %%", naam, zoom) << zoom << QString::fromUtf8(naam) << plek;
    }
    void geometrieIsTabelMaalFactor()
    {
        QFETCH(int, zoom);
        QFETCH(QString, naam);
        QFETCH(QRect, plek);
        Venster v;
        v.hoofd.zetZoom(zoom);
        QWidget* w = v.hoofd.findChild<QWidget*>(naam);
        if (!w)
            w = v.a.receptForm->findChild<QWidget*>(naam);
        QVERIFY(w);
        const double factor = schaalVan(w);
        QVERIFY2(isGeschaald(w->geometry(), plek, factor),
            qPrintable(tekst(w->geometry()) + " is not " + tekst(plek) + " × " + QString::number(factor)));
        // The recipe window keeps its fixed size, times the factor (receptvenster.cpp: 452 × 262).
        QVERIFY(isGeschaald(QRect(QPoint(), v.a.receptForm->size()), QRect(0, 0, 452, 262), factor));
        QCOMPARE(v.a.receptForm->minimumSize(), v.a.receptForm->maximumSize());
    }

    // A size the program chooses never passes the screen: at 150 % the window
    // asked for 1869 × 954. What does not fit, the page area scrolls; "Bereken"
    // and the whole window stay on the screen.
    void zoomBlijftBinnenHetScherm_data()
    {
        QTest::addColumn<int>("zoom");
        for (const int zoom : {100, 150, 175, 200})
            QTest::addRow("%d %%", zoom) << zoom;
    }
    void zoomBlijftBinnenHetScherm()
    {
        QFETCH(int, zoom);
        Venster v;
        v.hoofd.zetZoom(zoom);
        QApplication::processEvents();
        const QRect kader = v.hoofd.frameGeometry();
        QVERIFY2(scherm().contains(kader), qPrintable(tekst(kader)));
        QVERIFY(v.hoofd.minimumSize().grownBy(randVan(&v.hoofd)).width() <= scherm().width());
        const QRect bereken(v.hoofd.findChild<QPushButton*>("Button1")->mapToGlobal(QPoint()),
                            v.hoofd.findChild<QPushButton*>("Button1")->size());
        QVERIFY2(scherm().contains(bereken), qPrintable(tekst(bereken)));
        if (zoom == 100) {
            // The window asks for no more than the screen: its own size, at its first place.
            QCOMPARE(v.hoofd.size(), v.hoofd.sizeHint());
            QCOMPARE(v.hoofd.pos(), QPoint(240, 17));
        } else {
            QCOMPARE_LT(v.hoofd.width(), v.hoofd.sizeHint().width());
            // The page scrolls sideways to its end.
            QCOMPARE_GT(v.vlak->horizontalScrollBar()->maximum(), 0);
        }
        // Back to 100 %: the size the window asks for, on the screen.
        v.hoofd.zetZoom(100);
        QCOMPARE(v.hoofd.size(), v.hoofd.sizeHint());
        QVERIFY(scherm().contains(v.hoofd.frameGeometry()));
    }

    // A size the user set stays, whatever the zoom.
    void eigenGrootteBlijftBijZoom()
    {
        Venster v;
        v.hoofd.resize(1000, 700);
        QTRY_COMPARE(v.hoofd.size(), QSize(1000, 700));
        for (const int zoom : {110, 125, 100, 90})
            v.hoofd.zetZoom(zoom);
        QCOMPARE(v.hoofd.size(), QSize(1000, 700));
    }

    // "Alcoholberekeningen" shows its five tabs without scroll arrows: the pages
    // are wide enough for them at every zoom.
    void alcoholberekeningenZonderPijlen_data()
    {
        QTest::addColumn<int>("zoom");
        for (const int zoom : {80, 100, 150, 200})
            QTest::addRow("%d %%", zoom) << zoom;
    }
    void alcoholberekeningenZonderPijlen()
    {
        QFETCH(int, zoom);
        Venster v;
        v.hoofd.zetZoom(zoom);
        v.hoofd.PageControl1->setCurrentWidget(v.hoofd.PageControl2->parentWidget());
        QTabBar* balk = v.hoofd.PageControl2->tabBar();
        QTRY_VERIFY(balk->isVisible());
        QCOMPARE(balk->count(), 5);
        for (int i = 0; i < balk->count(); ++i)
            QVERIFY2(balk->rect().contains(balk->tabRect(i)), qPrintable(balk->tabText(i) + " " + tekst(balk->tabRect(i))));
        for (const QToolButton* pijl : balk->findChildren<QToolButton*>())
            QVERIFY(!pijl->isVisible());
        // Its place and height are those of its table; it is at least as wide.
        const QRect tabel = geschaald(QRect(0, 0, 603, 463), schaalVan(v.hoofd.PageControl2));
        const QRect g = v.hoofd.PageControl2->geometry();
        QCOMPARE(g.topLeft(), tabel.topLeft());
        QCOMPARE(g.height(), tabel.height());
        QCOMPARE_GE(g.width(), tabel.width());
    }

    // The secondary windows open centred on the main window, not over the page
    // list, and Esc closes them as their close box does.
    void bijvenstersInHetMidden_data()
    {
        QTest::addColumn<QString>("naam");
        for (const char* naam : {"Form2", "receptForm", "brouwconstanten", "uitkomsten", "Form3"})
            QTest::newRow(naam) << QString::fromUtf8(naam);
    }
    void bijvenstersInHetMidden()
    {
        QFETCH(QString, naam);
        Venster v;
        v.hoofd.move(100, 60);
        QTRY_COMPARE(v.hoofd.pos(), QPoint(100, 60));
        QWidget* venster = nullptr;
        for (QWidget* w : {static_cast<QWidget*>(v.a.Form2.get()), static_cast<QWidget*>(v.a.receptForm.get()),
                           static_cast<QWidget*>(v.a.brouwconstanten.get()), static_cast<QWidget*>(v.a.uitkomsten.get()),
                           static_cast<QWidget*>(v.a.Form3.get())})
            if (w->objectName() == naam)
                venster = w;
        QVERIFY(venster);
        if (naam == "Form2")
            QTest::mouseClick(v.hoofd.findChild<QPushButton*>("Button2"), Qt::LeftButton);
        else if (naam == "uitkomsten")
            v.hoofd.findChild<QPushButton*>("Button17")->click(); // "berekende uitkomsten": computes and shows
        else
            venster->show();
        QVERIFY(QTest::qWaitForWindowExposed(venster));
        QVERIFY2(uitHetMidden(venster, &v.hoofd).isEmpty(), qPrintable(uitHetMidden(venster, &v.hoofd)));

        // Moved away by the brewer, closed, opened again: in the middle again.
        venster->move(0, 0);
        venster->close();
        venster->show();
        QVERIFY(QTest::qWaitForWindowExposed(venster));
        QVERIFY2(uitHetMidden(venster, &v.hoofd).isEmpty(), qPrintable(uitHetMidden(venster, &v.hoofd)));

        // Esc, wherever the focus is in the window.
        venster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(venster));
        QWidget* focus = venster->focusWidget() ? venster->focusWidget() : venster;
        QTest::keyClick(focus, Qt::Key_Escape);
        QVERIFY(!venster->isVisible());
        QCOMPARE(v.d.getoond.size(), 0);
    }

    // Esc in the malt window is its close box: the page "brouwen" ends as the close box leaves it.
    void moutvensterEscIsSluitknop()
    {
        QStringList na[2];
        for (const bool esc : {false, true}) {
            Venster v;
            TForm3& w = *v.a.Form3;
            QVERIFY(toonActief(&w));
            typEnVerlaat(veldIn(&w, "MCEdit"), "5");
            if (esc)
                QTest::keyClick(veldIn(&w, "MCEdit"), Qt::Key_Escape);
            else
                w.close();
            QVERIFY(!w.isVisible());
            na[esc] = QStringList{veldIn(&v.hoofd, "extrahbedit")->text(), veldIn(&v.hoofd, "eiwitfactoredit")->text()};
        }
        QCOMPARE(na[1], na[0]);
    }

    // The dialogs of the main window open in its middle too.
    void dialogenInHetMidden()
    {
        Venster v;
        v.hoofd.move(100, 60);
        QTRY_COMPARE(v.hoofd.pos(), QPoint(100, 60));
        v.hoofd.findChild<QAction*>("actieBrouwselgegevens")->trigger();
        auto* gegevens = v.hoofd.findChild<QDialog*>("brouwselVenster");
        QVERIFY(gegevens);
        QVERIFY(QTest::qWaitForWindowExposed(gegevens));
        QVERIFY2(uitHetMidden(gegevens, &v.hoofd).isEmpty(), qPrintable(uitHetMidden(gegevens, &v.hoofd)));
        gegevens->reject();

        QTemporaryDir map;
        const QString csv = map.filePath("log.csv");
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Timestamp,Gravity (SG),Temperature (°C)\n2026-03-01T14:15:00,1.0502,19.5\n"
                "2026-03-01T14:30:00,1.0498,19.6\n");
        f.close();
        QWidget* log = v.hoofd.findChild<QWidget*>("TabSheetGistingsverloop");
        toonPaginaVan(log);
        v.d.bestandsnamen = {csv};
        QString verschil = QStringLiteral("geen voorbeeld");
        QTimer::singleShot(0, [&] {
            QWidget* voorbeeld = QApplication::activeModalWidget();
            if (!voorbeeld || voorbeeld->objectName() != "importVoorbeeld")
                return;
            verschil = uitHetMidden(voorbeeld, &v.hoofd);
            static_cast<QDialog*>(voorbeeld)->reject();
        });
        log->findChild<QPushButton*>("importerenKnop")->click();
        QVERIFY2(verschil.isEmpty(), qPrintable(verschil));
    }

    void factorVolgtDeLettergrootte_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<double>("factor");
        // DejaVu Sans at 96 dpi takes whole pixel sizes: 7.5 pt is 10 px, the
        // base. 80 % of 9 pt (7.2 pt) rounds to the same 10 px; 9 pt is 12 px.
        QTest::newRow("80 %") << 80 << 1.0;
        QTest::newRow("100 %") << 100 << 1.2;
        QTest::newRow("150 %") << 150 << 1.8;
        QTest::newRow("200 %") << 200 << 2.4;
    }
    void factorVolgtDeLettergrootte()
    {
        QFETCH(int, zoom);
        QFETCH(double, factor);
        Venster v;
        v.hoofd.zetZoom(zoom);
        // Line height and text width agree to within 0.3 % for this font.
        QCOMPARE_LE(std::abs(schaalVan(&v.hoofd) - factor), factor * 0.003);
    }
};

QTEST_MAIN(BeeldTest)
#include "beeld_test.moc"
