#include "grafiekas.h"

#include <algorithm>
#include <cmath>

namespace {

// Ticks from the multiple of stap at or below laag to the one at or above hoog.
Asverdeling verdeel(double laag, double hoog, double stap)
{
    Asverdeling a;
    a.stap = stap;
    const double eerste = std::floor(laag / stap);
    const double laatste = std::max(std::ceil(hoog / stap), eerste + 1);
    a.van = eerste * stap;
    a.tot = laatste * stap;
    a.streepjes = static_cast<int>(laatste - eerste) + 1;
    return a;
}

} // namespace

Asverdeling rondeAs(double laag, double hoog, int maxStappen, double kleinsteStap)
{
    maxStappen = std::max(maxStappen, 1);
    if (!std::isfinite(laag) || !std::isfinite(hoog))
        laag = hoog = 0;
    if (laag > hoog)
        std::swap(laag, hoog);
    if (hoog == laag) {
        // One value: room on either side, a step or a hundredth of the value.
        const double ruimte = std::max(kleinsteStap, laag != 0 ? std::abs(laag) / 100 : 1.0);
        laag -= ruimte;
        hoog += ruimte;
    }
    // From the smallest power of ten that could do, the first round step with
    // which the range takes at most maxStappen steps.
    double macht = std::pow(10.0, std::floor(std::log10((hoog - laag) / maxStappen)));
    Asverdeling a;
    for (bool klaar = false; !klaar; macht *= 10)
        for (const double factor : {1.0, 2.0, 5.0}) {
            a = verdeel(laag, hoog, std::max(factor * macht, kleinsteStap));
            if (a.streepjes - 1 <= maxStappen) {
                klaar = true;
                break;
            }
        }
    a.decimalen = std::max(0, -static_cast<int>(std::floor(std::log10(a.stap) + 1e-9)));
    return a;
}

Asverdeling rondeTijdas(std::int64_t van, std::int64_t tot, int maxStappen)
{
    constexpr std::int64_t uur = 3600;
    constexpr std::int64_t dag = 24 * uur;
    constexpr std::int64_t stappen[] = {uur,     2 * uur,  3 * uur,  6 * uur,  12 * uur,  dag,       2 * dag,
                                        3 * dag, 7 * dag,  14 * dag, 28 * dag, 56 * dag, 91 * dag, 182 * dag,
                                        364 * dag};
    maxStappen = std::max(maxStappen, 1);
    if (van > tot)
        std::swap(van, tot);
    const auto omlaag = [](std::int64_t t, std::int64_t stap) { return t - ((t % stap) + stap) % stap; };
    Asverdeling a;
    for (const std::int64_t stap : stappen) {
        // Steps of hours from a multiple of the step in the day, steps of days from
        // the midnight before the first time.
        const std::int64_t begin = omlaag(van == tot ? van - stap : van, std::min(stap, dag));
        const std::int64_t eind = van == tot ? tot + stap : tot;
        const std::int64_t aantal = std::max<std::int64_t>(1, (eind - begin + stap - 1) / stap);
        a.stap = double(stap);
        a.van = double(begin);
        a.tot = double(begin + aantal * stap);
        a.streepjes = int(aantal) + 1;
        if (aantal <= maxStappen)
            break;
    }
    // Beyond the largest step the axis takes more ticks: a log of decades.
    return a;
}
