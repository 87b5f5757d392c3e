#pragma once
// "Brouwselgegevens": the batch's name, brew date, volume at bottling and notes.

#include "brouwsel.h"

#include <QDialog>

class QDateEdit;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;

class Brouwselvenster : public QDialog {
    Q_OBJECT
public:
    Brouwselvenster(const Brouwselgegevens& gegevens, QWidget* ouder);
    Brouwselgegevens gegevens() const;

private:
    QLineEdit* naam_;
    QDateEdit* datum_;
    QDoubleSpinBox* volume_;
    QPlainTextEdit* notities_;
};
