#pragma once
// Writing a file atomically and reading a file whole, with a size limit. A
// failure is a BestandsFout naming the file and the reason.

#include <QByteArray>
#include <QString>

#include <exception>
#include <string>

// A file cannot be created, opened, read or written. Reported in the error box
// like an arithmetic fault, and like it ends the handler. The text reads
// <wat> "<naam>". <reden>
class BestandsFout : public std::exception {
public:
    BestandsFout(const char* wat, const QString& naam, QString reden); // wat in UTF-8
    const char* what() const noexcept override { return tekst_.c_str(); }

private:
    std::string tekst_; // UTF-8, without the full stop the error box adds
};

// The opening words of the two faults of writing, in the language of the file's owner.
struct Schrijfwoorden {
    const char* aanmaken; // the file cannot be created
    const char* schrijven; // a write or the final rename failed
};

// The words of the calibration file, the batch sheet's PDF and the results' CSV.
inline constexpr Schrijfwoorden standaardSchrijfwoorden { "Cannot create file", "Write error on file" };

// QSaveFile writes beside the file and renames only after every byte was written,
// so a failure leaves an earlier file of that name as it was.
void schrijfAtomisch(const QString& naam, const QByteArray& inhoud, const Schrijfwoorden& woorden);

// The whole file, when it is a regular file of at most maximum bytes. The texts
// are Dutch: "Kan bestand niet openen" and "Leesfout in bestand".
QByteArray leesHeel(const QString& naam, qint64 maximum);
