#include "kruiscontrole.h"

#include "rekenfout.h"

#include <algorithm>

namespace {

// The places of the rows of vergelijkHydrometer and vergelijkRefractometer, in their order.
constexpr Vergelijkrij hydrometerRijen[] = { Vergelijkrij::Eenvoudig, Vergelijkrij::Balling };
constexpr Vergelijkrij refractometerRijen[] = { Vergelijkrij::TerrillKubisch, Vergelijkrij::TerrillLineair,
    Vergelijkrij::NovotnyLineair, Vergelijkrij::NovotnyKwadratisch };

template <std::size_t N>
void voegToe(Kruiscontrole& k, Formulevergelijking v, const Vergelijkrij (&rijen)[N], const char* achtervoegsel)
{
    if (!v.weigering.empty()) {
        k.weigeringen.push_back(std::move(v.weigering));
        return;
    }
    for (std::size_t i = 0; i < v.uitkomsten.size() && i < N; ++i) {
        v.uitkomsten[i].formule += achtervoegsel;
        k.regels.push_back({ rijen[i], std::move(v.uitkomsten[i]) });
    }
}

} // namespace

bool leestMeting(Alcoholmethode methode, Meting meting)
{
    const auto stappen = stappenVan(methode);
    return std::any_of(stappen.begin(), stappen.end(),
        [meting](const Methodestap& s) { return s.eerste == meting || s.tweede == meting; });
}

Kruiscontrole vergelijkMetFormules(
    Alcoholmethode methode, const Alcoholmetingen& metingen, const TBrouwresultaat& resultaat, const Getallezer& wcf)
{
    Kruiscontrole k;
    k.regels.push_back({ Vergelijkrij::Model, eigenModel(resultaat) });

    if (leestMeting(methode, Meting::bierSG)) {
        const bool og = leestMeting(methode, Meting::wortSG);
        voegToe(k, vergelijkHydrometer(og ? metingen.wortSG : resultaat.wort.SG, metingen.bierSG), hydrometerRijen,
            og ? "" : ogUitModel);
    }
    if (leestMeting(methode, Meting::wortBrix) && leestMeting(methode, Meting::bierBrix))
        voegToe(k, vergelijkRefractometer(metingen.wortBrix, metingen.bierBrix, wcf()), refractometerRijen, "");
    return k;
}

Kruiscontrole vergelijkZonderFit(Alcoholmethode methode, const Alcoholmetingen& metingen,
    const std::array<bool, 4>& gelezen, const Getallezer& wcf)
{
    Kruiscontrole k;
    k.weigeringen.push_back(geenFitRegel);
    const auto heeft = [&](Meting m) { return leestMeting(methode, m) && gelezen[static_cast<std::size_t>(m)]; };
    const auto voegToeOfMeld = [&k](auto vergelijk, const auto& rijen) {
        try {
            voegToe(k, vergelijk(), rijen, "");
        } catch (const RekenFout& fout) {
            k.weigeringen.push_back(std::string(fout.what()) + '.');
        }
    };
    if (heeft(Meting::wortSG) && heeft(Meting::bierSG))
        voegToeOfMeld(
            [&] { return vergelijkHydrometer(metingen.wortSG, metingen.bierSG, Volgorde::Toestaan); }, hydrometerRijen);
    if (heeft(Meting::wortBrix) && heeft(Meting::bierBrix))
        voegToeOfMeld([&] {
            return vergelijkRefractometer(metingen.wortBrix, metingen.bierBrix, wcf(), Volgorde::Toestaan);
        }, refractometerRijen);
    return k;
}

