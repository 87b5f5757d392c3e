#pragma once
// The page "brouwen": diagram of mashing, sparging and boiling.

#include "omgeving.h"

#include <QWidget>

class BrouwenPagina : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    BrouwenPagina(Omgeving& omgeving, QWidget* ouder = nullptr);

public slots:
    // "via moutspec": shows the malt-analysis window.
    void Button18Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Omgeving& omgeving_;
};
