#pragma once
// The page "gisten": diagram of the main fermentation.

#include "omgeving.h"

#include <QWidget>

class GistenPagina : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    GistenPagina(Omgeving& omgeving, QWidget* ouder = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Omgeving& omgeving_;
};
