#pragma once
// The page "losse berekeningen2": the recipe and brewing-constants windows, and results from their records.

#include "omgeving.h"

#include <QWidget>

class LosseBerekeningen2Pagina : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    LosseBerekeningen2Pagina(Omgeving& omgeving, QWidget* ouder = nullptr);

private:
    Omgeving& omgeving_;
};
