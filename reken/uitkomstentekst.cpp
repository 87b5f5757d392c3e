/*
 * Turns result sections into spreadsheet text. cellen flattens the sections into rows of cells,
 * and alsTabtekst and alsCsv each write those rows with their own separator, cell handling and
 * line ends.
 */
#include "uitkomstentekst.h"

#include "getaltekst.h"

#include <algorithm>

namespace {

// The cells of every line: the title alone, then label, value and unit.
std::vector<std::vector<std::string>> cellen(const std::vector<Bladsectie>& secties)
{
    std::vector<std::vector<std::string>> regels;
    for (const Bladsectie& s : secties) {
        regels.push_back({ s.titel });
        for (const Bladregel& r : s.regels) {
            regels.push_back({ r.label, zonderMinNul(r.waarde) });
            if (!r.eenheid.empty())
                regels.back().push_back(r.eenheid);
        }
    }
    return regels;
}

} // namespace

std::string alsTabtekst(const std::vector<Bladsectie>& secties)
{
    std::string uit;
    for (const auto& regel : cellen(secties)) {
        for (std::size_t i = 0; i < regel.size(); ++i) {
            std::string cel = regel[i];
            std::replace_if(cel.begin(), cel.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
            // A tab goes before every cell but the first, so no line ends with a tab.
            uit += (i ? "\t" : "") + cel;
        }
        uit += '\n';
    }
    return uit;
}

std::string alsCsv(const std::vector<Bladsectie>& secties, Csvstijl stijl)
{
    const bool nederlands = stijl == Csvstijl::Nederlands;
    const char scheiding = nederlands ? ';' : ',';
    std::string uit = "\xEF\xBB\xBF";
    for (auto regel : cellen(secties)) {
        // Only the value, the second cell, is a number text.
        if (nederlands && regel.size() > 1 && leesGetalTekst(regel[1]))
            std::replace(regel[1].begin(), regel[1].end(), '.', ',');
        for (std::size_t i = 0; i < regel.size(); ++i)
            uit += (i ? std::string(1, scheiding) : std::string()) + csvCel(regel[i], scheiding);
        uit += "\r\n";
    }
    return uit;
}
