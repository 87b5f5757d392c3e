#pragma once
// A batch as the windows show it: gathered from their controls and put back,
// without running a handler.

#include "brouwsel.h"
#include "procesrecords.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QWidget;
struct Omgeving;

// The three windows whose controls a batch holds, in the order of Brouwsel's
// hoofdvenster, receptvenster, brouwconstantenvenster.
using Brouwselvensters = std::array<QWidget*, 3>;
Brouwselvensters brouwselvensters(QWidget* hoofdvenster, const Omgeving& omgeving);

// Whether a control takes part; a new batch leaves the calibration page as it is.
using Deelneemt = std::function<bool(const QWidget*)>;

// The window's editable fields with their texts, its read-only fields, radio
// items, check boxes and link marks. resultaatteksten, when given, receives the
// texts of the read-only fields.
Vensterinhoud verzamelVenster(const QWidget* venster, QMap<QString, QString>* resultaatteksten = nullptr);

// What the windows have that a brew file may name, for reading one.
Brouwselbouw brouwselbouw(const Brouwselvensters& vensters);

// Writes the content into the controls for which deelneemt: texts, kinds, radio
// items, check boxes, link marks. Controls the content does not name stay as they are.
void zetVenster(QWidget* venster, const Vensterinhoud& inhoud, const QMap<QString, QString>& resultaatteksten,
    const Deelneemt& deelneemt);

// Everything a batch is: the windows' controls, the batch data, the records, the
// calibration; for a new batch also the texts of the result fields and the result record.
struct Brouwseltoestand {
    Brouwsel brouwsel;
    std::array<QMap<QString, QString>, 3> resultaatteksten;
    TBrouwresultaat resultaat;
};

Brouwseltoestand verzamelToestand(const Brouwselvensters& vensters, const Omgeving& omgeving);

// The fermentation log of the main window's page into it; its rows are evaluated again.
void zetGistingslog(QWidget* hoofdvenster, const Gistingslog& log);

// The records and calibration of the batch into the working records and the
// windows' records; without the calibration when metCalibratie is false.
void zetRecords(Omgeving& omgeving, const Brouwsel& brouwsel, bool metCalibratie);
