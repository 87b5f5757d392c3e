#pragma once
// The batch sheet of the main window: its content read from the fields of the
// windows and pages, laid out on an A4 page, printed or exported as PDF. What
// it shows is built in reken/batchblad without Qt.

#include "batchblad.h"

#include <QByteArray>
#include <QImage>

#include <functional>
#include <memory>
#include <vector>

class QMenu;
class QTextDocument;
class TForm1;

// The sections of the sheet: the batch; the results, recipe and constants of a
// process run on copies of the brewing-chain pages' inputs, and the recipe and
// brewing-constants windows' values where they differ (ketensecties); then the
// chosen methods and the input fields of the measurement pages that serve the
// batch (Brouwbestand::isGebruikt), each with its caption and unit, and what the
// marks in the captions stand for.
std::vector<Bladsectie> batchbladSecties(TForm1& hoofd, const Batchkop& kop);

// The sheet laid out for an A4 page.
std::unique_ptr<QTextDocument> maakBatchblad(TForm1& hoofd, const Batchkop& kop);

// The laid-out sheet as a PDF file's bytes, and as a picture of its pages at
// the layout's resolution (for the screenshots).
QByteArray alsPdf(QTextDocument& blad);
QImage alsBeeld(QTextDocument& blad);

// "Batchblad afdrukken…": the print dialog of the dialog service, then the
// printer. "Exporteren als PDF…": the save dialog, then the PDF written
// atomically. Both end with the error box when something fails.
void drukBatchbladAf(TForm1& hoofd, const Batchkop& kop);
void exporteerBatchbladPdf(TForm1& hoofd, const Batchkop& kop);

// Adds actieBatchbladAfdrukken "Batchblad afdrukken…" (Ctrl+P) and
// actieExporterenPdf "Exporteren als PDF…" to menu. kop gives the batch's own
// data at the moment an action runs.
void voegBatchbladActiesToe(QMenu* menu, TForm1& hoofd, std::function<Batchkop()> kop);
