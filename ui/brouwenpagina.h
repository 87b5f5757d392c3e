#pragma once
// The page "brouwen": diagram of mashing, sparging and boiling.

#include "omgeving.h"

#include <QWidget>

class BrouwenPagina : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    BrouwenPagina(Omgeving& omgeving, QWidget* ouder = nullptr);

private:
    Omgeving& omgeving_;
};
