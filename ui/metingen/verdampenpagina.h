#pragma once
// The page "Alcohol verdampen /aanvullen": boil-off and refill analysis. Two
// readings of one beer sample, as it is and after its alcohol has been boiled
// off and the sample refilled with water (to the same volume or the same
// weight), fix the malt weight and the fermentable fraction of the model; the
// combined methods fix the two protein factors as well.

#include "omgeving.h"

#include <QWidget>

class QLabel;

class VerdampenPagina : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    VerdampenPagina(Omgeving& omgeving, QWidget* ouder = nullptr);

public slots:
    void RadioGroup3Click();
    void Button6Click();
    void Button13Click();
    void Button14Click();

    void Edit26Exit();
    void Edit29Exit();
    void Edit27Exit();
    void Edit28Exit();
    void Edit33Exit();
    void Edit38Exit();
    void Edit39Exit();
    void Edit30Exit();
    void Edit31Exit();
    void Edit32Exit();

private:
    void maakBesturing();

    Omgeving& omgeving_;
    QLabel* onrealistisch_ = nullptr;
};
