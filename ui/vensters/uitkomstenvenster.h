#pragma once
// The results window "uitkomsten": the figures of one process result on four tabs.

#include "batchblad.h"
#include "omgeving.h"

#include <QStringList>
#include <QWidget>

#include <vector>

class QPushButton;
class QTabWidget;

class Tuitkomstform : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    Tuitkomstform(Omgeving& omgeving, QWidget* ouder = nullptr);

    // Fills every field from r, then shows the window and brings it to the front.
    // A fault stops the fill at its field: earlier fields keep their new text and
    // the window is not shown.
    void ToonUitkomsten(const TBrouwresultaat& r);

    // The figures as shown, a section per tab and per group of "aanvullend":
    // each field's caption, its text exactly, and the unit of the caption.
    std::vector<Bladsectie> uitkomstSecties() const;

    QTabWidget* PageControl1 = nullptr;
    QPushButton* KopierenKnop = nullptr;
    QPushButton* ExporterenKnop = nullptr;

public slots:
    // "Kopiëren": every section as tab-separated lines on the clipboard.
    void KopierenClick();
    // "Exporteren…": asks for the separators, then a file name; writes CSV atomically.
    void ExporterenClick();

private:
    Omgeving& omgeving_;
    QStringList plekTitels_; // the section title of each place, in the order of Plek
};
