#pragma once
// What the benchmarks of the windows share: a dialog service that answers
// nothing (they open, save and lay out by name, without dialogs), and the main
// function that runs them offscreen.

#include "applicatie.h"
#include "dialogen.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <optional>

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

// Runs the registered benchmarks in an offscreen application set up as the program's.
inline int draaiBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zetApplicatie(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
