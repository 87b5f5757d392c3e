// The batch sheet: its content from the windows and pages, printing through the
// dialog service, and the PDF export.

#include "batchbladafdruk.h"
#include "applicatie.h"
#include "gistingsverlooppagina.h"
#include "hoofdvenster.h"
#include "logmodel.h"
#include "testdialogen.h"
#include "testhulp.h"
#include "uitkomstenvenster.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>
#include <QtTest>

namespace {

struct Programma {
    TestDialogen d;
    Applicatie a { d };
    TForm1& hoofd = *a.Form1;

    QAction* actie(const char* naam) const
    {
        auto* menu = hoofd.findChild<QMenu*>(QStringLiteral("menuBestand"));
        return menu ? menu->findChild<QAction*>(QString::fromLatin1(naam)) : nullptr;
    }
};

const Bladsectie* sectie(const std::vector<Bladsectie>& secties, const std::string& titel)
{
    for (const Bladsectie& s : secties)
        if (s.titel == titel)
            return &s;
    return nullptr;
}

QString alsTekst(const std::vector<Bladsectie>& secties)
{
    QString t;
    for (const Bladsectie& s : secties) {
        t += QString::fromStdString(s.titel) + QLatin1Char('\n');
        for (const Bladregel& r : s.regels)
            t += QStringLiteral("  %1 | %2 | %3\n").arg(QString::fromStdString(r.label), QString::fromStdString(r.waarde),
                                                        QString::fromStdString(r.eenheid));
    }
    return t;
}

// The sheet's line for label in unit, or a marker that fails a comparison readably.
QString waardeVan(const Bladsectie* s, const char* label, const char* eenheid = "")
{
    if (!s)
        return QStringLiteral("(geen sectie)");
    for (const Bladregel& r : s->regels)
        if (r.label == label && r.eenheid == eenheid)
            return QString::fromStdString(r.waarde);
    return QStringLiteral("(geen regel %1)").arg(QString::fromUtf8(label));
}

QByteArray lees(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class BatchbladTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zetApplicatie(*qApp); }

    void inhoudNaBereken()
    {
        Programma p;
        p.hoofd.Button1Click();
        p.a.uitkomsten->ToonUitkomsten(p.hoofd.omgeving().werk.resultaat);
        const auto secties = batchbladSecties(p.hoofd, {});
        const QString alles = alsTekst(secties);

        QCOMPARE(secties.front().titel, std::string("Batch"));
        // The key figures are the results window's fields.
        const Bladsectie* uitkomsten = sectie(secties, "Uitkomsten");
        const auto* u = p.a.uitkomsten.get();
        QCOMPARE(waardeVan(uitkomsten, "begin-SG (OG)"), tekstVan(u, "beginSGEdit"));
        QCOMPARE(waardeVan(uitkomsten, "eind-SG (FG, na bottelen)"), tekstVan(u, "EindSGEdit"));
        QCOMPARE(waardeVan(uitkomsten, "alcohol", "% vol"), tekstVan(u, "alcvolpEdit"));
        QCOMPARE(waardeVan(uitkomsten, "alcohol", "% gew"), tekstVan(u, "alcgewpEdit"));
        QCOMPARE(waardeVan(uitkomsten, "CO2", "volumes"), tekstVan(u, "co2volumesEdit"));
        QCOMPARE(waardeVan(uitkomsten, "schijnbare vergistingsgraad", "%"), tekstVan(u, "VsEdit"));
        QCOMPARE(waardeVan(uitkomsten, "werkelijke vergistingsgraad", "%"), tekstVan(u, "VwEdit"));
        QCOMPARE(waardeVan(uitkomsten, "vergistbare suiker wort", "g/100 ml"), tekstVan(u, "vgbsuikerEdit"));
        QCOMPARE(waardeVan(uitkomsten, "eiwit bier", "g/100 ml"), tekstVan(u, "eiwitnbEdit"));

        // The windows' fields with their captions and units.
        QCOMPARE(waardeVan(sectie(secties, "Recept"), "mout gewicht [1]", "g/10l"), QStringLiteral("1500"));
        QCOMPARE(waardeVan(sectie(secties, "Recept"), "temperatuur einde gisting tbv CO2 oplossen", "grC"),
                 QStringLiteral("20"));
        QVERIFY2(alles.contains(QStringLiteral("  extraheerbaar | 0.75 | \n")), qPrintable(alles));
        // The measurement pages: the chosen method and the readings as typed.
        QVERIFY2(alles.contains(QStringLiteral("  Meetmethode | BeginSG-EindSG | \n")), qPrintable(alles));
        QVERIFY2(alles.contains(QStringLiteral("wort – BeginSG | 1050 | \n")), qPrintable(alles));
        for (const char* pagina : { "EindSG-EindBrix-BeginSG-BeginBrix", "Alcohol verdampen /aanvullen", "Destileren",
                                    "Eiwit bepaling" })
            QVERIFY2(alles.contains(QLatin1String(pagina)), pagina);
        // Result fields of the pages are not readings.
        QVERIFY2(!alles.contains(QLatin1String("Edit |")), qPrintable(alles));
        QCOMPARE(p.d.getoond.size(), 0);
    }

    void geenUitkomstenVoorBereken()
    {
        Programma p;
        const auto secties = batchbladSecties(p.hoofd, {});
        QVERIFY(!sectie(secties, "Uitkomsten"));
        QVERIFY(sectie(secties, "Recept"));
    }

    void batchkopOpHetBlad()
    {
        Programma p;
        p.hoofd.Button1Click();
        const auto blad = maakBatchblad(p.hoofd, { "Kerst <tripel>", "15-12-2026", 20, "gist: Belgische ale\ndroog gehopt" });
        const QString tekst = blad->toPlainText();
        for (const char* deel : { "Batchblad – Kerst <tripel>", "15-12-2026", "20.0", "gist: Belgische ale", "droog gehopt" })
            QVERIFY2(tekst.contains(QString::fromUtf8(deel)), deel);
        // Everything, the results included, on one A4 page.
        QCOMPARE(blad->pageCount(), 1);
    }

    void gistingsverloopOpEenTweedeBlad()
    {
        Programma p;
        auto* log = p.hoofd.findChild<GistingsverloopPagina*>();
        QVERIFY(log);
        log->metingen()->voegToe(std::vector<Logregel> { { 1772373600, 1.050, 19.5, false, std::nullopt, "" },
            { 1772460000, 1.030, 18.5, false, std::nullopt, "droog gehopt" } });
        const auto blad = maakBatchblad(p.hoofd, {});
        QCOMPARE(blad->pageCount(), 2);
        const QString tekst = blad->toPlainText();
        for (const char* deel : { "Gistingsverloop", "2026-03-02 14:00", "1030.0", "droog gehopt" })
            QVERIFY2(tekst.contains(QString::fromUtf8(deel)), deel);
        // The chart is in the document, drawn on white at print resolution.
        const QImage grafiek = blad->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("gistingsverloop.png")))
                                   .value<QImage>();
        QVERIFY(grafiek.width() >= 3 * 670);
        QCOMPARE(grafiek.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(p.d.getoond.size(), 0);
    }

    void exporterenAlsPdf()
    {
        Programma p;
        p.hoofd.Button1Click();
        QTemporaryDir map;
        const QString pad = map.filePath("brouwsel.pdf");
        p.d.bestandsnamen = { pad };
        QAction* actie = p.actie("actieExporterenPdf");
        QVERIFY(actie);
        QCOMPARE(actie->text(), QStringLiteral("Exporteren als PDF…"));
        actie->trigger();

        QCOMPARE(p.d.soorten(), QStringList { "bewaar" });
        QCOMPARE(p.d.teksten("bewaar"), QStringList { "batchblad.pdf" });
        const QByteArray pdf = lees(pad);
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        QCOMPARE(QDir(map.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "brouwsel.pdf" });
    }

    void exporterenFaalt_data() { mislukteOpslagen(); }
    void exporterenFaalt()
    {
        QFETCH(QString, soort);
        QFETCH(QString, melding);
        Programma p;
        MislukteOpslag opslag(soort, QStringLiteral("brouwsel.pdf"));
        QVERIFY(opslag.klaar());
        p.d.bestandsnamen = { opslag.pad };
        p.actie("actieExporterenPdf")->trigger();
        opslag.vergelijk(p.d, melding);
    }

    void afdrukkenMetCtrlP_data()
    {
        QTest::addColumn<bool>("afgebroken");
        QTest::newRow("afgedrukt") << false;
        QTest::newRow("dialoog afgebroken") << true;
    }
    void afdrukkenMetCtrlP()
    {
        QFETCH(bool, afgebroken);
        Programma p;
        QVERIFY(toonActief(&p.hoofd));
        QTemporaryDir map;
        const QString pad = map.filePath("printer.pdf");
        p.d.bestandsnamen = { afgebroken ? QString() : pad };
        QCOMPARE(p.actie("actieBatchbladAfdrukken")->text(), QStringLiteral("Batchblad afdrukken…"));
        QTest::keyClick(&p.hoofd, Qt::Key_P, Qt::ControlModifier);

        QCOMPARE(p.d.soorten(), QStringList { "afdrukken" });
        QCOMPARE(p.d.onverwacht, 0);
        QCOMPARE(lees(pad).startsWith("%PDF-"), !afgebroken);
    }
};

QTEST_MAIN(BatchbladTest)
#include "batchblad_test.moc"
