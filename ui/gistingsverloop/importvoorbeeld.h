#pragma once
// What a logger file would add to the log, shown before anything is added: the
// columns as they were recognised, the choice of day-month or month-day when
// the file's dates leave it open, the first rows, how the new rows lie beside
// the rows the log has, with "Importeren" and "Annuleren". All rows or none.

#include "csvimport.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLocale;
class QPushButton;
class QTableWidget;

// The order of day and month a brewer of this locale writes: month first only
// when its short date format puts the month before the day.
Datumvolgorde datumvolgordeVan(const QLocale& locale);

class Importvoorbeeld : public QDialog {
    Q_OBJECT
public:
    // bestaand: the rows the log has already.
    Importvoorbeeld(Meetlogimport import, const QString& bestandsnaam, const std::vector<Logregel>& bestaand,
                    QWidget* ouder = nullptr);

    // The rows to add, in the order of day and month chosen.
    const Meetlogimport& import() const { return import_; }

    // Rows shown of a long file.
    static constexpr int getoondeRegels = 20;

private:
    void kiesVolgorde(Datumvolgorde volgorde);
    // The rows, and how they lie beside the log, for the order chosen.
    void toonRegels();
    void zetKnop();

    Meetlogimport import_;
    std::vector<Logregel> bestaand_;
    QTableWidget* regels_ = nullptr;
    QLabel* samenvoeging_ = nullptr;
    QCheckBox* verAf_ = nullptr;
    QLabel* bezwaar_ = nullptr;
    QPushButton* ja_ = nullptr;
    Samenvoeging bekeken_;
};
