#pragma once
// The brew file (.brouw): one batch as UTF-8 JSON. What the windows show, the
// records, the calibration and the batch's own data; docs/brouwbestand.md
// describes every key.

#include "brouwproces.h"
#include "calibratie.h"
#include "logcellen.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <exception>
#include <string>

// The batch's own data. Other features read it through Omgeving::brouwsel.
struct Brouwselgegevens {
    QString naam;
    QDate datum; // brew date; null when not given
    double volume = 0; // L of beer at bottling; 0 when not given
    QString notities;

    bool operator==(const Brouwselgegevens&) const = default;
};

// What one window shows: the texts of its editable fields by object name, the
// names of its read-only fields (which kind a field is depends on the radio
// items; their texts are results and not kept), the selected item of every
// radio group, the state of every check box, and the fields whose text is the
// one the linking of their reading group last wrote.
struct Vensterinhoud {
    QMap<QString, QString> velden;
    QStringList resultaatvelden;
    QMap<QString, int> keuzes;
    QMap<QString, bool> vinkjes;
    QStringList koppelingen;

    bool operator==(const Vensterinhoud&) const = default;
};

// The controls of a window that a brew file may name: its fields (editable or
// not), its radio groups with their number of items, its check boxes.
struct Vensterbouw {
    QSet<QString> velden;
    QHash<QString, int> keuzes;
    QSet<QString> vinkjes;
};

// The three windows of a batch, in the order of Brouwsel's Vensterinhouden.
struct Brouwselbouw {
    Vensterbouw hoofdvenster;
    Vensterbouw receptvenster;
    Vensterbouw brouwconstantenvenster;
};

struct Brouwsel {
    Brouwselgegevens gegevens;
    Vensterinhoud hoofdvenster;
    Vensterinhoud receptvenster;
    Vensterinhoud brouwconstantenvenster;
    TRecept werkRecept;
    TBrouwconstanten werkConstanten;
    TRecept receptVenster;
    TBrouwconstanten constantenVenster;
    TCalibratielijnen calibratielijnen;
    TCalibratiemeting metingLaag;
    TCalibratiemeting metingHoog;
    Gistingslog gistingsverloop;
};

inline constexpr const char* brouwselFormaat = "brouwlab-brouwsel";
// Version 2 added the fermentation log; version 1 files open with an empty log.
inline constexpr int brouwselVersie = 2;
// A brew file is a few tens of kB, a long logger import a few MB (about 100
// bytes a reading); this bound keeps a wrong file out of memory. Saving refuses
// a text above it rather than write a file that cannot be opened.
inline constexpr qint64 brouwselMaximum = 64 * 1024 * 1024;

// A fault in a brew file's content: the key where it lies (a path such as
// "records.werkrecept.moutgewicht", empty for the file as a whole) and the reason.
class BrouwselFout : public std::exception {
public:
    BrouwselFout(QString sleutel, QString reden);
    const char* what() const noexcept override { return tekst_.c_str(); }
    QString sleutel;
    QString reden;

private:
    std::string tekst_;
};

// The file's text. Numbers are written shortest round-trip (std::to_chars), so
// reading gives every record back bit for bit.
QByteArray brouwselTekst(const Brouwsel& brouwsel);

// Keys of a brew file that the program does not know, as paths
// ("vensters.hoofdvenster.velden.HopEdit"). They are skipped; one warning names
// the first of them and counts the rest.
class OnbekendeSleutels {
public:
    static constexpr qsizetype genoemd = 20;

    // pad() gives the key's path; it is asked only for a key that will be named.
    template <class Pad>
    void voegToe(Pad&& pad)
    {
        if (namen_.size() < genoemd)
            namen_ << pad();
        ++aantal_;
    }
    void voegToe(const OnbekendeSleutels& andere);

    bool isEmpty() const { return aantal_ == 0; }
    qsizetype aantal() const { return aantal_; }
    // The first genoemd, in the order found.
    const QStringList& namen() const { return namen_; }
    // "kleur, hop" or, for more than genoemd, the first genoemd and "en 480 andere".
    QString tekst() const;

private:
    QStringList namen_;
    qsizetype aantal_ = 0;
};

struct GelezenBrouwsel {
    Brouwsel brouwsel;
    OnbekendeSleutels onbekend;
};

// A brew file that is not one: its name, the key and the reason, as the error
// box shows them ("Ongeldig brouwsel "x.brouw". records.werkrecept.druk: ontbreekt").
class OngeldigBrouwsel : public std::exception {
public:
    OngeldigBrouwsel(const QString& naam, const BrouwselFout& fout);
    const char* what() const noexcept override { return tekst_.c_str(); }

private:
    std::string tekst_;
};

// Checks the whole text (version 1 or 2) and gives its content; the first fault throws BrouwselFout.
// Fields missing from a window's lists are missing from the result too.
// A radio item below 0 is a fault: every group has an item selected.
// With bouw, what a window lacks is skipped as the text is read (listed as
// unknown, not kept) and a radio item its group lacks is a fault. Time and
// memory grow linearly with the text.
GelezenBrouwsel leesBrouwsel(const QByteArray& tekst, const Brouwselbouw* bouw = nullptr);

// The file naam read whole (at most brouwselMaximum bytes) and checked. A file
// that cannot be read throws BestandsFout, one that is no valid brew file
// OngeldigBrouwsel; both name the file.
GelezenBrouwsel leesBrouwselbestand(const QString& naam, const Brouwselbouw* bouw = nullptr);
