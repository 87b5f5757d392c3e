#pragma once
// The page "Brouwwater decoctie": how much of the mash to pull, boil and return
// for each rest of a decoction schedule.

#include "omgeving.h"

#include <QWidget>

class DecoctiePagina : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    DecoctiePagina(Omgeving& omgeving, QWidget* ouder = nullptr);

public slots:
    // "Bereken": reads the mash, the tun and the schedule, and fills the steps.
    void decoctieButtonClick();

private:
    // Empties every result field: a refused or failed click shows no amount.
    void wisUitkomsten();
};
