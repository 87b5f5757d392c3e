#include "omrekenen.h"

#include "aflezingen.h"
#include "argumenten.h"
#include "getaltekst.h"
#include "json.h"
#include "schalen.h"

#include <array>

namespace {

constexpr int veldbreedte = 2; // the width the linked fields write with

} // namespace

std::string omrekenen(std::span<const std::string_view> argumenten)
{
    std::array<std::string, aantalSchalen> namen;
    for (const Schaaloptie& s : schaalopties)
        namen[s.schaal] = s.naam;
    const Argumenten args = leesArgumenten(argumenten, namen);
    if (args.opties.empty())
        throw Gebruiksfout("omrekenen: geef één aflezing: --sg, --plato, --brix, --ri of --zeiss");
    if (args.opties.size() > 1) {
        std::string gegeven;
        for (const Optiewaarde& o : args.opties)
            gegeven += (gegeven.empty() ? "--" : " en --") + std::string(o.naam);
        throw Gebruiksfout("omrekenen: geef één aflezing, niet " + gegeven);
    }

    const Optiewaarde& gegeven = args.opties.front();
    const Schaaloptie* optie = nullptr;
    for (const Schaaloptie& s : schaalopties)
        if (gegeven.naam == s.naam)
            optie = &s;
    const double aflezing = leesGetal(gegeven.naam, gegeven.tekst, optie->minimum, optie->maximum);

    // The true value behind the reading (an SG ratio or a Brix), then each
    // partner's reading of it.
    const TCalibratielijnen& lijnen = identiteitslijnen();
    const double waarde = bepaalWaarde(lijnen, optie->schaal, aflezing);
    const Omrekening& omrekening = omrekeningen[optie->schaal];
    std::array<double, 2> partnerwaarden {};
    for (int i = 0; i < omrekening.aantal; ++i)
        partnerwaarden[i] = bepaalAflezing(lijnen, omrekening.partners[i].schaal, waarde);

    if (args.json) {
        JsonSchrijver json;
        json.beginObject();
        json.veld("gegeven", optie->naam);
        json.veld(optie->naam, aflezing);
        for (int i = 0; i < omrekening.aantal; ++i)
            json.veld(schaalopties[omrekening.partners[i].schaal].naam, partnerwaarden[i]);
        json.eindObject();
        return json.klaar();
    }
    // The given reading as it was read, the partners as the fields show them.
    auto regel = [](const char* label, const std::string& tekst) {
        std::string r = label;
        r.resize(7, ' ');
        return r + tekst + '\n';
    };
    std::string uit = regel(optie->label, kortsteTekst(aflezing));
    for (int i = 0; i < omrekening.aantal; ++i) {
        const Partner& p = omrekening.partners[i];
        uit += regel(schaalopties[p.schaal].label, getalNaarTekst(partnerwaarden[i], veldbreedte, p.decimalen));
    }
    return uit;
}
