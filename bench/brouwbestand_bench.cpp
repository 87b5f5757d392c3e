// Saving and opening a brew file: the format with the file on disk, and the
// whole path through the windows (gathering, writing; reading, checking,
// putting back into some 300 controls). Target: under 50 ms each.

#include "applicatie.h"
#include "bestanden.h"
#include "brouwbestand.h"
#include "brouwsel.h"
#include "dialogen.h"
#include "hoofdvenster.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <optional>

namespace {

// Answers nothing: the benchmarks open and save by name, without dialogs.
class GeenDialogen final : public Dialogen {
public:
    void waarschuwing(const QString&) override { }
    void informatie(const QString&) override { }
    void bericht(const QString&) override { }
    bool vraagJa(const QString&) override { return false; }
    void fout(const QString&) override { }
    Opslaanantwoord vraagOpslaan(const QString&) override { return Opslaanantwoord::Negeren; }
    std::optional<QString> openBestand(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> bewaarBestand(const QString&, const QString&) override { return std::nullopt; }
    bool kiesPrinter(QPrinter&) override { return false; }
};

struct Programma {
    GeenDialogen d;
    Applicatie a { d };
    Brouwbestand& b = *a.Form1->brouwbestand();
    QTemporaryDir map;
    QString pad = map.filePath("bench.brouw");
};

void opslaanFormaat(benchmark::State& state)
{
    Programma p;
    const Brouwsel brouwsel = p.b.toestand().brouwsel;
    for (auto _ : state)
        schrijfAtomisch(p.pad, brouwselTekst(brouwsel));
}
BENCHMARK(opslaanFormaat)->Unit(benchmark::kMillisecond);

void openenFormaat(benchmark::State& state)
{
    Programma p;
    schrijfAtomisch(p.pad, brouwselTekst(p.b.toestand().brouwsel));
    for (auto _ : state)
        benchmark::DoNotOptimize(leesBrouwsel(leesHeel(p.pad, brouwselMaximum)));
}
BENCHMARK(openenFormaat)->Unit(benchmark::kMillisecond);

// The menu's Opslaan without its dialog: gathering from the windows, writing.
void opslaanProgramma(benchmark::State& state)
{
    Programma p;
    for (auto _ : state)
        schrijfAtomisch(p.pad, brouwselTekst(p.b.toestand().brouwsel));
}
BENCHMARK(opslaanProgramma)->Unit(benchmark::kMillisecond);

// The menu's Openen without its dialog: reading, checking, putting back.
void openenProgramma(benchmark::State& state)
{
    Programma p;
    schrijfAtomisch(p.pad, brouwselTekst(p.b.toestand().brouwsel));
    for (auto _ : state)
        if (!p.b.open(p.pad))
            state.SkipWithError("the file did not open");
}
BENCHMARK(openenProgramma)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zetApplicatie(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
