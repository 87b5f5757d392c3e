#pragma once
// Linked reading fields: a hydrometer reading as SG (× 1000) and Plato, a
// refractometer reading as Brix, Zeiss and refractive index. Leaving one field
// fills the others of its group with the same reading on their own scales,
// through the calibration lines (aflezingen.h). Writing a partner never runs
// the partner's own handler. The partners' texts are marked as written by the
// linking: leaving a field whose text is still that mark does nothing.

#include "aflezingen.h"

class VeldToegang;

struct Hydrometerpaar {
    const char* sg; // SG × 1000
    const char* plato;
    int platoDecimalen; // decimals of the Plato written when the SG is left
};

struct Refractometertrio {
    const char* brix;
    const char* zeiss;
    const char* ri;
};

// A reading field as a calculation uses it: its number (LeesGetal) turned into
// the true value of its scale (an SG ratio, or a Brix).
double leesAflezing(const VeldToegang& velden, const TCalibratielijnen& lijnen, const char* veld, Schaal schaal);

// The bodies of the focus-out handlers; unless the field shows its link mark,
// they read their own field with LeesGetal
// and may throw RekenFout (a line with slope 0), possibly after writing a first
// partner.
void sgVerlaten(const VeldToegang& velden, const TCalibratielijnen& lijnen, const Hydrometerpaar& paar);
// What sgVerlaten does once the SG field's reading (SG × 1000) is known: the
// Plato partner written from it.
void koppelSG(const VeldToegang& velden, const TCalibratielijnen& lijnen, const Hydrometerpaar& paar, double aflezing);
void platoVerlaten(const VeldToegang& velden, const TCalibratielijnen& lijnen, const Hydrometerpaar& paar);
void brixVerlaten(const VeldToegang& velden, const TCalibratielijnen& lijnen, const Refractometertrio& trio);
void zeissVerlaten(const VeldToegang& velden, const TCalibratielijnen& lijnen, const Refractometertrio& trio);
void riVerlaten(const VeldToegang& velden, const TCalibratielijnen& lijnen, const Refractometertrio& trio);
