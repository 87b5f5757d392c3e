#include "bestanden.h"

#include <QSaveFile>

BestandsFout::BestandsFout(const char* wat, const QString& naam, QString reden)
{
    if (!reden.isEmpty())
        reden[0] = reden[0].toUpper(); // the system's reasons come in either case
    tekst_ = QStringLiteral("%1 \"%2\". %3").arg(QString::fromLatin1(wat), naam, reden).toStdString();
}

void schrijfBestand(const QString& naam, const QByteArray& inhoud)
{
    QSaveFile bestand(naam);
    // Unbuffered: a buffered flush takes a short write (a full disk, a size
    // limit) as done and would commit a truncated file.
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw BestandsFout("Cannot create file", naam, bestand.errorString());
    for (qsizetype geschreven = 0; geschreven < inhoud.size();) {
        const qint64 n = bestand.write(inhoud.constData() + geschreven, inhoud.size() - geschreven);
        if (n <= 0) {
            const QString reden = bestand.errorString();
            bestand.cancelWriting();
            throw BestandsFout("Write error on file", naam, reden);
        }
        geschreven += n;
    }
    if (!bestand.commit())
        throw BestandsFout("Write error on file", naam, bestand.errorString());
}
