#include "decoctie.h"

#include "getaltekst.h"
#include "infusie.h"
#include "rekenfout.h"

namespace {

std::string tekst(double waarde, int decimalen) { return getaltekst(waarde, 1, decimalen); }

std::string rustTekst(int nummer, double temperatuur)
{
    return "rust " + std::to_string(nummer) + " (" + tekst(temperatuur, 1) + " °C)";
}

// The refusal for input that no balance can use; empty when the input is fine.
// Comparisons are written so that they also refuse what is not a number.
std::string weigeringVanInvoer(const DecoctieInvoer& in)
{
    if (!(in.moutKg > 0))
        return "het gewicht van de mout moet groter zijn dan 0 kg";
    if (!(in.waterL > 0))
        return "het volume water in het beslag moet groter zijn dan 0 liter";
    if (!(in.panKg >= 0))
        return "het gewicht van de beslagkuip kan niet negatief zijn";
    if (in.aantalRusten < 1 || in.aantalRusten > maxRusten)
        return "geef 1 tot " + std::to_string(maxRusten) + " rusten op";
    if (!(in.verliesfractie >= 0 && in.verliesfractie < 1))
        return "de verliesfractie moet tussen 0 en 1 liggen (0 is geen verlies)";
    if (in.waterPerKgDecoctie) {
        const double eigen = deel(in.waterL, in.moutKg);
        if (!(*in.waterPerKgDecoctie > 0))
            return "het getrokken deel moet water bevatten: meer dan 0 liter per kg mout";
        if (!(*in.waterPerKgDecoctie <= eigen))
            return "het getrokken deel (" + tekst(*in.waterPerKgDecoctie, 2)
                   + " l/kg) kan niet dunner zijn dan het beslag (" + tekst(eigen, 2) + " l/kg)";
    }
    double vorige = in.beslagTemperatuur;
    for (int i = 0; i < in.aantalRusten; ++i) {
        const double rust = in.rusten[i];
        if (!(rust > vorige))
            return rustTekst(i + 1, rust) + " moet hoger liggen dan de temperatuur ervoor ("
                   + tekst(vorige, 1) + " °C)";
        // At the boiling temperature the whole mash would have to boil: no decoction.
        if (!(rust < in.kookTemperatuur))
            return rustTekst(i + 1, rust) + " moet lager liggen dan de kooktemperatuur (" + tekst(in.kookTemperatuur, 1)
                   + " °C)";
        vorige = rust;
    }
    return {};
}

DecoctieSchema weiger(std::string reden)
{
    DecoctieSchema schema;
    schema.weigering = std::move(reden);
    return schema;
}

} // namespace

DecoctieSchema berekenDecoctie(const DecoctieInvoer& in)
{
    if (std::string reden = weigeringVanInvoer(in); !reden.empty())
        return weiger(std::move(reden));

    const double rm = warmteverhoudingMout;
    const double rp = warmteverhoudingPan(in.panMateriaal);
    // Heat capacity of mash and tun together, in kg of water.
    const double totaal = eindig(rm * in.moutKg + in.waterL + rp * in.panKg);
    const double waterPerKg = in.waterPerKgDecoctie.value_or(deel(in.waterL, in.moutKg)); // l/kg
    const double warmtePerKgMout = eindig(rm + waterPerKg);       // kg of water per kg malt pulled
    const double literPerKg = eindig(waterPerKg + literPerKgMout); // l of mash per kg malt pulled

    DecoctieSchema schema;
    schema.beslagLiter = eindig(in.waterL + in.moutKg * literPerKgMout);
    double T = in.beslagTemperatuur;
    for (int i = 0; i < in.aantalRusten; ++i) {
        const double Tn = in.rusten[i];
        // Heat capacity to pull: (1 − f) c (Tk − T) = totaal (Tn − T).
        const double nodig = deel(eindig(totaal * (Tn - T)),
                                  eindig((1 - in.verliesfractie) * (in.kookTemperatuur - T)));
        DecoctieStap& stap = schema.stappen[i];
        stap.vanTemperatuur = T;
        stap.naarTemperatuur = Tn;
        stap.moutKg = deel(nodig, warmtePerKgMout);
        stap.waterL = eindig(stap.moutKg * waterPerKg);
        stap.liter = eindig(stap.moutKg * literPerKg);
        stap.aandeel = deel(stap.liter, schema.beslagLiter);
        // The pulled part is never thinner than the mash, so the malt runs out
        // before the water does.
        if (stap.moutKg > in.moutKg)
            return weiger("voor " + rustTekst(i + 1, Tn) + " moeten " + tekst(stap.liter, 2) + " liter beslag met "
                          + tekst(stap.moutKg, 2) + " kg mout worden getrokken, meer dan er is ("
                          + tekst(in.moutKg, 2) + " kg mout in " + tekst(schema.beslagLiter, 2)
                          + " liter beslag)");
        schema.aantalStappen = i + 1;
        T = Tn; // the returned part has brought mash and tun to the rest
    }
    return schema;
}

double aandeelProcent(const DecoctieStap& stap) { return eindig(stap.aandeel * 100); }
