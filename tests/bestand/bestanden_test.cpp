/*
 * Tests the file layer on real files in a temporary folder. It covers leesHeel reading under a
 * size limit, the Dutch reasons from teGrootReden and bestandsoorzaak, and schrijfAtomisch
 * replacing a file either whole or not at all. Faults are compared by the text of the BestandsFout
 * thrown, which foutVan captures. The expected texts pair a Dutch cause with the system's message
 * in parentheses. Failing disks and folders are made with /proc, /dev and a file-size limit, and
 * the permission tests skip themselves wherever the process can read or write regardless, as root
 * can.
 */
#include "bestanden.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A failed ASSERT here returns only from this helper, not from the test, so the test goes on with
// the file unwritten.
void schrijf(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(inhoud), inhoud.size());
}

QByteArray lees(const QString& pad)
{
    QFile f(pad);
    // A marker is returned rather than an empty array, so a file that cannot be opened never
    // matches an expected empty content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<onleesbaar>");
}

// The start of the fault's text, or "<geen fout>".
template <class F>
std::string foutVan(F&& doe)
{
    try {
        doe();
    } catch (const BestandsFout& f) {
        return f.what();
    }
    return "<geen fout>";
}

TEST(LeesHeel, geeftDeInhoudTotEnMetHetMaximum)
{
    QTemporaryDir map;
    const QString pad = map.filePath("b.brouw");
    // Exactly 10 bytes under a limit of 10 still reads, so the limit is inclusive. The empty file
    // then reads as an empty array, with no fault.
    schrijf(pad, "0123456789");
    EXPECT_EQ(leesHeel(pad, 10), "0123456789");
    schrijf(pad, "");
    EXPECT_EQ(leesHeel(pad, 10), "");
}

TEST(LeesHeel, slechteBestanden)
{
    QTemporaryDir map;
    const QString groot = map.filePath("groot.brouw");
    {
        // Sparse: a gigabyte that takes no room on the disk.
        QFile f(groot);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 1 << 30 is 1,073,741,824 bytes, far above the 4096-byte limit the loop below passes to
        // leesHeel.
        ASSERT_TRUE(f.resize(qint64(1) << 30));
    }
    const QString weg = map.filePath("bestaat-niet.brouw");
    const struct {
        const char* naam;
        QString pad;
        std::string verwacht; // the fault's text starts so
    } gevallen[] = {
        { "te groot", groot, "Kan bestand niet openen \"" + groot.toStdString() + "\". Het bestand is te groot: groter dan 4096 bytes" },
        { "map", map.path(), "Kan bestand niet openen \"" + map.path().toStdString() + "\". Het is een map, geen bestand" },
        { "bestaat niet", weg, "Kan bestand niet openen \"" + weg.toStdString() + "\". Het bestand bestaat niet (No such file or directory)" },
        { "map bestaat niet", map.filePath("weg/b.brouw"), "Kan bestand niet openen \"" + map.filePath("weg/b.brouw").toStdString()
            + "\". De map \"" + map.filePath("weg").toStdString() + "\" bestaat niet (No such file or directory)" },
        { "apparaat", "/dev/zero", "Kan bestand niet openen \"/dev/zero\". Geen gewoon bestand" },
        // A regular file whose reading fails, even for root.
        { "leesfout", "/proc/self/mem", "Leesfout in bestand \"/proc/self/mem\". De schijf kan niet worden gelezen (Input/output error)" },
    };
    // SCOPED_TRACE adds the case's name to any failure inside this iteration.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(foutVan([&] { leesHeel(g.pad, 4096); }), g.verwacht);
    }
}

TEST(LeesHeel, zonderLeesrecht)
{
    QTemporaryDir map;
    const QString pad = map.filePath("dicht.brouw");
    schrijf(pad, "{}");
    // Only the owner's write bit is left, so an ordinary user can no longer open the file for
    // reading.
    ASSERT_TRUE(QFile::setPermissions(pad, QFileDevice::WriteOwner));
    // The skip rests on the process's actual access to the file, not on its user id.
    if (access(pad.toLocal8Bit().constData(), R_OK) == 0)
        GTEST_SKIP() << "root reads a file without read permission";
    EXPECT_EQ(foutVan([&] { leesHeel(pad, 4096); }),
        "Kan bestand niet openen \"" + pad.toStdString() + "\". Geen toestemming om het bestand te lezen (Permission denied)");
}

TEST(LeesHeel, grensInMegabytes)
{
    // An exact 64 × 1024 × 1024 = 67,108,864 bytes is shown as 64 MB, while 1000 is given in
    // bytes.
    EXPECT_EQ(teGrootReden(64 * 1024 * 1024), "Het bestand is te groot: groter dan 64 MB");
    EXPECT_EQ(teGrootReden(1000), "Het bestand is te groot: groter dan 1000 bytes");
}

// The cause comes from the error code and a look at the target, in Dutch; the
// system's own text only follows it in parentheses.
TEST(Bestandsoorzaak, uitFoutcodeEnDoel)
{
    QTemporaryDir map;
    const QString pad = map.filePath("b.brouw");
    const QString inMap = map.filePath("weg/b.brouw");
    // A plain file named bestand, so a path through it meets a file where a folder is expected.
    // The folder weg is never created.
    schrijf(map.filePath("bestand"), "x");
    const QString onderBestand = map.filePath("bestand/b.brouw");
    // The folder's path as text, used to build every expected message that names a folder.
    const std::string m = map.path().toStdString();
    using H = Bestandshandeling;
    const struct {
        const char* naam;
        H handeling;
        QString pad;
        int code;
        std::string verwacht;
    } gevallen[] = {
        { "schijf vol", H::Schrijven, pad, ENOSPC, "De schijf is vol (No space left on device)" },
        { "quotum op", H::Schrijven, pad, EDQUOT, "Uw schijfruimte (quotum) is op (Disk quota exceeded)" },
        { "te groot", H::Schrijven, pad, EFBIG,
            "Het bestand wordt te groot voor de schijf of voor de grens die het systeem stelt (File too large)" },
        { "alleen-lezen schijf", H::Aanmaken, pad, EROFS, "De schijf is alleen-lezen (Read-only file system)" },
        { "geen schrijfrecht", H::Aanmaken, pad, EACCES,
            "Geen toestemming om in de map \"" + m + "\" te schrijven (Permission denied)" },
        { "geen leesrecht", H::Openen, pad, EACCES, "Geen toestemming om het bestand te lezen (Permission denied)" },
        { "map ontbreekt", H::Aanmaken, inMap, ENOENT,
            "De map \"" + m + "/weg\" bestaat niet (No such file or directory)" },
        { "map ontbreekt, geen code", H::Aanmaken, inMap, 0, "De map \"" + m + "/weg\" bestaat niet" },
        { "bestand in de plaats van de map", H::Aanmaken, onderBestand, ENOTDIR,
            "\"" + m + "/bestand\" is een bestand, geen map (Not a directory)" },
        { "map in de plaats van het bestand", H::Aanmaken, map.path(), 0, "Op die plaats staat een map" },
        { "naam te lang", H::Aanmaken, pad, ENAMETOOLONG, "De naam is te lang (File name too long)" },
        { "onbekend", H::Schrijven, pad, 0, "Het systeem noemt geen oorzaak" },
    };
    // The cases with code 0 show that the cause is then found from the path alone and has no
    // system text in parentheses. EACCES names the folder when creating a file and the file itself
    // when opening one.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(bestandsoorzaak(g.handeling, g.pad, g.code).toStdString(), g.verwacht);
    }
}

// A file the user may not change is named as read-only, also when the code only says "no permission".
TEST(Bestandsoorzaak, alleenLezenBestand)
{
    QTemporaryDir map;
    const QString pad = map.filePath("b.brouw");
    schrijf(pad, "x");
    // Only the owner's read bit is left, so the target exists and cannot be written. In the geen
    // schrijfrecht case above, the target did not exist at all.
    ASSERT_TRUE(QFile::setPermissions(pad, QFileDevice::ReadOwner));
    if (access(pad.toLocal8Bit().constData(), W_OK) == 0)
        GTEST_SKIP() << "root writes a read-only file";
    EXPECT_EQ(bestandsoorzaak(Bestandshandeling::Aanmaken, pad, EACCES),
        "Het bestand is alleen-lezen (Permission denied)");
}

TEST(SchrijfAtomisch, schrijftEnVervangt)
{
    QTemporaryDir map;
    const QString pad = map.filePath("b.brouw");
    // The second call must replace the contents the first one wrote.
    schrijfAtomisch(pad, "eerste");
    schrijfAtomisch(pad, "tweede");
    EXPECT_EQ(lees(pad), "tweede");
    // Hidden files are listed as well, so a temporary file left behind by either write would show
    // up beside b.brouw.
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "b.brouw" });
}

TEST(SchrijfAtomisch, mislukkingLaatHetOudeBestandHeel)
{
    QTemporaryDir map;
    schrijf(map.filePath("bestand"), "x");
    // /proc takes no new files, not even from root: a folder that cannot be written.
    const struct {
        const char* naam;
        QString pad;
        std::string verwacht;
    } gevallen[] = {
        { "map zonder schrijfrecht", "/proc/b.brouw", "Kan bestand niet aanmaken \"/proc/b.brouw\". De map \"/proc\" neemt geen nieuwe bestanden aan (No such file or directory)" },
        { "map is een bestand", map.filePath("bestand/b.brouw"),
            "Kan bestand niet aanmaken \"" + map.filePath("bestand/b.brouw").toStdString() + "\". \""
                + map.filePath("bestand").toStdString() + "\" is een bestand, geen map (Not a directory)" },
        { "map bestaat niet", map.filePath("weg/b.brouw"),
            "Kan bestand niet aanmaken \"" + map.filePath("weg/b.brouw").toStdString() + "\". De map \""
                + map.filePath("weg").toStdString() + "\" bestaat niet (No such file or directory)" },
        { "doel is een map", map.path(),
            "Kan bestand niet aanmaken \"" + map.path().toStdString() + "\". Op die plaats staat een map" },
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const std::string fout = foutVan([&] { schrijfAtomisch(g.pad, "inhoud"); });
        // Only the start of the text is compared, since the message may go on. On a failure, the
        // whole text is printed.
        EXPECT_EQ(fout.substr(0, g.verwacht.size()), g.verwacht) << fout;
    }
}

TEST(SchrijfAtomisch, volleSchijf)
{
    QTemporaryDir map;
    const QString pad = map.filePath("b.brouw");
    schrijf(pad, "oud");
    // A file-size limit stands in for a full disk; the program ignores SIGXFSZ
    // so that the write fails instead of ending the process.
    rlimit grens {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &grens), 0);
    const rlimit bewaard = grens;
    // The old handler is kept so that it can be put back after the write.
    auto* oudeHandler = std::signal(SIGXFSZ, SIG_IGN);
    // A 100-byte limit against a 1000-byte write makes the write fail with EFBIG.
    grens.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &grens), 0);
    const std::string fout = foutVan([&] { schrijfAtomisch(pad, QByteArray(1000, 'x')); });
    // The limit and the handler are restored before the checks, so the comparisons below and any
    // later tests write normally.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &bewaard), 0);
    std::signal(SIGXFSZ, oudeHandler);
    EXPECT_EQ(fout, "Schrijffout in bestand \"" + pad.toStdString()
            + "\". Het bestand wordt te groot voor de schijf of voor de grens die het systeem stelt (File too large)");
    // The failed write must leave the old contents, with no temporary file beside them.
    EXPECT_EQ(lees(pad), "oud");
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "b.brouw" });
}

} // namespace
