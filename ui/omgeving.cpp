/*
 * Parses the glycerol field's current text with LeesGetal, passing along the shared dialogs.
 */
#include "omgeving.h"

#include "getallen.h"

#include <QLineEdit>

double Omgeving::leesGlycerolfactor() const { return LeesGetal(glycerolVeld->text(), dialogen); }
