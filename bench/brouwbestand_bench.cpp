// Saving and opening a brew file: the format with the file on disk, and the
// whole path through the windows (gathering, writing; reading, checking,
// putting back into some 300 controls). Target: under 50 ms each for a batch,
// under 2 s for the worst files of the largest size the program opens.

#include "bestanden.h"
#include "brouwbestand.h"
#include "brouwsel.h"
#include "brouwseltoestand.h"
#include "hoofdvenster.h"
#include "stillebench.h"

#include <QTemporaryDir>

namespace {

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

// Files of brouwselMaximum bytes that cost the most per byte: a batch whose
// main window names millions of fields it does not have (every key checked
// against every other of its object and against the window), and one whose
// unknown key holds a list of millions of numbers (a value every two bytes).
// Each opens with the warning about unknown keys.
QByteArray grootBrouwsel(Programma& p, bool lijst)
{
    QByteArray tekst = brouwselTekst(p.b.toestand().brouwsel);
    // Inside the main window's fields, or before them as a key of its own.
    const QByteArray anker = "\"velden\": {";
    const qsizetype plek = tekst.indexOf(anker) + (lijst ? 0 : anker.size());
    const qsizetype ruimte = brouwselMaximum - tekst.size() - 16;
    QByteArray vulling;
    vulling.reserve(ruimte + 32);
    if (lijst) {
        vulling = "\"lijst\": [0";
        while (vulling.size() < ruimte - 1)
            vulling += ",0";
        vulling += "], ";
    } else {
        // Distinct names in a scrambled order (i × a mod 10^8 with a prime to
        // 10^8 is a permutation), so no sorted order helps a map along.
        constexpr qsizetype lid = 17; // "x12345678": "",
        for (quint64 i = 1; vulling.size() + lid <= ruimte; ++i) {
            const quint64 n = i * 54435761u % 100000000u;
            vulling += "\"x" + QByteArray::number(n).rightJustified(8, '0') + "\": \"\", ";
        }
    }
    tekst.insert(plek, vulling);
    return tekst;
}

// programma: the menu's Openen (reading, checking, putting back, the warning);
// otherwise reading and checking the format alone, against the program's windows.
void openenGroot(benchmark::State& state, bool lijst, bool programma)
{
    Programma p;
    const QByteArray tekst = grootBrouwsel(p, lijst);
    if (tekst.size() > brouwselMaximum) {
        state.SkipWithError("the file is larger than the program opens");
        return;
    }
    schrijfAtomisch(p.pad, tekst);
    const Brouwselbouw bouw = brouwselbouw(brouwselvensters(p.a.Form1.get(), p.a.Form1->omgeving()));
    for (auto _ : state) {
        if (programma) {
            if (!p.b.open(p.pad))
                state.SkipWithError("the file did not open");
        } else {
            benchmark::DoNotOptimize(leesBrouwselbestand(p.pad, &bouw));
        }
    }
}
void openenFormaatVeelSleutels(benchmark::State& state) { openenGroot(state, false, false); }
void openenFormaatLangeLijst(benchmark::State& state) { openenGroot(state, true, false); }
void openenVeelSleutels(benchmark::State& state) { openenGroot(state, false, true); }
void openenLangeLijst(benchmark::State& state) { openenGroot(state, true, true); }
BENCHMARK(openenFormaatVeelSleutels)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(openenFormaatLangeLijst)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(openenVeelSleutels)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(openenLangeLijst)->Unit(benchmark::kMillisecond)->Iterations(1);

// A log of 10,000 readings with an SG: opening evaluates every reading with the
// process model, which takes far longer per byte than reading the file.
void openenRegels(benchmark::State& state)
{
    Programma p;
    QByteArray tekst = brouwselTekst(p.b.toestand().brouwsel);
    QByteArray regels;
    for (int i = 0; i < state.range(0); ++i)
        regels += "{\"tijd\": \"2026-03-01 14:15:00\", \"SG\": 1.0" + QByteArray::number(10 + i % 40) + "}, ";
    regels.chop(2);
    tekst.replace("\"regels\": []", "\"regels\": [" + regels + "]");
    schrijfAtomisch(p.pad, tekst);
    for (auto _ : state)
        if (!p.b.open(p.pad))
            state.SkipWithError("the file did not open");
}
BENCHMARK(openenRegels)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(10000);

} // namespace

int main(int argc, char** argv) { return draaiBenchmarks(argc, argv); }
