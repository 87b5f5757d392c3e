#include "tekstcodering.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// 0x80–0x9F in Windows-1252; 0 where the code page defines nothing.
constexpr std::array<char16_t, 32> windows1252Hoog { 0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
    0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178 };

// The names of U+00A0 to U+00FF, in order.
constexpr std::array<std::string_view, 96> latin1Namen { "nbsp", "iexcl", "cent", "pound", "curren", "yen", "brvbar",
    "sect", "uml", "copy", "ordf", "laquo", "not", "shy", "reg", "macr", "deg", "plusmn", "sup2", "sup3", "acute",
    "micro", "para", "middot", "cedil", "sup1", "ordm", "raquo", "frac14", "frac12", "frac34", "iquest", "Agrave",
    "Aacute", "Acirc", "Atilde", "Auml", "Aring", "AElig", "Ccedil", "Egrave", "Eacute", "Ecirc", "Euml", "Igrave",
    "Iacute", "Icirc", "Iuml", "ETH", "Ntilde", "Ograve", "Oacute", "Ocirc", "Otilde", "Ouml", "times", "Oslash",
    "Ugrave", "Uacute", "Ucirc", "Uuml", "Yacute", "THORN", "szlig", "agrave", "aacute", "acirc", "atilde", "auml",
    "aring", "aelig", "ccedil", "egrave", "eacute", "ecirc", "euml", "igrave", "iacute", "icirc", "iuml", "eth",
    "ntilde", "ograve", "oacute", "ocirc", "otilde", "ouml", "divide", "oslash", "ugrave", "uacute", "ucirc", "uuml",
    "yacute", "thorn", "yuml" };

struct Entiteit {
    std::string_view naam;
    char32_t code;
};

// Beyond ISO-8859-1: punctuation and the letters of Windows-1252.
constexpr Entiteit overigeEntiteiten[] = { { "euro", 0x20AC }, { "ndash", 0x2013 }, { "mdash", 0x2014 },
    { "lsquo", 0x2018 }, { "rsquo", 0x2019 }, { "sbquo", 0x201A }, { "ldquo", 0x201C }, { "rdquo", 0x201D },
    { "bdquo", 0x201E }, { "hellip", 0x2026 }, { "bull", 0x2022 }, { "trade", 0x2122 }, { "permil", 0x2030 },
    { "dagger", 0x2020 }, { "Dagger", 0x2021 }, { "lsaquo", 0x2039 }, { "rsaquo", 0x203A }, { "OElig", 0x0152 },
    { "oelig", 0x0153 }, { "Scaron", 0x0160 }, { "scaron", 0x0161 }, { "Yuml", 0x0178 }, { "fnof", 0x0192 },
    { "circ", 0x02C6 }, { "tilde", 0x02DC }, { "ensp", 0x2002 }, { "emsp", 0x2003 }, { "thinsp", 0x2009 },
    { "minus", 0x2212 }, { "le", 0x2264 }, { "ge", 0x2265 }, { "asymp", 0x2248 }, { "ne", 0x2260 },
    { "larr", 0x2190 }, { "rarr", 0x2192 }, { "alpha", 0x03B1 }, { "beta", 0x03B2 }, { "mu", 0x03BC } };

// The code point of an entity name; 0 when the name is not one of the table.
char32_t entiteit(std::string_view naam)
{
    // A no-break space in a recipe's notes is a space.
    if (naam == "nbsp")
        return U' ';
    const auto l = std::find(latin1Namen.begin(), latin1Namen.end(), naam);
    if (l != latin1Namen.end())
        return static_cast<char32_t>(0xA0 + std::distance(latin1Namen.begin(), l));
    for (const Entiteit& e : overigeEntiteiten)
        if (e.naam == naam)
            return e.code;
    return 0;
}

bool isLetterOfCijfer(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The character of code appended as UTF-8 (a code point beyond U+10FFFF or a
// surrogate as U+FFFD).
void voegUtf8Toe(std::string& uit, char32_t code)
{
    if (code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
        code = 0xFFFD;
    if (code < 0x80) {
        uit += static_cast<char>(code);
    } else if (code < 0x800) {
        uit += static_cast<char>(0xC0 | (code >> 6));
        uit += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        uit += static_cast<char>(0xE0 | (code >> 12));
        uit += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        uit += static_cast<char>(0xF0 | (code >> 18));
        uit += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        uit += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

bool isUtf8(std::string_view t)
{
    std::size_t i = 0;
    while (i < t.size()) {
        const auto b = static_cast<unsigned char>(t[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t volg = 0;
        char32_t code = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            volg = 1;
            code = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            volg = 2;
            code = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            volg = 3;
            code = b & 0x07;
        } else {
            return false;
        }
        if (t.size() - i <= volg)
            return false;
        for (std::size_t k = 1; k <= volg; ++k) {
            const auto c = static_cast<unsigned char>(t[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (c & 0x3F);
        }
        const char32_t kleinste = volg == 1 ? 0x80 : volg == 2 ? 0x800 : 0x10000;
        if (code < kleinste || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
            return false;
        i += volg + 1;
    }
    return true;
}

std::string windows1252NaarUtf8(std::string_view t)
{
    const auto teken = [](unsigned char b) -> char32_t {
        return b >= 0x80 && b < 0xA0 && windows1252Hoog[b - 0x80] != 0 ? windows1252Hoog[b - 0x80] : b;
    };
    // The exact size first: a text of many such characters is never copied
    // into a larger buffer halfway.
    std::size_t lengte = 0;
    for (const char c : t) {
        const char32_t x = teken(static_cast<unsigned char>(c));
        lengte += x < 0x80 ? 1 : x < 0x800 ? 2 : 3;
    }
    std::string uit;
    uit.reserve(lengte);
    for (const char c : t)
        voegUtf8Toe(uit, teken(static_cast<unsigned char>(c)));
    return uit;
}

std::string vervangHtmlEntiteiten(std::string_view t)
{
    std::string uit;
    uit.reserve(t.size());
    std::size_t i = 0;
    while (i < t.size()) {
        const std::size_t amp = t.find('&', i);
        if (amp == std::string_view::npos) {
            uit.append(t.substr(i));
            break;
        }
        uit.append(t.substr(i, amp - i));
        // A name of letters and digits, at most 8 long, ended by ';'.
        std::size_t einde = amp + 1;
        while (einde < t.size() && einde - amp <= 8 && isLetterOfCijfer(t[einde]))
            ++einde;
        const char32_t code
            = einde < t.size() && t[einde] == ';' && einde > amp + 1 ? entiteit(t.substr(amp + 1, einde - amp - 1)) : 0;
        if (code != 0) {
            voegUtf8Toe(uit, code);
            i = einde + 1;
        } else {
            uit += '&';
            i = amp + 1;
        }
    }
    return uit;
}

std::string utf16NaarUtf8(std::string_view t, bool grootEinde)
{
    std::string uit;
    uit.reserve(t.size());
    const auto eenheid = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(t[i]);
        const auto b = static_cast<unsigned char>(t[i + 1]);
        return static_cast<char32_t>(grootEinde ? (a << 8 | b) : (b << 8 | a));
    };
    for (std::size_t i = 0; i + 1 < t.size(); i += 2) {
        char32_t code = eenheid(i);
        if (code >= 0xD800 && code < 0xDC00 && i + 3 < t.size()) {
            const char32_t laag = eenheid(i + 2);
            if (laag >= 0xDC00 && laag < 0xE000) {
                code = 0x10000 + ((code - 0xD800) << 10) + (laag - 0xDC00);
                i += 2;
            }
        }
        voegUtf8Toe(uit, code);
    }
    return uit;
}
