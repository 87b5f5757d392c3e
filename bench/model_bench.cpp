// Speed of the process calculation and the fits. Built against the counting
// copy of the model library, so each fit also reports how many process runs
// (BerekenOplossing runs for BepaalSuikerEiwit) it made.
//
// Targets on the reference machine (medians): BerekenBrouwproces <= 2 us, an
// ordinary fit <= 80 us, BepaalEiwitfactoren <= 3 ms.

#include "brouwproces.h"
#include "fitten.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

TRecept recept()
{
    TRecept r;
    r.moutgewicht = 1500;
    r.totaalvolume = 10;
    r.bottelsuiker = 75;
    r.tempeindgisting = 20;
    r.druk = 1013.0 / 1000 - 1;
    return r;
}

TBrouwconstanten constanten()
{
    TBrouwconstanten c;
    c.extraheerbaar = 0.75;
    c.msrend = 0.9;
    c.vgb = 0.65;
    c.dextrrend = 0.97;
    c.eiwitfactorwort = 0.05;
    c.eiwitfactorwortkoken = 0.7;
    c.vgrend = 0.97;
    c.eiwitfactor_gisting = 0.9;
    c.glycerolfactor = 1;
    c.eiwitfactor_bottel = 1;
    c.bvrend1 = 0.98;
    c.alcoholomzet = 0.484;
    c.co2omzet = 0.4629;
    c.bvrend2 = 0.95;
    c.krimp_verdamp = 0.999;
    c.alcoholomzet_bottelen = 0.484;
    c.eiwitfactor_uitkoken = 0.95;
    c.alcoholrest = 0.002;
    c.vervlogen = 0.002;
    return c;
}

// Readings of a brew that the fits have to find from their usual start values.
TBrouwresultaat meting()
{
    TRecept r = recept();
    TBrouwconstanten c = constanten();
    r.moutgewicht = 1400;
    c.vgb = 0.7;
    c.eiwitfactorwort = 0.045;
    c.eiwitfactor_uitkoken = 0.85;
    return BerekenBrouwproces(r, c, 1);
}

const TRecept standaardRecept = recept();
const TBrouwconstanten standaardConstanten = constanten();
const TBrouwresultaat standaardMeting = meting();

Paar moutVgb()
{
    return BepaalMoutVgb(standaardRecept, standaardConstanten, 1, standaardMeting.bier.SG,
                         standaardMeting.bier.Brix, 1000, 0.65, 0.01);
}

Paar moutVgbZagSG()
{
    return BepaalMoutVgbZagSG(standaardRecept, standaardConstanten, 1, standaardMeting.bier.SG,
                              standaardMeting.bier_zag.SG, 1000, 0.65, 0.01);
}

Paar eiwitfactoren()
{
    return BepaalEiwitfactoren(true, standaardRecept, standaardConstanten, 1, standaardMeting.bier.SG,
                               standaardMeting.bier_zav.SG, standaardMeting.bier.Brix,
                               standaardMeting.bier_zav.Brix);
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
        benchmark::DoNotOptimize(BerekenBrouwproces(standaardRecept, standaardConstanten, 1));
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
