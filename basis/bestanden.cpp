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

QByteArray leesBestand(const QString& naam, qint64 maxBytes)
{
    const QFileInfo info(naam);
    // A pipe or device would block or never end.
    if (info.exists() && !info.isFile())
        throw BestandsFout("Cannot open file", naam, QStringLiteral("Not a regular file"));
    QFile bestand(naam);
    if (!bestand.open(QIODevice::ReadOnly))
        throw BestandsFout("Cannot open file", naam, bestand.errorString());
    if (bestand.size() > maxBytes)
        throw BestandsFout("Het bestand wordt niet ingelezen:", naam,
                           QStringLiteral("Het is %1 MB, meer dan %2 MB")
                               .arg(bestand.size() / (1024 * 1024))
                               .arg(maxBytes / (1024 * 1024)));
    // One byte more than allowed: a file that grew since its size was read is refused too.
    const QByteArray inhoud = bestand.read(maxBytes + 1);
    if (bestand.error() != QFileDevice::NoError)
        throw BestandsFout("Read error on file", naam, bestand.errorString());
    if (inhoud.size() > maxBytes)
        throw BestandsFout("Het bestand wordt niet ingelezen:", naam, QStringLiteral("Het groeit tijdens het lezen"));
    return inhoud;
}
