// Speed of the process calculation and the fits. Built against the counting
// copy of the model library, so each fit also reports how many process runs
// (BerekenOplossing runs for BepaalSuikerEiwit) it made.
//
// Targets on the reference machine (medians): BerekenBrouwproces <= 2 us, an
// ordinary fit <= 80 us, BepaalEiwitfactoren <= 3 ms.

#include "brouwproces.h"
#include "fitten.h"
#include "standaardinvoer.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Readings of a brew that the fits have to find from their usual start values.
TBrouwresultaat meting()
{
    TRecept r = standaardRecept();
    TBrouwconstanten c = standaardConstanten();
    r.moutgewicht = 1400;
    c.vgb = 0.7;
    c.eiwitfactorwort = 0.045;
    c.eiwitfactor_uitkoken = 0.85;
    return BerekenBrouwproces(r, c, 1);
}

const TRecept recept = standaardRecept();
const TBrouwconstanten constanten = standaardConstanten();
const TBrouwresultaat gemeten = meting();

Paar moutVgb()
{
    return BepaalMoutVgb(recept, constanten, 1, gemeten.bier.SG, gemeten.bier.Brix, 1000, 0.65, 0.01);
}

Paar moutVgbZagSG()
{
    return BepaalMoutVgbZagSG(recept, constanten, 1, gemeten.bier.SG, gemeten.bier_zag.SG, 1000, 0.65, 0.01);
}

Paar eiwitfactoren()
{
    return BepaalEiwitfactoren(true, recept, constanten, 1, gemeten.bier.SG, gemeten.bier_zav.SG,
                               gemeten.bier.Brix, gemeten.bier_zav.Brix);
}

Paar suikerEiwit() { return BepaalSuikerEiwit(1.05, 12.8, 0.01); }

// Model runs that one call of f makes.
template <class F>
long long procesRuns(F f)
{
    const long long voor = aantalProcesRuns;
    benchmark::DoNotOptimize(f());
    return aantalProcesRuns - voor;
}

template <class F>
long long oplossingsRuns(F f)
{
    const long long voor = aantalOplossingsRuns;
    benchmark::DoNotOptimize(f());
    return aantalOplossingsRuns - voor;
}

void BM_BerekenBrouwproces(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(BerekenBrouwproces(recept, constanten, 1));
}
BENCHMARK(BM_BerekenBrouwproces);

template <Paar (*fit)()>
void BM_ProcesFit(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(fit());
    state.counters["procesruns"] = static_cast<double>(procesRuns(fit));
}
BENCHMARK(BM_ProcesFit<moutVgb>)->Name("BM_BepaalMoutVgb")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProcesFit<moutVgbZagSG>)->Name("BM_BepaalMoutVgbZagSG")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProcesFit<eiwitfactoren>)->Name("BM_BepaalEiwitfactoren")->Unit(benchmark::kMillisecond);

void BM_BepaalSuikerEiwit(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(suikerEiwit());
    state.counters["oplossingsruns"] = static_cast<double>(oplossingsRuns(suikerEiwit));
}
BENCHMARK(BM_BepaalSuikerEiwit)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    std::printf("Model runs per call: BepaalMoutVgb %lld, BepaalMoutVgbZagSG %lld, BepaalEiwitfactoren %lld "
                "process runs; BepaalSuikerEiwit %lld BerekenOplossing runs\n",
                procesRuns(moutVgb), procesRuns(moutVgbZagSG), procesRuns(eiwitfactoren),
                oplossingsRuns(suikerEiwit));
    std::fflush(stdout);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
