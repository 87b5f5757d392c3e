// "Ongedaan maken" and "Opnieuw" in the menu Bewerken for the fermentation log:
// adding, editing and removing readings and ijkpunten, an import as one step,
// rows back as they were typed (texts a cell could not take included) wherever
// the order in time puts them, and the unsaved-changes mark.

#include "brouwbestand.h"
#include "gistingsverlooppagina.h"
#include "logmodel.h"
#include "testhulp.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTableView>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

namespace {

struct Pagina : MetPagina<GistingsverloopPagina> {
    Logmodel& log() const { return *pagina->metingen(); }
    Logmodel& ijk() const { return *pagina->ijkpunten(); }
    QAction* actie(const char* naam) const { return a.Form1->findChild<QAction*>(QString::fromUtf8(naam)); }
    // The menu's actions, as the brewer chooses them.
    void ongedaan() const { actie("actieOngedaanMaken")->trigger(); }
    void opnieuw() const { actie("actieOpnieuw")->trigger(); }
    bool zet(int rij, Logkolom kolom, const char* tekst) const
    {
        return log().setData(log().index(rij, log().kolomVan(kolom)), QString::fromUtf8(tekst));
    }
    // Every row as the table shows it: time, SG, note, and a text the SG cell could not take.
    QStringList rijen(const Logmodel* model = nullptr) const
    {
        const Logmodel& m = model ? *model : log();
        QStringList uit;
        for (int r = 0; r < m.rowCount(); ++r) {
            QStringList cellen;
            for (const Logkolom k : {Logkolom::Tijd, Logkolom::SG, Logkolom::Notitie})
                cellen << m.data(m.index(r, m.kolomVan(k)), Qt::DisplayRole).toString();
            uit << cellen.join(QLatin1Char('|'));
        }
        return uit;
    }
    Brouwbestand& bestand() const { return *a.Form1->brouwbestand(); }
    // Clicks a button of the page, making its tab current first.
    void klik(const char* naam) const
    {
        auto* knop = pagina->findChild<QAbstractButton*>(QString::fromUtf8(naam));
        QVERIFY2(knop, naam);
        toonPaginaVan(knop);
        QTest::mouseClick(knop, Qt::LeftButton);
    }
};

} // namespace

class LogstappenTest : public QObject {
    Q_OBJECT

private slots:
    // Every kind of step taken back one by one to the empty log, and done again to the end.
    void stappenTerugEnOpnieuw()
    {
        Pagina p;
        QVERIFY(p.toon());
        QVERIFY(!p.actie("actieOngedaanMaken")->isEnabled());
        QVERIFY(!p.actie("actieOpnieuw")->isEnabled());
        std::vector<QStringList> standen {p.rijen()};
        const auto stap = [&](auto doe) {
            doe();
            standen.push_back(p.rijen());
        };
        stap([&] { p.klik("regelToevoegenKnop"); });
        stap([&] { QVERIFY(p.zet(0, Logkolom::Tijd, "2026-03-02 10:00")); });
        stap([&] { QVERIFY(p.zet(0, Logkolom::SG, "1040")); });
        stap([&] { p.klik("regelToevoegenKnop"); });
        const int tweede = p.log().regel(0).tijd == 1772445600 ? 1 : 0;
        stap([&] { QVERIFY(p.zet(tweede, Logkolom::Tijd, "2026-03-01 10:00")); });
        // Now first in time; a text the SG cell cannot take stays in it, marked.
        stap([&] { QVERIFY(p.zet(0, Logkolom::SG, "veertig")); });
        stap([&] { QVERIFY(p.zet(0, Logkolom::Notitie, "gist aangesteld")); });
        QCOMPARE(p.rijen(), (QStringList {"2026-03-01 10:00|veertig|gist aangesteld", "2026-03-02 10:00|1040.0|"}));
        stap([&] {
            p.pagina->findChild<QTableView*>(QStringLiteral("gistingsverloopTabel"))
                ->setCurrentIndex(p.log().index(0, 0));
            p.klik("regelVerwijderenKnop");
        });
        QCOMPARE(p.rijen(), QStringList {"2026-03-02 10:00|1040.0|"});
        QCOMPARE(p.pagina->stappen()->count(), int(standen.size()) - 1);

        for (int i = int(standen.size()) - 2; i >= 0; --i) {
            p.ongedaan();
            QCOMPARE(p.rijen(), standen[std::size_t(i)]);
        }
        QVERIFY(!p.actie("actieOngedaanMaken")->isEnabled());
        // The marked cell is back as it was typed, with its reason.
        for (std::size_t i = 1; i < standen.size(); ++i) {
            p.opnieuw();
            QCOMPARE(p.rijen(), standen[i]);
        }
        QVERIFY(!p.actie("actieOpnieuw")->isEnabled());
        p.ongedaan();
        const QModelIndex sg = p.log().index(0, p.log().kolomVan(Logkolom::SG));
        QCOMPARE(sg.data().toString(), QStringLiteral("veertig"));
        QVERIFY(!sg.data(Qt::ToolTipRole).toString().isEmpty());
        // A new step after undoing drops what could be done again.
        p.klik("regelToevoegenKnop");
        QVERIFY(!p.actie("actieOpnieuw")->isEnabled());
        QCOMPARE(p.d.getoond.size(), 0);
    }

    // An import is one step, as are the ijkpunten added and removed.
    void importEnIjkpunten()
    {
        Pagina p;
        QVERIFY(p.toon());
        p.d.bestandsnamen = {QStringLiteral(MEETLOG_MAP "/komma_iso.csv")};
        QTimer::singleShot(0, [] {
            QWidget* venster = QApplication::activeModalWidget();
            QVERIFY(venster);
            venster->findChild<QAbstractButton*>(QStringLiteral("importBevestigenKnop"))->click();
        });
        p.klik("importerenKnop");
        QCOMPARE(p.log().rowCount(), 3);
        const QStringList geimporteerd = p.rijen();
        p.ongedaan();
        QCOMPARE(p.log().rowCount(), 0);
        p.opnieuw();
        QCOMPARE(p.rijen(), geimporteerd);

        p.klik("ijkpuntToevoegenKnop");
        QVERIFY(p.ijk().setData(p.ijk().index(0, p.ijk().kolomVan(Logkolom::SG)), QStringLiteral("1048")));
        const QStringList punt = p.rijen(&p.ijk());
        p.pagina->findChild<QTableView*>(QStringLiteral("ijkpuntenTabel"))->setCurrentIndex(p.ijk().index(0, 0));
        p.klik("ijkpuntVerwijderenKnop");
        QCOMPARE(p.ijk().rowCount(), 0);
        p.ongedaan();
        QCOMPARE(p.rijen(&p.ijk()), punt);
        p.ongedaan();
        p.ongedaan();
        QCOMPARE(p.ijk().rowCount(), 0);
        // The readings were not touched by the steps of the ijkpunten.
        QCOMPARE(p.rijen(), geimporteerd);
        QCOMPARE(p.d.getoond.size(), 1); // the file dialog
    }

    // Back at the saved state the mark goes, unless something outside the log changed since.
    void gewijzigdMarkering()
    {
        Pagina p;
        QVERIFY(p.toon());
        QVERIFY(!p.bestand().isGewijzigd());
        p.klik("regelToevoegenKnop");
        QVERIFY(p.bestand().isGewijzigd());
        QVERIFY(p.a.Form1->windowTitle().startsWith(QStringLiteral("naamloos* – ")));
        p.ongedaan();
        QVERIFY(!p.bestand().isGewijzigd());
        QVERIFY(!p.a.Form1->windowTitle().startsWith(QStringLiteral("naamloos")));
        p.opnieuw();
        QVERIFY(p.bestand().isGewijzigd());

        // A field of the page changed too: undoing the log leaves the batch changed.
        p.ongedaan();
        QLineEdit* veld = p.veld(QStringLiteral("LogBeginSGEdit"));
        veld->setText(QStringLiteral("1060"));
        p.klik("regelToevoegenKnop");
        p.ongedaan();
        QVERIFY(p.bestand().isGewijzigd());

        // Saved with a row; undoing past the save changes the batch, redoing back does not.
        QTemporaryDir map;
        p.d.bestandsnamen = {map.filePath(QStringLiteral("b.brouw"))};
        QVERIFY(p.bestand().opslaanAls());
        QVERIFY(!p.bestand().isGewijzigd());
        p.opnieuw();
        QVERIFY(p.bestand().isGewijzigd());
        p.ongedaan();
        QVERIFY(!p.bestand().isGewijzigd());

        // Opening a batch leaves nothing to undo.
        p.bestand().open(map.filePath(QStringLiteral("b.brouw")));
        QVERIFY(!p.actie("actieOngedaanMaken")->isEnabled());
        QVERIFY(!p.actie("actieOpnieuw")->isEnabled());
    }

    // Ctrl+Z in a field being typed in is the field's own.
    void ctrlZInEenVeld()
    {
        Pagina p;
        QVERIFY(p.toon());
        p.klik("regelToevoegenKnop");
        QLineEdit* veld = p.veld(QStringLiteral("LogBeginSGEdit"));
        veld->setFocus();
        veld->selectAll();
        QTest::keyClicks(veld, QStringLiteral("1062"));
        QTest::keyClick(veld, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(p.log().rowCount(), 1);
        // In the table it takes back the step.
        auto* tabel = p.pagina->findChild<QTableView*>(QStringLiteral("gistingsverloopTabel"));
        tabel->setFocus();
        QTest::keyClick(tabel, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(p.log().rowCount(), 0);
        QTest::keyClick(tabel, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(p.log().rowCount(), 1);
    }
};

QTEST_MAIN(LogstappenTest)
#include "logstappen_test.moc"
