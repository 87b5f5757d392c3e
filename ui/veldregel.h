#pragma once
// A number field with its label on the left, its unit on the right and a
// tooltip, the way the loose calculations lay out their forms; and the group
// boxes and buttons around them.

#include "velden.h"

#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;

struct Veldregel {
    VeldRij veld;
    const char* label;
    const char* eenheid; // "" for none
    const char* tip = nullptr; // what the field holds, its unit and its usual range; none: the row's own
};

// The field, the label at labelX and the unit 6 px right of the field, both at
// the height of the field.
QLineEdit* maakVeldregel(QWidget* ouder, const Veldregel& regel, int labelX);

// A group box at plek; naam is its object name, or none for nullptr.
QGroupBox* maakGroep(QWidget* ouder, const char* naam, const QString& titel, QRect plek);

// A push button at plek with its object name, caption and tooltip.
QPushButton* maakKnop(QWidget* ouder, const char* naam, const QString& tekst, QRect plek, const QString& tip);

// A line of text for a page's own messages, word-wrapped in breedte, empty at first.
QLabel* maakMeldingLabel(QWidget* ouder, const char* naam, int x, int y, int breedte);
// Shows tekst in the line, in red when it reports what is wrong; empty text clears it.
void toonMelding(QLabel* label, const QString& tekst, bool rood);
