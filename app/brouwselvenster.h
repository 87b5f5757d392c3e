#pragma once
// "Brouwselgegevens": the batch's name, brew date, volume at bottling and notes.
// A date or volume the dialog cannot take is marked, says why in its tooltip,
// and keeps OK disabled: nothing is ever saved as another value than typed.

#include "brouwsel.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class Brouwselvenster : public QDialog {
    Q_OBJECT
public:
    Brouwselvenster(const Brouwselgegevens& gegevens, QWidget* ouder);
    // What the fields hold; only while OK is enabled are they all valid.
    Brouwselgegevens gegevens() const;

private:
    // Marks each field the dialog cannot take and enables OK when there is none.
    void controleer();
    // The calendar under the date field, at the field's date or else today.
    void toonKalender();

    QLineEdit* naam_;
    QLineEdit* datum_;
    QToolButton* kalender_;
    QLineEdit* volume_;
    QPlainTextEdit* notities_;
    QPushButton* ok_ = nullptr;
};
