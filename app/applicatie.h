#pragma once
// The program's six windows, created in their fixed order: the main window
// first (its creation handler runs before any other window exists), then the
// information, brewing-constants, results, recipe and malt-analysis windows.

#include <memory>

class Dialogen;
class Instellingen;
class QApplication;
class QCoreApplication;
class TForm1;
class TForm2;
class TBierparameterForm;
class Tuitkomstform;
class TreceptForm;
class TForm3;

// Name, organisation (where the settings are kept), version and Qt's Dutch
// texts: all that the command line needs, before there is a window.
void zetProgramma(QCoreApplication& app);

// zetProgramma, then the application title, icon, style and font, and a
// file-size limit that fails writes instead of ending the process: the same in
// the program, its tests and its screenshots.
void zetApplicatie(QApplication& app);

struct Applicatie {
    // With instellingen: the main window starts with the zoom, size and place they
    // remember, and every window keeps what it remembers there. Without: the
    // defaults, remembered only while the windows live.
    Applicatie(Dialogen& dialogen, Instellingen& instellingen);
    explicit Applicatie(Dialogen& dialogen);
    ~Applicatie();

private:
    void bouw(Dialogen& dialogen, Instellingen& instellingen);
    // The defaults, when no settings were given; before the windows that use them.
    std::unique_ptr<Instellingen> eigenInstellingen_;

public:

    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TBierparameterForm> brouwconstanten;
    std::unique_ptr<Tuitkomstform> uitkomsten;
    std::unique_ptr<TreceptForm> receptForm;
    std::unique_ptr<TForm3> Form3;
};
