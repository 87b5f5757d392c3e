#pragma once
// Writing the files the program makes: atomically, with the reason of a failure.

#include <QByteArray>
#include <QString>

#include <exception>
#include <string>

// A file cannot be created, opened, read or written. Reported in the error box
// like an arithmetic fault, and like it ends the handler: "Cannot create file
// "naam". Reason" with the system's reason.
class BestandsFout : public std::exception {
public:
    BestandsFout(const char* wat, const QString& naam, QString reden);
    const char* what() const noexcept override { return tekst_.c_str(); }

private:
    std::string tekst_; // UTF-8, without the full stop the error box adds
};

// Writes inhoud as the whole file naam through QSaveFile: it writes beside the
// file and renames only after every byte was written, so a failure (a folder
// that cannot be written, a full disk) leaves an earlier file of that name as it
// was and no partial file beside it. Throws BestandsFout.
void schrijfBestand(const QString& naam, const QByteArray& inhoud);
