#pragma once
// The brew file (.brouw): one batch as UTF-8 JSON. What the windows show, the
// records, the calibration and the batch's own data; docs/brouwbestand.md
// describes every key.

#include "brouwproces.h"
#include "calibratie.h"

#include <QByteArray>
#include <QDate>
#include <QMap>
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
};

inline constexpr const char* brouwselFormaat = "brouwlab-brouwsel";
inline constexpr int brouwselVersie = 1;
// A brew file is a few tens of kB; this bound keeps a wrong file out of memory.
inline constexpr qint64 brouwselMaximum = 4 * 1024 * 1024;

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

struct GelezenBrouwsel {
    Brouwsel brouwsel;
    // Keys the program does not know, as paths; they are skipped.
    QStringList onbekend;
};

// Checks the whole text and gives its content; the first fault throws BrouwselFout.
// Fields missing from a window's lists are missing from the result too.
GelezenBrouwsel leesBrouwsel(const QByteArray& tekst);
