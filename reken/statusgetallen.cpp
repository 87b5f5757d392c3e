#include "statusgetallen.h"

#include "kengetallen.h"
#include "rekenfout.h"

namespace {

template <class F> std::optional<double> probeer(F&& figuur)
{
    try {
        return eindig(figuur());
    }
    catch (const RekenFout&) {
        return std::nullopt;
    }
}

} // namespace

Statusgetallen statusgetallen(const TBrouwresultaat& r)
{
    return {
        probeer([&] { return r.wort.SG * 1000; }),
        probeer([&] { return r.bier.SG * 1000; }),
        probeer([&] { return r.alcvolp; }),
        probeer([&] { return alcoholVoorBottelen(r); }),
        probeer([&] { return Schijnbare_vggraad(r.wort.Plato, r.bier.Plato) * 100; }),
    };
}
