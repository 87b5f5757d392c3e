#include "bestanden.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

BestandsFout::BestandsFout(const char* wat, const QString& naam, QString reden)
{
    if (!reden.isEmpty())
        reden[0] = reden[0].toUpper(); // the system's reasons come in either case
    tekst_ = QStringLiteral("%1 \"%2\". %3").arg(QString::fromUtf8(wat), naam, reden).toStdString();
}

void schrijfAtomisch(const QString& naam, const QByteArray& inhoud, const Schrijfwoorden& woorden)
{
    const char* aanmaken = woorden.aanmaken;
    const char* schrijven = woorden.schrijven;
    QSaveFile bestand(naam);
    // Unbuffered: a buffered flush takes a short write (a full disk, a size
    // limit) as done and would commit a truncated file.
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw BestandsFout(aanmaken, naam, bestand.errorString());
    for (qsizetype geschreven = 0; geschreven < inhoud.size();) {
        const qint64 n = bestand.write(inhoud.constData() + geschreven, inhoud.size() - geschreven);
        if (n <= 0) {
            const QString reden = bestand.errorString();
            bestand.cancelWriting();
            throw BestandsFout(schrijven, naam, reden);
        }
        geschreven += n;
    }
    if (!bestand.commit())
        throw BestandsFout(schrijven, naam, bestand.errorString());
}

QByteArray leesHeel(const QString& naam, qint64 maximum)
{
    const char* openen = "Kan bestand niet openen";
    const char* lezen = "Leesfout in bestand";
    const QFileInfo info(naam);
    if (info.isDir())
        throw BestandsFout(openen, naam, QStringLiteral("Het is een map, geen bestand"));
    // A pipe or device would block or never end.
    if (info.exists() && !info.isFile())
        throw BestandsFout(openen, naam, QStringLiteral("Geen gewoon bestand"));
    QFile bestand(naam);
    if (!bestand.open(QIODevice::ReadOnly))
        throw BestandsFout(openen, naam, bestand.errorString());
    const auto teGroot = [&] {
        return BestandsFout(openen, naam,
            QStringLiteral("Het bestand is groter dan %1 bytes").arg(maximum));
    };
    if (bestand.size() > maximum)
        throw teGroot();
    // One byte more than allowed tells a file that grew after the size was asked.
    QByteArray inhoud(maximum + 1, Qt::Uninitialized);
    qint64 n = 0;
    while (n < inhoud.size()) {
        const qint64 stuk = bestand.read(inhoud.data() + n, inhoud.size() - n);
        if (stuk < 0)
            throw BestandsFout(lezen, naam, bestand.errorString());
        if (stuk == 0)
            break;
        n += stuk;
    }
    if (n > maximum)
        throw teGroot();
    inhoud.truncate(n);
    return inhoud;
}
