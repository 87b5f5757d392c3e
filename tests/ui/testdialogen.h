#pragma once
// A dialog service for tests: records every box in order and answers questions
// and file dialogs from a script.

#include "dialogen.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

struct Getoond {
    QString soort; // "waarschuwing", "informatie", "bericht", "vraag", "opslaan", "fout", "open", "bewaar", "afdrukken"
    QString tekst; // the text, or for a file dialog its start name
};

class TestDialogen final : public Dialogen {
public:
    void waarschuwing(const QString& tekst) override;
    void informatie(const QString& tekst) override;
    void bericht(const QString& tekst) override;
    bool vraagJa(const QString& tekst) override;
    void fout(const QString& tekst) override;
    Opslaanantwoord vraagOpslaan(const QString& tekst) override;
    std::optional<QString> openBestand(const QString& startNaam, const QString& filter) override;
    std::optional<QString> bewaarBestand(const QString& startNaam, const QString& filter) override;
    // Recorded as "open"; the next scripted name holds the chosen files separated by line breaks.
    QStringList openBestanden(const QString& map, const QString& filter) override;
    // Recorded as "afdrukken"; the next scripted file name is where the printer
    // writes, as PDF.
    bool kiesPrinter(QPrinter& printer) override;

    // Answers, used in order; a question with no answer left is answered No and
    // a file dialog with no name left is cancelled (both counted as unexpected).
    // An empty file name cancels the dialog.
    std::deque<bool> antwoorden;
    // Answers to the save question (kind "opslaan"); none left is Cancel, counted as unexpected.
    std::deque<Opslaanantwoord> opslaanAntwoorden;
    std::deque<QString> bestandsnamen;

    QList<Getoond> getoond;
    QStringList filters;
    int onverwacht = 0;

    QStringList teksten(const QString& soort) const;
    int aantal(const QString& soort) const { return static_cast<int>(teksten(soort).size()); }
    // The kind of every box shown, in order.
    QStringList soorten() const;
    void wis();

private:
    // A file dialog: recorded, and answered with the next scripted name.
    std::optional<QString> bestandsdialoog(const QString& soort, const QString& startNaam, const QString& filter);
};
