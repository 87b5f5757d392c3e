#pragma once
// What a recipe file would put into the batch, shown before anything changes:
// the recipe to take (a list when the file has several), every mapped value
// with the field it goes to and how it follows from the recipe, the recipe's
// stated OG and FG beside the model's, every ingredient the model has no place
// for, the assumptions, and warnings. "OK" takes the recipe, "Annuleren" nothing.

#include "receptafbeelding.h"
#include "receptbestand.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

class Receptvoorbeeld : public QDialog {
    Q_OBJECT
public:
    Receptvoorbeeld(Receptbestand bestand, const QString& bestandsnaam, QWidget* ouder = nullptr);

    // The mapping of the recipe shown; empty when the model could not run it.
    const std::optional<Receptafbeelding>& afbeelding() const { return afbeelding_; }
    int gekozenRecept() const;

private:
    void toonRecept(int index);

    Receptbestand bestand_;
    std::optional<Receptafbeelding> afbeelding_;
    QComboBox* keuze_ = nullptr;
    QLabel* kop_ = nullptr;
    QTableWidget* dichtheden_ = nullptr;
    QTableWidget* toewijzingen_ = nullptr;
    QListWidget* nietOvergenomen_ = nullptr;
    QListWidget* aannames_ = nullptr;
    QLabel* waarschuwingen_ = nullptr;
    QPushButton* ok_ = nullptr;
};
