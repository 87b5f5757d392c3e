#pragma once
// The page "Destileren": the malt weight for which the process model, scaled to
// the sample, gives a distillate with the measured SG or Brix.

#include "omgeving.h"

#include <QWidget>

class QLabel;

class DestillerenPagina : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    DestillerenPagina(Omgeving& omgeving, QWidget* ouder = nullptr);

public slots:
    void Button8Click();
    void Button7Click();
    void Button9Click();

    void Edit40Exit();
    void Edit49Exit();
    void Edit53Exit();
    void Edit54Exit();
    void Edit55Exit();

private:
    void maakBesturing();

    Omgeving& omgeving_;
    QLabel* onrealistisch_ = nullptr;
};
