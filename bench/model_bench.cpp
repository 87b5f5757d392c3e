// Speed of the process calculation and the fits. Built against the counting
// copy of the model library, so each fit also reports how many process runs
// (BerekenOplossing runs for BepaalSuikerEiwit) it made.
//
// Targets on the reference machine (medians): BerekenBrouwproces <= 2 us, an
// ordinary fit <= 80 us, BepaalEiwitfactoren <= 3 ms, a fermentation log of
// 1000 rows < 100 ms, the fermentation curve and forecast of 3000 readings
// well under 100 ms.

#include "brouwproces.h"
#include "csvimport.h"
#include "fitten.h"
#include "gegenereerdegisting.h"
#include "gistingscurve.h"
#include "gistingsverloop.h"
#include "maandlog.h"
#include "standaardinvoer.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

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

// Two weeks of readings of the standard batch: the sugar fermenting from
// pitching to the end, a third each of hydrometer rows, refractometer rows
// and rows with both.
struct Gistlog {
    Gistingsbasis basis;
    std::vector<Logregel> regels;
};

Gistlog gistlog()
{
    Gistlog log;
    log.basis.recept = recept;
    log.basis.constanten = constanten;
    const TBrouwresultaat wort = BerekenBrouwproces(recept, constanten, 1);
    log.basis.beginSG = wort.wort.SG;
    log.basis.beginBrix = wort.wort.Brix;
    constexpr int aantal = 1000;
    for (int i = 0; i < aantal; ++i) {
        TBrouwconstanten c = constanten;
        c.vgb = 0.65 * i / (aantal - 1);
        const TBrouwresultaat r = BerekenBrouwproces(recept, c, 1);
        Logregel regel;
        regel.tijd = 1772374500 + 1200LL * i; // every 20 minutes from 2026-03-01 14:15
        if (i % 3 != 1) {
            // Read at the calibration temperature: the correction runs in full
            // and leaves the reading as the model made it.
            regel.SG = r.gisting.SG;
            regel.temperatuur = 20;
        }
        if (i % 3 != 0)
            regel.Brix = r.gisting.Brix;
        log.regels.push_back(regel);
    }
    return log;
}

const Gistlog log1000 = gistlog();

std::vector<Rijuitkomst> evalueerLog1000() { return evalueerLog(log1000.basis, log1000.regels); }

void BM_EvalueerGistingslog(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(evalueerLog1000());
    state.counters["procesruns"] = static_cast<double>(procesRuns(evalueerLog1000));
}
BENCHMARK(BM_EvalueerGistingslog)->Name("BM_EvalueerGistingslog1000")->Unit(benchmark::kMillisecond);

// A month of one-minute readings on one core, in runs of 512 rows each fitted
// from the row before (as the page does on every core), and each row from the
// cold start: process runs per row of either.
const Maandlog& maandlog()
{
    static const Maandlog log = genereerMaandlog();
    return log;
}

std::size_t evalueerMaandWarm()
{
    std::size_t berekend = 0;
    Warmstart warm;
    for (std::size_t i = 0; i < maandlog().regels.size(); ++i) {
        if (i % 512 == 0)
            warm = {};
        berekend += evalueerRij(maandlog().basis, maandlog().regels[i], warm).status == Rijstatus::Berekend;
    }
    return berekend;
}

std::size_t evalueerMaandKoud()
{
    std::size_t berekend = 0;
    for (const Logregel& regel : maandlog().regels)
        berekend += evalueerRij(maandlog().basis, regel).status == Rijstatus::Berekend;
    return berekend;
}

void BM_EvalueerMaand(benchmark::State& state, std::size_t (*evalueer)())
{
    for (auto _ : state)
        benchmark::DoNotOptimize(evalueer());
    state.counters["procesruns_per_rij"]
        = static_cast<double>(procesRuns(evalueer)) / static_cast<double>(maandlog().regels.size());
}
BENCHMARK_CAPTURE(BM_EvalueerMaand, warm, evalueerMaandWarm)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_EvalueerMaand, koud, evalueerMaandKoud)->Unit(benchmark::kMillisecond)->Iterations(1);

// Two weeks of a digital hydrometer every 15 minutes, as a Dutch spreadsheet
// export: semicolons, decimal commas, day-first dates.
std::string meetlogTekst()
{
    std::string tekst = "Datum/tijd;Dichtheid;Temperatuur (°C);Batterij\n";
    for (int i = 0; i < 1350; ++i) {
        const int minuten = 14 * 60 + 15 + 15 * i;
        char regel[96];
        std::snprintf(regel, sizeof regel, "%02d-03-2026 %02d:%02d;1,%04d;19,%d;4,1\n", 1 + minuten / 1440,
                      minuten / 60 % 24, minuten % 60, 500 - i * 40 / 1350, i % 10);
        tekst += regel;
    }
    return tekst;
}

const std::string meetlog1350 = meetlogTekst();

void BM_LeesMeetlog(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(leesMeetlog(meetlog1350));
}
BENCHMARK(BM_LeesMeetlog)->Name("BM_LeesMeetlog1350")->Unit(benchmark::kMicrosecond);

// Three weeks of a digital hydrometer at one reading every ten minutes: a slow
// (lager) fermentation with noise, a daily wander and outliers.
std::vector<Meetpunt> meetpunten3000()
{
    Toeval toeval(3000);
    std::vector<Meetpunt> punten;
    for (int i = 0; i < 3000; ++i) {
        const double dag = i / 144.0;
        double punt = 1011 + 41 / (1 + std::exp(0.6 * (dag - 5))) + 0.6 * toeval.normaal()
            + 0.3 * std::sin(2 * std::numbers::pi * dag);
        if (toeval.uniform() < 0.01)
            punt += 15;
        punten.push_back({1772373600 + 600LL * i, punt / 1000});
    }
    return punten;
}

const std::vector<Meetpunt> punten3000 = meetpunten3000();
const Gistingsbasis curvebasis = [] {
    Gistingsbasis b = log1000.basis;
    b.beginSG = 1.052;
    return b;
}();

Gistingscurve curve3000() { return bepaalGistingscurve(punten3000, Curveinstellingen {}, &curvebasis); }

void BM_Voorspelling(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(curve3000());
}
BENCHMARK(BM_Voorspelling)->Name("BM_Voorspelling3000")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    std::printf("Model runs per call: BepaalMoutVgb %lld, BepaalMoutVgbZagSG %lld, BepaalEiwitfactoren %lld "
                "process runs; BepaalSuikerEiwit %lld BerekenOplossing runs\n",
                procesRuns(moutVgb), procesRuns(moutVgbZagSG), procesRuns(eiwitfactoren),
                oplossingsRuns(suikerEiwit));
    long long berekend = 0;
    for (const Rijuitkomst& u : evalueerLog1000())
        berekend += u.status == Rijstatus::Berekend ? 1 : 0;
    std::printf("Fermentation log: %lld of %zu rows evaluated; logger export: %zu of 1350 lines read\n", berekend,
                log1000.regels.size(), leesMeetlog(meetlog1350).regels.size());
    const Gistingscurve curve = curve3000();
    std::printf("Fermentation curve of 3000 readings: %s; %s\n", stabielTekst(curve.stabiel, {}).c_str(),
                voorspellingTekst(curve.voorspelling, punten3000.back().tijd).c_str());
    std::fflush(stdout);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
