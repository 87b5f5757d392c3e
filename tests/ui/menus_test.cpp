// The menus of the main window and its status bar: what each action does, that
// it first leaves the focused field as a button click does, and the figures of
// the working result after every handler that replaces it.

#include "applicatie.h"
#include "eindsgpagina.h"
#include "getallen.h"
#include "handler.h"
#include "hoofdvenster.h"
#include "informatievenster.h"
#include "kengetallen.h"
#include "rekenfout.h"
#include "testdialogen.h"
#include "testhulp.h"
#include "uitkomstenvenster.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QtTest>

#include <cmath>
#include <optional>

namespace {

struct Venster : MetPagina<EindSGPagina> {
    TForm1& hoofd = *a.Form1;
    QLabel* status = hoofd.findChild<QLabel*>("statusTekst");

    Venster()
    {
        if (!status || !toon())
            qFatal("main window without its status text, or not active");
    }

    QAction* actie(const char* naam) const { return hoofd.findChild<QAction*>(naam); }
    QMenu* menu(const char* naam) const { return hoofd.findChild<QMenu*>(naam); }
};

// The five figures of a full status text.
struct Figuren {
    double OG, FG, alcohol, alcoholVoorBottelen, vergisting;
};

std::optional<Figuren> leesStatus(const QString& tekst)
{
    static const QRegularExpression vorm(QStringLiteral(
        "^OG (\\d+\\.\\d) · FG (\\d+\\.\\d) · (-?\\d+\\.\\d\\d) % vol · (-?\\d+\\.\\d\\d) % vol voor bottelen"
        " · schijnbare vergisting (-?\\d+) %$"));
    const QRegularExpressionMatch m = vorm.match(tekst);
    if (!m.hasMatch())
        return std::nullopt;
    return Figuren { m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
        m.captured(4).toDouble(), m.captured(5).toDouble() };
}

// The status text holds the figures of r, each rounded to the decimals it shows.
void vergelijkMetResultaat(const QString& tekst, const TBrouwresultaat& r)
{
    const std::optional<Figuren> f = leesStatus(tekst);
    QVERIFY2(f, qPrintable(tekst));
    QCOMPARE_LE(std::abs(f->OG - r.wort.SG * 1000), 0.05);
    QCOMPARE_LE(std::abs(f->FG - r.bier.SG * 1000), 0.05);
    QCOMPARE_LE(std::abs(f->alcohol - r.alcvolp), 0.005);
    QCOMPARE_LE(std::abs(f->alcoholVoorBottelen - alcoholVoorBottelen(r)), 0.005);
    // As the results window's VsEdit: Schijnbare_vggraad of the Plato of wort and bottled beer.
    QCOMPARE_LE(std::abs(f->vergisting - (r.wort.Plato - r.bier.Plato) / r.wort.Plato * 100), 0.5);
}

} // namespace

class MenusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zetApplicatie(*qApp); }

    void menusInHunVolgorde()
    {
        Venster v;
        QStringList menus;
        for (const QAction* a : v.hoofd.menuBar()->actions())
            menus << a->menu()->objectName();
        QCOMPARE(menus, (QStringList { "menuBestand", "menuBewerken", "menuBeeld", "menuHelp" }));

        struct Rij {
            const char* menu;
            const char* actie;
            const char* tekst;
            QList<QKeySequence> toetsen;
        };
        const Rij rijen[] = {
            { "menuBestand", "actieAfsluiten", "Afsluiten", { QKeySequence("Ctrl+Q") } },
            { "menuBewerken", "actieOngedaanMaken", "Ongedaan maken", { QKeySequence("Ctrl+Z") } },
            { "menuBewerken", "actieOpnieuw", "Opnieuw", { QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z") } },
            { "menuBeeld", "actieInzoomen", "Inzoomen", { QKeySequence("Ctrl++"), QKeySequence("Ctrl+=") } },
            { "menuBeeld", "actieUitzoomen", "Uitzoomen", { QKeySequence("Ctrl+-") } },
            { "menuBeeld", "actieNormaleGrootte", "Normale grootte", { QKeySequence("Ctrl+0") } },
            { "menuHelp", "actieInformatie", "Informatie", {} },
            { "menuHelp", "actieOver", "Over Brouwlab", {} },
        };
        for (const Rij& r : rijen) {
            QAction* actie = v.actie(r.actie);
            QVERIFY2(actie && v.menu(r.menu)->actions().contains(actie), r.actie);
            QCOMPARE(actie->text(), QString::fromUtf8(r.tekst));
            QCOMPARE(actie->shortcuts(), r.toetsen);
        }
    }

    void informatieEnOver()
    {
        Venster v;
        v.actie("actieInformatie")->trigger();
        QVERIFY(v.a.Form2->isVisible());
        v.actie("actieOver")->trigger();
        const QStringList over = v.d.teksten("bericht");
        QCOMPARE(over.size(), 1);
        for (const QString& deel : { QStringLiteral("versie 3.0"), QStringLiteral("Qt ") + qVersion(),
                 QStringLiteral("Licentie: GPL-3.0-or-later"), QStringLiteral("Gebouwd op ") })
            QVERIFY2(over[0].contains(deel), qPrintable(over[0]));
    }

    void afsluitenSluitHetProgramma()
    {
        Venster v;
        v.actie("actieInformatie")->trigger();
        QTest::keyClick(&v.hoofd, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!v.hoofd.isVisible());
        // No other window keeps the program running.
        QVERIFY(!v.a.Form2->testAttribute(Qt::WA_QuitOnClose));
    }

    void menuActieVerlaatEerstHetVeld_data()
    {
        QTest::addColumn<bool>("viaMenu");
        QTest::newRow("sneltoets") << false;
        QTest::newRow("menu met de muis") << true;
    }
    void menuActieVerlaatEerstHetVeld()
    {
        // An unreadable text warns once each time the field's exit handler runs.
        QFETCH(bool, viaMenu);
        Venster v;
        typIn(v.veld("beginSG1Edit"), "abc");
        if (viaMenu) {
            QMenuBar* balk = v.hoofd.menuBar();
            QMenu* beeld = v.menu("menuBeeld");
            QTest::mouseClick(balk, Qt::LeftButton, {}, balk->actionGeometry(beeld->menuAction()).center());
            QTRY_VERIFY(beeld->isVisible());
            QTest::mouseClick(beeld, Qt::LeftButton, {}, beeld->actionGeometry(v.actie("actieInzoomen")).center());
        }
        else {
            QTest::keyClick(&v.hoofd, Qt::Key_Plus, Qt::ControlModifier);
        }
        QCOMPARE(v.hoofd.zoom(), 110);
        QCOMPARE(v.d.teksten("waarschuwing"), QStringList { ongeldigeInvoerMelding("abc") });
    }

    void statusbalkNaBereken()
    {
        Venster v;
        QCOMPARE(v.status->text(), QString());
        klikKnop(&v.hoofd, "Button1");
        vergelijkMetResultaat(v.status->text(), v.werk().resultaat);
        // The same SG as the brewing pages show, at their 2 decimals.
        const std::optional<Figuren> f = leesStatus(v.status->text());
        QVERIFY(f);
        QCOMPARE_LE(std::abs(f->OG - getalVan(tekstVan(&v.hoofd, "beginSGEdit"))), 0.055);
        QCOMPARE_LE(std::abs(f->FG - getalVan(tekstVan(&v.hoofd, "bierSGEdit"))), 0.055);
    }

    void statusbalkNaMeetmethode()
    {
        Venster v;
        klikKnop(&v.hoofd, "Button1");
        const QString naBereken = v.status->text();
        v.d.antwoorden = { false };
        klikKnop(v.pagina, "Button5");
        QCOMPARE(v.d.teksten("vraag"), QStringList { vraagQ });
        QVERIFY(v.status->text() != naBereken);
        vergelijkMetResultaat(v.status->text(), v.werk().resultaat);
        // The results window shows the same attenuation, at 2 decimals.
        const std::optional<Figuren> f = leesStatus(v.status->text());
        QVERIFY(f);
        QCOMPARE_LE(std::abs(f->vergisting - getalVan(tekstVan(v.a.uitkomsten.get(), "VsEdit"))), 0.505);
    }

    void statusbalkZegtWanneerDeInvoerIsGewijzigd()
    {
        Venster v;
        const auto typOp = [&](const char* naam, const QString& tekst) {
            QLineEdit* veld = veldIn(&v.hoofd, naam);
            toonPaginaVan(veld);
            typEnVerlaat(veld, tekst);
        };
        const QString gewijzigd = QStringLiteral(" (invoer gewijzigd)");
        // Nothing calculated yet: nothing to be out of date.
        typOp("moutedit", "1600");
        QCOMPARE(v.status->text(), QString());

        klikKnop(&v.hoofd, "Button1");
        const QString bereken = v.status->text();
        vergelijkMetResultaat(bereken, v.werk().resultaat);
        // A field of the brewing chain changed since: the figures stay, marked.
        typOp("vgrendEdit", "0.9");
        QCOMPARE(v.status->text(), bereken + gewijzigd);
        typOp("drukEdit", "2000");
        QCOMPARE(v.status->text(), bereken + gewijzigd);
        // Back to what was calculated: no longer out of date.
        typOp("vgrendEdit", "0.97");
        typOp("drukEdit", "1013.0");
        QCOMPARE(v.status->text(), bereken);
        // Fields outside the chain do not count.
        typOp("doelco2Edit", "2.8");
        typOp("beginSG1Edit", "1055");
        QCOMPARE(v.status->text(), bereken);

        // The next calculation that replaces the working result clears the mark,
        // a fit as well as "Bereken".
        typOp("moutedit", "1700");
        QCOMPARE(v.status->text(), bereken + gewijzigd);
        toonPaginaVan(v.pagina);
        v.d.antwoorden = { false };
        klikKnop(v.pagina, "Button5");
        QVERIFY(v.status->text() != bereken);
        vergelijkMetResultaat(v.status->text(), v.werk().resultaat);
        typOp("moutedit", "1800");
        QVERIFY(v.status->text().endsWith(gewijzigd));
        klikKnop(&v.hoofd, "Button1");
        vergelijkMetResultaat(v.status->text(), v.werk().resultaat);
    }

    void statusbalkNaEenFoutLaatWegWatNietKan()
    {
        // A handler that replaces the result with a wort of SG 1 (Plato 0: no
        // attenuation) and then faults: the status bar still follows, leaving out
        // what cannot be formed, and adds no box of its own.
        Venster v;
        voerUit(v.d, [&] {
            TBrouwresultaat water;
            water.wort.SG = 1;
            water.bier.SG = 1;
            v.werk().resultaat = water;
            ++v.werk().runs; // as a process run that stores its result counts it
            deel(1, 0);
        });
        QCOMPARE(v.status->text(), QStringLiteral("OG 1000.0 · FG 1000.0 · 0.00 % vol"));
        QCOMPARE(v.d.soorten(), QStringList { "fout" });
    }
};

QTEST_MAIN(MenusTest)
#include "menus_test.moc"
