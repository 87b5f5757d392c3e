// The calibration file: "calibratie opslaan" and "inlezen calibratie" on the page
// "hydrometer-refractometer calibratie", through the widgets and a scripted dialog.

#include "applicatie.h"
#include "calibratie.h"
#include "calibratiepagina.h"
#include "getallen.h"
#include "hoofdvenster.h"
#include "testdialogen.h"
#include "testhulp.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <csignal>
#include <linux/capability.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString filter = QStringLiteral("calibration files [*.txt]|*.txt");
const QByteArray identiteit = QByteArray("1.00000\r\n0.00000\r\n").repeated(5);
const TCalibratielijn merk { 2, 3 };

// The ten numbers of the table in file order.
std::array<double, 10> alsRij(const TCalibratielijnen& lijnen)
{
    std::array<double, 10> r {};
    for (std::size_t i = 0; i < lijnen.size(); ++i) {
        r[2 * i] = lijnen[i].Helling;
        r[2 * i + 1] = lijnen[i].Offset;
    }
    return r;
}

// Closed form of the SG line rebuilt after typing 1002 as the low reading:
// through (1.002, 1) and (1.08295…, SGhoog), the high reading as shown at start.
double sgHellingNaLaag1002(const Werkgegevens& werk) { return (1.0 - werk.MetingHoog.SG) / (1.002 - 1.08295); }

QByteArray lees(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<niet te openen>");
}

void schrijf(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(inhoud), inhoud.size());
}

// A save file at pad opens and takes every byte, and only its commit fails.
bool alleenVastleggenFaalt(const QString& pad)
{
    QSaveFile proef(pad);
    return proef.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && proef.write(identiteit) == identiteit.size()
        && !proef.commit();
}

// The whole program, its window active and the calibration page current.
struct Venster : MetPagina<CalibratiePagina> {
    Venster() { QVERIFY(toon()); }

    // Types into a field and moves the focus to a button without a handler.
    void typ(const QString& naam, const QString& t) const
    {
        typIn(veld(naam), t, Qt::MouseFocusReason);
        pagina->findChild<QPushButton*>("Button15")->setFocus(Qt::TabFocusReason);
    }
    // Gives every field of a row the same text, without running its handler.
    void zetRij(const std::array<const char*, 5>& rij, const QString& t) const
    {
        for (const char* n : rij)
            veld(n)->setText(t);
    }
    void bewaar(const QString& pad)
    {
        d.bestandsnamen.push_back(pad);
        klikKnop(pagina, "calibreerButton");
    }
    void open(const QString& pad)
    {
        d.bestandsnamen.push_back(pad);
        klikKnop(pagina, "calibratieopslaanButton");
    }
    QStringList gemeten() const
    {
        QStringList t;
        for (const char* n : gemetenLaag)
            t << tekst(n);
        for (const char* n : gemetenHoog)
            t << tekst(n);
        return t;
    }
};

} // namespace

class CalibratiebestandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zetApplicatie(*qApp); }

    void bewaarIdentiteitExact()
    {
        // With the reference values taken over as displayed, readings and
        // references are equal and the lines exactly the identity.
        Venster v;
        for (const auto* rij : { &berekendLaag, &berekendHoog })
            for (const char* n : *rij)
                v.typ(n, v.tekst(n));
        QTemporaryDir map;
        const QString pad = map.filePath("calibratie.txt");
        v.bewaar(pad);
        QCOMPARE(v.d.getoond.size(), 1);
        QCOMPARE(lees(pad), identiteit);
    }

    void bewaarNaStart()
    {
        // Right after start-up the lines are the identity up to the rounding of
        // the displayed readings; the format is ten numbers with five decimals.
        Venster v;
        QTemporaryDir map;
        const QString pad = map.filePath("c.txt");
        v.bewaar(pad);
        const QByteArray inhoud = lees(pad);
        static const QRegularExpression vorm(QStringLiteral("\\A(-?[0-9]+\\.[0-9]{5}\\r\\n){10}\\z"));
        QVERIFY2(vorm.match(QString::fromLatin1(inhoud)).hasMatch(), inhoud.constData());
        const QList<QByteArray> regels = inhoud.split('\n');
        for (int i = 0; i < 10; ++i) {
            const double getal = regels[i].trimmed().toDouble();
            // Ri, the worst scale: 4 decimals over a span of 0.0306, hand bound 0.0033.
            QCOMPARE_LE(qAbs(getal - (i % 2 == 0 ? 1.0 : 0.0)), 0.005);
            // The file holds the table's numbers rounded to 5 decimals.
            QCOMPARE_LE(qAbs(getal - alsRij(v.werk().Calibratielijnen)[i]), 0.000005);
        }
    }

    void bewaarEnLees()
    {
        Venster v;
        v.typ("Edit61", "1002");
        v.typ("Edit64", "1.3340");
        v.typ("Edit68", "98");
        QTemporaryDir map;
        const QString pad = map.filePath("c.txt");
        v.bewaar(pad);
        const std::array<double, 10> bewaard = alsRij(v.werk().Calibratielijnen);
        // The table keeps the lines as built, not their rounded values.
        const TCalibratielijnen gebouwd = v.werk().Calibratielijnen;
        v.werk().Calibratielijnen.fill(merk);
        klikKnop(v.pagina, "Button15");
        for (int i = 0; i < 10; ++i)
            QCOMPARE_EQ(alsRij(v.werk().Calibratielijnen)[i], alsRij(gebouwd)[i]);
        QCOMPARE_NE(bewaard[0], std::round(bewaard[0] * 1e5) / 1e5);

        v.werk().Calibratielijnen.fill(merk);
        v.open(pad);
        QCOMPARE(v.d.getoond.size(), 2);
        const QList<QByteArray> regels = lees(pad).split('\n');
        const std::array<double, 10> geladen = alsRij(v.werk().Calibratielijnen);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE_EQ(geladen[i], regels[i].trimmed().toDouble());
            QCOMPARE_LE(qAbs(geladen[i] - bewaard[i]), 0.000005);
        }
    }

    void leesIdentiteit()
    {
        // Every "gemeten" field becomes its "berekend" value, SG with one decimal,
        // Ri with five; the reference points become the displayed values.
        Venster v;
        QTemporaryDir map;
        const QString pad = map.filePath("c.txt");
        schrijf(pad, identiteit);
        v.zetRij(gemetenLaag, "7");
        v.open(pad);
        QCOMPARE(v.d.getoond.size(), 1);
        // 1082.95 / 1000 × 1000 is 1082.9500000000000455 in double: rounds up.
        const QStringList verwacht { "1000.0", "0.00", "0.00", "1.33300", "14.42", "1083.0", "20.00", "20.00",
            "1.36360", "97.71" };
        QCOMPARE(v.gemeten(), verwacht);
        QCOMPARE_EQ(v.werk().MetingLaag.Ri, 1.333);
        QCOMPARE_EQ(v.werk().MetingLaag.Zeiss, 14.42);
        QCOMPARE_EQ(v.werk().MetingHoog.SG, 1082.95 / 1000);
        QCOMPARE_EQ(v.werk().MetingHoog.Plato, 20.0);
    }

    void annulerenBewarenHoudtNieuweLijnen()
    {
        Venster v;
        v.typ("Edit61", "1002");
        v.werk().Calibratielijnen.fill(merk);
        v.bewaar(QString());
        QCOMPARE(v.d.teksten("bewaar"), QStringList { "calibratie.txt" });
        QCOMPARE(v.d.aantal("fout"), 0);
        QCOMPARE_LE(qAbs(v.werk().Calibratielijnen[0].Helling - sgHellingNaLaag1002(v.werk())), 1e-12);
        for (int i = 1; i < 5; ++i)
            QCOMPARE_LE(qAbs(v.werk().Calibratielijnen[i].Helling - 1), 0.004);
    }

    void dialoogNamen()
    {
        Venster v;
        QTemporaryDir map;
        const QString a = map.filePath("a.txt");
        const QString b = map.filePath("b");
        schrijf(b, identiteit);
        v.bewaar(a);
        v.bewaar(QString()); // cancelled: remembers nothing new
        v.open(b);
        v.bewaar(a);
        v.open(b);
        // Each dialog keeps the name last chosen in it; the folder is the one last
        // used by either, with "calibratie.txt" while the dialog has no name of its own.
        const QStringList verwacht { "bewaar", "calibratie.txt", "bewaar", a, "open", map.filePath("calibratie.txt"),
            "bewaar", a, "open", b };
        QStringList getoond;
        for (const auto& g : v.d.getoond)
            getoond << g.soort << g.tekst;
        QCOMPARE(getoond, verwacht);
        QCOMPARE(v.d.filters, QStringList(5, filter));
        // A name without extension is used as typed.
        QVERIFY(QFile::exists(a));
        QVERIFY(!QFile::exists(b + ".txt"));
    }

    void leesVarianten_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QList<double>>("verwacht");
        QTest::addColumn<QStringList>("waarschuwingen"); // the texts LeesGetal names

        const QList<QByteArray> tien { "1.10000", "-0.10000", "0.90000", "0.20000", "1.05000", "0.00000", "1.00000",
            "0.00100", "1.00000", "-0.50000" };
        const QList<double> getallen { 1.1, -0.1, 0.9, 0.2, 1.05, 0, 1, 0.001, 1, -0.5 };
        auto met = [&](int regel, double getal) {
            QList<double> g = getallen;
            g[regel] = getal;
            return g;
        };
        auto bestand = [&](const QList<QByteArray>& regels, const QByteArray& einde = "\r\n") {
            return regels.join(einde) + einde;
        };
        auto vervang = [&](int regel, const QByteArray& tekst) {
            QList<QByteArray> r = tien;
            r[regel] = tekst;
            return bestand(r);
        };

        QTest::newRow("CR LF") << bestand(tien) << getallen << QStringList();
        QTest::newRow("alleen LF") << bestand(tien, "\n") << getallen << QStringList();
        QTest::newRow("geen slotregeleinde") << bestand(tien).chopped(2) << getallen << QStringList();
        QTest::newRow("regels na de tiende genegeerd")
            << bestand(tien) + "onzin\r\n" + QByteArray(5000, 'x') << getallen << QStringList();
        QTest::newRow("spaties ervoor") << vervang(1, "   -0.10000") << getallen << QStringList();
        QTest::newRow("spatie erachter") << vervang(1, "-0.10000 ") << met(1, 1) << QStringList { "-0.10000 " };
        QTest::newRow("lege regel") << vervang(2, "") << met(2, 1) << QStringList { "" };
        QTest::newRow("geen getal") << vervang(3, "abc") << met(3, 1) << QStringList { "abc" };
        QTest::newRow("komma") << vervang(4, "1,05") << met(4, 1) << QStringList { "1,05" };
        QTest::newRow("Latin-1") << vervang(5, "0\xb0") << met(5, 1) << QStringList { QString::fromLatin1("0\xb0") };
        QTest::newRow("zes regels: de rest leeg")
            << bestand(tien.mid(0, 6)) << QList<double> { 1.1, -0.1, 0.9, 0.2, 1.05, 0, 1, 1, 1, 1 }
            << QStringList { "", "", "", "" };
        QTest::newRow("leeg bestand") << QByteArray() << QList<double>(10, 1.0) << QStringList(10, QString());
    }
    void leesVarianten()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QList<double>, verwacht);
        QFETCH(QStringList, waarschuwingen);
        Venster v;
        QTemporaryDir map;
        const QString pad = map.filePath("c.txt");
        schrijf(pad, inhoud);
        v.open(pad);
        QStringList meldingen;
        for (const auto& t : waarschuwingen)
            meldingen << ongeldigeInvoerMelding(t);
        QCOMPARE(v.d.teksten("waarschuwing"), meldingen);
        QCOMPARE(v.d.aantal("fout"), 0);
        const std::array<double, 10> geladen = alsRij(v.werk().Calibratielijnen);
        for (int i = 0; i < 10; ++i)
            QCOMPARE_EQ(geladen[i], verwacht[i]);
    }

    void onleesbaarBestand_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("melding"); // the error box; %1: the file name
        QTest::newRow("ontbrekend bestand") << "ontbrekend"
                                            << "Kan bestand niet openen \"%1\". Het bestand bestaat niet (No such file or directory).";
        QTest::newRow("een map") << "map"
                                 << "Kan bestand niet openen \"%1\". Het is een map, geen bestand.";
        QTest::newRow("enorme regel zonder regeleinde")
            << "enorm"
            << "Leesfout in bestand \"%1\". Regel 1 is langer dan 1024 tekens.";
        QTest::newRow("lange tweede regel") << "lang"
                                            << "Leesfout in bestand \"%1\". Regel 2 is langer dan 1024 tekens.";
        QTest::newRow("binair bestand") << "binair"
                                        << "Leesfout in bestand \"%1\". Regel 1 bevat een nulteken: geen tekstbestand.";
    }
    void onleesbaarBestand()
    {
        QFETCH(QString, soort);
        QFETCH(QString, melding);
        Venster v;
        QTemporaryDir map;
        QString pad = map.filePath("c.txt");
        if (soort == "map") {
            pad = map.path();
        }
        else if (soort == "enorm") {
            schrijf(pad, QByteArray(64 << 20, '1')); // 64 MB, one line
        }
        else if (soort == "lang") {
            schrijf(pad, "1.00000\r\n" + QByteArray(1025, '2') + "\r\n" + identiteit);
        }
        else if (soort == "binair") {
            QByteArray bytes;
            for (int i = 0; i < 1 << 16; ++i)
                bytes += char(i % 256);
            schrijf(pad, bytes);
        }
        v.zetRij(gemetenLaag, "7");
        const QStringList gemetenVoor = v.gemeten();
        v.werk().Calibratielijnen.fill(merk);

        v.open(pad);
        QCOMPARE(v.d.aantal("fout"), 1);
        QCOMPARE(v.d.teksten("fout").first(), melding.arg(pad));
        QCOMPARE(v.d.getoond.size(), 2); // the dialog and the error
        for (const auto& lijn : v.werk().Calibratielijnen) {
            QCOMPARE(lijn.Helling, merk.Helling);
            QCOMPARE(lijn.Offset, merk.Offset);
        }
        QCOMPARE(v.gemeten(), gemetenVoor);

        // The program goes on: the next load works.
        schrijf(map.filePath("goed.txt"), identiteit);
        v.open(map.filePath("goed.txt"));
        QCOMPARE(v.d.aantal("fout"), 1);
        QCOMPARE(v.werk().Calibratielijnen[0].Helling, 1.0);
    }

    void geladenHellingNul()
    {
        // Brix line with slope 0 and offset 0.5: the reading for Brix 0 is
        // (0 − 0.5) / 0, a division by zero.
        Venster v;
        QTemporaryDir map;
        const QString pad = map.filePath("c.txt");
        schrijf(pad,
            "1.00000\r\n0.00000\r\n1.00000\r\n0.00000\r\n0.00000\r\n0.50000\r\n"
            "1.00000\r\n0.00000\r\n1.00000\r\n0.00000\r\n");
        v.zetRij(gemetenLaag, "7");
        v.zetRij(gemetenHoog, "7");
        const double riVoor = v.werk().MetingLaag.Ri;
        v.open(pad);
        QCOMPARE(v.d.teksten("fout"), QStringList { "Floating point division by zero." });
        // The loaded table stays.
        QCOMPARE(v.werk().Calibratielijnen[2].Helling, 0.0);
        QCOMPARE(v.werk().Calibratielijnen[2].Offset, 0.5);
        // SG and Plato were redone; Brix and the later scales keep their text.
        QCOMPARE(v.gemeten(), (QStringList { "1000.0", "0.00", "7", "7", "7", "1083.0", "20.00", "7", "7", "7" }));
        QCOMPARE_EQ(v.werk().MetingLaag.Brix, 0.0);
        QCOMPARE_EQ(v.werk().MetingLaag.Ri, riVoor); // not reached: still full precision
        QCOMPARE_NE(riVoor, 1.333);

        // The program stays usable: loading identity lines works and refills every field.
        schrijf(pad, identiteit);
        v.open(pad);
        QCOMPARE(v.d.aantal("fout"), 1);
        QCOMPARE(v.gemeten(),
            (QStringList {
                "1000.0", "0.00", "0.00", "1.33300", "14.42", "1083.0", "20.00", "20.00", "1.36360", "97.71" }));
    }

    void bewaarFaalt_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("melding"); // the error box; %1: the file name, %2: the file in the folder's place
        QTest::newRow("bovenliggende map is een bestand") << "ouderIsBestand"
                                                          << "Kan bestand niet aanmaken \"%1\". \"%2\" is een bestand, geen map (Not a directory).";
        QTest::newRow("doel is een map") << "doelIsMap"
                                         << "Kan bestand niet aanmaken \"%1\". Op die plaats staat een map.";
        // Tests run as root, which ignores permissions: a file-size limit makes the
        // write itself fail, after the old file existed.
        QTest::newRow("schrijven mislukt") << "grootteLimiet"
                                           << "Schrijffout in bestand \"%1\". Het bestand wordt te groot voor de schijf of voor de grens die het systeem stelt (File too large).";
        // Every byte is written beside the file; replacing it is refused: another
        // user's file in a shared folder with the sticky bit.
        QTest::newRow("vastleggen mislukt") << "vreemdBestand"
                                            << "Schrijffout in bestand \"%1\". Geen toestemming om het bestaande bestand te vervangen (Operation not permitted).";
    }
    void bewaarFaalt()
    {
        QFETCH(QString, soort);
        QFETCH(QString, melding);
        Venster v;
        QTemporaryDir map;
        QString pad = map.filePath("c.txt");
        const QByteArray oud = "oude calibratie\r\n";
        if (soort == "ouderIsBestand") {
            schrijf(map.filePath("bestand"), oud);
            pad = map.filePath("bestand/c.txt");
        }
        else if (soort == "doelIsMap") {
            QVERIFY(QDir(map.path()).mkdir("c.txt"));
        }
        else {
            schrijf(pad, oud);
        }
        if (soort == "vreemdBestand") {
            if (geteuid() != 0)
                QSKIP("gives the folder and the file to another user, which takes root");
            const uid_t ander = 65534; // nobody
            QCOMPARE(chown(QFile::encodeName(pad).constData(), ander, ander), 0);
            QCOMPARE(chmod(QFile::encodeName(pad).constData(), 0666), 0);
            QCOMPARE(chown(QFile::encodeName(map.path()).constData(), ander, ander), 0);
            QCOMPARE(chmod(QFile::encodeName(map.path()).constData(), 01777), 0);
        }
        v.typ("Edit61", "1002");
        v.werk().Calibratielijnen.fill(merk);

        std::optional<MetBestandsgrens> grens;
        if (soort == "grootteLimiet") {
            // The program's start-up (zetApplicatie, in initTestCase) ignores
            // SIGXFSZ, so that the save can say "File too large" instead of the
            // signal ending the program.
            struct sigaction signaal {};
            QCOMPARE(sigaction(SIGXFSZ, nullptr, &signaal), 0);
            QVERIFY2(signaal.sa_handler == SIG_IGN, "SIGXFSZ is not ignored: a file-size limit ends the program");
            grens.emplace(20); // bytes: less than the 90 of a calibration file
            QVERIFY(grens->gelukt());
        }
        std::optional<ZonderRechten> zonderFowner;
        if (soort == "vreemdBestand") {
            zonderFowner.emplace(std::initializer_list<int> { CAP_FOWNER });
            QVERIFY(zonderFowner->gelukt());
            QVERIFY(alleenVastleggenFaalt(pad));
        }
        v.bewaar(pad);
        zonderFowner.reset();
        grens.reset();

        QCOMPARE(v.d.aantal("fout"), 1);
        QCOMPARE(v.d.teksten("fout").first(), melding.arg(pad, map.filePath("bestand")));
        // The lines stay rebuilt.
        QCOMPARE_LE(qAbs(v.werk().Calibratielijnen[0].Helling - sgHellingNaLaag1002(v.werk())), 1e-12);
        QCOMPARE_LE(qAbs(v.werk().Calibratielijnen[4].Helling - 1), 0.001);
        if (soort == "grootteLimiet" || soort == "vreemdBestand") {
            // The earlier file is whole, and no half-written file is left beside it.
            QCOMPARE(lees(pad), oud);
            QCOMPARE(QDir(map.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "c.txt" });
            // Without the limit, or with the right to replace the file, the same
            // save succeeds.
            v.bewaar(pad);
            QCOMPARE(v.d.aantal("fout"), 1);
            QCOMPARE(lees(pad).count("\r\n"), 10);
        }
    }
};

QTEST_MAIN(CalibratiebestandTest)
#include "calibratiebestand_test.moc"
