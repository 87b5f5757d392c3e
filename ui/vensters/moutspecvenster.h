#pragma once
// The malt-analysis window "Moutspec": extractable sugar and wort protein
// per gram of malt from a malt analysis.

#include "moutspec.h"
#include "omgeving.h"

#include <QWidget>

#include <exception>

class QPushButton;

class TForm3 : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    TForm3(Omgeving& omgeving, QWidget* ouder = nullptr);

    QPushButton* Button1 = nullptr;

public slots:
    // "OK": fits the sugar of a 100 g malt sample, keeps sugar and protein, closes.
    void Button1Click();
    // Every close (OK or close box): hands the kept values to the main window.
    void FormClose();

signals:
    // extraheerbaar (sugar / 100) and eiwitfactorwort (protein / 100) for the main window.
    void naarHoofdvenster(double suikerPerGramMout, double eiwitPerGramMout);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Omgeving& omgeving_;
    // Transferred on every close; zero until the first "OK".
    Moutanalyse analyse_;
    // A fault of FormClose run by close() inside Button1Click, raised again there.
    std::exception_ptr sluitFout_;
};
