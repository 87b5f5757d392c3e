/*
 * Declares the protein page: a widget that reaches its fields by name through VeldToegang and
 * keeps the shared Omgeving and its implausible-values label for its slots.
 */
#pragma once
// The page "Eiwit bepaling": protein factors from wort readings.

#include "omgeving.h"

#include <QWidget>

class QLabel;

class EiwitPagina : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    EiwitPagina(Omgeving& omgeving, QWidget* ouder = nullptr);

public slots:
    void EiwitfactorGroupClick();
    void Button19Click();
    void brouwconstButtonClick();

    void SG_ewEditExit();
    void Plato_ewEditExit();
    void Brix_ewEditExit();
    void Zeiss_ewEditExit();
    void Ri_ewEditExit();

private:
    Omgeving& omgeving_;
    QLabel* onrealistisch_ = nullptr;
};
