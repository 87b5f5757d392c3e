#pragma once
// Files the program writes and reads whole. A failure is a BestandsFout, shown
// in the error box like an arithmetic fault and ending the handler like it:
// "<what> "<file>". <reason>", the reason being the system's or the program's.

#include <QByteArray>
#include <QString>

#include <exception>
#include <string>

class BestandsFout : public std::exception {
public:
    BestandsFout(const char* wat, const QString& naam, QString reden);
    const char* what() const noexcept override { return tekst_.c_str(); }

private:
    std::string tekst_; // UTF-8, without the full stop the error box adds
};

// Writes inhoud as the file naam, atomically: beside the file first, renamed
// only after every byte was written, so that a failure leaves an earlier file
// of that name as it was.
void schrijfBestand(const QString& naam, const QByteArray& inhoud);

// The whole file, refused (before reading it) when it is larger than maxBytes
// or is not a regular file.
QByteArray leesBestand(const QString& naam, qint64 maxBytes);
