#pragma once
// The malt-analysis window "Moutspec": extractable sugar and wort protein
// per gram of malt from a malt analysis.

#include "omgeving.h"

#include <QWidget>

class QPushButton;

// Only "OK" writes into the main window. The close box and Esc hide the window
// and change nothing there, so a close before the first "OK", or after constants
// were typed on the page "brouwen", leaves them as they are.
class TForm3 : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    TForm3(Omgeving& omgeving, QWidget* ouder = nullptr);

    QPushButton* Button1 = nullptr;

public slots:
    // "OK": fits the sugar of a 100 g malt sample, hands sugar and protein per
    // gram of malt to the main window, closes. A fault leaves the window open
    // and the main window as it was.
    void Button1Click();

signals:
    // extraheerbaar (sugar / 100) and eiwitfactorwort (protein / 100) for the main window.
    void naarHoofdvenster(double suikerPerGramMout, double eiwitPerGramMout);
};
