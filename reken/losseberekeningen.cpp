#include "losseberekeningen.h"

#include "oplossing.h"
#include "rekenfout.h"
#include "volumeuitgewicht.h"

void berekenMengsel(const Mengsel& m, const Veldschrijver& schrijf)
{
    const double S = m.suiker, A = m.ethanol, E = m.eiwit, G = m.glycerol;
    TOplossingswaarden R;
    double V = 0; // ml
    if (m.volumeGegeven) {
        V = m.volumeOfGewicht;
        R = BerekenOplossing(V, S, E, A, G);
    }
    else {
        const double W = m.volumeOfGewicht; // g
        V = volumeUitGewicht(
            mengselPassen, [W] { return W; },
            [&](double Vn) {
                R = BerekenOplossing(Vn, S, E, A, G);
                return R.SG;
            });
    }
    const double dichtheid = eindig(dichtheidWater * R.SG); // g/ml
    const double brixcorrectie = R.Plato != 0 ? deel(R.Brix, R.Plato) : brixcorrectieZonderSuiker;

    schrijf({ "brixcorrEdit", brixcorrectie, 5, 4 });
    schrijf({ "SGEdit", eindig(R.SG * 1000), 5, 2 });
    schrijf({ "SGwerkEdit", eindig(dichtheid * 1000), 5, 2 }); // g/l
    schrijf({ "platoEdit", R.Plato, 5, 2 });
    schrijf({ "NEdit", R.Ri, 5, 5 });
    schrijf({ "BrixEdit", R.Brix, 5, 2 });
    schrijf({ "ZeEdit", BrixNaarZeiss(R.Brix), 5, 2 });
    // ml of ethanol per 100 ml, without contraction; g of ethanol per 100 g.
    schrijf({ "volpEdit", alcoholVolumeprocent(A, V), 5, 5 });
    schrijf({ "gewpEdit", eindig(deel(A, V * dichtheid) * 100), 5, 5 });
    if (m.volumeGegeven)
        schrijf({ "totaalgewichtEdit", eindig(V * dichtheid), 5, 2 });
    else
        schrijf({ "volumeEdit", V, 5, 2 });
}
