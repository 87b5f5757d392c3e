#pragma once
// Helpers of the tests of the measuring methods: records compared field by
// field, with both numbers on failure.

#include "brouwproces.h"
#include "getaltekst.h"
#include "melding.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

// Glycerol factor of the fermentation, deliberately unlike the record's 1, so a
// method that runs the process with anything else misses its targets.
inline constexpr double glycerolGisting = 1.3;

// Every field of kreeg within a relative tol of the same field of verwacht;
// tol 0 asks for equal values.
template <class Record>
void verwachtVelden(const Record& kreeg, const Record& verwacht, double tol, const std::string& naam)
{
    constexpr std::size_t n = sizeof(Record) / sizeof(double);
    const auto a = std::bit_cast<std::array<double, n>>(kreeg);
    const auto b = std::bit_cast<std::array<double, n>>(verwacht);
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_NEAR(a[i], b[i], tol * std::abs(b[i])) << naam << ", field " << i;
}

// Bit for bit on purpose: 0.0 and -0.0 must not pass for the same record.
template <class Record> bool bitGelijk(const Record& a, const Record& b)
{
    return std::memcmp(&a, &b, sizeof(Record)) == 0; // NOLINT(bugprone-suspicious-memory-comparison)
}

inline const std::string aangepast
    = "De volgende parameters zijn aangepast, zie het uitkomstenformulier en receptformulier ";

// A fitted value in a message: width 2, 4 decimals.
inline std::string getal(double x) { return getalNaarTekst(x, 2, 4); }

// The texts of messages that must all be information boxes.
inline std::vector<std::string> teksten(const Meldingen& meldingen)
{
    std::vector<std::string> t;
    for (const Melding& m : meldingen) {
        EXPECT_EQ(m.soort, Meldingsoort::Informatie) << m.tekst;
        t.push_back(m.tekst);
    }
    return t;
}
