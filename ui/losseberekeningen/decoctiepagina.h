#pragma once
// The page "Brouwwater decoctie": how much of the mash to pull, boil and return
// for each rest of a decoction schedule.

#include "omgeving.h"

#include <QWidget>

class QLabel;

class DecoctiePagina : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    DecoctiePagina(Omgeving& omgeving, QWidget* ouder = nullptr);

public slots:
    // "Bereken", and Enter in a field of the page: reads the mash, the tun and
    // the schedule, and fills the steps; a schedule that cannot be done is said
    // in the message line.
    void decoctieButtonClick();

private:
    // Empties every result field and the message: a refused or failed click
    // shows no amount, nor does a schedule whose input changed since.
    void wisUitkomsten();

    QLabel* melding_ = nullptr;
};
