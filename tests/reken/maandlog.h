#pragma once
// A month of one-minute readings of a digital hydrometer, as a logger file or
// the live receiver brings them: the standard batch fermenting from pitching to
// a stable end with noise on every reading, the beer's temperature wandering
// through the day, a refractometer reading on its own row and one beside the
// hydrometer's every six hours, now and then a bubble on the float, a note.
// Shared by the tests and benchmarks of large logs; the same numbers on every
// platform (Toeval).

#include "gegenereerdegisting.h"
#include "gistingsverloop.h"
#include "standaardinvoer.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

struct Maandlog {
    Gistingsbasis basis;
    std::vector<Logregel> regels;
};

inline constexpr std::size_t maandMinuten = 43200; // 30 days

inline Maandlog genereerMaandlog(std::size_t aantal = maandMinuten)
{
    Maandlog log;
    log.basis.recept = standaardRecept();
    log.basis.constanten = standaardConstanten();
    const TBrouwresultaat wort = BerekenBrouwproces(log.basis.recept, log.basis.constanten, 1);
    log.basis.beginSG = wort.wort.SG;
    log.basis.beginBrix = std::round(wort.wort.Brix * 10) / 10;
    Toeval toeval(24);
    // The model's beer along the fermentation, every ten minutes; the readings
    // in between on the straight line (the model is too slow to run per row here).
    std::vector<TBrouwresultaat> stand;
    for (std::size_t i = 0; i <= aantal / 10 + 1; ++i) {
        const double dagen = double(i) / 144;
        TBrouwconstanten c = log.basis.constanten;
        c.vgb = log.basis.constanten.vgb / (1 + std::exp(1.6 * (2.5 - dagen))) - 0.0008;
        c.vgb = std::max(c.vgb, 0.0);
        stand.push_back(BerekenBrouwproces(log.basis.recept, c, 1));
    }
    log.regels.reserve(aantal);
    for (std::size_t i = 0; i < aantal; ++i) {
        const TBrouwresultaat& a = stand[i / 10];
        const TBrouwresultaat& b = stand[i / 10 + 1];
        const double f = double(i % 10) / 10;
        const double SG = a.gisting.SG + f * (b.gisting.SG - a.gisting.SG);
        const double brix = a.gisting.Brix + f * (b.gisting.Brix - a.gisting.Brix);
        Logregel r;
        r.tijd = gegenereerdBegin + std::int64_t(60 * i);
        r.temperatuur = std::round((19 + 0.8 * std::sin(2 * std::numbers::pi * double(i) / 1440)) * 10) / 10;
        if (i % 360 == 180) {
            r.Brix = std::round(brix * 10) / 10; // a refractometer reading on its own
        } else {
            double afgelezen = SG + 0.0003 * toeval.normaal();
            if (toeval.uniform() < 0.002) // a bubble on the float
                afgelezen += 0.01;
            r.SG = std::round(afgelezen * 10000) / 10000;
            r.digitaal = true;
            if (i % 360 == 0)
                r.Brix = std::round(brix * 10) / 10;
        }
        if (i % 1440 == 0)
            r.notitie = "dag " + std::to_string(i / 1440 + 1);
        log.regels.push_back(r);
    }
    return log;
}
