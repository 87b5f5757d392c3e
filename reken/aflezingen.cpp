#include "aflezingen.h"

#include "calibratiepunten.h"
#include "oplossing.h"

const TCalibratielijnen& identiteitslijnen()
{
    static const TCalibratielijnen lijnen {};
    return lijnen;
}

double bepaalWaarde(const TCalibratielijnen& lijnen, Schaal schaal, double aflezing)
{
    switch (schaal) {
    case schaalSG:
        return CorrigeerSG(lijnen, false, uitVeld(schaalSG, aflezing));
    case schaalPlato:
        return PlatoNaarSG(CorrigeerPlato(lijnen, false, aflezing));
    case schaalBrix:
        return CorrigeerBrix(lijnen, false, aflezing);
    case schaalZeiss:
        return ZeissNaarBrix(CorrigeerZeiss(lijnen, false, aflezing));
    case schaalRi:
        return RiNaarBrix(CorrigeerRi(lijnen, false, aflezing));
    case aantalSchalen:
        break;
    }
    return aflezing;
}

double bepaalAflezing(const TCalibratielijnen& lijnen, Schaal schaal, double waarde)
{
    switch (schaal) {
    case schaalSG:
        return naarVeld(schaalSG, CorrigeerSG(lijnen, true, waarde));
    case schaalPlato:
        return CorrigeerPlato(lijnen, true, SGNaarPlato(waarde));
    case schaalBrix:
        return CorrigeerBrix(lijnen, true, waarde);
    case schaalZeiss:
        return CorrigeerZeiss(lijnen, true, BrixNaarZeiss(waarde));
    case schaalRi:
        return CorrigeerRi(lijnen, true, BrixNaarRi(waarde));
    case aantalSchalen:
        break;
    }
    return waarde;
}
