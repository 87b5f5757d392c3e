#pragma once
// Brew files for the main window: Nieuw, Openen…, Opslaan, Opslaan als… and
// Brouwselgegevens… in the menu Bestand; the window title with the file's name;
// the batch's modified state; the one save question before changes are lost;
// and the end of the program when the main window closes.

#include "brouwseltoestand.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

class GistingsverloopPagina;
class QAbstractButton;
class QMenu;
class QWidget;
struct Omgeving;

class Brouwbestand : public QObject {
    Q_OBJECT
public:
    // Takes the start-up state: call it once every window exists, before anything runs.
    // calibratiepagina keeps its fields on Nieuw.
    Brouwbestand(QWidget* hoofdvenster, Omgeving& omgeving, const QWidget* calibratiepagina);

    const QString& bestandsnaam() const { return bestandsnaam_; }
    // Any change of an editable field, radio group, check box, record, the
    // calibration or the batch data since the last Nieuw, opening or saving; the
    // fermentation log counts as changed until its steps are back where they were
    // then ("Ongedaan maken").
    bool isGewijzigd() const;
    // The title of the main window: the start caption, with the file's name before it.
    QString titel() const;
    // What the windows show now, with the records and the calibration.
    Brouwseltoestand toestand() const;
    // Whether pagina serves this batch: its main button (the one Enter clicks)
    // was clicked since start-up, Nieuw or Openen, or one of its editable fields,
    // radio groups or check boxes differs from start-up.
    bool isGebruikt(const QWidget* pagina) const;

    // Opens the file without asking about unsaved changes (the command line);
    // false when it could not be opened, which the error box has said.
    bool open(const QString& naam);

    // The brew files opened or saved last, most recent first, at most maxRecent.
    QStringList recent() const;
    static constexpr int maxRecent = 8;
    // "Recent geopend": opens naam as Openen… does, after the save question. A
    // file that no longer exists leaves the list, with a word in the status bar.
    void openRecent(const QString& naam);
    void wisRecent();

    // The menu's actions, also for the tests.
    void nieuw();
    void openen();
    bool opslaan();
    bool opslaanAls();
    void toonBrouwselgegevens();

    // Replaces the batch as Nieuw does, without asking, then vul fills it (an
    // imported recipe): a batch without a file, with unsaved changes, which
    // then counts as opened (geopend).
    void vervang(const std::function<void()>& vul);

    // True when there is nothing to save or the user saved or discarded it;
    // false when the user cancelled or saving failed.
    bool magVerdergaan();

signals:
    // A batch has been put in place, from a brew file or an imported recipe:
    // its fields, records and modified state all set.
    void geopend();
    // Nieuw has put everything back as at start-up.
    void nieuwBegonnen();
    // The list of recent files changed.
    void recentGewijzigd();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QByteArray recordstand() const;
    void volg();
    void zetGewijzigd(bool gewijzigd);
    void bijWijziging();
    void controleerRecords();
    void begin(); // back to the start-up state, calibration excepted
    void laad(const QString& naam);
    void bewaar(const QString& naam);
    void sluitAf();
    void zetSchoon();
    void onthoudRecent(const QString& naam);
    void zetRecent(const QStringList& namen);

    QWidget* hoofdvenster_;
    Omgeving& omgeving_;
    GistingsverloopPagina* log_ = nullptr;
    const QWidget* calibratiepagina_;
    Brouwselvensters vensters_;
    Brouwseltoestand begin_;
    QString basistitel_;
    QString bestandsnaam_;
    bool gewijzigd_ = false;
    bool laden_ = false;
    bool controleGepland_ = false;
    QByteArray opgeslagenRecords_;
    // The buttons of the main window clicked since start-up, Nieuw or Openen.
    QSet<const QAbstractButton*> geklikt_;
};

// Nieuw, Openen…, the submenu "Recent geopend", Opslaan, Opslaan als… and
// Brouwselgegevens… at the top of the menu bestand (before what is already
// there, such as Afsluiten).
void voegBestandsactiesToe(QMenu* bestand, Brouwbestand& brouwbestand);
