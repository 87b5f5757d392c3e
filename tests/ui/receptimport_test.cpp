// Recipes through the menu Bestand: the import's preview and what OK and
// Annuleren do, bad files, the save question, and the export of the pages'
// batch in both formats, read back through the import.

#include "applicatie.h"
#include "brouwbestand.h"
#include "brouwconstantenvenster.h"
#include "hoofdvenster.h"
#include "ketenberekening.h"
#include "receptafbeelding.h"
#include "receptbestand.h"
#include "receptvenster.h"
#include "testdialogen.h"
#include "testhulp.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// A fresh program per test, with scripted dialogs whose queued answers and recorded boxes the
// tests read afterwards.
struct Programma {
    TestDialogen d;
    // d is declared before a, so the dialogs exist before the application is built with them.
    Applicatie a { d };
    // Needs a to be built first, which the member order gives.
    Brouwbestand& b = *a.Form1->brouwbestand();

    // Fails the test when the action is not found, instead of calling through a null pointer.
    void doe(const char* naam) const
    {
        auto* x = a.Form1->findChild<QAction*>(QString::fromUtf8(naam));
        QVERIFY2(x, naam);
        x->trigger();
    }
    QString tekst(const char* naam) const { return veldIn(a.Form1.get(), QString::fromUtf8(naam))->text(); }
    QString venstertekst(QWidget* venster, const char* naam) const
    {
        return venster->findChild<QLineEdit*>(QString::fromUtf8(naam))->text();
    }
    Omgeving& omgeving() const { return a.Form1->omgeving(); }
    // Imports pad, and does with the preview what antwoord says.
    void importeer(const QString& pad, std::function<void(QDialog*)> antwoord)
    {
        // Queued as the answer to the file dialog the import opens first.
        d.bestandsnamen.push_back(pad);
        // The preview runs modally, so trigger does not return while it is open; a zero timer lets
        // the check run inside the dialog's own event loop.
        QTimer::singleShot(0, [antwoord] {
            auto* venster = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(venster);
            QCOMPARE(venster->objectName(), QStringLiteral("receptVoorbeeld"));
            // antwoord has to close the dialog, as klik on OK or Annuleren does, for doe to
            // return.
            antwoord(venster);
        });
        doe("actieReceptImporteren");
    }
};

// Test recipes are read from the folder that RECEPTEN_MAP names.
QString recept(const char* naam) { return QStringLiteral(RECEPTEN_MAP "/") + QString::fromUtf8(naam); }

void klik(QDialog* venster, const char* knop)
{
    auto* k = venster->findChild<QAbstractButton*>(QString::fromUtf8(knop));
    QVERIFY2(k, knop);
    // A disabled button would ignore the click, so the test fails here rather than later on a
    // state that did not change.
    QVERIFY(k->isEnabled());
    k->click();
}

// Expected texts are built with the same formatting the program uses, so a change of width or
// decimals shows up as a mismatch.
QString getal(double x, int breedte, int decimalen) { return GetalNaarTekst(x, breedte, decimalen); }

} // namespace

class ReceptimportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zetApplicatie(*qApp); }

    void menus()
    {
        Programma p;
        auto* bestand = p.a.Form1->findChild<QMenu*>(QStringLiteral("menuBestand"));
        QVERIFY(bestand);
        for (const char* naam : { "menuImporteren", "menuExporteren" })
            QVERIFY2(bestand->findChild<QMenu*>(QString::fromUtf8(naam)), naam);
        for (const char* naam : { "actieReceptImporteren", "actieBeerXmlExporteren", "actieBeerJsonExporteren" })
            QVERIFY2(p.a.Form1->findChild<QAction*>(QString::fromUtf8(naam)), naam);
        // Afsluiten stays the last entry.
        QCOMPARE(bestand->actions().constLast()->objectName(), QStringLiteral("actieAfsluiten"));
    }

    // The preview shows what OK will put where; OK puts it there.
    void okVervangtHetBrouwsel()
    {
        Programma p;
        // The expected mapping comes straight from the read chain, without the window, for the
        // figures of the preview and the pages to be checked against.
        const Receptafbeelding verwacht
            = beeldAf(leesRecepten(leesReceptbestand(recept("ipa.xml").toStdString())).recepten.at(0));
        // Filled inside the answer, since the preview is gone once the import returns.
        int rijen = 0;
        QString og;
        int niet = 0;
        p.importeer(recept("ipa.xml"), [&](QDialog* v) {
            rijen = v->findChild<QTableWidget*>(QStringLiteral("receptToewijzingen"))->rowCount();
            og = v->findChild<QTableWidget*>(QStringLiteral("receptDichtheden"))->item(0, 2)->text();
            niet = v->findChild<QListWidget*>(QStringLiteral("receptNietOvergenomen"))->count();
            // With a single recipe in the file there is nothing to choose.
            QVERIFY(!v->findChild<QComboBox*>(QStringLiteral("receptKeuze"))->isEnabled());
            klik(v, "receptOkKnop");
        });
        QCOMPARE(p.d.onverwacht, 0);
        QCOMPARE(p.d.aantal(QStringLiteral("fout")), 0);
        QCOMPARE(rijen, static_cast<int>(verwacht.toewijzingen.size()));
        QCOMPARE(og, getal(verwacht.modelOG, 1, 4));
        QCOMPARE(niet, static_cast<int>(verwacht.nietOvergenomen.size()));

        const TRecept& R = verwacht.basis.recept;
        const TBrouwconstanten& C = verwacht.basis.constanten;
        // The pages as the transfer writes them, the windows as a fit fills them.
        QCOMPARE(p.tekst("moutedit"), getal(R.moutgewicht, 2, 2));
        QCOMPARE(p.tekst("extrasuikerEdit"), getal(R.extrasuiker, 2, 2));
        QCOMPARE(p.tekst("bottelsuikerEdit"), getal(R.bottelsuiker, 2, 2));
        QCOMPARE(p.tekst("tempeindgisting1Edit"), getal(18, 2, 2));
        QCOMPARE(p.tekst("totaalvolumeEdit"), getal(10, 2, 2));
        QCOMPARE(p.tekst("extrahbedit"), getal(C.extraheerbaar, 2, 4));
        QCOMPARE(p.tekst("M_S_Edit"), getal(C.msrend, 2, 4));
        QCOMPARE(p.tekst("vgbEdit"), getal(C.vgb, 2, 4));
        QCOMPARE(p.tekst("eiwitfactoredit"), getal(C.eiwitfactorwort, 2, 4));
        TreceptForm* receptvenster = p.omgeving().vensters.recept;
        QCOMPARE(p.venstertekst(receptvenster, "extrhbEdit"), getal(R.moutgewicht, 4, 4));
        QCOMPARE(p.venstertekst(receptvenster, "lagertempEdit"), getal(18, 4, 4));
        // The stored value equals the shown text read back, so window and field cannot differ in
        // rounding.
        QCOMPARE(receptvenster->recept.moutgewicht, LeesGetal(getal(R.moutgewicht, 4, 4), p.d));
        TBierparameterForm* constanten = p.omgeving().vensters.brouwconstanten;
        QCOMPARE(p.venstertekst(constanten, "vgbEdit"), getal(C.vgb, 4, 4));
        QCOMPARE(constanten->constanten.vgb, LeesGetal(getal(C.vgb, 4, 4), p.d));
        const Brouwselgegevens& g = p.omgeving().brouwsel;
        QCOMPARE(g.naam, QStringLiteral("Hoppige IPA & co"));
        QCOMPARE(g.datum, QDate(2026, 3, 14));
        QCOMPARE(g.volume, verwacht.volume);
        QVERIFY(g.notities.startsWith(QStringLiteral("Koud gehopt – drie dagen bij 18°C.")));
        // A new batch without a file, with changes to save.
        QVERIFY(p.b.bestandsnaam().isEmpty());
        QVERIFY(p.b.isGewijzigd());

        // As after Openen: every result field and the status bar hold what
        // "Bereken" gives for the imported fields.
        QStringList velden;
        for (const Resultaatveld& v : procesvelden())
            velden << QString::fromLatin1(v.veld);
        for (const char* naam : monstervelden())
            velden << QString::fromLatin1(naam);
        QStringList naImport;
        for (const QString& naam : velden)
            naImport << p.tekst(qPrintable(naam));
        const QString status = p.a.Form1->findChild<QLabel*>(QStringLiteral("statusTekst"))->text();
        QVERIFY(!status.isEmpty());
        QVERIFY(!naImport.contains(QString()));
        // Recalculating must change no result field and no status text, which shows that the
        // import already calculated.
        p.a.Form1->Button1Click();
        QCOMPARE(p.d.aantal(QStringLiteral("fout")), 0);
        QStringList naBereken;
        for (const QString& naam : velden)
            naBereken << p.tekst(qPrintable(naam));
        QCOMPARE(naImport, naBereken);
        QCOMPARE(p.a.Form1->findChild<QLabel*>(QStringLiteral("statusTekst"))->text(), status);
    }

    void annulerenVeranderdNiets()
    {
        Programma p;
        const Brouwseltoestand voor = p.b.toestand();
        // A file with two recipes in a Windows code page; choosing the second and then cancelling
        // must still leave everything as it was.
        p.importeer(recept("tweerecepten-cp1252.xml"), [](QDialog* v) {
            auto* keuze = v->findChild<QComboBox*>(QStringLiteral("receptKeuze"));
            QCOMPARE(keuze->count(), 2);
            QVERIFY(keuze->isEnabled());
            keuze->setCurrentIndex(1);
            klik(v, "receptAnnulerenKnop");
        });
        QCOMPARE(p.d.onverwacht, 0);
        // The state is compared part by part, with the window fields and the batch data.
        QVERIFY(p.b.toestand().brouwsel.hoofdvenster == voor.brouwsel.hoofdvenster);
        QVERIFY(p.b.toestand().brouwsel.gegevens == voor.brouwsel.gegevens);
        QVERIFY(!p.b.isGewijzigd());
    }

    void tweedeReceptKiezen()
    {
        Programma p;
        p.importeer(recept("tweerecepten-cp1252.xml"), [](QDialog* v) {
            v->findChild<QComboBox*>(QStringLiteral("receptKeuze"))->setCurrentIndex(1);
            // The heading follows the choice at once, before OK.
            QVERIFY(v->findChild<QLabel*>(QStringLiteral("receptKop"))->text().contains(QStringLiteral("batch 22.00 l")));
            klik(v, "receptOkKnop");
        });
        QCOMPARE(p.omgeving().brouwsel.naam, QStringLiteral("Witbier"));
        // 3/1/2026 decides nothing: no date, the text in the notes.
        QVERIFY(!p.omgeving().brouwsel.datum.isValid());
        QVERIFY(p.omgeving().brouwsel.notities.contains(QStringLiteral("Datum in het recept: 3/1/2026")));
    }

    // Changes of the batch are asked about after OK; Annuleren there keeps them.
    void opslaanvraagNaOk()
    {
        Programma p;
        // An edited field marks the batch changed, so the next import has to ask about saving.
        veldIn(p.a.Form1.get(), QStringLiteral("moutedit"))->setText(QStringLiteral("1234"));
        QVERIFY(p.b.isGewijzigd());
        // Annuleren at the save question stops the whole import, so the edited field stays.
        p.d.opslaanAntwoorden.push_back(Opslaanantwoord::Annuleren);
        p.importeer(recept("ipa.xml"), [](QDialog* v) { klik(v, "receptOkKnop"); });
        QCOMPARE(p.d.aantal(QStringLiteral("opslaan")), 1);
        QCOMPARE(p.tekst("moutedit"), QStringLiteral("1234"));
        // Negeren drops the changes and lets the import go on.
        p.d.opslaanAntwoorden.push_back(Opslaanantwoord::Negeren);
        p.importeer(recept("ipa.xml"), [](QDialog* v) { klik(v, "receptOkKnop"); });
        QCOMPARE(p.omgeving().brouwsel.naam, QStringLiteral("Hoppige IPA & co"));
    }

    // A file that holds no usable recipe: one box naming the file and why; nothing changes.
    void slechtBestand_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("reden");
        QTest::newRow("geen van beide") << QByteArray("hallo") << QStringLiteral("Het is geen BeerXML- en geen BeerJSON-bestand.");
        QTest::newRow("geen batch") << QByteArray("<RECIPE><NAME>x</NAME><FERMENTABLES/></RECIPE>")
                                    << QStringLiteral("BATCH_SIZE (batchgrootte) ontbreekt.");
        QTest::newRow("versie") << QByteArray("{\"beerjson\": {\"version\": 3.0, \"recipes\": []}}")
                                << QStringLiteral("BeerJSON-versie 3 wordt niet gelezen (wel 1.0, 2.01 en 2.06).");
    }
    void slechtBestand()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, reden);
        // The folder and the file in it are removed when the test ends.
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("slecht.xml"));
        QFile f(pad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
        f.close();
        Programma p;
        const Brouwseltoestand voor = p.b.toestand();
        // No preview opens for a bad file, so the action is run directly and not through
        // importeer.
        p.d.bestandsnamen.push_back(pad);
        p.doe("actieReceptImporteren");
        // Exactly one error box, naming the path and the reason.
        QCOMPARE(p.d.teksten(QStringLiteral("fout")),
                 QStringList { QStringLiteral("Ongeldig recept \"%1\". %2").arg(pad, reden) });
        QVERIFY(p.b.toestand().brouwsel.hoofdvenster == voor.brouwsel.hoofdvenster);
        QVERIFY(!p.b.isGewijzigd());
    }

    // The pages' batch written and read back: the same fields.
    void exporterenEnTerug_data()
    {
        QTest::addColumn<QString>("actie");
        QTest::addColumn<QString>("bestand");
        QTest::newRow("BeerXML") << QStringLiteral("actieBeerXmlExporteren") << QStringLiteral("terug.xml");
        QTest::newRow("BeerJSON") << QStringLiteral("actieBeerJsonExporteren") << QStringLiteral("terug.json");
    }
    void exporterenEnTerug()
    {
        QFETCH(QString, actie);
        QFETCH(QString, bestand);
        QTemporaryDir map;
        Programma p;
        // The first receptvelden entries are recipe fields, the rest brewing constants, which are
        // written with more decimals.
        const char* velden[] = { "moutedit", "extrasuikerEdit", "bottelsuikerEdit", "extrahbedit", "M_S_Edit", "vgbEdit",
                                 "eiwitfactoredit" };
        constexpr int receptvelden = 3;
        veldIn(p.a.Form1.get(), QStringLiteral("moutedit"))->setText(QStringLiteral("2250.00"));
        veldIn(p.a.Form1.get(), QStringLiteral("extrasuikerEdit"))->setText(QStringLiteral("150.00"));
        veldIn(p.a.Form1.get(), QStringLiteral("vgbEdit"))->setText(QStringLiteral("0.7000"));
        veldIn(p.a.Form1.get(), QStringLiteral("drukEdit"))->setText(QStringLiteral("1000"));
        // As the transfer writes them: recipe fields with 2 decimals, constants with 4.
        QStringList voor;
        for (int i = 0; i < static_cast<int>(std::size(velden)); ++i)
            voor << getal(LeesGetal(p.tekst(velden[i]), p.d), 2, i < receptvelden ? 2 : 4);
        p.omgeving().brouwsel.naam = QStringLiteral("Terug");
        const QString pad = map.filePath(bestand);
        p.d.bestandsnamen.push_back(pad);
        p.doe(actie.toUtf8().constData());
        QCOMPARE(p.d.aantal(QStringLiteral("fout")), 0);
        QVERIFY(QFile::exists(pad));

        // A second, untouched program reads the file back, so nothing left over from p can make
        // the fields match.
        Programma q;
        q.importeer(pad, [](QDialog* v) { klik(v, "receptOkKnop"); });
        QStringList na;
        for (const char* v : velden)
            na << q.tekst(v);
        QCOMPARE(na, voor);
        QCOMPARE(q.omgeving().brouwsel.naam, QStringLiteral("Terug"));
    }

    void exportWeigertVeldZonderGetal()
    {
        QTemporaryDir map;
        Programma p;
        veldIn(p.a.Form1.get(), QStringLiteral("vgbEdit"))->setText(QStringLiteral("abc"));
        p.d.bestandsnamen.push_back(map.filePath(QStringLiteral("x.xml")));
        p.doe("actieBeerXmlExporteren");
        QCOMPARE(p.d.teksten(QStringLiteral("fout")),
                 QStringList { QStringLiteral("Het recept wordt niet geëxporteerd: vergistbaar deel moutsuiker (pagina "
                                              "brouwen) is geen getal: \"abc\".") });
        // The field is checked before any save dialog, so no file name is asked for and nothing is
        // written.
        QCOMPARE(p.d.aantal(QStringLiteral("bewaar")), 0);
        QVERIFY(!QFile::exists(map.filePath(QStringLiteral("x.xml"))));
        p.d.bestandsnamen.clear();
    }
};

QTEST_MAIN(ReceptimportTest)
#include "receptimport_test.moc"
