/*
 * Turns failed file operations into Dutch messages, and does the atomic write and the bounded
 * whole-file read that report them. Each operation sets errno to 0 just before the system call and
 * keeps it right after. It passes that code and the kind of operation to bestandsoorzaak, which
 * asks oorzaak for a cause. oorzaak first looks at the code, then at the target, its folder and
 * its disk. The cause becomes the reason of a BestandsFout, whose text starts with the operation's
 * opening words. leesHeel relies on openOmTeLezen to refuse a target that is not a regular file
 * before anything is read.
 */
#include "bestanden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>

namespace {

// The Schrijven case falls through to the shared final return, so every path of the function
// returns a text.
const char* openingswoorden(Bestandshandeling h)
{
    switch (h) {
    case Bestandshandeling::Openen:
        return "Kan bestand niet openen";
    case Bestandshandeling::Lezen:
        return "Leesfout in bestand";
    case Bestandshandeling::Aanmaken:
        return "Kan bestand niet aanmaken";
    case Bestandshandeling::Schrijven:
        break;
    }
    return "Schrijffout in bestand";
}

QString getoond(const QString& pad) { return QDir::toNativeSeparators(pad); }

// The nearest folder above naam that exists, or the first part of the path that is a file.
QFileInfo bestaandeOuder(const QString& naam)
{
    // The climb starts at the folder holding naam, not at naam itself. Example: for "/a/b/c.txt"
    // where only /a exists, /a/b is missing, so /a is returned. If /a were a file, that file is
    // returned, and mapOntbreekt reports it as a file in the path.
    QFileInfo info(QFileInfo(naam).absolutePath());
    // The last test stops the climb once taking the parent no longer changes the path, so the loop
    // ends even where isRoot does not.
    while (!info.exists() && !info.isRoot() && info.absoluteFilePath() != info.absolutePath())
        info = QFileInfo(info.absolutePath());
    return info;
}

// The cause in words, from the code and the look at the target; empty when
// neither tells it.
QString oorzaak(Bestandshandeling handeling, const QString& naam, int code)
{
    // Aanmaken and Schrijven count as writing, Openen and Lezen as reading; this changes the
    // wording and which checks run below.
    const bool schrijven = handeling == Bestandshandeling::Aanmaken || handeling == Bestandshandeling::Schrijven;
    const QFileInfo doel(naam);
    const QString map = doel.absolutePath();
    const QFileInfo mapInfo(map);
    // Tells a file standing where a folder should be from a folder that is really missing. It
    // names the existing file, or else the folder that directly holds naam.
    const auto mapOntbreekt = [&]() -> QString {
        const QFileInfo ouder = bestaandeOuder(naam);
        if (ouder.exists() && !ouder.isDir())
            return QStringLiteral("\"%1\" is een bestand, geen map").arg(getoond(ouder.absoluteFilePath()));
        return QStringLiteral("De map \"%1\" bestaat niet").arg(getoond(map));
    };
    // For writing, the causes are tried in a fixed order: read-only disk, read-only file, refused
    // replacement of an existing file, then the folder. When the folder is missing, the nearest
    // existing folder above it is asked about its disk instead.
    const auto geenToestemming = [&]() -> QString {
        if (!schrijven)
            return QStringLiteral("Geen toestemming om het bestand te lezen");
        if (QStorageInfo(mapInfo.exists() ? map : bestaandeOuder(naam).absoluteFilePath()).isReadOnly())
            return QStringLiteral("De schijf is alleen-lezen");
        if (doel.exists() && !doel.isWritable())
            return QStringLiteral("Het bestand is alleen-lezen");
        // Every byte was written beside the file; putting it in the old one's place was refused.
        if (handeling == Bestandshandeling::Schrijven && doel.exists())
            return QStringLiteral("Geen toestemming om het bestaande bestand te vervangen");
        return QStringLiteral("Geen toestemming om in de map \"%1\" te schrijven").arg(getoond(map));
    };

    // What the target itself shows, whatever the code.
    if (doel.isDir())
        return schrijven ? QStringLiteral("Op die plaats staat een map") : QStringLiteral("Het is een map, geen bestand");

    // Codes that name their own cause win over the general checks below. ENOENT, ENOTDIR, EACCES
    // and EPERM still look at the target to tell which case applies.
    switch (code) {
    case ENOSPC:
        return QStringLiteral("De schijf is vol");
    case EDQUOT:
        return QStringLiteral("Uw schijfruimte (quotum) is op");
    case EFBIG:
        return QStringLiteral("Het bestand wordt te groot voor de schijf of voor de grens die het systeem stelt");
    case EROFS:
        return QStringLiteral("De schijf is alleen-lezen");
    case ENOENT:
        // With the folder missing, a part of the path is missing or is a file. With the folder
        // present, a read means the file itself is missing.
        if (!mapInfo.isDir())
            return mapOntbreekt();
        if (!schrijven)
            return QStringLiteral("Het bestand bestaat niet");
        // The folder is there but makes no new file, as a folder of the system's own does.
        return QStringLiteral("De map \"%1\" neemt geen nieuwe bestanden aan").arg(getoond(map));
    case ENOTDIR:
        return mapOntbreekt();
    case EISDIR:
        return schrijven ? QStringLiteral("Op die plaats staat een map") : QStringLiteral("Het is een map, geen bestand");
    case EACCES:
    case EPERM:
        return geenToestemming();
    case ENAMETOOLONG:
        return QStringLiteral("De naam is te lang");
    case ELOOP:
        return QStringLiteral("Te veel symbolische koppelingen in de naam");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Er zijn te veel bestanden tegelijk open");
    case EIO:
        return schrijven ? QStringLiteral("De schijf kan niet worden beschreven") :
                           QStringLiteral("De schijf kan niet worden gelezen");
    default:
        break;
    }

    // No code, or one that tells no cause: the target and its disk.
    if (!mapInfo.isDir())
        return mapOntbreekt();
    // For reading, the checks are a missing file, then an unreadable one. Anything else yields an
    // empty cause, which bestandsoorzaak replaces with a fixed sentence.
    if (!schrijven) {
        if (!doel.exists())
            return QStringLiteral("Het bestand bestaat niet");
        if (!doel.isReadable())
            return geenToestemming();
        return {};
    }
    const QStorageInfo schijf(map);
    if (schijf.isReadOnly())
        return QStringLiteral("De schijf is alleen-lezen");
    if (doel.exists() && !doel.isWritable())
        return QStringLiteral("Het bestand is alleen-lezen");
    if (!mapInfo.isWritable())
        return geenToestemming();
    // The bytesTotal test keeps a volume that reports no size from being called full.
    if (schijf.isValid() && schijf.bytesTotal() > 0 && schijf.bytesAvailable() == 0)
        return QStringLiteral("De schijf is vol");
    return {};
}

} // namespace

// Only the first character of reden is upper-cased, so a cause can start a sentence after the full
// stop. Example: Aanmaken, "/x/a.csv", "de schijf is vol" gives: Kan bestand niet aanmaken
// "/x/a.csv". De schijf is vol
BestandsFout::BestandsFout(Bestandshandeling handeling, const QString& naam, QString reden)
{
    if (!reden.isEmpty())
        reden[0] = reden[0].toUpper();
    tekst_ = QStringLiteral("%1 \"%2\". %3")
                 .arg(QString::fromUtf8(openingswoorden(handeling)), naam, reden)
                 .toStdString();
}

// The system's text is added only for a nonzero code. For ENOSPC the result is "De schijf is vol"
// followed by strerror's text in parentheses; with code 0 and no cause found, only the fixed
// sentence is returned.
QString bestandsoorzaak(Bestandshandeling handeling, const QString& naam, int foutcode)
{
    QString tekst = oorzaak(handeling, naam, foutcode);
    if (tekst.isEmpty())
        tekst = QStringLiteral("Het systeem noemt geen oorzaak");
    if (foutcode != 0)
        tekst += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(foutcode)));
    return tekst;
}

void schrijfAtomisch(const QString& naam, const QByteArray& inhoud)
{
    // fout only builds the exception; each failure site throws it, so the operation kind can
    // differ per site.
    const auto fout = [&](Bestandshandeling h, int code) { return BestandsFout(h, naam, bestandsoorzaak(h, naam, code)); };
    QSaveFile bestand(naam);
    // Unbuffered: a buffered flush takes a short write (a full disk, a size
    // limit) as done and would commit a truncated file.
    errno = 0;
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw fout(Bestandshandeling::Aanmaken, errno);
    // write may take fewer bytes than asked, so the loop goes on from geschreven. A result of 0 or
    // less counts as failure, because it makes no progress and would otherwise loop forever. Empty
    // inhoud skips the loop, and commit then makes an empty file.
    for (qsizetype geschreven = 0; geschreven < inhoud.size();) {
        errno = 0;
        const qint64 n = bestand.write(inhoud.constData() + geschreven, inhoud.size() - geschreven);
        if (n <= 0) {
            // errno is kept before cancelWriting, which may change it.
            const int code = errno;
            bestand.cancelWriting();
            throw fout(Bestandshandeling::Schrijven, code);
        }
        geschreven += n;
    }
    errno = 0;
    // A failure here is reported as Schrijven, not Aanmaken. That is why geenToestemming in
    // oorzaak can speak of replacing the existing file.
    if (!bestand.commit())
        throw fout(Bestandshandeling::Schrijven, errno);
}

void openOmTeLezen(QFile& bestand, const QString& naam)
{
    const QFileInfo info(naam);
    // A pipe, device or socket is refused before any open. A folder is not refused here: it fails
    // as an open below, and oorzaak then reports it as a folder through its isDir check.
    if (info.exists() && !info.isFile() && !info.isDir())
        throw BestandsFout(Bestandshandeling::Openen, naam, QStringLiteral("Geen gewoon bestand"));
    bestand.setFileName(naam);
    errno = 0;
    // For a folder, open is never tried, so code stays 0; the cause comes from the isDir test in
    // oorzaak.
    if (info.isDir() || !bestand.open(QIODevice::ReadOnly)) {
        const int code = errno;
        throw BestandsFout(Bestandshandeling::Openen, naam, bestandsoorzaak(Bestandshandeling::Openen, naam, code));
    }
}

QString teGrootReden(qint64 maximum)
{
    constexpr qint64 mb = 1024 * 1024;
    // Example: 8388608 gives "groter dan 8 MB"; 1000000 is no whole number of MB and gives "groter
    // dan 1000000 bytes".
    if (maximum % mb == 0)
        return QStringLiteral("Het bestand is te groot: groter dan %1 MB").arg(maximum / mb);
    return QStringLiteral("Het bestand is te groot: groter dan %1 bytes").arg(maximum);
}

QByteArray leesHeel(const QString& naam, qint64 maximum)
{
    QFile bestand;
    openOmTeLezen(bestand, naam);
    const auto teGroot = [&] { return BestandsFout(Bestandshandeling::Openen, naam, teGrootReden(maximum)); };
    // A file that is already too large is refused before the buffer is allocated and before any
    // read.
    if (bestand.size() > maximum)
        throw teGroot();
    // One byte more than allowed tells a file that grew after the size was asked.
    QByteArray inhoud(maximum + 1, Qt::Uninitialized);
    qint64 n = 0;
    // Reading stops at end of file (a read of 0) or once the buffer of maximum + 1 bytes is full.
    // Example: maximum 10 and a file that grew to 15 bytes: 11 bytes are read, n > 10, and the
    // file is refused.
    while (n < inhoud.size()) {
        errno = 0;
        const qint64 stuk = bestand.read(inhoud.data() + n, inhoud.size() - n);
        if (stuk < 0) {
            const int code = errno;
            throw BestandsFout(Bestandshandeling::Lezen, naam, bestandsoorzaak(Bestandshandeling::Lezen, naam, code));
        }
        if (stuk == 0)
            break;
        n += stuk;
    }
    // Growth past maximum is reported with the same too-large reason, under Openen.
    if (n > maximum)
        throw teGroot();
    inhoud.truncate(n);
    return inhoud;
}
