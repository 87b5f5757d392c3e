/*
 * Each exit routine returns early while its field still shows the link mark. Otherwise it converts
 * its own reading to the group's true value through the calibration lines and writes each partner
 * back as a reading on that partner's scale.
 */
#include "leesvelden.h"

#include "velden.h"

namespace {

// The field still shows what the linking of its group wrote: leaving it links
// nothing, so no partner is recomputed and no warning shown.
bool ongewijzigd(const VeldToegang& velden, const char* veld) { return toontKoppeltekst(velden.veld(veld)); }

} // namespace

double leesAflezing(const VeldToegang& velden, const TCalibratielijnen& lijnen, const char* veld, Schaal schaal)
{
    // The field's number is taken as a raw reading and mapped onto the true value of schaal; for
    // example, an SG field's number becomes an SG ratio.
    return bepaalWaarde(lijnen, schaal, velden.lees(veld));
}

void sgVerlaten(const VeldToegang& velden, const TCalibratielijnen& lijnen, const Hydrometerpaar& paar)
{
    if (ongewijzigd(velden, paar.sg))
        return;
    koppelSG(velden, lijnen, paar, velden.lees(paar.sg));
}

void koppelSG(const VeldToegang& velden, const TCalibratielijnen& lijnen, const Hydrometerpaar& paar, double aflezing)
{
    const double sg = bepaalWaarde(lijnen, schaalSG, aflezing);
    // The Plato partner gets the Plato reading that the same true SG would show, written with the
    // pair's own Plato decimals.
    velden.schrijfGekoppeld(paar.plato, bepaalAflezing(lijnen, schaalPlato, sg), 2, paar.platoDecimalen);
}

void platoVerlaten(const VeldToegang& velden, const TCalibratielijnen& lijnen, const Hydrometerpaar& paar)
{
    if (ongewijzigd(velden, paar.plato))
        return;
    const double sg = leesAflezing(velden, lijnen, paar.plato, schaalPlato);
    // The reverse path: the Plato field yields a true SG, and the SG field gets the reading of
    // that SG with 1 decimal.
    velden.schrijfGekoppeld(paar.sg, bepaalAflezing(lijnen, schaalSG, sg), 2, 1);
}

// The refractive index has 4 decimals when it comes from a Brix field and 5
// when it comes from a Zeiss field.
void brixVerlaten(const VeldToegang& velden, const TCalibratielijnen& lijnen, const Refractometertrio& trio)
{
    if (ongewijzigd(velden, trio.brix))
        return;
    const double brix = leesAflezing(velden, lijnen, trio.brix, schaalBrix);
    // Ri is written before Zeiss, so a fault on the Zeiss conversion leaves Ri already updated.
    velden.schrijfGekoppeld(trio.ri, bepaalAflezing(lijnen, schaalRi, brix), 2, 4);
    velden.schrijfGekoppeld(trio.zeiss, bepaalAflezing(lijnen, schaalZeiss, brix), 2, 2);
}

void zeissVerlaten(const VeldToegang& velden, const TCalibratielijnen& lijnen, const Refractometertrio& trio)
{
    if (ongewijzigd(velden, trio.zeiss))
        return;
    const double brix = leesAflezing(velden, lijnen, trio.zeiss, schaalZeiss);
    velden.schrijfGekoppeld(trio.brix, bepaalAflezing(lijnen, schaalBrix, brix), 2, 1);
    velden.schrijfGekoppeld(trio.ri, bepaalAflezing(lijnen, schaalRi, brix), 2, 5);
}

void riVerlaten(const VeldToegang& velden, const TCalibratielijnen& lijnen, const Refractometertrio& trio)
{
    if (ongewijzigd(velden, trio.ri))
        return;
    const double brix = leesAflezing(velden, lijnen, trio.ri, schaalRi);
    velden.schrijfGekoppeld(trio.brix, bepaalAflezing(lijnen, schaalBrix, brix), 2, 1);
    velden.schrijfGekoppeld(trio.zeiss, bepaalAflezing(lijnen, schaalZeiss, brix), 2, 2);
}
