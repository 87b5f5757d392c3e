#pragma once
// The page "uitkoken alcohol": a beer sample boiled free of alcohol, refilled, and its distillate.

#include "omgeving.h"

#include <QWidget>

class UitkokenPagina : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    UitkokenPagina(Omgeving& omgeving, QWidget* ouder = nullptr);

private:
    Omgeving& omgeving_;
};
