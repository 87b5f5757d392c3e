// The page "gistingsverloop": rows typed into the table and evaluated, marked
// cells and rows, the order in time, import through the preview, export, the
// refractometer calibration from worts and the original gravity fields.

#include "aflezingen.h"
#include "brouwconstantenvenster.h"
#include "brouwsel.h"
#include "brouwseltoestand.h"
#include "csvimport.h"
#include "calibratiepunten.h"
#include "getaltekst.h"
#include "gistingsverlooppagina.h"
#include "importvoorbeeld.h"
#include "logmodel.h"
#include "receptvenster.h"
#include "temperatuurcorrectie.h"
#include "testhulp.h"

#include <QAbstractButton>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Declared ahead because Pagina::regel clicks through it before the definition further down.
void klik(const QWidget* venster, const char* naam);

// Page fixture for the log page. log() and ijk() return the page's two Logmodel tables, the
// readings and the calibration points, which regel, cel and the slots use.
struct Pagina : MetPagina<GistingsverloopPagina> {
    Logmodel& log() const { return *pagina->metingen(); }
    Logmodel& ijk() const { return *pagina->ijkpunten(); }

    // Adds a row with "Regel toevoegen" and types the cells given (column, text) through the model.
    int regel(std::initializer_list<std::pair<Logkolom, const char*>> cellen, Logmodel* model = nullptr)
    {
        // Without a model the row goes into the readings log.
        Logmodel& m = model ? *model : log();
        // The address comparison picks the add button that belongs to the chosen table; the new
        // row is taken to be the last one.
        klik(pagina, &m == &log() ? "regelToevoegenKnop" : "ijkpuntToevoegenKnop");
        int rij = m.rowCount() - 1;
        for (const auto& [kolom, tekst] : cellen) {
            // Cells are set as text through setData in list order, so each one goes through the
            // model's own parsing and marking, as an edit would.
            m.setData(m.index(rij, m.kolomVan(kolom)), QString::fromUtf8(tekst));
            // A new time moves the row, after the rows of the same time.
            if (kolom == Logkolom::Tijd)
                for (int r = 0; r < m.rowCount(); ++r)
                    if (m.regel(r).tijd == leesTijdstip(tekst)->seconden)
                        rij = r;
        }
        // The index after any move, so callers can read the cells and evaluation of the row they
        // just typed. The time text must be one leesTijdstip reads, since its result is
        // dereferenced when looking for the row.
        return rij;
    }

    // Looks the column up by its title and returns that cell's data in the given role as text; the
    // display role is the default.
    QString cel(int rij, const char* titel, int rol = Qt::DisplayRole) const
    {
        return log().data(log().index(rij, log().kolomVan(titel)), rol).toString();
    }

    // The evaluation the page's figures must equal: the windows' records, the
    // page's glycerol factor and original gravity (1050 and 12.8 Brix, no calibration).
    Rijuitkomst verwacht(const Logregel& regel) const
    {
        Gistingsbasis b;
        b.recept = a.receptForm->recept;
        b.constanten = a.brouwconstanten->constanten;
        b.glycerolfactorGisting = glycerolfactor();
        b.beginSG = 1.050;
        b.beginBrix = 12.8;
        // evalueerRij works apart from the model, so an equal result shows the model evaluated the
        // row with the same records and start values.
        return evalueerRij(b, regel);
    }
};

// Width 1 means no padding, so the result is the exact text a table cell shows for x with that
// many decimals.
QString getal(double x, int decimalen) { return QString::fromStdString(getalNaarTekst(x, 1, decimalen)); }

// Clicks a button wherever it is, making its tab pages current first.
void klik(const QWidget* venster, const char* naam)
{
    // A missing button fails through QVERIFY2, which returns from this void function before any
    // click.
    auto* knop = venster->findChild<QAbstractButton*>(QString::fromUtf8(naam));
    QVERIFY2(knop, naam);
    // The button is brought onto a current tab first; otherwise a button on a hidden page would
    // not take the mouse click.
    toonPaginaVan(knop);
    QTest::mouseClick(knop, Qt::LeftButton);
}

// Answers the next modal dialog with the button naam, after checking that it is the preview.
void antwoordVoorbeeld(const char* naam, int* regels)
{
    // The click that opens the preview blocks in its modal loop, so this is queued with a zero
    // timeout before the click and runs inside that loop. naam and regels are captured as pointers
    // and must still be alive when it fires. regels is written only if the table is found, which
    // is why callers start it at -1.
    QTimer::singleShot(0, [naam, regels] {
        QWidget* venster = QApplication::activeModalWidget();
        QVERIFY(venster);
        QCOMPARE(venster->objectName(), QStringLiteral("importVoorbeeld"));
        if (auto* tabel = venster->findChild<QTableWidget*>(QStringLiteral("importRegels")))
            *regels = tabel->rowCount();
        auto* knop = venster->findChild<QAbstractButton*>(QString::fromUtf8(naam));
        QVERIFY(knop);
        knop->click();
    });
}

// Path of a stored sample log under the MEETLOG_MAP directory.
QString meetlog(const char* naam) { return QStringLiteral(MEETLOG_MAP "/") + QString::fromUtf8(naam); }

// Runs doe on the next modal dialog, which must be the import preview; a
// preview that doe leaves open is cancelled, so that a failure cannot hang the test.
void inVoorbeeld(std::function<void(QDialog*)> doe)
{
    // Queued like antwoordVoorbeeld, so it must be armed before the click that opens the preview.
    QTimer::singleShot(0, [doe] {
        auto* venster = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // The checks run in an inner lambda: a failing QVERIFY returns from it alone, so the
        // reject below still closes the dialog.
        [&] {
            QVERIFY(venster);
            QCOMPARE(venster->objectName(), QStringLiteral("importVoorbeeld"));
            doe(venster);
        }();
        // Rejecting ends the dialog's exec, so the blocked click returns and the slot can report
        // its failure.
        if (venster && venster->isVisible())
            venster->reject();
    });
}

// Finds a child widget of type T by object name. When it is missing, it warns naming the widget
// and returns null, which the caller then uses.
template <class T>
T* in(const QWidget* venster, const char* naam)
{
    auto* w = venster->findChild<T*>(QString::fromUtf8(naam));
    if (!w)
        qWarning("%s ontbreekt", naam);
    return w;
}

// A CSV file in map with the given text.
QString schrijfCsv(const QTemporaryDir& map, const char* naam, const QByteArray& tekst)
{
    const QString pad = map.filePath(QString::fromUtf8(naam));
    QFile bestand(pad);
    // A failed open or short write only warns; the path is still returned, so the trouble shows
    // later as a failed import.
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(tekst) != tekst.size())
        qWarning("kan %s niet schrijven", qPrintable(pad));
    return pad;
}

// Time column text of every row in model order, which is time order.
QStringList logtijden(const Logmodel& log)
{
    QStringList t;
    for (int r = 0; r < log.rowCount(); ++r)
        t << QString::fromStdString(logcelTekst(log.regel(r), Logkolom::Tijd));
    return t;
}

} // namespace

class GistingsverloopTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the slots.
    void initTestCase() { zetApplicatie(*qApp); }

    // One row per way of reading: hydrometer alone, hydrometer with a temperature, refractometer
    // alone, and both. Empty strings are typed too and leave the cell empty.
    void getypteRegelIsGeevalueerd_data()
    {
        QTest::addColumn<QString>("SG");
        QTest::addColumn<QString>("temperatuur");
        QTest::addColumn<QString>("Brix");
        QTest::newRow("hydrometer") << "1020" << "" << "";
        QTest::newRow("hydrometer warm") << "1.0185" << "26" << "";
        QTest::newRow("refractometer") << "" << "" << "7.2";
        QTest::newRow("beide") << "1015" << "18" << "6.8";
    }
    // Every figure column must show the model's evaluation formatted as getal would, and the
    // status cell stays empty for a computed row.
    void getypteRegelIsGeevalueerd()
    {
        QFETCH(QString, SG);
        QFETCH(QString, temperatuur);
        QFETCH(QString, Brix);
        Pagina p;
        QVERIFY(p.toon());
        const int r = p.regel({{Logkolom::Tijd, "2026-03-02 09:00"},
                               {Logkolom::SG, qPrintable(SG)},
                               {Logkolom::Temperatuur, qPrintable(temperatuur)},
                               {Logkolom::Brix, qPrintable(Brix)}});
        const Rijuitkomst u = p.verwacht(p.log().regel(r));
        QCOMPARE(u.status, Rijstatus::Berekend);
        const Rijuitkomst& getoond = p.log().evaluatie(r).uitkomst;
        QCOMPARE(getoond.SG, u.SG);
        QCOMPARE(getoond.alcoholVolume, u.alcoholVolume);
        QCOMPARE(p.cel(r, "ware SG"), getal(u.SG * 1000, 1));
        QCOMPARE(p.cel(r, "Plato"), getal(u.Plato, 2));
        QCOMPARE(p.cel(r, "% vol"), getal(u.alcoholVolume, 2));
        QCOMPARE(p.cel(r, "schijnb. vergisting %"), getal(u.schijnbareVergisting, 1));
        QCOMPARE(p.cel(r, "werk. vergisting %"), getal(u.werkelijkeVergisting, 1));
        QCOMPARE(p.cel(r, "werk. extract %"), getal(u.werkelijkExtract, 2));
        // SG20 is optional: with no value the cell is empty.
        QCOMPARE(p.cel(r, "SG 20 °C"), u.SG20 ? getal(*u.SG20 * 1000, 1) : QString());
        // The cross-check only for a row read with the refractometer alone.
        QCOMPARE(p.cel(r, "eind-SG Novotný").isEmpty(), SG != QString() || Brix.isEmpty());
        QCOMPARE(p.cel(r, "status"), QString());
        // The figures' tooltip says what they are evaluated with: the windows' records.
        QVERIFY(p.cel(r, "% vol", Qt::ToolTipRole).contains(QStringLiteral("recept- en brouwconstantenformulier")));
        QCOMPARE(p.cel(r, "status", Qt::ToolTipRole), QString());
        // A computed row raises no dialog.
        QCOMPARE(p.d.getoond.size(), 0);
    }

    // Typed into the view the way the brewer does: F2, the digits, Return.
    void regelViaToetsenbord()
    {
        Pagina p;
        QVERIFY(p.toon());
        auto* tabel = p.pagina->findChild<QTableView*>(QStringLiteral("gistingsverloopTabel"));
        QVERIFY(tabel);
        klikKnop(p.pagina, QStringLiteral("regelToevoegenKnop"));
        QCOMPARE(p.log().rowCount(), 1);
        // The new row's SG cell is current.
        QCOMPARE(tabel->currentIndex().column(), p.log().kolomVan(Logkolom::SG));
        // F2 opens the delegate's editor on the current cell, which takes focus; that is how the
        // editor is found through focusWidget.
        QTest::keyClick(tabel, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("1012"));
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits the editor's text from the event loop.
        QTRY_COMPARE(p.log().regel(0).SG, std::optional<double>(1.012));
        QCOMPARE(p.log().evaluatie(0).uitkomst.SG, p.verwacht(p.log().regel(0)).SG);
    }

    // The column is carried as int and cast back to Logkolom. Each row is a text that fails only
    // that column's own check.
    void ongeldigeCelIsGemarkeerd_data()
    {
        QTest::addColumn<int>("kolom");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("uitleg");
        QTest::newRow("SG met komma") << int(Logkolom::SG) << "1,012" << "geen getal";
        QTest::newRow("300 °C") << int(Logkolom::Temperatuur) << "300" << "temperatuur buiten 0–80 °C";
        QTest::newRow("Brix te hoog") << int(Logkolom::Brix) << "55" << "Brix buiten 0–40";
        QTest::newRow("Amerikaanse datum") << int(Logkolom::Tijd) << "3/25/2026" << "geen tijdstip";
    }
    void ongeldigeCelIsGemarkeerd()
    {
        QFETCH(int, kolom);
        QFETCH(QString, tekst);
        QFETCH(QString, uitleg);
        Pagina p;
        QVERIFY(p.toon());
        const int r = p.regel({{Logkolom::SG, "1020"}});
        const Logregel voor = p.log().regel(r);
        const QModelIndex cel = p.log().index(r, p.log().kolomVan(Logkolom(kolom)));
        // setData accepts the bad text, returning true, so the cell keeps what was typed instead
        // of refusing it.
        QVERIFY(p.log().setData(cel, tekst));
        // The text stays as typed, on red, with the reason; the reading is not turned into anything.
        QCOMPARE(p.log().data(cel, Qt::DisplayRole).toString(), tekst);
        QCOMPARE(p.log().data(cel, Qt::BackgroundRole).value<QColor>(), QColor(255, 170, 170));
        QVERIFY2(p.log().data(cel, Qt::ToolTipRole).toString().contains(uitleg),
                 qPrintable(p.log().data(cel, Qt::ToolTipRole).toString()));
        // The row's parsed SG and temperature keep their earlier values.
        QCOMPARE(p.log().regel(r).SG, voor.SG);
        QCOMPARE(p.log().regel(r).temperatuur, voor.temperatuur);
        QCOMPARE(p.cel(r, "status"), QStringLiteral("ongeldig"));
        QCOMPARE(p.cel(r, "ware SG"), QString());
        // Put right, the row is evaluated again.
        QVERIFY(p.log().setData(cel, QString::fromStdString(logcelTekst(voor, Logkolom(kolom)))));
        // A valid cell returns an empty QVariant for the background, not a colour.
        QCOMPARE(p.log().data(cel, Qt::BackgroundRole), QVariant());
        QCOMPARE(p.log().evaluatie(r).uitkomst.status, Rijstatus::Berekend);
    }

    // The rows are typed in time order, so they land at indices 0, 1 and 2. Only row 1 (1090,
    // above the 1050 start) is marked unrealistic; its neighbours stay computed.
    void onrealistischeRijStoortDeAndereNiet()
    {
        Pagina p;
        QVERIFY(p.toon());
        p.regel({{Logkolom::Tijd, "2026-03-01 12:00"}, {Logkolom::SG, "1030"}});
        // Heavier than the original gravity: nothing can have fermented backwards.
        p.regel({{Logkolom::Tijd, "2026-03-02 12:00"}, {Logkolom::SG, "1090"}});
        p.regel({{Logkolom::Tijd, "2026-03-03 12:00"}, {Logkolom::SG, "1012"}});
        QCOMPARE(p.cel(1, "status"), QStringLiteral("onrealistisch"));
        QVERIFY(!p.cel(1, "status", Qt::ToolTipRole).isEmpty());
        QCOMPARE(p.cel(1, "ware SG"), QString());
        for (int r : {0, 2}) {
            QCOMPARE(p.log().evaluatie(r).uitkomst.status, Rijstatus::Berekend);
            QCOMPARE(p.cel(r, "ware SG"), getal(p.verwacht(p.log().regel(r)).SG * 1000, 1));
        }
    }

    // Moving row 0 (1 March, SG 1040) to 4 March puts it last, so index 2 now holds SG 1040.
    // Moving it back to 2 March 18:00 places it between 12:00 and 3 March, at index 1. The date
    // typed day-first is shown back in ISO form.
    void rijenBlijvenOpTijd()
    {
        Pagina p;
        QVERIFY(p.toon());
        p.regel({{Logkolom::Tijd, "2026-03-01 12:00"}, {Logkolom::SG, "1040"}});
        p.regel({{Logkolom::Tijd, "2026-03-02 12:00"}, {Logkolom::SG, "1030"}});
        p.regel({{Logkolom::Tijd, "2026-03-03 12:00"}, {Logkolom::SG, "1020"}});
        auto tijden = [&] {
            QStringList t;
            for (int r = 0; r < p.log().rowCount(); ++r)
                t << QString::fromStdString(logcelTekst(p.log().regel(r), Logkolom::Tijd));
            return t;
        };
        p.log().setData(p.log().index(0, p.log().kolomVan(Logkolom::Tijd)), QStringLiteral("04-03-2026 08:00"));
        QCOMPARE(tijden(), QStringList({"2026-03-02 12:00", "2026-03-03 12:00", "2026-03-04 08:00"}));
        QCOMPARE(p.log().regel(2).SG, std::optional<double>(1.040));
        p.log().setData(p.log().index(2, p.log().kolomVan(Logkolom::Tijd)), QStringLiteral("2026-03-02 18:00"));
        QCOMPARE(tijden(), QStringList({"2026-03-02 12:00", "2026-03-02 18:00", "2026-03-03 12:00"}));
        QCOMPARE(p.log().regel(1).SG, std::optional<double>(1.040));
    }

    // Once with confirm and once with cancel, each on a fresh page. The preview must list three
    // rows both times, but the log gets them only when confirmed.
    void importerenNaVoorbeeld()
    {
        for (const bool ja : {true, false}) {
            Pagina p;
            QVERIFY(p.toon());
            p.d.bestandsnamen = {meetlog("komma_iso.csv")};
            int getoond = -1;
            // Armed before the click, because klikKnop does not return until the preview's modal
            // loop ends.
            antwoordVoorbeeld(ja ? "importBevestigenKnop" : "importAnnulerenKnop", &getoond);
            klikKnop(p.pagina, QStringLiteral("importerenKnop"));
            QCOMPARE(getoond, 3);
            QCOMPARE(p.log().rowCount(), ja ? 3 : 0);
            QCOMPARE(p.d.getoond.size(), 1); // the file dialog only
            if (ja) {
                QCOMPARE(p.log().regel(0).SG, std::optional<double>(1.0502));
                // Imported rows are flagged digitaal, unlike typed ones.
                QVERIFY(p.log().regel(0).digitaal);
                QCOMPARE(p.log().evaluatie(2).uitkomst.status, Rijstatus::Berekend);
            }
        }
    }

    // Columns: file under the sample directory, the kind of box expected, and a fragment its text
    // must contain.
    void slechtImportbestand_data()
    {
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("melding");
        QTest::newRow("geen herkenbare kolommen") << "geen_kolommen.csv" << "waarschuwing" << "Angle";
        QTest::newRow("geen kopregel") << "geen_kop.csv" << "waarschuwing" << "geen kopregel";
        QTest::newRow("binair") << "binair.csv" << "waarschuwing" << "geen tekstbestand";
        QTest::newRow("gemengde datums") << "gemengde_datums.csv" << "waarschuwing" << "regel 3";
        QTest::newRow("lege cellen") << "lege_cellen.csv" << "waarschuwing" << "2 regels zijn niet bruikbaar";
        QTest::newRow("300 °C") << "300_graden.csv" << "waarschuwing" << "regel 3";
        QTest::newRow("regel met alleen een notitie") << "alleen_notitie.csv" << "waarschuwing" << "regel 4";
        QTest::newRow("bestaat niet") << "bestaat_niet.csv" << "fout" << "Kan bestand niet openen";
    }
    void slechtImportbestand()
    {
        QFETCH(QString, bestand);
        QFETCH(QString, soort);
        QFETCH(QString, melding);
        Pagina p;
        QVERIFY(p.toon());
        // A typed row first, so the slot can show that a failed import leaves existing rows alone.
        // wis then clears the records, so soorten lists only what the import shows: the open
        // dialog and then the one message.
        p.regel({{Logkolom::SG, "1020"}});
        p.d.wis();
        p.d.bestandsnamen = {meetlog(qPrintable(bestand))};
        klikKnop(p.pagina, QStringLiteral("importerenKnop"));
        QCOMPARE(p.d.soorten(), QStringList({"open", soort}));
        const QString tekst = p.d.teksten(soort).value(0);
        QVERIFY2(tekst.contains(melding), qPrintable(tekst));
        QVERIFY2(tekst.contains(bestand), qPrintable(tekst));
        QCOMPARE(p.log().rowCount(), 1);
    }

    void groteBestandWordtGeweigerd()
    {
        QTemporaryDir map;
        const QString naam = map.filePath(QStringLiteral("groot.csv"));
        QFile groot(naam);
        QVERIFY(groot.open(QIODevice::WriteOnly));
        QVERIFY(groot.write("time,sg\n2026-03-01 14:15,1.050\n") > 0);
        // Sparse: nothing written. One byte over the limit that keeps a full log within a brew file.
        QVERIFY(groot.resize(qint64(maxImportbytes) + 1));
        groot.close();
        Pagina p;
        QVERIFY(p.toon());
        p.d.bestandsnamen = {naam};
        klikKnop(p.pagina, QStringLiteral("importerenKnop"));
        QCOMPARE(p.d.soorten(), QStringList({"open", "waarschuwing"}));
        QCOMPARE(p.d.teksten("waarschuwing").value(0),
                 QStringLiteral("Het bestand \"%1\" wordt niet ingelezen: het is groter dan 16 MB, de grens van een "
                                "import.").arg(naam));
        QCOMPARE(p.log().rowCount(), 0);
    }

    // Dates that could be either order: the preview asks, shows every reading's
    // whole time both ways, and what is added is what was chosen.
    void importVraagtVolgordeVanDagEnMaand()
    {
        QTemporaryDir map;
        const QString naam = schrijfCsv(map, "us.csv",
                                        "time,sg,note\n3/1/2026 10:00,1.050,aangesteld\n3/2/2026 10:00,1.040,\n"
                                        "4/1/2026 10:30,1.012,\"" + QByteArray(2500, 'x') + "\"\n");
        // The preview preselects the order of the system locale, so the expected check states are
        // taken from it.
        const Datumvolgorde standaard = datumvolgordeVan(QLocale::system());
        for (const Datumvolgorde gekozen : {Datumvolgorde::DagMaand, Datumvolgorde::MaandDag}) {
            Pagina p;
            QVERIFY(p.toon());
            p.d.bestandsnamen = {naam};
            bool gezien = false;
            inVoorbeeld([&](QDialog* v) {
                QVERIFY(in<QGroupBox>(v, "importVolgordeGroep"));
                auto* dagMaand = in<QRadioButton>(v, "importDagMaandKeuze");
                auto* maandDag = in<QRadioButton>(v, "importMaandDagKeuze");
                QVERIFY(dagMaand && maandDag);
                // As this computer writes dates, until the brewer chooses.
                QCOMPARE(dagMaand->isChecked(), standaard == Datumvolgorde::DagMaand);
                QCOMPARE(maandDag->isChecked(), standaard == Datumvolgorde::MaandDag);
                // The labels trace both readings: day-month gives 3 January to 4 January 10:30, 1
                // day; month-day gives 1 March to 1 April, 31 days.
                QCOMPARE(in<QLabel>(v, "importDagMaandUitleg")->text(),
                         QStringLiteral("eerste regel 3 januari 2026 10:00, laatste 4 januari 2026 10:30 (1 dag later)"));
                QCOMPARE(in<QLabel>(v, "importMaandDagUitleg")->text(),
                         QStringLiteral("eerste regel 1 maart 2026 10:00, laatste 1 april 2026 10:30 (31 dagen later)"));
                klikKeuze(gekozen == Datumvolgorde::DagMaand ? dagMaand : maandDag);
                auto* regels = in<QTableWidget>(v, "importRegels");
                // The preview table follows the radio choice at once; its first cell changes with
                // the click above.
                const QString eerste = regels->item(0, 0)->text();
                QCOMPARE(eerste, gekozen == Datumvolgorde::DagMaand ? QStringLiteral("2026-01-03 10:00")
                                                                    : QStringLiteral("2026-03-01 10:00"));
                // The whole time shows.
                QVERIFY(regels->columnWidth(0) > regels->fontMetrics().horizontalAdvance(eerste));
                // The note too long for a log is cut, and the preview says so.
                QCOMPARE(in<QLabel>(v, "importOpmerkingen")->text(),
                         QStringLiteral("regel 4: notitie van 2500 tekens ingekort tot 2000"));
                gezien = true;
                klikKnop(v, QStringLiteral("importBevestigenKnop"));
            });
            klikKnop(p.pagina, QStringLiteral("importerenKnop"));
            QVERIFY(gezien);
            // Rows are sorted on import. Day-month makes 3/2 into 3 February, after 4 January, so
            // the long-note row (4/1) sits at index 1. Month-day makes it 1 April, the last row,
            // index 2. That is why lang differs.
            QCOMPARE(logtijden(p.log()), gekozen == Datumvolgorde::DagMaand
                                             ? QStringList({"2026-01-03 10:00", "2026-01-04 10:30", "2026-02-03 10:00"})
                                             : QStringList({"2026-03-01 10:00", "2026-03-02 10:00", "2026-04-01 10:30"}));
            const int lang = gekozen == Datumvolgorde::DagMaand ? 1 : 2;
            // The note is cut to maxNotitietekens characters.
            QCOMPARE(p.log().regel(lang).notitie, std::string(maxNotitietekens, 'x'));
            QCOMPARE(p.d.getoond.size(), 1); // the file dialog only
        }

        // A column that decides shows no choice; one that has both orders is refused naming a line of each.
        QTemporaryDir map2;
        Pagina p;
        QVERIFY(p.toon());
        // 13/1 can only be day-month, so the whole column is decided and no choice is shown; 3/1
        // then reads as 3 January.
        p.d.bestandsnamen = {schrijfCsv(map2, "dag.csv", "time,sg\n3/1/2026 10:00,1.050\n13/1/2026 10:00,1.040\n")};
        bool gezien = false;
        inVoorbeeld([&](QDialog* v) {
            QVERIFY(!v->findChild<QGroupBox*>(QStringLiteral("importVolgordeGroep")));
            gezien = true;
            klikKnop(v, QStringLiteral("importBevestigenKnop"));
        });
        klikKnop(p.pagina, QStringLiteral("importerenKnop"));
        QVERIFY(gezien);
        QCOMPARE(logtijden(p.log()), QStringList({"2026-01-03 10:00", "2026-01-13 10:00"}));
        p.d.wis();
        // 13/1 allows only day-month and 1/13 only month-day, so the file is refused before any
        // preview, and the log keeps the 2 rows of dag.csv.
        const QString beide = schrijfCsv(map2, "beide.csv", "time,sg\n13/1/2026 10:00,1.050\n1/13/2026 10:00,1.040\n");
        p.d.bestandsnamen = {beide};
        klikKnop(p.pagina, QStringLiteral("importerenKnop"));
        QCOMPARE(p.d.soorten(), QStringList({"open", "waarschuwing"}));
        QCOMPARE(p.d.teksten("waarschuwing").value(0),
                 QStringLiteral("Het bestand \"%1\" wordt niet ingelezen: datums in twee volgordes: regel 2 "
                                "('13/1/2026 10:00') kan alleen dag-maand zijn, regel 3 ('1/13/2026 10:00') alleen "
                                "maand-dag.").arg(beide));
        QCOMPARE(p.log().rowCount(), 2);
    }

    // The order is read from the locale's date format; only the United States of the four gives
    // month first.
    void volgordeVanDeComputer()
    {
        QCOMPARE(datumvolgordeVan(QLocale(QLocale::English, QLocale::UnitedStates)), Datumvolgorde::MaandDag);
        QCOMPARE(datumvolgordeVan(QLocale(QLocale::Dutch, QLocale::Netherlands)), Datumvolgorde::DagMaand);
        QCOMPARE(datumvolgordeVan(QLocale(QLocale::English, QLocale::UnitedKingdom)), Datumvolgorde::DagMaand);
        QCOMPARE(datumvolgordeVan(QLocale(QLocale::German, QLocale::Germany)), Datumvolgorde::DagMaand);
    }

    // Rows imported into a log that has rows: the preview says how many there
    // are, their span and how far off the new ones lie; a month off must be confirmed.
    void importNaastBestaandeRegels()
    {
        // Against the rows typed below: from 1 March 12:00 to 3 March 18:00 is 2 days 6 hours. The
        // first new row, 1 May 10:00, is 58 whole days after 3 March 18:00, more than a month, so
        // the box must be ticked. dichtbij lies within a month.
        QTemporaryDir map;
        const QString ver = schrijfCsv(map, "ver.csv", "time,sg\n2026-05-01 10:00,1.050\n2026-05-02 10:00,1.040\n");
        const QString dichtbij = schrijfCsv(map, "dichtbij.csv", "time,sg\n2026-03-04 09:00,1.012\n");
        Pagina p;
        QVERIFY(p.toon());
        p.regel({{Logkolom::Tijd, "2026-03-01 12:00"}, {Logkolom::SG, "1040"}});
        p.regel({{Logkolom::Tijd, "2026-03-03 18:00"}, {Logkolom::SG, "1020"}});

        p.d.bestandsnamen = {ver};
        bool gezien = false;
        inVoorbeeld([&](QDialog* v) {
            QCOMPARE(in<QLabel>(v, "importSamenvoeging")->text(),
                     QStringLiteral("Het verloop heeft al 2 regels, van 1 maart 2026 12:00 tot 3 maart 2026 18:00 "
                                    "(2 dagen 6 uur).\nDe nieuwe regels liggen 58 dagen na de laatste regel van het "
                                    "verloop."));
            auto* verAf = in<QCheckBox>(v, "importVerAfKeuze");
            auto* ja = in<QPushButton>(v, "importBevestigenKnop");
            QVERIFY(verAf->isVisible());
            QVERIFY(!ja->isEnabled());
            // Ticking enables confirm and unticking disables it again. The third click leaves it
            // ticked for the confirm below.
            klikKeuze(verAf);
            QVERIFY(ja->isEnabled());
            klikKeuze(verAf);
            QVERIFY(!ja->isEnabled());
            klikKeuze(verAf);
            gezien = true;
            klikKnop(v, QStringLiteral("importBevestigenKnop"));
        });
        klikKnop(p.pagina, QStringLiteral("importerenKnop"));
        QVERIFY(gezien);
        // 2 typed rows plus the 2 of ver.csv.
        QCOMPARE(p.log().rowCount(), 4);

        // Within a month: nothing to confirm.
        p.d.bestandsnamen = {dichtbij};
        gezien = false;
        inVoorbeeld([&](QDialog* v) {
            QVERIFY(in<QLabel>(v, "importSamenvoeging")->text().startsWith(QStringLiteral("Het verloop heeft al 4 regels")));
            QVERIFY(!in<QCheckBox>(v, "importVerAfKeuze")->isVisible());
            QVERIFY(in<QPushButton>(v, "importBevestigenKnop")->isEnabled());
            gezien = true;
            klikKnop(v, QStringLiteral("importBevestigenKnop"));
        });
        klikKnop(p.pagina, QStringLiteral("importerenKnop"));
        QVERIFY(gezien);
        // One more from dichtbij.csv, which asks no confirmation.
        QCOMPARE(p.log().rowCount(), 5);
    }

    // More rows than a log holds, together with those it has: the preview says so and adds nothing.
    void importBovenDeGrensVanHetVerloop()
    {
        // The preview is built straight from leesMeetlog's result, without the page or a modal
        // loop. show() is needed for isVisible to report anything.
        const Meetlogimport import = leesMeetlog("time,sg\n2026-03-01 10:00,1.050\n");
        const std::vector<Logregel> vol(maxLogregels, import.regels[0]);
        // The boundary on both sides: one row short of maxLogregels plus the 1 new one is exactly
        // the maximum and allowed; a full log plus one is refused.
        for (const std::size_t bestaand : {maxLogregels - 1, maxLogregels}) {
            Importvoorbeeld voorbeeld(import, QStringLiteral("x.csv"),
                                      std::vector<Logregel>(vol.begin(), vol.begin() + std::ptrdiff_t(bestaand)));
            voorbeeld.show();
            auto* bezwaar = in<QLabel>(&voorbeeld, "importBezwaar");
            const bool teVeel = bestaand == maxLogregels;
            QCOMPARE(bezwaar->isVisible(), teVeel);
            QCOMPARE(in<QPushButton>(&voorbeeld, "importBevestigenKnop")->isEnabled(), !teVeel);
            if (teVeel)
                QCOMPARE(bezwaar->text(), QStringLiteral("Kan niet worden toegevoegd: het verloop heeft al 50 000 "
                                                         "regels; met deze 1 erbij zijn het er meer dan 50 000, het "
                                                         "maximum."));
        }
    }

    // A note typed into a cell is bounded as an imported one, and so are the notes of a table together.
    void notitieGrenzen()
    {
        Logmodel log(Logmodel::Soort::Metingen);
        // Full notes on all rows but one, plus an empty row, so one more full note brings the
        // table's total to maxNotitietekensSamen, given that it is a multiple of maxNotitietekens.
        std::vector<Logregel> regels(maxNotitietekensSamen / maxNotitietekens - 1);
        for (Logregel& r : regels)
            r.notitie = std::string(maxNotitietekens, 'n');
        regels.push_back(Logregel{});
        log.zetRegels(regels);
        const auto notitie = [&](int rij) { return log.index(rij, log.kolomVan(Logkolom::Notitie)); };
        const QModelIndex laatste = notitie(int(regels.size()) - 1);
        // One character over the per-note limit: setData still returns true, but the cell is
        // marked and the stored note stays empty.
        QVERIFY(log.setData(laatste, QString(int(maxNotitietekens) + 1, QLatin1Char('a'))));
        QCOMPARE(log.data(laatste, Qt::ToolTipRole).toString(), QStringLiteral("notitie van 2001 tekens: hoogstens 2000"));
        QCOMPARE(log.data(laatste, Qt::BackgroundRole).value<QColor>(), QColor(255, 170, 170));
        QCOMPARE(log.regel(laatste.row()).notitie, std::string());
        // Exactly the limit is accepted, and the table total reaches its maximum.
        QVERIFY(log.setData(laatste, QString(int(maxNotitietekens), QLatin1Char('a'))));
        QCOMPARE(log.data(laatste, Qt::BackgroundRole), QVariant());
        QCOMPARE(log.notitietekens(), maxNotitietekensSamen);
        // The table's notes are full: one character more on a new row is one too many.
        const QModelIndex nieuw = notitie(log.voegToe(Logregel{}));
        // A single character on another row now exceeds the table total and is refused like an
        // overlong note.
        QVERIFY(log.setData(nieuw, QStringLiteral("a")));
        QCOMPARE(log.data(nieuw, Qt::ToolTipRole).toString(),
                 QStringLiteral("de notities van de tabel samen zouden langer worden dan 2 000 000 tekens"));
        QCOMPARE(log.regel(nieuw.row()).notitie, std::string());
        // Shortening row 0 to "kort" frees room; the total becomes the maximum minus a full note
        // plus 4 plus 1, which is the +5 checked below.
        QVERIFY(log.setData(notitie(0), QStringLiteral("kort")));
        QVERIFY(log.setData(nieuw, QStringLiteral("a")));
        QCOMPARE(log.regel(nieuw.row()).notitie, std::string("a"));
        QCOMPARE(log.notitietekens(), maxNotitietekensSamen - maxNotitietekens + 5);
    }

    // The flag is the answer given to the export's style question: international (comma and point)
    // or Dutch (semicolon and decimal comma).
    void exporteren_data()
    {
        QTest::addColumn<bool>("nederlands");
        QTest::newRow("komma en punt") << false;
        QTest::newRow("puntkomma en decimale komma") << true;
    }
    void exporteren()
    {
        QFETCH(bool, nederlands);
        QTemporaryDir map;
        const QString naam = map.filePath(QStringLiteral("log.csv"));
        Pagina p;
        QVERIFY(p.toon());
        // A note with a semicolon and quotes, a Brix-only row and an unrealistic 1090 row, so
        // quoting and rows without figures are both written.
        p.regel({{Logkolom::Tijd, "2026-03-01 12:00"}, {Logkolom::SG, "1030"}, {Logkolom::Notitie, "roeren; \"snel\""}});
        p.regel({{Logkolom::Tijd, "2026-03-02 12:00"}, {Logkolom::Brix, "7.5"}});
        p.regel({{Logkolom::Tijd, "2026-03-03 12:00"}, {Logkolom::SG, "1090"}});
        p.d.antwoorden = {nederlands};
        p.d.bestandsnamen = {naam};
        klikKnop(p.pagina, QStringLiteral("exporterenKnop"));
        QFile bestand(naam);
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        std::vector<Rijuitkomst> uitkomsten;
        for (int r = 0; r < p.log().rowCount(); ++r)
            uitkomsten.push_back(p.log().evaluatie(r).uitkomst);
        // The file must equal byte for byte what schrijfLogCsv makes of the same rows and the
        // model's own evaluations in the chosen style.
        QCOMPARE(bestand.readAll(),
                 QByteArray::fromStdString(schrijfLogCsv(p.log().regels(), uitkomsten,
                                                         nederlands ? Csvstijl::Nederlands : Csvstijl::Internationaal)));
        QCOMPARE(p.d.aantal("fout"), 0);
    }

    void refractometerIjken()
    {
        Pagina p;
        QVERIFY(p.toon());
        // Three all-malt worts and one with rice, which stays out unless chosen.
        p.regel({{Logkolom::Tijd, "2026-01-10"}, {Logkolom::SG, "1048"}, {Logkolom::Brix, "12.1"}}, &p.ijk());
        p.regel({{Logkolom::Tijd, "2026-02-10"}, {Logkolom::SG, "1055"}, {Logkolom::Brix, "13.9"}}, &p.ijk());
        p.regel({{Logkolom::Tijd, "2026-03-10"}, {Logkolom::SG, "1062"}, {Logkolom::Brix, "15.4"}}, &p.ijk());
        const int rijst = p.regel({{Logkolom::Tijd, "2026-03-20"}, {Logkolom::SG, "1050"}, {Logkolom::Brix, "11.0"}},
                                  &p.ijk());
        // Clearing the check state in column 4 leaves the rice wort out of the calibration.
        p.ijk().setData(p.ijk().index(rijst, 4), Qt::Unchecked, Qt::CheckStateRole);
        klik(p.pagina, "refractometerIjkenKnop");
        // Recomputed from the table's points with the same records, to give the figures the
        // message and calibration line must show.
        const Refractometerijking ijking = bepaalRefractometerijking(
            p.ijk().ijkpunten(), p.a.receptForm->recept, p.a.brouwconstanten->constanten, p.glycerolfactor());
        QCOMPARE(ijking.aantal, 3);
        QVERIFY(!ijking.eigenVersterking);
        QCOMPARE(p.d.soorten(), QStringList({"informatie"}));
        // What was used, the line, why it has no gain, what it is worth by the measurement, what was left out.
        const Ijkingsnauwkeurigheid& n = gemetenIjkingsnauwkeurigheid;
        const QString melding = p.d.teksten("informatie")[0];
        // The message's lines are separated by '\r'.
        const QStringList regels = melding.split(QLatin1Char('\r'));
        QCOMPARE(regels.value(0), QStringLiteral("Refractometer geijkt met 3 worts uit 3 brouwsels: Brix + %1, spreiding %2 Brix.")
                                      .arg(getal(ijking.offset, 2), getal(ijking.spreiding, 2)));
        QVERIFY2(regels.value(1).startsWith(QStringLiteral("Alleen een verschuiving: deze worts leggen de helling niet vast (± %1, nodig ± 0.02)")
                                                .arg(getal(ijking.versterkingsfout, 2))),
                 qPrintable(melding));
        QCOMPARE(regels.value(2), QStringLiteral("Op %1 gepubliceerde bieren, elk geijkt met %2 tot %3 worts van andere "
                                                 "brouwsels: eind-SG ± %4 punten RMS (Novotný lineair: ± %5).")
                                      .arg(n.bieren).arg(n.minsteWorts).arg(n.meesteWorts)
                                      .arg(getal(n.eindSGRms, 2), getal(n.novotnyRms, 2)));
        // The date typed without a time shows as 00:00 in the list of points left out.
        QCOMPARE(regels.mid(3), QStringList({"Niet gebruikt:", "2026-03-20 00:00: geen wort van alleen gerstemout"}));
        // With no gain the Brix line keeps slope exactly 1 and takes the computed offset.
        const TCalibratielijn& lijn = p.werk().Calibratielijnen[schaalBrix];
        QCOMPARE(lijn.Helling, 1.0);
        QCOMPARE(lijn.Offset, ijking.offset);
        // The calibration page shows the line, so that activating it there keeps it.
        QCOMPARE(tekstVan(p.a.Form1.get(), gemetenLaag[schaalBrix]),
                 GetalNaarTekst(gemetenUitLijn(p.werk().MetingLaag, p.werk().Calibratielijnen, schaalBrix), 2, 2));
        // The page field holds only two decimals, so rebuilding the line from it when the page is
        // activated may move the offset by up to 0.01 and the slope by up to 0.001.
        klik(p.a.Form1.get(), "Button15");
        QCOMPARE_LE(std::abs(p.werk().Calibratielijnen[schaalBrix].Offset - ijking.offset), 0.01);
        QCOMPARE_LE(std::abs(p.werk().Calibratielijnen[schaalBrix].Helling - 1), 0.001);

        // With the rice wort and fewer points: a warning.
        p.d.wis();
        // Row 0 twice removes the two oldest worts (January and February), leaving the 1062 wort
        // and the rice wort, which the checkbox now lets in. Two points give a warning, and with
        // nothing excluded there is no "Niet gebruikt" part.
        p.ijk().verwijder(0);
        p.ijk().verwijder(0);
        p.pagina->findChild<QCheckBox*>(QStringLiteral("ookAndereWortsKeuze"))->setChecked(true);
        klik(p.pagina, "refractometerIjkenKnop");
        QCOMPARE(p.d.soorten(), QStringList({"waarschuwing"}));
        const QString waarschuwing = p.d.teksten("waarschuwing")[0];
        QVERIFY2(waarschuwing.startsWith(QStringLiteral("Refractometer geijkt met 2 worts uit 2 brouwsels: Brix ")),
                 qPrintable(waarschuwing));
        QVERIFY(waarschuwing.contains(QStringLiteral("\rMinder dan drie punten: de ijking is onzeker; meet meer worts.\r")));
        QVERIFY(!waarschuwing.contains(QStringLiteral("Niet gebruikt")));
    }

    void refractometerIjkenMetHelling()
    {
        // Five worts from 1.030 to 1.090, two of them of one brew day, read by a
        // refractometer 3 % low on the model's scale: the line gets a gain.
        Pagina p;
        QVERIFY(p.toon());
        const char* tijden[] = {"2026-01-10 10:00", "2026-01-10 16:00", "2026-02-10", "2026-03-10", "2026-04-10"};
        const char* sg[] = {"1030", "1045", "1060", "1075", "1090"};
        for (int i = 0; i < 5; ++i) {
            // The model's Brix for each SG divided by 1.03, so the refractometer reads 3 % low. It
            // is typed as a 2-decimal text, which is why the expected slope is only checked to
            // within 0.001.
            const double brix = *modelBrixVanWort(p.a.receptForm->recept, p.a.brouwconstanten->constanten,
                                                  p.glycerolfactor(), getalVan(QString::fromUtf8(sg[i])) / 1000) / 1.03;
            // Kept in a named QByteArray so that the pointer from constData stays valid while
            // regel reads it.
            const QByteArray gelezen = getal(brix, 2).toUtf8();
            p.regel({{Logkolom::Tijd, tijden[i]}, {Logkolom::SG, sg[i]}, {Logkolom::Brix, gelezen.constData()}}, &p.ijk());
        }
        klik(p.pagina, "refractometerIjkenKnop");
        QCOMPARE(p.d.soorten(), QStringList({"informatie"}));
        const TCalibratielijn lijn = p.werk().Calibratielijnen[schaalBrix];
        QCOMPARE_LE(std::abs(lijn.Helling - 1.03), 0.001);
        QCOMPARE_LE(std::abs(lijn.Offset), 0.02);
        const QString melding = p.d.teksten("informatie")[0];
        // The two worts of 2026-01-10 count as one brew, so 5 worts come from 4 brews.
        QVERIFY2(melding.startsWith(QStringLiteral("Refractometer geijkt met 5 worts uit 4 brouwsels: Brix × %1 ")
                                        .arg(getal(lijn.Helling, 3))),
                 qPrintable(melding));
        QVERIFY2(!melding.contains(QStringLiteral("Alleen een verschuiving")), qPrintable(melding));
        // Activating the calibration page keeps the line, gain included, to what its fields show.
        klik(p.a.Form1.get(), "Button15");
        QCOMPARE_LE(std::abs(p.werk().Calibratielijnen[schaalBrix].Helling - lijn.Helling), 0.002);
    }

    void beginvelden()
    {
        Pagina p;
        QVERIFY(p.toon());
        const TCalibratielijnen& lijnen = p.werk().Calibratielijnen;
        typEnVerlaat(p.veld("LogBeginSGEdit"), QStringLiteral("1040"));
        // The Plato partner is filled through the Plato calibration line from the typed SG.
        QCOMPARE(p.tekst("LogBeginPlatoEdit"), GetalNaarTekst(bepaalAflezing(lijnen, schaalPlato, 1.040), 2, 1));
        // Tabbing through the partner the linking wrote leaves the typed SG as typed.
        p.veld("LogBeginPlatoEdit")->setFocus();
        QTest::keyClick(p.veld("LogBeginPlatoEdit"), Qt::Key_Tab);
        QCOMPARE(p.tekst("LogBeginSGEdit"), QStringLiteral("1040"));
        typEnVerlaat(p.veld("LogBeginBrixEdit"), QStringLiteral("11"));
        QCOMPARE(p.tekst("LogBeginZeissEdit"), GetalNaarTekst(bepaalAflezing(lijnen, schaalZeiss, 11), 2, 2));
        QCOMPARE(p.tekst("LogBeginRiEdit"), GetalNaarTekst(bepaalAflezing(lijnen, schaalRi, 11), 2, 4));

        // Without a calculation there is no wort to take over.
        p.d.wis();
        // No calculation has run yet: a warning, and the typed SG is left as it was.
        klikKnop(p.pagina, QStringLiteral("vanProcesOvernemenKnop"));
        QCOMPARE(p.d.soorten(), QStringList({"waarschuwing"}));
        QCOMPARE(p.tekst("LogBeginSGEdit"), QStringLiteral("1040"));

        p.a.Form1->Button1Click();
        p.d.wis();
        // After the calculation the log page is made current again, so that the take-over button
        // can be clicked.
        toonPaginaVan(p.pagina);
        klikKnop(p.pagina, QStringLiteral("vanProcesOvernemenKnop"));
        const TOplossingswaarden& wort = p.werk().resultaat.wort;
        QCOMPARE(p.tekst("LogBeginSGEdit"), GetalNaarTekst(wort.SG * 1000, 2, 1));
        QCOMPARE(p.tekst("LogBeginBrixEdit"), GetalNaarTekst(wort.Brix, 2, 1));
        // Plato follows from the SG text as written, with one decimal, not from the unrounded
        // wort.SG.
        QCOMPARE(p.tekst("LogBeginPlatoEdit"),
                 GetalNaarTekst(bepaalAflezing(lijnen, schaalPlato, getalVan(p.tekst("LogBeginSGEdit")) / 1000), 2, 1));
        QCOMPARE(p.d.getoond.size(), 0);
    }

    // A field the rows need that is no number: its exit handler warns once, and
    // every row says why it has no figures; showing the page again shows no box.
    void beginveldZonderGetal_data()
    {
        // The value has the letter O where a zero belongs. Each row names a field the rows need
        // and the status tooltip it must produce.
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("reden");
        QTest::newRow("SG") << "LogBeginSGEdit" << "de begindichtheid (SG) is geen getal: \"1O50\"";
        QTest::newRow("ijktemperatuur") << "IjktemperatuurEdit" << "de ijktemperatuur is geen getal: \"1O50\"";
    }
    void beginveldZonderGetal()
    {
        QFETCH(QString, veld);
        QFETCH(QString, reden);
        Pagina p;
        QVERIFY(p.toon());
        const int r = p.regel({{Logkolom::SG, "1020"}});
        QCOMPARE(p.log().evaluatie(r).uitkomst.status, Rijstatus::Berekend);
        // setText changes the field without leaving it, so no exit handler warns; herbereken alone
        // re-evaluates the rows, and getoond stays empty.
        p.veld(qPrintable(veld))->setText(QStringLiteral("1O50"));
        p.pagina->herbereken();
        QCOMPARE(p.log().evaluatie(r).uitkomst.status, Rijstatus::Ongeldig);
        QCOMPARE(p.cel(r, "status"), QStringLiteral("ongeldig"));
        QCOMPARE(p.cel(r, "status", Qt::ToolTipRole), reden);
        QCOMPARE(p.cel(r, "ware SG"), QString());
        QCOMPARE(p.d.getoond.size(), 0);
        // Writing back a valid value and re-evaluating makes the row computed again.
        p.veld(qPrintable(veld))->setText(veld == "LogBeginSGEdit" ? QStringLiteral("1050") : QStringLiteral("20"));
        p.pagina->herbereken();
        QCOMPARE(p.log().evaluatie(r).uitkomst.status, Rijstatus::Berekend);
    }

    // Whatever the log takes, a brew file can hold: the program's whole batch
    // with both tables full, every number as long as a double's text gets and
    // every character of the notes the costliest one (an escaped control character).
    void volLogPastInEenBrouwsel()
    {
        Pagina p;
        Brouwsel b = verzamelToestand(brouwselvensters(p.a.Form1.get(), p.a.Form1->omgeving()),
                                      p.a.Form1->omgeving()).brouwsel;
        // Values whose text is as long as a double's gets, such as 1 + 0.1/3, so each row costs
        // the most bytes.
        const Logregel zwaar{1772374530, 1.0 + 0.1 / 3, 19.444444444444443, false, 12.345678901234567, ""};
        // Fills both tables with n copies of the row with that note and returns the size of the
        // whole brew text.
        const auto tekst = [&](std::size_t regels, const std::string& notitie) {
            Logregel r = zwaar;
            r.notitie = notitie;
            b.gistingsverloop.regels.assign(regels, r);
            b.gistingsverloop.ijkpunten.assign(regels, Ijkpuntregel{r, false});
            return double(brouwselTekst(b).size());
        };
        const double een = tekst(1, "");
        // One row more in each table, minus the one-row size.
        const double perRij = tekst(2, "") - een;
        // Each row more grows the text by as much, so the full log's size follows.
        QCOMPARE(tekst(3, "") - tekst(2, ""), perRij);
        // 1000 control characters each cost a 6-byte JSON escape in both tables, 12 bytes per
        // character.
        const double perTeken = (tekst(1, std::string(1000, '\x01')) - een) / 1000;
        QCOMPARE(perTeken, 12.0); // 6 bytes in each table
        // One row, the other maxLogregels - 1 rows, and every allowed note character at its
        // costliest; the sum must stay under brouwselMaximum.
        const double vol = een + double(maxLogregels - 1) * perRij + double(maxNotitietekensSamen) * perTeken;
        QVERIFY2(vol < double(brouwselMaximum), qPrintable(QString::number(vol / 1024 / 1024) + " MB"));
        qInfo("a full log: %.1f MB of a brew file", vol / 1024 / 1024);
    }

    // The SG fields of the page take 1.050 and 1050 alike, as the table's cells
    // do, and speak of a text that is no number in their own notation.
    void sgVeldenInBeideSchrijfwijzen()
    {
        // Once in each notation, each on a fresh page; both must give SG 1.045.
        for (const QString& tekst : {QStringLiteral("1045"), QStringLiteral("1.045")}) {
            Pagina p;
            QVERIFY(p.toon());
            const int r = p.regel({{Logkolom::SG, "1020"}});
            typEnVerlaat(p.veld("LogBeginSGEdit"), tekst);
            QCOMPARE(p.tekst("LogBeginSGEdit"), tekst); // as typed
            QCOMPARE(p.tekst("LogBeginPlatoEdit"),
                     GetalNaarTekst(bepaalAflezing(p.werk().Calibratielijnen, schaalPlato, 1.045), 2, 1));
            // Expected evaluation with the typed start SG and the Brix the page starts with.
            Gistingsbasis b;
            b.recept = p.a.receptForm->recept;
            b.constanten = p.a.brouwconstanten->constanten;
            b.glycerolfactorGisting = p.glycerolfactor();
            b.beginSG = 1.045;
            b.beginBrix = 12.8;
            QCOMPARE(p.log().evaluatie(r).uitkomst.status, Rijstatus::Berekend);
            QCOMPARE(p.log().evaluatie(r).uitkomst.SG, evalueerRij(b, p.log().regel(r)).SG);

            // The temperature-corrected SG is computed when the temperature field is left, in
            // either notation of the reading.
            typIn(p.veld("TcAflezingEdit"), tekst == "1045" ? QStringLiteral("1040") : QStringLiteral("1.040"));
            typEnVerlaat(p.veld("TcTemperatuurEdit"), QStringLiteral("28"));
            QCOMPARE(p.tekst("TcSG20Edit"), GetalNaarTekst(sgBij20(1.040, 28, 20).SG * 1000, 2, 1));
            QCOMPARE(p.d.getoond.size(), 0);
        }

        Pagina p;
        QVERIFY(p.toon());
        const QString plato = p.tekst("LogBeginPlatoEdit");
        // "1O50" has a letter O: the field warns in its own notation and Plato keeps the text it
        // had before.
        typEnVerlaat(p.veld("LogBeginSGEdit"), QStringLiteral("1O50"));
        QCOMPARE(p.d.teksten("waarschuwing"),
                 QStringList({QStringLiteral("begin-SG: \"1O50\" is geen getal; schrijf de SG als 1050 of 1.050.")}));
        QCOMPARE(p.tekst("LogBeginPlatoEdit"), plato); // nothing made of it
        // Out of range, the rows say so in the field's notation.
        const int r = p.regel({{Logkolom::SG, "1020"}});
        // "1.3" reads as SG 1.300, so the row's tooltip gives the range in points, 950–1200.
        typEnVerlaat(p.veld("LogBeginSGEdit"), QStringLiteral("1.3"));
        QCOMPARE(p.cel(r, "status", Qt::ToolTipRole), QStringLiteral("begin-SG buiten 950–1200"));
        p.d.wis();
        typIn(p.veld("TcAflezingEdit"), QStringLiteral("1,040"));
        typEnVerlaat(p.veld("TcTemperatuurEdit"), QStringLiteral("28"));
        QCOMPARE(p.d.teksten("waarschuwing"),
                 QStringList({QStringLiteral("aflezing: \"1,040\" is geen getal; schrijf de SG als 1050 of 1.050.")}));
        QCOMPARE(p.tekst("TcSG20Edit"), QString());
        p.d.wis();
        // Leaving the temperature field with a bad reading shows no second box.
        typEnVerlaat(p.veld("TcTemperatuurEdit"), QStringLiteral("20"));
        QCOMPARE(p.d.getoond.size(), 0); // the reading's own field said it
        // "1.3" is out of range, so the warning gives the range in points, 950–1200.
        typEnVerlaat(p.veld("TcAflezingEdit"), QStringLiteral("1.3"));
        QCOMPARE(p.d.teksten("waarschuwing"), QStringList({QStringLiteral("SG buiten 950–1200")}));
    }

    // After "Nieuw" the chart shows no trace of the old log's time.
    void nieuwVergeetDeTijdas()
    {
        Pagina p;
        QVERIFY(p.toon());
        Logregel regel;
        regel.SG = 1.040;
        regel.tijd = leesTijdstip("2025-06-01 12:00")->seconden;
        // A one-row log dated 2025, so the time axis starts there before "Nieuw".
        p.pagina->zetLog({{regel}, {}});
        auto* grafiek = p.pagina->findChild<QChartView*>(QStringLiteral("gistingsverloopGrafiek"));
        QVERIFY(grafiek);
        const auto tijdas = [&] { return qobject_cast<QDateTimeAxis*>(grafiek->chart()->axes(Qt::Horizontal).value(0)); };
        QVERIFY(tijdas());
        QCOMPARE(tijdas()->min().date(), QDate(2025, 6, 1));
        // The save question is answered with Negeren, so the new batch starts without saving.
        p.d.opslaanAntwoorden = {Opslaanantwoord::Negeren};
        // Taken before the trigger, so that the date check still holds if midnight passes in
        // between.
        const QDateTime voor = QDateTime::currentDateTime();
        p.a.Form1->findChild<QAction*>(QStringLiteral("actieNieuw"))->trigger();
        QCOMPARE(p.log().rowCount(), 0);
        // A week from today, as for a batch that has no readings yet.
        QCOMPARE(tijdas()->min(), QDateTime(tijdas()->min().date(), QTime(0, 0)));
        QVERIFY(tijdas()->min().date() >= voor.date() && tijdas()->min().date() <= QDate::currentDate());
        QCOMPARE(tijdas()->max(), tijdas()->min().addDays(7));
    }

    void temperatuurcorrectie()
    {
        Pagina p;
        QVERIFY(p.toon());
        typIn(p.veld("TcAflezingEdit"), QStringLiteral("1040"));
        typEnVerlaat(p.veld("TcTemperatuurEdit"), QStringLiteral("28"));
        QCOMPARE(p.tekst("TcSG20Edit"), GetalNaarTekst(sgBij20(1.040, 28, 20).SG * 1000, 2, 1));
        // The corrected SG field is an output field.
        QVERIFY(p.isUitvoer("TcSG20Edit"));
        // 95 °C is out of range: one warning, and the result field is cleared rather than left
        // with the old value.
        typEnVerlaat(p.veld("TcTemperatuurEdit"), QStringLiteral("95"));
        QCOMPARE(p.d.soorten(), QStringList({"waarschuwing"}));
        QCOMPARE(p.tekst("TcSG20Edit"), QString());
    }
};

QTEST_MAIN(GistingsverloopTest)
#include "gistingsverloop_test.moc"
