#pragma once
// Helpers shared by the model tests.

#include "rekenfout.h"

#include <optional>
#include <ostream>

// Readable failures: the kind by name instead of the enum's bytes.
inline void PrintTo(FoutSoort soort, std::ostream* os)
{
    switch (soort) {
    case FoutSoort::DelingDoorNul:
        *os << "DelingDoorNul";
        return;
    case FoutSoort::OngeldigeBewerking:
        *os << "OngeldigeBewerking";
        return;
    case FoutSoort::Overloop:
        *os << "Overloop";
        return;
    }
    *os << "FoutSoort(" << static_cast<int>(soort) << ")";
}

// The kind of RekenFout that f throws, or nothing when it returns.
template <class F>
std::optional<FoutSoort> foutVan(F f)
{
    try {
        f();
    } catch (const RekenFout& fout) {
        return fout.soort();
    }
    return std::nullopt;
}
