#include "leesvelden.h"

#include "velden.h"

double leesAflezing(const VeldToegang& velden, const TCalibratielijnen& lijnen, const char* veld, Schaal schaal)
{
    return bepaalWaarde(lijnen, schaal, velden.lees(veld));
}

void sgVerlaten(const VeldToegang& velden, const TCalibratielijnen& lijnen, const Hydrometerpaar& paar)
{
    const double sg = leesAflezing(velden, lijnen, paar.sg, schaalSG);
    velden.schrijf(paar.plato, bepaalAflezing(lijnen, schaalPlato, sg), 2, paar.platoDecimalen);
}

void platoVerlaten(const VeldToegang& velden, const TCalibratielijnen& lijnen, const Hydrometerpaar& paar)
{
    const double sg = leesAflezing(velden, lijnen, paar.plato, schaalPlato);
    velden.schrijf(paar.sg, bepaalAflezing(lijnen, schaalSG, sg), 2, 1);
}

// The refractive index has 4 decimals when it comes from a Brix field and 5
// when it comes from a Zeiss field.
void brixVerlaten(const VeldToegang& velden, const TCalibratielijnen& lijnen, const Refractometertrio& trio)
{
    const double brix = leesAflezing(velden, lijnen, trio.brix, schaalBrix);
    velden.schrijf(trio.ri, bepaalAflezing(lijnen, schaalRi, brix), 2, 4);
    velden.schrijf(trio.zeiss, bepaalAflezing(lijnen, schaalZeiss, brix), 2, 2);
}

void zeissVerlaten(const VeldToegang& velden, const TCalibratielijnen& lijnen, const Refractometertrio& trio)
{
    const double brix = leesAflezing(velden, lijnen, trio.zeiss, schaalZeiss);
    velden.schrijf(trio.brix, bepaalAflezing(lijnen, schaalBrix, brix), 2, 1);
    velden.schrijf(trio.ri, bepaalAflezing(lijnen, schaalRi, brix), 2, 5);
}

void riVerlaten(const VeldToegang& velden, const TCalibratielijnen& lijnen, const Refractometertrio& trio)
{
    const double brix = leesAflezing(velden, lijnen, trio.ri, schaalRi);
    velden.schrijf(trio.brix, bepaalAflezing(lijnen, schaalBrix, brix), 2, 1);
    velden.schrijf(trio.zeiss, bepaalAflezing(lijnen, schaalZeiss, brix), 2, 2);
}
