#pragma once
// The malt-specification window "Moutspec": extractable sugar and wort protein
// per gram of malt from a malt analysis.

#include "omgeving.h"

#include <QWidget>

class TForm3 : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    TForm3(Omgeving& omgeving, QWidget* ouder = nullptr);

public slots:
    void Button1Click();
    void FormClose();

signals:
    // extraheerbaar (sugar / 100) and eiwitfactorwort (protein / 100) for the main window.
    void naarHoofdvenster(double suikerPerGramMout, double eiwitPerGramMout);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Omgeving& omgeving_;
    // Transferred on every close; zero until the first "OK".
    double suiker_ = 0;
    double eiwit_ = 0;
};
