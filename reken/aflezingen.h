#pragma once
// Instrument readings and the true values behind them. A hydrometer reading is
// an SG field (SG × 1000) or a Plato field, and its true value an SG as a plain
// ratio; a refractometer reading is a Brix, Zeiss or refractive-index field,
// and its true value a Brix. The calibration line of the reading's scale turns
// a reading into the true value, and back into the reading the scale's
// instrument would show for a true value.
//
// Linked reading fields: the field the user left gives the true value, every
// partner is written with the partner's reading of it. A calibration line with
// slope 0 faults (RekenFout) on the way back.

#include "calibratie.h"

// Lines that leave every reading as it is: for readings taken without calibration.
const TCalibratielijnen& identiteitslijnen();

// The true value of a reading on scale schaal: an SG ratio for schaalSG (the
// reading as the field shows it, SG × 1000) and schaalPlato, a Brix for
// schaalBrix, schaalZeiss and schaalRi.
double bepaalWaarde(const TCalibratielijnen& lijnen, Schaal schaal, double aflezing);

// The reading on scale schaal of a true value, as its field shows it (SG × 1000
// for schaalSG); the inverse of bepaalWaarde.
double bepaalAflezing(const TCalibratielijnen& lijnen, Schaal schaal, double waarde);
