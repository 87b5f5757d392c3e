#pragma once
// What the main window owns and hands to its pages and windows.

#include "brouwsel.h"
#include "calibratie.h"
#include "procesrecords.h"
#include "velden.h"

class Dialogen;
class Instellingen;
class QLineEdit;
class TForm2;
class TBierparameterForm;
class Tuitkomstform;
class TreceptForm;
class TForm3;

// The working records of the main window; all zero at start.
struct Werkgegevens : Procesrecords {
    TCalibratielijnen Calibratielijnen; // identity lines by default
    TCalibratiemeting MetingLaag;
    TCalibratiemeting MetingHoog;
};

// The secondary windows, created after the main window; null until then.
struct Vensters {
    TForm2* informatie = nullptr;
    TBierparameterForm* brouwconstanten = nullptr;
    Tuitkomstform* uitkomsten = nullptr;
    TreceptForm* recept = nullptr;
    TForm3* moutspec = nullptr;
};

struct Omgeving {
    Omgeving(Dialogen& d, Instellingen& i) : dialogen(d), instellingen(i) { }
    Dialogen& dialogen;
    // What the program remembers between runs: the folders of the file dialogs,
    // the log page's splitter and tab, the main window's place and zoom.
    Instellingen& instellingen;
    Werkgegevens werk;
    Vensters vensters;
    // The batch's name, brew date, volume at bottling and notes ("Brouwselgegevens…"
    // in the menu Bestand); kept in the brew file.
    Brouwselgegevens brouwsel;
    // Set when the main window closes: the secondary windows then close with it
    // without their hide or close handlers.
    bool afsluiten = false;
    // glycerolfactorgistingEdit on the page "gisten": the glycerol factor of the
    // fermentation stage. A handler reads it once, at its first process run, and
    // passes the value to every run of that handler.
    QLineEdit* glycerolVeld = nullptr;

    double leesGlycerolfactor() const;
};
