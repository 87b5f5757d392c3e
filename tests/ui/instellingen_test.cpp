// What the program remembers between runs, through its windows: the zoom, the
// main window's size, place and maximised state, the log page's splitter and
// tab, the last folder of each kind of file dialog, "Recent geopend"; a settings
// file with nonsense or one that cannot be read; the defaults of
// --standaardinstellingen. Each test gives its own settings file.

#include "applicatie.h"
#include "batchbladafdruk.h"
#include "brouwbestand.h"
#include "calibratiepagina.h"
#include "gistingsverlooppagina.h"
#include "hoofdvenster.h"
#include "instellingen.h"
#include "testdialogen.h"
#include "testhulp.h"
#include "uitkomstenvenster.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A program with a settings file of its own, started again as often as a test wants.
struct Programma {
    QTemporaryDir map;
    QString bestand = map.filePath(QStringLiteral("brouwlab.conf"));
    TestDialogen d;
    std::unique_ptr<Instellingen> instellingen;
    std::unique_ptr<Applicatie> a;

    // Starts the program; with inhoud, the settings file holds it first.
    void start(const QByteArray& inhoud = {})
    {
        if (!inhoud.isEmpty()) {
            QFile f(bestand);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(inhoud), inhoud.size());
        }
        instellingen = Instellingen::uitBestand(bestand);
        a = std::make_unique<Applicatie>(d, *instellingen);
    }
    // Closes the main window as the brewer does (nothing to save), ends the
    // program and starts it again on the same settings file.
    void herstart()
    {
        a->Form1->close();
        a.reset();
        instellingen.reset();
        start();
    }
    TForm1& hoofd() const { return *a->Form1; }
    Brouwbestand& brouwbestand() const { return *hoofd().brouwbestand(); }
    QAction* actie(const QString& naam) const { return hoofd().findChild<QAction*>(naam); }
    void doe(const QString& naam) const
    {
        QAction* x = actie(naam);
        QVERIFY2(x, qPrintable(naam));
        x->trigger();
    }
    GistingsverloopPagina* log() const { return hoofd().findChild<GistingsverloopPagina*>(); }
    // The start name of the last file dialog.
    QString laatsteBegin() const
    {
        for (auto g = d.getoond.crbegin(); g != d.getoond.crend(); ++g)
            if (g->soort == QLatin1String("open") || g->soort == QLatin1String("bewaar"))
                return g->tekst;
        return QStringLiteral("<geen bestandsdialoog>");
    }
    QSettings bewaard() const { return QSettings(bestand, QSettings::IniFormat); }
};

QByteArray schrijfBrouwsel(Programma& p, const QString& pad)
{
    p.d.bestandsnamen.push_back(pad);
    p.doe(QStringLiteral("actieOpslaanAls"));
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Clicks the button naam inside venster, shown or not.
void druk(const QWidget* venster, const char* naam)
{
    auto* knop = venster->findChild<QAbstractButton*>(QString::fromUtf8(naam));
    QVERIFY2(knop, naam);
    knop->click();
}

QStringList recentTeksten(const Programma& p)
{
    QStringList teksten;
    auto* menu = p.hoofd().findChild<QMenu*>(QStringLiteral("menuRecent"));
    if (!menu)
        return {QStringLiteral("<geen menuRecent>")};
    for (const QAction* a : menu->actions())
        if (a->objectName().startsWith(QLatin1String("actieRecent")) && a->objectName() != "actieRecentWissen")
            teksten << a->text();
    return teksten;
}

} // namespace

class InstellingenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zetApplicatie(*qApp); }

    // The shared set-up of the test programs puts Qt's settings in a folder of
    // their own: the settings the program keeps by default land there.
    void testprogrammaHeeftEigenMap()
    {
        QVERIFY(!Testinstellingen::map().isEmpty());
        QVERIFY(QSettings().fileName().startsWith(Testinstellingen::map() + QLatin1Char('/')));
        QVERIFY(!QSettings().fileName().startsWith(QDir::homePath()));
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Brouwlab"));
    }

    // Departure D7: the first start is at 240, 17 at 100 %; later starts restore
    // the last zoom, size and place.
    void vensterEnZoomNaHerstart()
    {
        Programma p;
        p.start();
        QCOMPARE(p.hoofd().pos(), QPoint(240, 17));
        QCOMPARE(p.hoofd().zoom(), 100);
        const QSize standaard = p.hoofd().size();
        QVERIFY(toonActief(&p.hoofd()));
        QTest::keyClick(&p.hoofd(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(p.hoofd().zoom(), 110);
        QCOMPARE(p.bewaard().value("beeld/zoom").toInt(), 110);
        p.hoofd().move(300, 120);
        p.hoofd().resize(1100, 760);
        QTRY_COMPARE(p.hoofd().size(), QSize(1100, 760));
        QTRY_COMPARE(p.hoofd().pos(), QPoint(300, 120));
        const QRect plek = p.hoofd().geometry();

        p.herstart();
        QCOMPARE(p.hoofd().zoom(), 110);
        QCOMPARE(p.hoofd().size(), QSize(1100, 760));
        QVERIFY(toonActief(&p.hoofd()));
        QTRY_COMPARE(p.hoofd().geometry(), plek);
        QCOMPARE(p.hoofd().pos(), QPoint(300, 120));
        // The size was the user's: the zoom leaves it.
        p.doe(QStringLiteral("actieNormaleGrootte"));
        QCOMPARE(p.hoofd().size(), QSize(1100, 760));

        // A window left at the size the program chose follows the zoom after a start too.
        Programma q;
        q.start();
        q.hoofd().zetZoom(125);
        q.herstart();
        const QSize bij125 = q.hoofd().size();
        QCOMPARE(q.hoofd().zoom(), 125);
        q.hoofd().zetZoom(100);
        QCOMPARE(q.hoofd().size(), standaard);
        QVERIFY(bij125.width() > standaard.width());
        QCOMPARE(q.d.getoond.size(), 0);
    }

    void gemaximaliseerdNaHerstart()
    {
        Programma p;
        p.start();
        QVERIFY(toonActief(&p.hoofd()));
        const QRect normaal = p.hoofd().geometry();
        p.hoofd().showMaximized();
        QTRY_VERIFY(p.hoofd().isMaximized());
        p.herstart();
        QVERIFY(p.hoofd().windowState() & Qt::WindowMaximized);
        p.hoofd().show();
        QTRY_VERIFY(p.hoofd().isMaximized());
        // Back from maximised: the size it had before.
        p.hoofd().showNormal();
        QTRY_COMPARE(p.hoofd().size(), normaal.size());
    }

    // Each value of the file counts or not on its own: nonsense is ignored,
    // whatever else the file holds.
    void onzinWaardeVoorWaarde()
    {
        QTemporaryDir mappen;
        QVERIFY(QDir(mappen.path()).mkdir("export"));
        const QString exportmap = mappen.filePath("export");
        const QByteArray inhoud = QStringLiteral(
            "[beeld]\nzoom=900\n"
            "[hoofdvenster]\nplek=@Rect(-5000 -4000 900 700)\ngemaximaliseerd=misschien\n"
            "[gistingsverloop]\ntabelregels=abc\ntab=7\n"
            "[mappen]\nbrouwsels=/bestaat/niet\nimport=@Rect(1 2 3 4)\nexport=%1\ncalibratie=relatief\n"
            "[recent]\nbestanden=relatief.brouw, /ergens/a.brouw, /ergens/a.brouw, 12\n")
                                      .arg(exportmap)
                                      .toUtf8();
        Programma p;
        p.start(inhoud);
        TForm1& h = p.hoofd();
        QCOMPARE(h.zoom(), 100);
        // A place off every screen is forgotten, its size still counts.
        QCOMPARE(h.pos(), QPoint(240, 17));
        QCOMPARE(h.size(), QSize(900, 700));
        QVERIFY(!(h.windowState() & Qt::WindowMaximized));
        auto* tabs = h.findChild<QTabWidget*>("gistingsverloopTabs");
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(p.brouwbestand().recent(), QStringList{"/ergens/a.brouw"});

        // The only sound folder is the one for exports.
        p.d.bestandsnamen = {QString(), QString(), QString(), QString()};
        p.doe("actieOpenen");
        QCOMPARE(p.laatsteBegin(), QString());
        druk(p.log(), "importerenKnop");
        QCOMPARE(p.laatsteBegin(), QString());
        druk(p.log(), "grafiekOpslaanKnop");
        QCOMPARE(p.laatsteBegin(), exportmap + "/gistingsverloop.png");
        druk(h.findChild<CalibratiePagina*>(), "calibratieopslaanButton");
        QCOMPARE(p.laatsteBegin(), QStringLiteral("calibratie.txt"));
        QCOMPARE(p.d.soorten(), (QStringList{"open", "open", "bewaar", "open"}));

        // A sound zoom counts beside a place that does not.
        Programma q;
        q.start(QByteArrayLiteral("[beeld]\nzoom=90\n[hoofdvenster]\nplek=@Rect(-5000 -4000 900 700)\n"));
        QCOMPARE(q.hoofd().zoom(), 90);
        QCOMPARE(q.hoofd().pos(), QPoint(240, 17));
        // Values of the wrong type.
        Programma r;
        r.start(QByteArrayLiteral("[beeld]\nzoom=1e2\n[hoofdvenster]\nplek=groot\ngemaximaliseerd=1\n"));
        QCOMPARE(r.hoofd().zoom(), 100);
        QCOMPARE(r.hoofd().pos(), QPoint(240, 17));
        QVERIFY(!(r.hoofd().windowState() & Qt::WindowMaximized));
    }

    // A size larger than the screen (another screen then, or a zoom since) is
    // made to fit; the window stays on the screen.
    void teGroteMaatPastOpHetScherm()
    {
        Programma p;
        p.start(QByteArrayLiteral("[beeld]\nzoom=200\n[hoofdvenster]\nplek=@Rect(700 300 2500 1800)\n"));
        const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(p.hoofd().width() <= scherm.width());
        QVERIFY(p.hoofd().height() <= scherm.height());
        QVERIFY(toonActief(&p.hoofd()));
        QTRY_VERIFY2(scherm.contains(p.hoofd().frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3×%4")
                                    .arg(p.hoofd().frameGeometry().x())
                                    .arg(p.hoofd().frameGeometry().y())
                                    .arg(p.hoofd().frameGeometry().width())
                                    .arg(p.hoofd().frameGeometry().height())));
    }

    void onleesbaarBestand_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<bool>("map");
        QTest::newRow("geen tekst") << QByteArray("\x00\xff\xfe[[[\x01=\x02\n[beeld\nzoom=", 21) << false;
        QTest::newRow("een map") << QByteArray() << true;
    }
    void onleesbaarBestand()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(bool, map);
        Programma p;
        if (map)
            QVERIFY(QDir(p.map.path()).mkdir("brouwlab.conf"));
        p.start(inhoud);
        QCOMPARE(p.hoofd().zoom(), 100);
        QCOMPARE(p.hoofd().pos(), QPoint(240, 17));
        QVERIFY(toonActief(&p.hoofd()));
        p.hoofd().zetZoom(150);
        QCOMPARE(p.hoofd().zoom(), 150);
        p.herstart();
        QCOMPARE(p.d.getoond.size(), 0);
    }

    // The log's tab (its division of the height: logbeeld_test).
    void tabVanHetVerloop()
    {
        Programma p;
        p.start();
        auto* tabs = p.hoofd().findChild<QTabWidget*>("gistingsverloopTabs");
        QCOMPARE(tabs->currentIndex(), 0);
        tabs->setCurrentIndex(1);
        p.herstart();
        // The page shown at start and the tab of "Alcoholberekeningen" are as always.
        QCOMPARE(p.hoofd().PageControl1->currentIndex(), 0);
        QCOMPARE(p.hoofd().PageControl2->tabText(p.hoofd().PageControl2->currentIndex()), QStringLiteral("Destileren"));
        QCOMPARE(p.hoofd().findChild<QTabWidget*>("gistingsverloopTabs")->currentIndex(), 1);
    }

    // Each kind of file dialog starts in the folder last used for that kind.
    void mapPerSoortBestand()
    {
        QTemporaryDir mappen;
        for (const char* m : {"brouwsels", "import", "export", "calibratie"})
            QVERIFY(QDir(mappen.path()).mkdir(m));
        const auto in = [&](const char* m, const char* naam = nullptr) {
            return mappen.filePath(QString::fromUtf8(m)) + (naam ? QLatin1Char('/') + QString::fromUtf8(naam) : QString());
        };
        Programma p;
        p.start();
        QVERIFY(toonActief(&p.hoofd()));
        auto* calibratie = p.hoofd().findChild<CalibratiePagina*>();

        // The first time: as without settings.
        p.d.bestandsnamen = {in("brouwsels", "ale.brouw")};
        p.doe("actieOpslaanAls");
        QCOMPARE(p.laatsteBegin(), QStringLiteral("brouwsel.brouw"));
        p.d.bestandsnamen = {in("import", "weg.csv")}; // a file that is not there: an error box, the folder counts
        druk(p.log(), "importerenKnop");
        QCOMPARE(p.laatsteBegin(), QString());
        p.d.bestandsnamen = {in("export", "verloop.csv")};
        p.d.antwoorden = {false};
        druk(p.log(), "exporterenKnop");
        QCOMPARE(p.laatsteBegin(), QStringLiteral("gistingsverloop.csv"));
        toonPaginaVan(calibratie);
        p.d.bestandsnamen = {in("calibratie", "mijn.txt")};
        druk(calibratie, "calibreerButton");
        QCOMPARE(p.laatsteBegin(), QStringLiteral("calibratie.txt"));
        QVERIFY(QFile::exists(in("calibratie", "mijn.txt")));

        // Then each in its own folder; the calibration with its default name, or the one last chosen.
        const auto begin = [&](const std::function<void()>& doe) {
            p.d.bestandsnamen.push_back(QString()); // cancelled
            doe();
            return p.laatsteBegin();
        };
        p.d.opslaanAntwoorden = {Opslaanantwoord::Negeren}; // the calibration changed
        p.doe("actieNieuw");
        QCOMPARE(begin([&] { p.doe("actieOpenen"); }), in("brouwsels"));
        QCOMPARE(begin([&] { p.doe("actieOpslaanAls"); }), in("brouwsels", "brouwsel.brouw"));
        QCOMPARE(begin([&] { druk(p.log(), "ijkpuntenUitBrouwselsKnop"); }), in("brouwsels"));
        QCOMPARE(begin([&] { druk(p.log(), "importerenKnop"); }), in("import"));
        p.d.antwoorden = {false};
        QCOMPARE(begin([&] { druk(p.log(), "exporterenKnop"); }), in("export", "gistingsverloop.csv"));
        QCOMPARE(begin([&] { druk(p.log(), "grafiekOpslaanKnop"); }), in("export", "gistingsverloop.png"));
        QCOMPARE(begin([&] { p.doe("actieExporterenPdf"); }), in("export", "batchblad.pdf"));
        p.d.antwoorden = {false};
        QCOMPARE(begin([&] { druk(p.a->uitkomsten.get(), "ExporterenKnop"); }),
                 in("export", "uitkomsten.csv"));
        QCOMPARE(begin([&] { druk(calibratie, "calibratieopslaanButton"); }), in("calibratie", "calibratie.txt"));
        QCOMPARE(begin([&] { druk(calibratie, "calibreerButton"); }), in("calibratie", "mijn.txt"));
        // Recipes: imported as a logger file is, exported as the other exports.
        QCOMPARE(begin([&] { p.doe("actieReceptImporteren"); }), in("import"));
        QCOMPARE(begin([&] { p.doe("actieBeerXmlExporteren"); }), in("export", "recept.xml"));
        QCOMPARE(begin([&] { p.doe("actieBeerJsonExporteren"); }), in("export", "recept.json"));

        // And after a new start.
        p.herstart();
        calibratie = p.hoofd().findChild<CalibratiePagina*>();
        QCOMPARE(begin([&] { p.doe("actieOpenen"); }), in("brouwsels"));
        QCOMPARE(begin([&] { druk(p.log(), "importerenKnop"); }), in("import"));
        p.d.antwoorden = {false};
        QCOMPARE(begin([&] { druk(p.log(), "exporterenKnop"); }), in("export", "gistingsverloop.csv"));
        QCOMPARE(begin([&] { druk(calibratie, "calibreerButton"); }), in("calibratie", "calibratie.txt"));
        // A folder that is gone: the dialogs start as without settings.
        QVERIFY(QDir(in("import")).removeRecursively());
        p.herstart();
        QCOMPARE(begin([&] { druk(p.log(), "importerenKnop"); }), QString());
    }

    void recentGeopend()
    {
        QTemporaryDir map;
        Programma p;
        p.start();
        QVERIFY(toonActief(&p.hoofd()));
        auto* menu = p.hoofd().findChild<QMenu*>("menuRecent");
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("&Recent geopend"));
        QVERIFY(!menu->isEnabled());
        auto* bestandMenu = p.hoofd().findChild<QMenu*>("menuBestand");
        // Right after "Openen…".
        const QList<QAction*> acties = bestandMenu->actions();
        QCOMPARE(acties.indexOf(menu->menuAction()), acties.indexOf(p.actie("actieOpenen")) + 1);

        QStringList namen;
        for (int i = 1; i <= 9; ++i) {
            namen.prepend(map.filePath(QStringLiteral("b%1.brouw").arg(i)));
            QVERIFY(!schrijfBrouwsel(p, namen.first()).isEmpty());
        }
        QVERIFY(menu->isEnabled());
        QCOMPARE(p.brouwbestand().recent(), namen.mid(0, 8));
        QCOMPARE(recentTeksten(p), (QStringList{"&1  b9.brouw", "&2  b8.brouw", "&3  b7.brouw", "&4  b6.brouw",
                                                "&5  b5.brouw", "&6  b4.brouw", "&7  b3.brouw", "&8  b2.brouw"}));
        QCOMPARE(p.actie("actieRecent3")->toolTip(), namen[2]);

        // Opening one from the list puts it first.
        p.doe("actieRecent3");
        QCOMPARE(p.brouwbestand().bestandsnaam(), namen[2]);
        QCOMPARE(p.brouwbestand().recent().first(), namen[2]);
        QCOMPARE(recentTeksten(p).first(), QStringLiteral("&1  b7.brouw"));

        // With changes, the save question first; Cancel opens nothing.
        typIn(veldIn(&p.hoofd(), "moutedit"), "2000");
        QTest::keyClick(veldIn(&p.hoofd(), "moutedit"), Qt::Key_Tab);
        p.d.opslaanAntwoorden = {Opslaanantwoord::Annuleren};
        p.doe("actieRecent2");
        QCOMPARE(p.d.soorten().last(), QStringLiteral("opslaan"));
        QCOMPARE(p.brouwbestand().bestandsnaam(), namen[2]);
        p.d.opslaanAntwoorden = {Opslaanantwoord::Negeren};
        p.doe("actieRecent2");
        QCOMPARE(p.brouwbestand().bestandsnaam(), namen[0]);

        // A file that is gone leaves the list with a word in the status bar, without a box.
        QVERIFY(QFile::remove(namen[4]));
        const int boxen = p.d.getoond.size();
        const int plek = p.brouwbestand().recent().indexOf(namen[4]);
        p.doe(QStringLiteral("actieRecent%1").arg(plek + 1));
        QCOMPARE(p.d.getoond.size(), boxen);
        QVERIFY(!p.brouwbestand().recent().contains(namen[4]));
        QCOMPARE(p.brouwbestand().recent().size(), 7);
        QVERIFY(p.hoofd().statusBar()->currentMessage().contains("b5.brouw"));
        QVERIFY(p.hoofd().statusBar()->currentMessage().contains("bestaat niet meer"));
        QCOMPARE(p.brouwbestand().bestandsnaam(), namen[0]);

        // The list outlives the program; "Lijst wissen" empties it.
        const QStringList lijst = p.brouwbestand().recent();
        p.herstart();
        QCOMPARE(p.brouwbestand().recent(), lijst);
        QCOMPARE(recentTeksten(p).size(), 7);
        p.doe("actieRecentWissen");
        QVERIFY(p.brouwbestand().recent().isEmpty());
        QVERIFY(!p.hoofd().findChild<QMenu*>("menuRecent")->isEnabled());
        p.herstart();
        QVERIFY(p.brouwbestand().recent().isEmpty());
    }

    // A file opened from the command line joins the list.
    void openenVanDeOpdrachtregel()
    {
        QTemporaryDir map;
        Programma p;
        p.start();
        const QString naam = map.filePath("ipa.brouw");
        QVERIFY(!schrijfBrouwsel(p, naam).isEmpty());
        p.doe("actieRecentWissen");
        QVERIFY(p.brouwbestand().open(naam));
        QCOMPARE(p.brouwbestand().recent(), QStringList{naam});
    }

    // --standaardinstellingen: the defaults, and the user's settings neither read nor written.
    void standaardinstellingen()
    {
        {
            QSettings gebruiker;
            gebruiker.setValue("beeld/zoom", 150);
            gebruiker.setValue("recent/bestanden", QStringList{"/ergens/a.brouw"});
        }
        const QString pad = QSettings().fileName();
        QFile f(pad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray voor = f.readAll();
        f.close();
        {
            TestDialogen d;
            const auto standaard = Instellingen::standaard();
            QVERIFY(!standaard->bewaard());
            Applicatie a(d, *standaard);
            QCOMPARE(a.Form1->zoom(), 100);
            QVERIFY(a.Form1->brouwbestand()->recent().isEmpty());
            QVERIFY(toonActief(a.Form1.get()));
            a.Form1->zetZoom(175);
            a.Form1->move(500, 300);
            a.Form1->close();
            standaard->schrijfNu();
        }
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), voor);
        f.close();
        {
            // The program's own settings, as it starts without the option.
            TestDialogen d;
            const auto gebruiker = Instellingen::vanGebruiker();
            QVERIFY(gebruiker->bewaard());
            Applicatie a(d, *gebruiker);
            QCOMPARE(a.Form1->zoom(), 150);
            QCOMPARE(a.Form1->brouwbestand()->recent(), QStringList{"/ergens/a.brouw"});
        }
        QVERIFY(QFile::remove(pad));
    }
};

QTEST_MAIN(InstellingenTest)
#include "instellingen_test.moc"
