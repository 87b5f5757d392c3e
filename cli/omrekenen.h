#pragma once
// "omrekenen": one reading to the other scales of its instrument, as the
// program's linked reading fields do it with every calibration line the identity.

#include "calibratie.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

// A partner field and the decimals the linked fields write it with (width 2).
// Plato has 2 decimals, as on the pages "Alcohol verdampen /aanvullen" and
// "Destileren"; the refractive index has 4 when it comes from Brix and 5 when
// it comes from Zeiss.
struct Partner {
    Schaal schaal;
    int decimalen;
};
struct Omrekening {
    std::array<Partner, 2> partners;
    int aantal;
};
// Per scale given, in the order of Schaal, its partners in the order the fields write them.
inline constexpr Omrekening omrekeningen[aantalSchalen] = {
    { { { { schaalPlato, 2 } } }, 1 }, // SG
    { { { { schaalSG, 1 } } }, 1 }, // Plato
    { { { { schaalRi, 4 }, { schaalZeiss, 2 } } }, 2 }, // Brix
    { { { { schaalBrix, 1 }, { schaalZeiss, 2 } } }, 2 }, // Ri
    { { { { schaalBrix, 1 }, { schaalRi, 5 } } }, 2 }, // Zeiss
};

// The text to print for the arguments after the command. Throws Gebruiksfout
// for bad usage and RekenFout for a fault of the model.
std::string omrekenen(std::span<const std::string_view> argumenten);
