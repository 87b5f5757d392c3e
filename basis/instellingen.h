#pragma once
// The user's settings: what the program remembers between runs (the zoom, the
// main window's place, the log page's splitter and tab, the last folder of each
// kind of file dialog, the brew files opened last). Nothing of a batch goes in
// here: the brew file holds the batch.
//
// Every value is read once, when the settings are made, and checked one by one
// where it is used: a value of the wrong type or out of its range counts as
// absent, and the others still count. A file that cannot be read counts as empty.

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class QSettings;

// The kinds of file dialog, each starting in the folder last used for its kind.
enum class Bestandssoort { Brouwsel, Import, Export, Calibratie };

class Instellingen {
public:
    // The user's settings file, where Qt keeps it for this program's organisation
    // and name (QSettings' default place).
    static std::unique_ptr<Instellingen> vanGebruiker();
    // The settings in the file pad (INI).
    static std::unique_ptr<Instellingen> uitBestand(const QString& pad);
    // Defaults that are read from nowhere and written nowhere: what changes
    // during the run is remembered until its end.
    static std::unique_ptr<Instellingen> standaard();

    ~Instellingen();
    Instellingen(const Instellingen&) = delete;
    Instellingen& operator=(const Instellingen&) = delete;

    // Whether the settings are kept in a file (false for standaard()).
    bool bewaard() const { return opslag_ != nullptr; }
    // Writes what changed to the file now (Qt does it later by itself, at the latest at the end).
    void schrijfNu();

    // A whole number from laagste to hoogste; otherwise nothing.
    std::optional<int> geheel(const QString& sleutel, int laagste, int hoogste) const;
    // true or false; otherwise nothing.
    std::optional<bool> waarheid(const QString& sleutel) const;
    // A rectangle with a positive size; otherwise nothing.
    std::optional<QRect> rechthoek(const QString& sleutel) const;
    // Whole numbers, each from laagste to hoogste; otherwise nothing.
    std::optional<QList<int>> getallen(const QString& sleutel, int laagste, int hoogste) const;
    // A list of texts (a single text counts as a list of one); a value of
    // another type gives an empty list.
    QStringList teksten(const QString& sleutel) const;

    void zet(const QString& sleutel, const QVariant& waarde);
    void wis(const QString& sleutel);

    // The folder last used for soort, when it still exists; empty otherwise.
    QString map(Bestandssoort soort) const;
    // The start of a file dialog of soort: naam in the folder last used for it
    // (naam alone when there is none; the folder alone when naam is empty).
    // An absolute naam is left as it is.
    QString beginpad(Bestandssoort soort, const QString& naam = {}) const;
    // Remembers the folder of bestand, a file the user chose, for soort.
    void onthoudMap(Bestandssoort soort, const QString& bestand);

private:
    Instellingen(std::unique_ptr<QSettings> opslag);
    QVariant waarde(const QString& sleutel) const;

    std::unique_ptr<QSettings> opslag_;
    QVariantMap waarden_;
};
