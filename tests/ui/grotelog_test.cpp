// A month of one-minute readings in the log's table: evaluated once per change,
// in runs of rows on both cores with each fit started from the row before, and
// showing exactly what each row shows evaluated on its own from the cold start.

#include "logcellen.h"
#include "logmodel.h"
#include "logstap.h"
#include "maandlog.h"
#include "testhulp.h"

#include <QSignalSpy>
#include <QtTest>
#include <QUndoStack>

#include <atomic>

namespace {

TCalibratielijnen rechteLijnen()
{
    TCalibratielijnen lijnen;
    lijnen.fill(TCalibratielijn { 1, 0 });
    return lijnen;
}

} // namespace

class GroteLogTest : public QObject {
    Q_OBJECT
private slots:
    // Every shown text of every figure, the status and its reason, row by row.
    void warmEnParallelToontWatKoudToont()
    {
        const Maandlog maand = genereerMaandlog();
        const TCalibratielijnen lijnen = rechteLijnen();
        Logmodel model(Logmodel::Soort::Metingen);
        model.zetRekenaar([&](const Logregel& regel, Warmstart* warm) {
            return evalueerLogregel(maand.basis, lijnen, regel, warm);
        });
        model.zetRegels(maand.regels);
        model.wachtOpEvaluatie();
        QCOMPARE(model.rowCount(), int(maandMinuten));

        const int status = model.kolomVan("status");
        const int eerste = model.kolomVan("SG 20 °C");
        int berekend = 0;
        for (int rij = 0; rij < model.rowCount(); ++rij) {
            const Logevaluatie koud = evalueerLogregel(maand.basis, lijnen, model.regel(rij));
            const Logevaluatie& warm = model.evaluatie(rij);
            QCOMPARE(int(warm.uitkomst.status), int(koud.uitkomst.status));
            QCOMPARE(warm.uitkomst.reden, koud.uitkomst.reden);
            for (int f = 0; f <= int(Logfiguur::Novotny); ++f)
                if (logfiguurTekst(warm, Logfiguur(f)) != logfiguurTekst(koud, Logfiguur(f)))
                    QFAIL(qPrintable(QStringLiteral("rij %1, figuur %2: %3 i.p.v. %4")
                                         .arg(rij)
                                         .arg(f)
                                         .arg(QString::fromStdString(logfiguurTekst(warm, Logfiguur(f))),
                                              QString::fromStdString(logfiguurTekst(koud, Logfiguur(f))))));
            berekend += koud.uitkomst.status == Rijstatus::Berekend;
            if (rij % 997 == 0) // what the table shows is those texts
                QCOMPARE(model.data(model.index(rij, eerste + 1), Qt::DisplayRole).toString().toStdString(),
                         logfiguurTekst(koud, Logfiguur::WareSG));
        }
        // Nearly every row is fitted: the outliers and their reasons are the rest.
        QVERIFY2(berekend > int(maandMinuten) * 99 / 100, qPrintable(QString::number(berekend)));
        QVERIFY(status > eerste);
    }

    // Opening, importing, taking an import back and doing it again, and a
    // rekenaar that evaluates with what the rows were evaluated with already:
    // each row once.
    void elkeRijEenmaal()
    {
        const Maandlog maand = genereerMaandlog(3000);
        const TCalibratielijnen lijnen = rechteLijnen();
        std::atomic<int> evaluaties = 0;
        const auto rekenaar = [&](const Logregel& regel, Warmstart* warm) {
            ++evaluaties;
            return evalueerLogregel(maand.basis, lijnen, regel, warm);
        };
        Logmodel model(Logmodel::Soort::Metingen);
        model.zetRekenaar(rekenaar, "a");
        model.zetRegels(maand.regels);
        model.wachtOpEvaluatie();
        QCOMPARE(evaluaties.load(), 3000);
        model.zetRekenaar(rekenaar, "a");
        QCOMPARE(evaluaties.load(), 3000);
        model.voegToe(std::vector<Logregel>(maand.regels.begin(), maand.regels.begin() + 10));
        model.wachtOpEvaluatie();
        QCOMPARE(evaluaties.load(), 3010);
        model.zetRekenaar(rekenaar, "b");
        model.wachtOpEvaluatie();
        QCOMPARE(evaluaties.load(), 6020);
        // A cell typed: its row only.
        QVERIFY(model.setData(model.index(5, model.kolomVan(Logkolom::SG)), QStringLiteral("1030")));
        QCOMPARE(evaluaties.load(), 6021);
        // An import as a step of "Ongedaan maken", large enough for the background:
        // taking it back evaluates nothing, doing it again each of its rows once.
        int bezig = 0;
        QUndoStack stappen;
        stappen.push(new Logstap(model, QStringLiteral("importeren"), {}, Logmodel::alsInhoud(maand.regels), false,
                                 bezig));
        QVERIFY(model.evalueertNog());
        model.wachtOpEvaluatie();
        QCOMPARE(model.rowCount(), 6010);
        QCOMPARE(evaluaties.load(), 9021);
        stappen.undo();
        QCOMPARE(model.rowCount(), 3010);
        model.wachtOpEvaluatie();
        QCOMPARE(evaluaties.load(), 9021);
        stappen.redo();
        QVERIFY(model.evalueertNog());
        model.wachtOpEvaluatie();
        QCOMPARE(model.rowCount(), 6010);
        QCOMPARE(evaluaties.load(), 12021);
        // The step that took the rows away taken back: they come back, each evaluated once.
        stappen.push(new Logstap(model, QStringLiteral("verwijderen"), Logmodel::alsInhoud(maand.regels), {}, false,
                                 bezig));
        QCOMPARE(model.rowCount(), 3010);
        stappen.undo();
        model.wachtOpEvaluatie();
        QCOMPARE(model.rowCount(), 6010);
        QCOMPARE(evaluaties.load(), 15021);
        // Taken away again before the background is through with them: it stops
        // evaluating them, and its progress ends.
        QSignalSpy voortgang(&model, &Logmodel::voortgang);
        stappen.redo();
        stappen.undo();
        QVERIFY(model.evalueertNog());
        stappen.redo();
        QVERIFY(!model.evalueertNog());
        QCOMPARE(model.rowCount(), 3010);
        QCOMPARE(voortgang.last().at(0).toInt(), 3000);
        QCOMPARE(voortgang.last().at(1).toInt(), 3000);
    }

    // A long log is evaluated in the background: the rows are there at once,
    // their figures come with the progress; a row typed meanwhile shows what
    // was typed, evaluated at once, and the background's result for the row as
    // it was does not overwrite it; rows removed meanwhile are simply gone.
    void opDeAchtergrond()
    {
        const Maandlog maand = genereerMaandlog(20000);
        const TCalibratielijnen lijnen = rechteLijnen();
        Logmodel model(Logmodel::Soort::Metingen);
        model.zetRekenaar([&](const Logregel& regel, Warmstart* warm) {
            return evalueerLogregel(maand.basis, lijnen, regel, warm);
        });
        QSignalSpy voortgang(&model, &Logmodel::voortgang);
        model.zetRegels(maand.regels);
        QCOMPARE(model.rowCount(), 20000);
        QVERIFY(model.evalueertNog());
        QCOMPARE(voortgang.first().at(0).toInt(), 0);
        QCOMPARE(voortgang.first().at(1).toInt(), 20000);

        const int sg = model.kolomVan(Logkolom::SG);
        const int laatste = model.rowCount() - 1;
        QVERIFY(model.setData(model.index(laatste, sg), QStringLiteral("1020")));
        QCOMPARE(model.evaluatie(laatste).uitkomst.SG20.value_or(0), 1.020);
        model.verwijder(0);
        QVERIFY(QTest::qWaitFor([&] { return !model.evalueertNog(); }, 60000));
        QCOMPARE(voortgang.last().at(0).toInt(), 20000);
        QVERIFY(voortgang.size() > 2);

        QCOMPARE(model.rowCount(), 19999);
        QCOMPARE(model.regel(laatste - 1).SG.value_or(0), 1.020);
        QCOMPARE(model.evaluatie(laatste - 1).uitkomst.SG20.value_or(0), 1.020);
        for (int rij = 0; rij < model.rowCount(); rij += 101) {
            const Logevaluatie koud = evalueerLogregel(maand.basis, lijnen, model.regel(rij));
            QCOMPARE(logfiguurTekst(model.evaluatie(rij), Logfiguur::Alcohol), logfiguurTekst(koud, Logfiguur::Alcohol));
        }
    }
};

QTEST_MAIN(GroteLogTest)
#include "grotelog_test.moc"
