#include "kruiscontrole.h"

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
