// The batch sheet: its content from the windows and pages, printing through the
// dialog service, and the PDF export.

#include "batchbladafdruk.h"
#include "brouwbestand.h"
#include "applicatie.h"
#include "eindsgpagina.h"
#include "getaltekst.h"
#include "receptvenster.h"
#include "brouwconstantenvenster.h"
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

#include <tuple>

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

        // The recipe and constants of the run, from the pages, with their units.
        QCOMPARE(waardeVan(sectie(secties, "Recept"), "mout", "g"), QStringLiteral("1500"));
        QCOMPARE(waardeVan(sectie(secties, "Recept"), "temperatuur einde gisting", "°C"), QStringLiteral("20"));
        QCOMPARE(waardeVan(sectie(secties, "Recept"), "druk einde gisting", "mbar"), QStringLiteral("1013"));
        QVERIFY2(alles.contains(QStringLiteral("  extraheerbaar | 0.75 | \n")), qPrintable(alles));
        QVERIFY2(alles.contains(QStringLiteral("  eiwitfactor bieruitkoken | 0.95 | \n")), qPrintable(alles));
        // The windows start with other values for three of them: a block of their own.
        const Bladsectie* vensters = sectie(secties, formulierentitel);
        QCOMPARE(waardeVan(vensters, "druk einde gisting", "mbar"), QStringLiteral("1000"));
        QCOMPARE(waardeVan(vensters, "eiwitfactor bieruitkoken"), QStringLiteral("0.8"));
        QCOMPARE(waardeVan(vensters, "vervlogen alcohol", "g/ml"), QStringLiteral("0.004"));
        QCOMPARE(vensters->regels.size(), 4u);
        // No measurement page served the batch: none is on the sheet.
        for (const char* pagina : { "EindSG-EindBrix-BeginSG-BeginBrix", "Alcohol verdampen /aanvullen", "Destileren",
                                    "Eiwit bepaling" })
            QVERIFY2(!alles.contains(QLatin1String(pagina)), pagina);
        QCOMPARE(p.d.getoond.size(), 0);
    }

    // A measurement page is on the sheet once its calculation ran or its fields
    // differ from start-up; Nieuw takes it off again. Every line is labelled and
    // every mark explained.
    void alleenGebruiktePaginas()
    {
        Programma p;
        const auto titels = [&] {
            QStringList t;
            for (const Bladsectie& s : batchbladSecties(p.hoofd, {}))
                t << QString::fromStdString(s.titel).section(QStringLiteral(" – "), 0, 0);
            t.removeDuplicates();
            return t;
        };
        const QStringList keten { "Batch", "Uitkomsten", "Recept", "Brouwconstanten", formulierentitel };
        QCOMPARE(titels(), keten);

        // A reading typed on "Alcohol verdampen /aanvullen".
        QLineEdit* sg = veldIn(&p.hoofd, "Edit26");
        const QString begin = sg->text();
        sg->setText(begin + QLatin1Char('5'));
        QCOMPARE(titels(), keten + QStringList { "Alcohol verdampen /aanvullen" });
        sg->setText(begin);
        QCOMPARE(titels(), keten);

        // "Bereken gegevens" of "Destileren" with its fields as they start.
        auto* destilleren = p.hoofd.findChild<QWidget*>(QStringLiteral("TabSheetDestileren"));
        toonPaginaVan(destilleren);
        p.d.antwoorden = { true, true };
        klikKnop(destilleren, "Button8");
        QCOMPARE(titels(), keten + QStringList { "Destileren" });
        const auto secties = batchbladSecties(p.hoofd, {});
        const QString alles = alsTekst(secties);
        // Three methods, each saying what it is about.
        QVERIFY2(alles.contains(QStringLiteral(
                     "  Meetmethode – Volume of gewicht van het bier voor destilleren | via volume | \n")),
                 qPrintable(alles));
        QVERIFY2(alles.contains(QStringLiteral("  Meetmethode – Volume of gewicht van het destillaat | via volume | \n")),
                 qPrintable(alles));
        QVERIFY2(alles.contains(QStringLiteral("  Meetmethode – via hydrometer of via refractometer | via hydrometer | \n")),
                 qPrintable(alles));
        // Every mark explained in its section, every label a text of its own.
        for (const Bladsectie& s : secties) {
            QSet<QString> labels;
            for (const Bladregel& r : s.regels) {
                const QString label = QString::fromStdString(r.label) + QLatin1Char('|') + QString::fromStdString(r.eenheid);
                QVERIFY2(!label.startsWith(QLatin1Char('|')) && !labels.contains(label), qPrintable(label));
                labels.insert(label);
                if (const auto merk = r.label.find("[1]"); merk != std::string::npos) {
                    QCOMPARE(s.voetnoten.size(), 1u);
                    QVERIFY2(s.voetnoten.front().starts_with("[1] betrouwbaar tot ca 60 vol% alcohol"),
                             s.voetnoten.front().c_str());
                }
            }
        }
        QVERIFY2(alles.contains(QStringLiteral("Brix opgevangen alcohol [1]")), qPrintable(alles));
        const auto blad = maakBatchblad(p.hoofd, {});
        QVERIFY(blad->toPlainText().contains(QStringLiteral("[1] betrouwbaar tot ca 60 vol% alcohol")));

        // Nieuw: back as at start-up, and no page ran since.
        p.d.opslaanAntwoorden = { Opslaanantwoord::Negeren };
        p.hoofd.brouwbestand()->nieuw();
        QCOMPARE(titels(), keten);
    }

    // The sheet runs the process on the pages itself: its figures need no
    // "Bereken", and belong to the pages even after a fit that left other values
    // in the windows and in the working result.
    void uitkomstenVanDePaginasNaEenFit()
    {
        Programma p;
        QLineEdit* mout = veldIn(&p.hoofd, "moutedit");
        mout->setText(QStringLiteral("5000"));
        auto* eindSG = p.hoofd.findChild<EindSGPagina*>();
        p.d.antwoorden = { true };
        klikKnop(eindSG, "Button5");
        QCOMPARE(p.d.teksten("vraag").size(), 1);
        const auto secties = batchbladSecties(p.hoofd, {});

        // What "Bereken" on the same pages shows in the results window.
        Programma ander;
        veldIn(&ander.hoofd, "moutedit")->setText(QStringLiteral("5000"));
        ander.hoofd.Button1Click();
        ander.a.uitkomsten->ToonUitkomsten(ander.hoofd.omgeving().werk.resultaat);
        const Bladsectie* uitkomsten = sectie(secties, "Uitkomsten");
        for (const auto& [label, eenheid, veld] : { std::tuple { "begin-SG (OG)", "", "beginSGEdit" },
                 std::tuple { "alcohol", "% vol", "alcvolpEdit" }, std::tuple { "CO2", "volumes", "co2volumesEdit" } })
            QCOMPARE(waardeVan(uitkomsten, label, eenheid), tekstVan(ander.a.uitkomsten.get(), veld));
        QCOMPARE(waardeVan(sectie(secties, "Recept"), "mout", "g"), QStringLiteral("5000"));
        // The fit's values, as the windows hold them, and the alcohol they give.
        const Bladsectie* vensters = sectie(secties, formulierentitel);
        const TRecept& R = p.a.receptForm->recept;
        const TBrouwconstanten& C = p.a.brouwconstanten->constanten;
        QCOMPARE(waardeVan(vensters, "mout", "g"), QString::fromStdString(korteGetaltekst(R.moutgewicht)));
        QCOMPARE(waardeVan(vensters, "vergistbaar deel moutsuiker"), QString::fromStdString(korteGetaltekst(C.vgb)));
        const QString fitAlcohol = GetalNaarTekst(BerekenBrouwproces(R, C, 1).alcvolp, 2, 2);
        QCOMPARE(waardeVan(vensters, "alcohol met deze waarden", "% vol"), fitAlcohol);
        QVERIFY(fitAlcohol != waardeVan(uitkomsten, "alcohol", "% vol"));
        // Nothing of this changed a record or a field.
        QCOMPARE(mout->text(), QStringLiteral("5000"));
        QVERIFY(tekstVan(&p.hoofd, "beginSGEdit").isEmpty());
    }

    // A page field that holds no number: the sheet says why it has no figures.
    void uitkomstenGeweigerd()
    {
        Programma p;
        veldIn(&p.hoofd, "bv1Edit")->setText(QStringLiteral("0,98"));
        const auto secties = batchbladSecties(p.hoofd, {});
        QCOMPARE(waardeVan(sectie(secties, "Uitkomsten"), "niet berekend"),
                 QStringLiteral("bierverlies rendement 1 (pagina gisten) is geen getal: \"0,98\""));
        QCOMPARE(waardeVan(sectie(secties, "Brouwconstanten"), "bierverlies rendement 1"), QStringLiteral("0,98"));
        QCOMPARE(p.d.getoond.size(), 0);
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
