#pragma once
// Generated fermentations with a known end, as a digital hydrometer logs them:
// a curve of the apparent gravity plus noise, a slow daily wander, readings
// rounded to whole points on some devices, outliers and gaps. Shared by the
// tests of the forecast and its benchmark; every number comes from one
// generator whose output is the same on every platform.

#include "gistingscurve.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

// Uniform and normal numbers from mt19937_64, whose output the standard fixes
// (the standard's distributions are not the same in every library).
class Toeval {
public:
    explicit Toeval(std::uint64_t begin) : bron_(begin) { }
    double uniform() { return double(bron_() >> 11) * 0x1.0p-53; }
    double tussen(double laag, double hoog) { return laag + (hoog - laag) * uniform(); }
    double normaal()
    {
        // Box–Muller; 1 − u keeps the logarithm away from 0.
        const double u = 1 - uniform();
        return std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * uniform());
    }

private:
    std::mt19937_64 bron_;
};

enum class Gistingsvorm {
    Logistisch, // the curve the forecast fits
    TweeFasen,  // a fast main phase and a slow tail, which the fitted curve cannot follow exactly
};

struct GegenereerdeGisting {
    std::vector<Meetpunt> punten;
    double eindSG = 0;           // ratio, where the curve ends
    std::int64_t einde = 0;      // s, when it falls less than 1 point in the next 48 h
    std::int64_t begin = 0;      // s, pitching
    double ruis = 0;             // points, standard deviation of the noise

    Gistingsvorm vorm = Gistingsvorm::Logistisch;
    double OG = 0, FG = 0; // points
    double m = 0;          // days to the fastest fall
    double k = 0;          // per day

    // Points (SG × 1000) of the curve, t in days after pitching.
    double curvepunten(double t) const
    {
        const double A = OG - FG;
        if (vorm == Gistingsvorm::Logistisch)
            return FG + A / (1 + std::exp(k * (t - m)));
        // Four fifths in the main phase, the rest three times as slowly a few days later.
        return FG + 0.8 * A / (1 + std::exp(k * (t - m))) + 0.2 * A / (1 + std::exp(k / 3 * (t - m - 2 / k)));
    }
    // The SG (ratio) of the curve without noise at tijd.
    double waar(std::int64_t tijd) const { return curvepunten(double(tijd - begin) / 86400) / 1000; }
};

inline constexpr std::int64_t gegenereerdBegin = 1772373600; // 2026-03-01 14:00

inline GegenereerdeGisting genereerGisting(Toeval& toeval, Gistingsvorm vorm, double intervalMinuten = 15)
{
    GegenereerdeGisting g;
    g.vorm = vorm;
    g.OG = toeval.tussen(1040, 1075);
    g.FG = 1000 + (g.OG - 1000) * (1 - toeval.tussen(0.68, 0.84));
    g.m = toeval.tussen(0.8, 3.5);
    g.k = toeval.tussen(0.8, 2.5);
    const auto waar = [&g](double t) { return g.curvepunten(t); };
    g.begin = gegenereerdBegin;
    g.eindSG = g.FG / 1000;
    // The end as the brewer's rule sees it: less than 1 point in the next 48 hours.
    double einde = 0;
    while (waar(einde) - waar(einde + 2) >= 1)
        einde += 1.0 / 144;
    g.einde = g.begin + std::int64_t(std::llround(einde * 86400));
    // The brewer logs until the rule has said "stable" for a day.
    const double duur = einde + 3;

    g.ruis = toeval.tussen(0.3, 1.0);
    const bool hele = toeval.uniform() < 0.3; // a device that shows whole points
    const double zwerf = toeval.tussen(0, 0.5); // points, daily wander with the temperature
    const double fase = toeval.tussen(0, 2 * std::numbers::pi);
    struct Gat {
        double van, tot;
    };
    std::vector<Gat> gaten;
    const int aantalGaten = int(toeval.tussen(0, 4));
    for (int i = 0; i < aantalGaten; ++i) {
        const double van = toeval.tussen(0, duur);
        gaten.push_back({van, van + toeval.tussen(3, 18) / 24});
    }
    const double stap = intervalMinuten / 1440;
    for (double t = 0; t <= duur; t += stap) {
        bool inGat = false;
        for (const Gat& gat : gaten)
            inGat = inGat || (t >= gat.van && t < gat.tot);
        double y = waar(t) + g.ruis * toeval.normaal() + zwerf * std::sin(2 * std::numbers::pi * t + fase);
        if (toeval.uniform() < 0.01) // a bubble on the float, a knock
            y += (toeval.uniform() < 0.5 ? -1 : 1) * toeval.tussen(4, 25);
        if (hele)
            y = std::round(y);
        if (!inGat)
            g.punten.push_back({g.begin + std::int64_t(std::llround(t * 86400)), y / 1000});
    }
    return g;
}
