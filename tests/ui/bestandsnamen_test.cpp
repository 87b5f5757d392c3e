// The file names that the save dialogs propose: made from the batch's name,
// safe for a file name, at most 200 bytes, with the right extension; a name
// typed without extension gets it.

#include "applicatie.h"
#include "hoofdvenster.h"
#include "testdialogen.h"
#include "testhulp.h"
#include "uitkomstenvenster.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Programma {
    TestDialogen d;
    Applicatie a { d };

    Programma() { a.Form1->show(); }

    // Every save of the program, in this order: the brew file, the batch sheet,
    // the results, the log and its chart, the recipe in both exchange formats.
    void slaAllesOp(const QString& naam)
    {
        a.Form1->omgeving().brouwsel.naam = naam;
        d.antwoorden = { true, true }; // the separators of the two CSV files
        for (const char* actie : { "actieOpslaanAls", "actieExporterenPdf" }) {
            QAction* x = a.Form1->findChild<QAction*>(QString::fromLatin1(actie));
            QVERIFY2(x, actie);
            x->trigger();
        }
        a.uitkomsten->ExporterenKnop->click();
        for (const char* knop : { "exporterenKnop", "grafiekOpslaanKnop" }) {
            auto* x = a.Form1->findChild<QPushButton*>(QString::fromLatin1(knop));
            QVERIFY2(x, knop);
            x->click();
        }
        for (const char* actie : { "actieBeerXmlExporteren", "actieBeerJsonExporteren" }) {
            QAction* x = a.Form1->findChild<QAction*>(QString::fromLatin1(actie));
            QVERIFY2(x, actie);
            x->trigger();
        }
    }
};

} // namespace

class BestandsnamenTest : public QObject {
    Q_OBJECT

private slots:
    void voorstellen_data()
    {
        QTest::addColumn<QString>("brouwselnaam");
        QTest::addColumn<QStringList>("voorstellen");
        QTest::newRow("gewone naam") << "Saison"
                                     << QStringList { "Saison.brouw", "Saison.pdf", "Saison - uitkomsten.csv",
                                            "Saison - gistingsverloop.csv", "Saison - gistingsverloop.png",
                                            "Saison.xml", "Saison.json" };
        // "/" would propose a folder that does not exist; a quoted name is a list
        // of names to a file dialog, which then saved "X" without extension.
        QTest::newRow("schuine streep en aanhalingstekens")
            << "Tripel \"X\" 1/2"
            << QStringList { "Tripel _X_ 1_2.brouw", "Tripel _X_ 1_2.pdf", "Tripel _X_ 1_2 - uitkomsten.csv",
                   "Tripel _X_ 1_2 - gistingsverloop.csv", "Tripel _X_ 1_2 - gistingsverloop.png",
                   "Tripel _X_ 1_2.xml", "Tripel _X_ 1_2.json" };
        QTest::newRow("geen naam") << ""
                                   << QStringList { "brouwsel.brouw", "batchblad.pdf", "uitkomsten.csv",
                                          "gistingsverloop.csv", "gistingsverloop.png", "recept.xml", "recept.json" };
    }
    void voorstellen()
    {
        QFETCH(QString, brouwselnaam);
        QFETCH(QStringList, voorstellen);
        Programma p;
        QTemporaryDir map;
        // Each answered with a name typed without extension.
        for (const char* naam : { "a", "b", "c", "d", "e", "f", "g" })
            p.d.bestandsnamen.push_back(map.filePath(QString::fromLatin1(naam)));
        p.slaAllesOp(brouwselnaam);
        // The names; the later exports start in the folder of the first (instellingen_test).
        QStringList namen;
        for (const QString& voorstel : p.d.teksten("bewaar"))
            namen << QFileInfo(voorstel).fileName();
        QCOMPARE(namen, voorstellen);
        QCOMPARE(p.d.teksten("fout"), QStringList {});
        QCOMPARE(QDir(map.path()).entryList(QDir::Files, QDir::Name),
            (QStringList { "a.brouw", "b.pdf", "c.csv", "d.csv", "e.png", "f.xml", "g.json" }));
    }

    // A name of 300 characters of two bytes each: every proposal is at most 200
    // bytes, ends in its extension, and cuts no character in two.
    void langeNaam()
    {
        Programma p;
        const QStringList extensies { ".brouw", ".pdf", ".csv", ".csv", ".png", ".xml", ".json" };
        for (int i = 0; i < extensies.size(); ++i)
            p.d.bestandsnamen.push_back(QString()); // every dialog cancelled
        p.slaAllesOp(QStringLiteral("é").repeated(300));
        const QStringList voorstellen = p.d.teksten("bewaar");
        QCOMPARE(voorstellen.size(), extensies.size());
        for (int i = 0; i < extensies.size(); ++i) {
            const QByteArray utf8 = voorstellen[i].toUtf8();
            QVERIFY2(utf8.size() <= 200 && utf8.size() >= 199, utf8.constData());
            QVERIFY2(voorstellen[i].endsWith(extensies[i]), utf8.constData());
            QCOMPARE(QString::fromUtf8(utf8), voorstellen[i]);
        }
    }
};

QTEST_MAIN(BestandsnamenTest)
#include "bestandsnamen_test.moc"
