#pragma once
// What a logger file would add to the log, shown before anything is added: the
// columns as they were recognised and the first rows, with "Importeren" and
// "Annuleren". All rows or none.

#include "csvimport.h"

#include <QDialog>

class Importvoorbeeld : public QDialog {
    Q_OBJECT
public:
    Importvoorbeeld(const Meetlogimport& import, const QString& bestandsnaam, QWidget* ouder = nullptr);

    // Rows shown of a long file.
    static constexpr int getoondeRegels = 20;
};
