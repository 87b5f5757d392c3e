// The batch sheet laid out and written as PDF ("Exporteren als PDF…" without
// its dialog): an ordinary batch, and a long note in a row of the fermentation
// log or in the batch's notes, of words or of one word without a blank. The
// time grows in proportion to the note, not with its square: a note of 300,000
// characters takes about a second, one in the log no longer than none.

#include "batchbladafdruk.h"
#include "gistingsverlooppagina.h"
#include "hoofdvenster.h"
#include "stillebench.h"

#include <QTextDocument>

#include <string>

namespace {

// Words as a brewer writes them, to a length; or, from a logger that pasted
// its data in, one word without a blank.
std::string notitie(std::size_t lengte, bool woorden = true)
{
    const std::string zin = woorden ? "krausen gevallen, gist ruikt fris,\nairlock rustig; " : "0123456789abcdef";
    std::string t;
    while (t.size() < lengte)
        t += zin;
    t.resize(lengte);
    return t;
}

// A week of readings, one of them with the note.
Gistingslog logMet(std::size_t lengte, bool woorden)
{
    Gistingslog log;
    for (int i = 0; i < 8; ++i) {
        Logregel r;
        r.tijd = 1'790'000'000 + i * 86'400;
        r.SG = 1.050 - 0.005 * i;
        r.temperatuur = 19;
        if (i == 4)
            r.notitie = notitie(lengte, woorden);
        log.regels.push_back(r);
    }
    return log;
}

void exporteer(benchmark::State& state, bool inLog, bool woorden = true)
{
    GeenDialogen d;
    Applicatie a { d };
    const auto lengte = static_cast<std::size_t>(state.range(0));
    a.Form1->findChild<GistingsverloopPagina*>()->zetLog(logMet(inLog ? lengte : 0, woorden));
    const Batchkop kop { "Tripel", "15-12-2026", 20, inLog ? std::string() : notitie(lengte, woorden) };
    for (auto _ : state) {
        const auto blad = maakBatchblad(*a.Form1, kop);
        benchmark::DoNotOptimize(alsPdf(*blad));
    }
}

void notitieInGistingslog(benchmark::State& state) { exporteer(state, true); }
BENCHMARK(notitieInGistingslog)->Arg(0)->Arg(30'000)->Arg(300'000)->Unit(benchmark::kMillisecond);

void notitieVanBatch(benchmark::State& state) { exporteer(state, false); }
BENCHMARK(notitieVanBatch)->Arg(0)->Arg(30'000)->Arg(300'000)->Unit(benchmark::kMillisecond);

void woordInGistingslog(benchmark::State& state) { exporteer(state, true, false); }
BENCHMARK(woordInGistingslog)->Arg(30'000)->Arg(300'000)->Unit(benchmark::kMillisecond);

void woordVanBatch(benchmark::State& state) { exporteer(state, false, false); }
BENCHMARK(woordVanBatch)->Arg(30'000)->Arg(300'000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return draaiBenchmarks(argc, argv); }
