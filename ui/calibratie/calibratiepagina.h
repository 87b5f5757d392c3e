#pragma once
// The page "hydrometer-refractometer calibratie": reference solutions, activation and the calibration file.

#include "omgeving.h"

#include <QString>
#include <QWidget>

class CalibratiePagina : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    CalibratiePagina(Omgeving& omgeving, QWidget* ouder = nullptr);

    // One of the two reference solutions: 0 low ("meting1"), 1 high ("meting2").
    struct Oplossing;

public slots:
    void metinghoogexit();
    void metinglaagexit();
    void NeemBerekendOver();

    void sglberexit();
    void Platolberexit();
    void Brixlberexit();
    void Rilberexit();
    void Zelberexit();
    void sghberexit();
    void Platohberexit();
    void Brixhberexit();
    void Rihberexit();
    void Zehberexit();

    void Button15Click();
    void ReferentieClick();
    void calibreerButtonClick();
    void calibratieopslaanButtonClick();
    void HerberekenGemeten();

    // Writes the "gemeten" fields of one scale to match its calibration line as
    // it is now, so that activating or saving the calibration keeps that line.
    void toonLijn(Schaal schaal);

private:
    void maakOplossing(const Oplossing& o);
    void berekenReferentie(const Oplossing& o);
    void neemReferentieOver(const Oplossing& o, Schaal schaal);
    void bouwLijnen();

    Omgeving& omgeving_;
    // The name last chosen in the save and in the open dialog.
    QString bewaarNaam_;
    QString openNaam_;
};
