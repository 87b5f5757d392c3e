#pragma once
// What the fitting pages of "Alcoholberekeningen" do alike around their calculation.

#include "omgeving.h"

#include <string>
#include <vector>

class QLabel;
class QWidget;

// Copies the records of the brewing-constants and recipe windows into the
// working records, and reads the glycerol factor that every process run of the
// click then uses.
double neemVenstersOver(Omgeving& omgeving);

// After a fit: asks whether to adopt the working records (Yes puts them into the
// fields of both windows), then runs the process on them once more, whatever
// the answer, and shows the result in the results window. onrealistisch (see
// maakOnrealistischLabel) lists the values of the bottled beer outside physical
// limits: those of the fit before the question, those of the final run after it.
void biedAanpassingAan(Omgeving& omgeving, double glycerolfactor, QLabel* onrealistisch);

// Shows a secondary window in front.
void toonVenster(QWidget* venster);

// The line of a fitting page, in red, that lists the values of a fit outside
// physical limits (onrealistischLabel); empty while all is plausible.
QLabel* maakOnrealistischLabel(QWidget* ouder, int x, int y, int breedte);
// Shows the lines of plausibel.h in it; none clears it.
void toonOnrealistisch(QLabel* label, const std::vector<std::string>& regels);
