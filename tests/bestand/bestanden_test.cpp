#include "bestanden.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void schrijf(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(inhoud), inhoud.size());
}

QByteArray lees(const QString& pad)
{
    QFile f(pad);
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
        ASSERT_TRUE(f.resize(qint64(1) << 30));
    }
    const QString weg = map.filePath("bestaat-niet.brouw");
    const struct {
        const char* naam;
        QString pad;
        std::string verwacht; // the fault's text starts so
    } gevallen[] = {
        { "te groot", groot, "Kan bestand niet openen \"" + groot.toStdString() + "\". Het bestand is groter dan 4096 bytes" },
        { "map", map.path(), "Kan bestand niet openen \"" + map.path().toStdString() + "\". Het is een map" },
        { "bestaat niet", weg, "Kan bestand niet openen \"" + weg.toStdString() + "\". No such file" },
        { "apparaat", "/dev/zero", "Kan bestand niet openen \"/dev/zero\". Geen gewoon bestand" },
        // A regular file whose reading fails, even for root.
        { "leesfout", "/proc/self/mem", "Leesfout in bestand \"/proc/self/mem\". " },
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const std::string fout = foutVan([&] { leesHeel(g.pad, 4096); });
        EXPECT_EQ(fout.substr(0, g.verwacht.size()), g.verwacht) << fout;
    }
}

TEST(LeesHeel, zonderLeesrecht)
{
    QTemporaryDir map;
    const QString pad = map.filePath("dicht.brouw");
    schrijf(pad, "{}");
    ASSERT_TRUE(QFile::setPermissions(pad, QFileDevice::WriteOwner));
    if (access(pad.toLocal8Bit().constData(), R_OK) == 0)
        GTEST_SKIP() << "root reads a file without read permission";
    EXPECT_EQ(foutVan([&] { leesHeel(pad, 4096); }),
        "Kan bestand niet openen \"" + pad.toStdString() + "\". Permission denied");
}

const Schrijfwoorden woorden { "Kan niet maken", "Schrijffout" };

TEST(SchrijfAtomisch, schrijftEnVervangt)
{
    QTemporaryDir map;
    const QString pad = map.filePath("b.brouw");
    schrijfAtomisch(pad, "eerste", woorden);
    schrijfAtomisch(pad, "tweede", woorden);
    EXPECT_EQ(lees(pad), "tweede");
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
        { "map zonder schrijfrecht", "/proc/b.brouw", "Kan niet maken \"/proc/b.brouw\". " },
        { "map is een bestand", map.filePath("bestand/b.brouw"),
            "Kan niet maken \"" + map.filePath("bestand/b.brouw").toStdString() + "\". Not a directory" },
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const std::string fout = foutVan([&] { schrijfAtomisch(g.pad, "inhoud", woorden); });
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
    auto* oudeHandler = std::signal(SIGXFSZ, SIG_IGN);
    grens.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &grens), 0);
    const std::string fout = foutVan([&] { schrijfAtomisch(pad, QByteArray(1000, 'x'), woorden); });
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &bewaard), 0);
    std::signal(SIGXFSZ, oudeHandler);
    EXPECT_EQ(fout, "Schrijffout \"" + pad.toStdString() + "\". File too large");
    EXPECT_EQ(lees(pad), "oud");
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "b.brouw" });
}

} // namespace
