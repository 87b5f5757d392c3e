#include "getaltekst.h"

#include "rekenfout.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace {

bool isCijfer(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::optional<double> leesGetalTekst(std::string_view tekst)
{
    std::size_t i = 0;
    const std::size_t n = tekst.size();
    while (i < n && tekst[i] == ' ')
        ++i;

    bool negatief = false;
    bool heeftTeken = false;
    if (i < n && (tekst[i] == '+' || tekst[i] == '-')) {
        negatief = tekst[i] == '-';
        heeftTeken = true;
        ++i;
    }

    // Mantissa: digits, at most one point.
    std::string mantisse;
    bool heeftPunt = false;
    bool heeftCijfer = false;
    long long cijfersVoorPunt = 0; // significant digits before the point
    long long nullenNaPunt = 0;    // zeros right after the point, before any significant digit
    bool significant = false;
    const std::size_t mantisseBegin = i;
    for (; i < n; ++i) {
        const char c = tekst[i];
        if (isCijfer(c)) {
            heeftCijfer = true;
            mantisse += c;
            if (c != '0')
                significant = true;
            if (!heeftPunt) {
                if (significant)
                    ++cijfersVoorPunt;
            } else if (!significant) {
                ++nullenNaPunt;
            }
        } else if (c == '.' && !heeftPunt) {
            heeftPunt = true;
            mantisse += c;
        } else {
            break;
        }
    }
    const bool heeftMantisse = i > mantisseBegin;

    // Exponent: E or e, an optional sign, at least one digit.
    long long exponent = 0;
    bool exponentNegatief = false;
    if (i < n && (tekst[i] == 'e' || tekst[i] == 'E')) {
        ++i;
        if (i < n && (tekst[i] == '+' || tekst[i] == '-')) {
            exponentNegatief = tekst[i] == '-';
            ++i;
        }
        if (i >= n || !isCijfer(tekst[i]))
            return std::nullopt;
        for (; i < n && isCijfer(tekst[i]); ++i)
            exponent = std::min<long long>(exponent * 10 + (tekst[i] - '0'), 1'000'000'000LL);
        if (exponentNegatief)
            exponent = -exponent;
    } else if (!heeftMantisse) {
        // Empty, only blanks, or only a sign.
        (void)heeftTeken;
        return std::nullopt;
    }
    if (i != n)
        return std::nullopt;

    if (!heeftCijfer || !significant)
        return negatief ? -0.0 : 0.0;

    // Decimal exponent of the first significant digit decides overflow versus
    // underflow when the value is beyond the range of a double.
    const long long tienMacht = (cijfersVoorPunt > 0 ? cijfersVoorPunt - 1 : -(nullenNaPunt + 1)) + exponent;
    if (tienMacht > 400)
        return std::nullopt;
    if (tienMacht < -400)
        return negatief ? -0.0 : 0.0;

    std::string genormaliseerd = mantisse;
    if (genormaliseerd.front() == '.')
        genormaliseerd.insert(genormaliseerd.begin(), '0');
    if (genormaliseerd.back() == '.')
        genormaliseerd.push_back('0');
    genormaliseerd += 'e';
    genormaliseerd += std::to_string(exponent);

    double waarde = 0;
    const auto [eind, fout] = std::from_chars(genormaliseerd.data(), genormaliseerd.data() + genormaliseerd.size(),
                                              waarde, std::chars_format::general);
    if (fout == std::errc::result_out_of_range) {
        if (tienMacht > 0)
            return std::nullopt;
        waarde = 0.0;
    } else if (fout != std::errc() || eind != genormaliseerd.data() + genormaliseerd.size()) {
        return std::nullopt;
    }
    if (!std::isfinite(waarde))
        return std::nullopt;
    return negatief ? -waarde : waarde;
}

std::string getalNaarTekst(double Waarde, int Breedte, int Decimalen)
{
    // No NaN or infinity ever becomes text: it can only come from an overflow.
    eindig(Waarde);
    assert(Decimalen >= 0 && Decimalen <= 20);
    const bool negatief = Waarde < 0;
    const double grootte = std::fabs(Waarde);

    // The exact decimal expansion of the double: at most 309 integer digits and
    // 1074 fraction digits, so this precision prints it without rounding.
    std::array<char, 1500> buffer{};
    const auto [eind, fout] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), grootte,
                                            std::chars_format::fixed, 1100);
    assert(fout == std::errc());
    std::string_view exact(buffer.data(), static_cast<std::size_t>(eind - buffer.data()));
    const std::size_t punt = exact.find('.');
    std::string geheel(exact.substr(0, punt));
    std::string fractie(exact.substr(punt + 1, static_cast<std::size_t>(Decimalen)));
    const bool omhoog = exact[punt + 1 + static_cast<std::size_t>(Decimalen)] >= '5';

    std::string cijfers = geheel + fractie;
    if (omhoog) {
        int j = static_cast<int>(cijfers.size()) - 1;
        while (j >= 0 && cijfers[static_cast<std::size_t>(j)] == '9') {
            cijfers[static_cast<std::size_t>(j)] = '0';
            --j;
        }
        if (j >= 0)
            ++cijfers[static_cast<std::size_t>(j)];
        else
            cijfers.insert(cijfers.begin(), '1');
    }
    const std::size_t aantalGeheel = cijfers.size() - static_cast<std::size_t>(Decimalen);
    std::string tekst;
    if (negatief)
        tekst += '-';
    tekst += cijfers.substr(0, aantalGeheel);
    if (Decimalen > 0) {
        tekst += '.';
        tekst += cijfers.substr(aantalGeheel);
    }
    if (static_cast<int>(tekst.size()) < Breedte)
        tekst.insert(0, static_cast<std::size_t>(Breedte) - tekst.size(), ' ');
    return tekst;
}

std::optional<double> leesGetalPuntOfKomma(std::string_view tekst, bool* komma)
{
    const auto rand = [](char c) { return c == ' ' || c == '\t'; };
    while (!tekst.empty() && rand(tekst.front()))
        tekst.remove_prefix(1);
    while (!tekst.empty() && rand(tekst.back()))
        tekst.remove_suffix(1);
    // A lone point or sign is 0 to LeesGetal, but no number that anyone writes.
    if (std::none_of(tekst.begin(), tekst.end(), isCijfer))
        return std::nullopt;
    const auto kommas = std::count(tekst.begin(), tekst.end(), ',');
    if (kommas == 0)
        return leesGetalTekst(tekst);
    if (kommas > 1 || tekst.find('.') != std::string_view::npos)
        return std::nullopt;
    std::string metPunt(tekst);
    std::replace(metPunt.begin(), metPunt.end(), ',', '.');
    const std::optional<double> waarde = leesGetalTekst(metPunt);
    if (waarde && komma)
        *komma = true;
    return waarde;
}

std::string aantalMetSpaties(std::size_t n)
{
    std::string cijfers = std::to_string(n);
    for (std::size_t i = cijfers.size(); i > 3; i -= 3)
        cijfers.insert(i - 3, 1, ' ');
    return cijfers;
}

std::string zonderMinNul(std::string tekst)
{
    const std::size_t min = tekst.find_first_not_of(' ');
    if (min == std::string::npos || tekst[min] != '-' || min + 1 == tekst.size())
        return tekst;
    for (std::size_t i = min + 1; i < tekst.size(); ++i)
        if (tekst[i] != '0' && tekst[i] != '.')
            return tekst;
    tekst.erase(min, 1);
    return tekst;
}

std::string getaltekst(double waarde, int breedte, int decimalen)
{
    std::string tekst = zonderMinNul(getalNaarTekst(waarde, breedte, decimalen));
    if (static_cast<int>(tekst.size()) < breedte)
        tekst.insert(0, static_cast<std::size_t>(breedte) - tekst.size(), ' ');
    return tekst;
}

std::string korteGetaltekst(double waarde)
{
    eindig(waarde);
    if (waarde == 0)
        return "0";
    std::array<char, 1500> buffer {};
    const auto [eind, fout] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), waarde, std::chars_format::fixed);
    assert(fout == std::errc());
    return std::string(buffer.data(), eind);
}

std::string kortsteTekst(double x)
{
    std::array<char, 32> buffer {};
    const auto [eind, fout] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x);
    return std::string(buffer.data(), eind);
}
