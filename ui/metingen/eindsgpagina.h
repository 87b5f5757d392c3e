#pragma once
// The page "EindSG-EindBrix-BeginSG-BeginBrix": alcohol from begin and end readings.

#include "alcoholmethoden.h"
#include "kruiscontrole.h"
#include "omgeving.h"

#include <QWidget>

class QLabel;

class EindSGPagina : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    EindSGPagina(Omgeving& omgeving, QWidget* ouder = nullptr);

public slots:
    void RadioGroup2Click();
    void Button5Click();
    void Button4Click();
    void Button12Click();

    void beginSG1EditExit();
    void beginplato1EditExit();
    void EindSG1EditExit();
    void Eindplato1EditExit();
    void beginbrix1EditExit();
    void beginzeiss1EditExit();
    void beginri1EditExit();
    void eindbrix1EditExit();
    void eindzeiss1EditExit();
    void eindri1EditExit();

private:
    // A reading of the methods: calibrated, SG as a plain ratio.
    double leesMeting(Meting meting) const;
    void maakVergelijking();
    // Empties the group "ter vergelijking": no rows, no text.
    void wisVergelijking();
    void toonVergelijking(const Kruiscontrole& k);

    Omgeving& omgeving_;
    QLabel* onrealistisch_ = nullptr;
};
