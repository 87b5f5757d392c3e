// A month of one-minute readings (43,200 rows) through the program: evaluating
// them (until the background has evaluated the last row), opening the batch that holds them, importing them from a logger file
// through the preview, saving the batch, and the memory the log holds. Times are
// the processor time of the whole process (both cores), median of the runs.
// Targets: evaluating 1.5 s, opening 2 s, importing 2 s, saving 0.5 s; memory at
// most 200 bytes per row beyond the size of the brew file.

#include "bestanden.h"
#include "brouwbestand.h"
#include "brouwseltoestand.h"
#include "gistingsverlooppagina.h"
#include "hoofdvenster.h"
#include "logcellen.h"
#include "logmodel.h"
#include "maandlog.h"
#include "stillebench.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>

namespace {

const Maandlog& maand()
{
    static const Maandlog log = genereerMaandlog();
    return log;
}

TCalibratielijnen rechteLijnen()
{
    TCalibratielijnen lijnen;
    lijnen.fill(TCalibratielijn { 1, 0 });
    return lijnen;
}

// The rows evaluated as the page does: in runs on both cores, warm-started.
void evaluerenMaand(benchmark::State& state)
{
    const TCalibratielijnen lijnen = rechteLijnen();
    Logmodel model(Logmodel::Soort::Metingen);
    model.zetRekenaar([&](const Logregel& regel, Warmstart* warm) {
        return evalueerLogregel(maand().basis, lijnen, regel, warm);
    });
    for (auto _ : state) {
        model.zetRegels(maand().regels);
        model.wachtOpEvaluatie();
    }
}
BENCHMARK(evaluerenMaand)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(1);

// The same rows one after another, each from the cold start: what the page did before.
void evaluerenMaandKoud(benchmark::State& state)
{
    const TCalibratielijnen lijnen = rechteLijnen();
    for (auto _ : state)
        for (const Logregel& regel : maand().regels)
            benchmark::DoNotOptimize(evalueerLogregel(maand().basis, lijnen, regel));
}
BENCHMARK(evaluerenMaandKoud)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(1);

struct Programma {
    GeenDialogen d;
    Applicatie a { d };
    Brouwbestand& b = *a.Form1->brouwbestand();
    GistingsverloopPagina& pagina = *a.Form1->findChild<GistingsverloopPagina*>();
    QTemporaryDir map;
    QString pad = map.filePath("maand.brouw");
};

// Rows with figures: what a benchmark timed is the fits (the page's original
// gravity fields start at 1050 and 12.8 Brix).
double berekend(const Logmodel& model)
{
    int n = 0;
    for (int r = 0; r < model.rowCount(); ++r)
        n += model.evaluatie(r).uitkomst.status == Rijstatus::Berekend;
    return n;
}

// The batch with the month in its log, as the program saves it.
QByteArray maandBrouwsel(Programma& p)
{
    Gistingslog log;
    log.regels = maand().regels;
    p.pagina.zetLog(log);
    p.pagina.metingen()->wachtOpEvaluatie();
    return brouwselTekst(p.b.toestand().brouwsel);
}

void openenMaand(benchmark::State& state)
{
    Programma p;
    schrijfAtomisch(p.pad, maandBrouwsel(p));
    // Until the last row has its figures, which the background evaluates.
    for (auto _ : state) {
        if (!p.b.open(p.pad))
            state.SkipWithError("the file did not open");
        p.pagina.metingen()->wachtOpEvaluatie();
    }
    state.counters["MB"] = double(QFileInfo(p.pad).size()) / 1e6;
    state.counters["berekend"] = berekend(*p.pagina.metingen());
}
BENCHMARK(openenMaand)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(1);

// The menu's Opslaan without its dialog: gathering from the windows, writing.
void opslaanMaand(benchmark::State& state)
{
    Programma p;
    maandBrouwsel(p);
    for (auto _ : state)
        schrijfAtomisch(p.pad, brouwselTekst(p.b.toestand().brouwsel));
}
BENCHMARK(opslaanMaand)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(1);

// A logger's CSV file of the month, read through "Importeren…" and its preview
// (answered "Importeren") into an empty log.
class LoggerDialogen final : public Dialogen {
public:
    explicit LoggerDialogen(QString pad) : pad_(std::move(pad)) { }
    void waarschuwing(const QString& t) override { fout(t); }
    void informatie(const QString&) override { }
    void bericht(const QString&) override { }
    bool vraagJa(const QString&) override { return false; }
    void fout(const QString& t) override { melding = t; }
    Opslaanantwoord vraagOpslaan(const QString&) override { return Opslaanantwoord::Negeren; }
    std::optional<QString> openBestand(const QString&, const QString&) override { return pad_; }
    std::optional<QString> bewaarBestand(const QString&, const QString&) override { return std::nullopt; }
    bool kiesPrinter(QPrinter&) override { return false; }
    QString melding;

private:
    QString pad_;
};

void importerenMaand(benchmark::State& state)
{
    QTemporaryDir map;
    const QString pad = map.filePath("logger.csv");
    QByteArray tekst = "Timestamp,SG,Temperature\n";
    for (const Logregel& r : maand().regels)
        if (r.SG)
            tekst += QByteArray::fromStdString(logcelTekst(r, Logkolom::Tijd)) + ":00,"
                + QByteArray::number(*r.SG, 'f', 4) + ',' + QByteArray::number(*r.temperatuur, 'f', 1) + '\n';
    schrijfAtomisch(pad, tekst);
    LoggerDialogen d(pad);
    for (auto _ : state) {
        state.PauseTiming();
        Applicatie a { d };
        auto* pagina = a.Form1->findChild<GistingsverloopPagina*>();
        pagina->herbereken(); // as when the page is shown
        state.ResumeTiming();
        QTimer::singleShot(0, [] {
            if (auto* voorbeeld = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                voorbeeld->accept();
        });
        pagina->importerenKlik();
        pagina->metingen()->wachtOpEvaluatie();
        if (pagina->log().regels.empty())
            state.SkipWithError(qPrintable(QStringLiteral("nothing imported: ") + d.melding));
        state.counters["berekend"] = berekend(*pagina->metingen());
    }
    state.counters["MB"] = double(tekst.size()) / 1e6;
}
BENCHMARK(importerenMaand)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(1);

// What the program holds after opening the batch of the month beyond what it
// holds after opening the same batch without its log, per row, less the file's
// own size.
void geheugenMaand(benchmark::State& state)
{
    Programma p;
    const QByteArray tekst = maandBrouwsel(p);
    p.pagina.zetLog({});
    const QString leeg = p.map.filePath("leeg.brouw");
    schrijfAtomisch(leeg, brouwselTekst(p.b.toestand().brouwsel));
    schrijfAtomisch(p.pad, tekst);
    double perRij = 0;
    for (auto _ : state) {
        if (!p.b.open(leeg))
            state.SkipWithError("the file did not open");
        malloc_trim(0);
        const std::size_t voor = mallinfo2().uordblks;
        if (!p.b.open(p.pad))
            state.SkipWithError("the file did not open");
        p.pagina.metingen()->wachtOpEvaluatie();
        QApplication::processEvents(); // what the evaluation left to delete later
        malloc_trim(0);
        const std::size_t na = mallinfo2().uordblks;
        perRij = (double(na) - double(voor) - double(tekst.size())) / double(maand().regels.size());
    }
    state.counters["B_per_rij_boven_bestand"] = perRij;
    state.counters["B_per_rij_bestand"] = double(tekst.size()) / double(maand().regels.size());
}
BENCHMARK(geheugenMaand)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return draaiBenchmarks(argc, argv); }
