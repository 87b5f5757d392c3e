/*
 * Refines a solution's volume from its weight. Each pass divides the reread weight by water
 * density times the SG at the last volume.
 */
#include "volumeuitgewicht.h"

#include "oplossing.h"
#include "rekenfout.h"

double volumeUitGewicht(int passen, const Getallezer& leesGewicht, const std::function<double(double V)>& sgBij)
{
    double V = leesGewicht();
    for (int pas = 0; pas < passen; ++pas) {
        const double SG = sgBij(V);
        V = deel(leesGewicht(), eindig(dichtheidWater * SG));
    }
    return V;
}
