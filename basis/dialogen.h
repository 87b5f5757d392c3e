#pragma once
// The boxes and file dialogs the program shows, behind one small interface so
// that tests can answer them. A carriage return in a text is a line break.

#include "melding.h"

#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;
class QWidget;

enum class Opslaanantwoord { Opslaan, Negeren, Annuleren };

class Dialogen {
public:
    virtual ~Dialogen() = default;
    // Warning icon, caption "Warning", OK.
    virtual void waarschuwing(const QString& tekst) = 0;
    // Information icon, OK.
    virtual void informatie(const QString& tekst) = 0;
    // A plain message with OK and the application title as caption.
    virtual void bericht(const QString& tekst) = 0;
    // Question with Yes and No; true for Yes.
    virtual bool vraagJa(const QString& tekst) = 0;
    // Critical icon, the application title as caption: a fault that ended a handler.
    virtual void fout(const QString& tekst) = 0;
    // Unsaved changes that would be lost: Save, Discard or Cancel.
    virtual Opslaanantwoord vraagOpslaan(const QString& tekst) = 0;
    // Open and save dialogs; empty when the user cancels.
    virtual std::optional<QString> openBestand(const QString& startNaam, const QString& filter) = 0;
    virtual std::optional<QString> bewaarBestand(const QString& startNaam, const QString& filter) = 0;
    // An open dialog for one or more existing files; empty when the user cancels.
    // By default the dialog of openBestand, for one file.
    virtual QStringList openBestanden(const QString& map, const QString& filter);
    // The print dialog: the user chooses a printer and its settings in printer;
    // false when the user cancels.
    virtual bool kiesPrinter(QPrinter& printer) = 0;
};

// The real boxes: QMessageBox and QFileDialog.
class QtDialogen final : public Dialogen {
public:
    explicit QtDialogen(QWidget* ouder = nullptr) : ouder_(ouder) { }
    void zetOuder(QWidget* ouder) { ouder_ = ouder; }

    void waarschuwing(const QString& tekst) override;
    void informatie(const QString& tekst) override;
    void bericht(const QString& tekst) override;
    bool vraagJa(const QString& tekst) override;
    void fout(const QString& tekst) override;
    Opslaanantwoord vraagOpslaan(const QString& tekst) override;
    std::optional<QString> openBestand(const QString& startNaam, const QString& filter) override;
    std::optional<QString> bewaarBestand(const QString& startNaam, const QString& filter) override;
    QStringList openBestanden(const QString& map, const QString& filter) override;
    bool kiesPrinter(QPrinter& printer) override;

    // Text as a message box shows it: line breaks for carriage returns, and an
    // overlong text (a pasted page, say) shortened in the middle.
    static QString alsBoxtekst(const QString& tekst);

private:
    QWidget* ouder_;
};

// Shows a message of a calculation in its box; several in order, each in its own.
void toon(Dialogen& dialogen, const Melding& melding);
void toon(Dialogen& dialogen, const Meldingen& meldingen);
