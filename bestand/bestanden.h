#pragma once
// Writing a file atomically and reading a file whole, with a size limit. A
// failure is a BestandsFout naming the file and, in Dutch, the cause.

#include <QByteArray>
#include <QString>

#include <exception>
#include <string>

class QFile;

// What was being done to the file when it failed; each has its opening words.
enum class Bestandshandeling {
    Openen, // "Kan bestand niet openen": opening to read
    Lezen, // "Leesfout in bestand"
    Aanmaken, // "Kan bestand niet aanmaken": creating or opening to write
    Schrijven, // "Schrijffout in bestand": a write, or putting the new file in the old one's place
};

// A file cannot be created, opened, read or written. Reported in the error box
// like an arithmetic fault, and like it ends the handler. The text reads
// <opening words> "<naam>". <reden>
class BestandsFout : public std::exception {
public:
    BestandsFout(Bestandshandeling handeling, const QString& naam, QString reden);
    const char* what() const noexcept override { return tekst_.c_str(); }

private:
    std::string tekst_; // UTF-8, without the full stop the error box adds
};

// Why handeling failed on naam, in Dutch: the cause (no permission, disk full,
// file too large, folder missing, read-only, a folder in the file's place, …)
// from the system's error code, taken right after the failing call (0 when
// there is none), and from a look at the target and its disk. The system's own
// text follows in parentheses; the cause is never read from it.
QString bestandsoorzaak(Bestandshandeling handeling, const QString& naam, int foutcode);

// QSaveFile writes beside the file and renames only after every byte was written,
// so a failure leaves an earlier file of that name as it was.
void schrijfAtomisch(const QString& naam, const QByteArray& inhoud);

// Opens naam to read, when it is a regular file (a pipe or a device would block
// or never end).
void openOmTeLezen(QFile& bestand, const QString& naam);

// The whole file, when it is a regular file of at most maximum bytes.
QByteArray leesHeel(const QString& naam, qint64 maximum);

// The reason of a file above maximum bytes, in MB when maximum is a whole number of MB.
QString teGrootReden(qint64 maximum);
