#pragma once
// The page "bottelen": diagram of racking and bottling.

#include "omgeving.h"

#include <QWidget>

class BottelenPagina : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    BottelenPagina(Omgeving& omgeving, QWidget* ouder = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Omgeving& omgeving_;
};
