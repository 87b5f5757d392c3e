#pragma once
// What the fitting pages of "Alcoholberekeningen" do alike around their calculation.

#include "omgeving.h"

class QWidget;

// Copies the records of the brewing-constants and recipe windows into the
// working records, and reads the glycerol factor that every process run of the
// click then uses.
double neemVenstersOver(Omgeving& omgeving);

// After a fit: asks whether to adopt the working records (Yes puts them into the
// fields of both windows), then runs the process on them once more, whatever
// the answer, and shows the result in the results window.
void biedAanpassingAan(Omgeving& omgeving, double glycerolfactor);

// Shows a secondary window in front.
void toonVenster(QWidget* venster);
