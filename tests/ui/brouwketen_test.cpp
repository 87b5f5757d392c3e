// "Bereken" over the four brewing-chain pages, the sample unit switches, and the
// transfers into the page fields; all through the main window's widgets.

#include "applicatie.h"
#include "brouwketen.h"
#include "getallen.h"
#include "hoofdvenster.h"
#include "moutspecvenster.h"
#include "rekenfout.h"
#include "standaardinvoer.h"
#include "testdialogen.h"
#include "testhulp.h"
#include "velden.h"

#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include <array>
#include <bit>
#include <functional>

namespace {

// The run "Bereken" must reproduce from what the pages show at start (the main
// window's defaults), with the glycerol factor of the page (1).
TBrouwresultaat standaardResultaat()
{
    return BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1);
}

// Runs the given calculation and returns the text of the RekenFout it throws with a full stop
// appended, which is the form the window's error dialog is compared against; if nothing is thrown
// it returns "<geen fout>", so any comparison with a real message fails visibly. Exceptions of
// other types are not caught here.
QString foutmeldingVan(const std::function<void()>& berekening)
{
    try {
        berekening();
    } catch (const RekenFout& f) {
        return QString::fromUtf8(f.what()) + QLatin1Char('.');
    }
    return QStringLiteral("<geen fout>");
}

// The main window, shown, with a few ways to use it as the brewer does.
struct Hoofdvenster {
    // Declared before the application on purpose: members are built in declaration order, so the
    // recorder of shown dialogs exists before Applicatie takes it by reference, and it is
    // destroyed after it.
    TestDialogen d;
    Applicatie a{d};

    Hoofdvenster()
    {
        // The window is shown and exposed before any click, since the helpers below click and type
        // into real widgets; a window that never appears only warns and does not stop the run.
        a.Form1->show();
        if (!QTest::qWaitForWindowExposed(a.Form1.get()))
            qWarning("main window not exposed");
    }

    // The records that a click on "Bereken" fills: recept, constanten and resultaat, read back by
    // the tests to check what was read and computed.
    Werkgegevens& werk() { return a.Form1->omgeving().werk; }

    QLineEdit* veld(const char* naam) const
    {
        // Fields are found by object name anywhere under the main window; an unknown name ends the
        // whole run with qFatal rather than letting a null pointer through.
        auto* v = a.Form1->findChild<QLineEdit*>(QString::fromUtf8(naam));
        if (!v)
            qFatal("no field %s", naam);
        return v;
    }
    QString tekst(const char* naam) const { return veld(naam)->text(); }

    void typ(const char* naam, const QString& tekst) const
    {
        QLineEdit* v = veld(naam);
        // The field's page is brought to the front first, so typing and leaving the field reach it
        // the way they would for the brewer.
        toonPaginaVan(v);
        typEnVerlaat(v, tekst);
    }

    void kies(const char* groep, int item) const
    {
        // Radio buttons are named "<group>_<item>", for example "biermonsterGroup_0" for the
        // volume choice of the beer sample.
        auto* knop = a.Form1->findChild<QRadioButton*>(QStringLiteral("%1_%2").arg(QString::fromUtf8(groep)).arg(item));
        if (!knop)
            qFatal("no radio button %s_%d", groep, item);
        toonPaginaVan(knop);
        QTest::mouseClick(knop, Qt::LeftButton);
    }

    void bereken() const { klikKnop(a.Form1.get(), "Button1"); }

    // The texts of every result field of the four pages.
    QMap<QString, QString> uitkomsten() const
    {
        // Keyed by object name, so two snapshots compare regardless of widget order. Which fields
        // count as results depends on the current unit switches, because a switch makes a sample's
        // volume or weight field read-only.
        QMap<QString, QString> m;
        for (int i = 0; i < 4; ++i)
            for (auto* v : a.Form1->PageControl1->widget(i)->findChildren<QLineEdit*>())
                if (v->isReadOnly())
                    m.insert(v->objectName(), v->text());
        return m;
    }
};

// The three sample groups; item 0 picks a volume in ml and item 1 a weight in g.
const char* const groepen[] = {"biermonsterGroup", "monster_aanvullenGroup", "destilaatGroup"};

} // namespace

class BrouwketenTest : public QObject {
    Q_OBJECT

private slots:
    // zetApplicatie is applied once, before any window is built.
    void initTestCase() { zetApplicatie(*qApp); }

    void standaardwaardenGevenDeUitkomstenVanHetProces_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("verwacht");
        // The expected texts of the first rows come from the same process run, formatted with the
        // width and decimals each field uses; the rows after the list are independent hand
        // calculations whose row names show the arithmetic.
        const TBrouwresultaat u = standaardResultaat();
        struct Rij {
            const char* veld;
            double waarde;
            int breedte, decimalen;
        };
        // Brixcorr_factorEdit is the only row holding a ratio, Brix over Plato of the wort, rather
        // than a field of the result record.
        for (const Rij& r : std::initializer_list<Rij>{
                 {"brouwzaalrendementEdit", u.brouwzaalrendement, 5, 3},
                 {"aEdit", u.a, 5, 4},
                 {"ovgbmoutsuikerEdit", u.ovgbmoutsuiker, 5, 2},
                 {"beginSGEdit", u.beginSG, 5, 2},
                 {"beginNEdit", u.beginRi, 5, 5},
                 {"beginplatoEdit", u.wort.Plato, 5, 5},
                 {"Brixcorr_factorEdit", u.wort.Brix / u.wort.Plato, 5, 5},
                 {"vergiste_suikerEdit", u.vergiste_suiker, 5, 5},
                 {"glycerolnagistingEdit", u.glycerol_nagisting, 5, 5},
                 {"SG_gistingEdit", u.SG_gisting, 5, 5},
                 {"gistplatoEdit", u.gisting.Plato, 5, 5},
                 {"restco2Edit", u.restco2, 5, 5},
                 {"co2Edit", u.co2suiker, 5, 5},
                 {"co2totaalEdit", u.co2totaal, 5, 5},
                 {"volume_nbEdit", u.volume_nb, 5, 5},
                 {"bierbrixEdit", u.eindBrix, 5, 5},
                 {"bierSGEdit", u.eindSG, 5, 2},
                 {"platobottelEdit", u.bier.Plato, 5, 5},
             })
            QTest::newRow(r.veld) << r.veld << GetalNaarTekst(r.waarde, r.breedte, r.decimalen);
        // Hand calculations.
        QTest::newRow("moutsuiker 1500 x 0.75 x 0.9") << "moutsuikeredit" << "1012.50";
        // 0.65 x 0.97 = 0.6305, shown at 4 decimals.
        QTest::newRow("a 0.65 x 0.97") << "aEdit" << "0.6305";
        QTest::newRow("eiwit 1500 x 0.05 x 0.7") << "eiwitwortEdit" << "52.50";
        QTest::newRow("volume 10 x 0.98") << "volume_start_gistingEdit" << "9.80000";
        QTest::newRow("glycerol 9.8 x 1") << "glycerolnagistingEdit" << "9.80000";
        QTest::newRow("bottelethanol 75 x 0.484") << "bottelethanolEdit" << "36.30000";
        // Residual sugar after bottling must equal the value before it, so bottling adds nothing
        // to it.
        QTest::newRow("restsuiker ongewijzigd bij bottelen") << "restsuiker_nbEdit"
                                                             << GetalNaarTekst(u.restsuiker_nh, 5, 5);
    }
    void standaardwaardenGevenDeUitkomstenVanHetProces()
    {
        QFETCH(QString, veld);
        QFETCH(QString, verwacht);
        // Each row builds a fresh window at its defaults, clicks once and checks one field; an
        // empty list of shown dialogs proves that the default run raised no warning or error.
        Hoofdvenster h;
        h.bereken();
        QCOMPARE(h.tekst(veld.toUtf8().constData()), verwacht);
        QCOMPARE(h.d.getoond.size(), 0);
    }

    void berekenVultDeWerkrecords()
    {
        Hoofdvenster h;
        h.bereken();
        using Rij7 = std::array<double, 7>;
        using Rij19 = std::array<double, 19>;
        using Rij81 = std::array<double, 81>;
        // std::bit_cast only compiles when the sizes match exactly, so 7, 19 and 81 doubles are
        // the sizes of the three records; a bitwise compare also tells +0 from -0 and accepts
        // identical NaN patterns, which == would not.
        QVERIFY(std::bit_cast<Rij7>(h.werk().recept) == std::bit_cast<Rij7>(standaardRecept()));
        QVERIFY(std::bit_cast<Rij19>(h.werk().constanten) == std::bit_cast<Rij19>(standaardConstanten()));
        QVERIFY(std::bit_cast<Rij81>(h.werk().resultaat) == std::bit_cast<Rij81>(standaardResultaat()));
        // About 4.27 % v/v for the default beer.
        QCOMPARE_LE(qAbs(h.werk().resultaat.alcvolp - 4.27), 0.005);
    }

    void drukIsAbsoluutInMillibar_data()
    {
        QTest::addColumn<QString>("mbar");
        QTest::addColumn<double>("druk");
        // Pressure is typed in absolute mbar and stored as bar overpressure: mbar / 1000 - 1, so
        // 2000 becomes 1.0 and 1000 becomes 0.
        QTest::newRow("1000 mbar is geen overdruk") << "1000" << 0.0;
        // Written as the same expression rather than 0.013 because the record is compared for
        // exact equality.
        QTest::newRow("1013 mbar") << "1013" << 1013.0 / 1000 - 1;
        QTest::newRow("2000 mbar is 1 bar overdruk") << "2000" << 1.0;
    }
    void drukIsAbsoluutInMillibar()
    {
        QFETCH(QString, mbar);
        QFETCH(double, druk);
        Hoofdvenster h;
        h.typ("drukEdit", mbar);
        h.bereken();
        QCOMPARE_EQ(h.werk().recept.druk, druk);
    }

    void monstersPerGewicht()
    {
        // The defaults weigh every sample: 99.82 g beer, refilled to 99.82 g, 100 g distillate.
        Hoofdvenster h;
        h.bereken();
        const TBrouwresultaat u = standaardResultaat();
        const TBrouwconstanten C = standaardConstanten();

        // Sample volume in ml from its weight: 99.82 g divided by the density, where eindSG / 1000
        // is the specific gravity and 0.9982 is the g/ml of water.
        const double Vs = 99.82 / (u.eindSG / 1000 * 0.9982);
        QVERIFY(Vs < 100); // a beer heavier than water
        // f is the share of the bottled beer in the sample, with volume_nb in litres turned into
        // ml; every component of the sample is that beer's amount times f.
        const double f = Vs / (u.volume_nb * 1000);
        const double Es = u.ethanolbier * f, Ss = u.restsuiker_nb * f, Ps = u.eiwit_nb * f, Gs = u.glycerol_nb * f;
        QCOMPARE(h.tekst("ethanol_monsterEdit"), GetalNaarTekst(Es, 3, 3));
        QCOMPARE(h.tekst("restsuikermonsterEdit"), GetalNaarTekst(Ss, 3, 3));
        QCOMPARE(h.tekst("eiwitmonsterEdit"), GetalNaarTekst(Ps, 3, 3));
        QCOMPARE(h.tekst("glycerolmonsterEdit"), GetalNaarTekst(Gs, 3, 3));
        const TOplossingswaarden monster = BerekenOplossing(Vs, Ss, Ps, Es, Gs);
        QCOMPARE(h.tekst("biermonsterbrixEdit"), GetalNaarTekst(monster.Brix, 3, 3));
        QCOMPARE(h.tekst("biermonsterSGEdit"), GetalNaarTekst(monster.SG, 3, 4));

        // After boiling off, the ethanol left is alcoholrest per ml of sample, and protein is
        // reduced by eiwitfactor_uitkoken; sugar and glycerol stay as they were.
        const double Ek = Vs * C.alcoholrest, Pk = Ps * C.eiwitfactor_uitkoken;
        QCOMPARE(h.tekst("ethanolmonster_nk_Edit"), GetalNaarTekst(Ek, 3, 3));
        QCOMPARE(h.tekst("restsuikermonster_nkEdit"), GetalNaarTekst(Ss, 3, 3));
        QCOMPARE(h.tekst("eiwitmonster_nkEdit"), GetalNaarTekst(Pk, 3, 3));
        QCOMPARE(h.tekst("glycerolmonster_nkEdit"), GetalNaarTekst(Gs, 3, 3));

        // Weight to volume: 11 passes from V = W.
        auto volumeBij = [](double W, const std::function<double(double)>& sg) {
            // Fixed-point iteration: the density depends on the volume through the concentrations,
            // so V = W / (0.9982 x SG(V)) is repeated a set 11 times, starting from V equal to the
            // weight in g.
            double V = W;
            for (int i = 0; i < 11; ++i)
                V = W / (0.9982 * sg(V));
            return V;
        };
        // Volume of the boiled sample refilled to 99.82 g.
        const double Vr = volumeBij(99.82, [&](double V) { return BerekenOplossing(V, Ss, Pk, Ek, Gs).SG; });
        const TOplossingswaarden aangevuld = BerekenOplossing(Vr, Ss, Pk, Ek, Gs);
        QCOMPARE(h.tekst("BrixuitkokenmonsterEdit"), GetalNaarTekst(aangevuld.Brix, 3, 3));
        QCOMPARE(h.tekst("SGuitkokenmonsterEdit"), GetalNaarTekst(aangevuld.SG, 3, 4));

        // Ethanol in the distillate is the sample's ethanol minus the amounts lost as vervlogen
        // and alcoholrest, both per ml of sample.
        const double Ed = Es - (C.vervlogen + C.alcoholrest) * Vs;
        QCOMPARE(h.tekst("ethanoldestilaatEdit"), GetalNaarTekst(Ed, 3, 3));
        // The distillate holds only ethanol and is weighed at 100 g; its SG field shows 5 decimals
        // where the others show 4.
        const double Vd = volumeBij(100, [&](double V) { return BerekenOplossing(V, 0, 0, Ed, 0).SG; });
        const TOplossingswaarden destillaat = BerekenOplossing(Vd, 0, 0, Ed, 0);
        QCOMPARE(h.tekst("BrixdestilaatEdit"), GetalNaarTekst(destillaat.Brix, 3, 3));
        QCOMPARE(h.tekst("SGdestilaatEdit"), GetalNaarTekst(destillaat.SG, 3, 5));
        // A sugar-free distillate of ethanol is lighter than water.
        QVERIFY(destillaat.SG < 1);
    }

    void monstersPerVolume()
    {
        Hoofdvenster h;
        // All three samples are switched to volume, so the typed volumes are used directly and
        // none of the iterations above runs.
        for (const char* groep : groepen)
            h.kies(groep, 0);
        h.typ("biermonstervolEdit", "50");
        h.typ("monster_aanvullenvolEdit", "40");
        h.typ("destilaatvolEdit", "30");
        h.bereken();
        QCOMPARE(h.d.getoond.size(), 0);

        const TBrouwresultaat u = standaardResultaat();
        const TBrouwconstanten C = standaardConstanten();
        const double Vs = 50;
        const double f = Vs / (u.volume_nb * 1000);
        const double Es = u.ethanolbier * f, Ss = u.restsuiker_nb * f, Ps = u.eiwit_nb * f, Gs = u.glycerol_nb * f;
        QCOMPARE(h.tekst("ethanol_monsterEdit"), GetalNaarTekst(Es, 3, 3));
        QCOMPARE(h.tekst("biermonsterSGEdit"), GetalNaarTekst(BerekenOplossing(Vs, Ss, Ps, Es, Gs).SG, 3, 4));
        const double Ek = Vs * C.alcoholrest, Pk = Ps * C.eiwitfactor_uitkoken;
        // With a volume given, the refilled sample is 40 ml and the distillate 30 ml, with the
        // same components as in the weight case.
        const TOplossingswaarden aangevuld = BerekenOplossing(40, Ss, Pk, Ek, Gs);
        QCOMPARE(h.tekst("BrixuitkokenmonsterEdit"), GetalNaarTekst(aangevuld.Brix, 3, 3));
        QCOMPARE(h.tekst("SGuitkokenmonsterEdit"), GetalNaarTekst(aangevuld.SG, 3, 4));
        const double Ed = Es - (C.vervlogen + C.alcoholrest) * Vs;
        const TOplossingswaarden destillaat = BerekenOplossing(30, 0, 0, Ed, 0);
        QCOMPARE(h.tekst("BrixdestilaatEdit"), GetalNaarTekst(destillaat.Brix, 3, 3));
        QCOMPARE(h.tekst("SGdestilaatEdit"), GetalNaarTekst(destillaat.SG, 3, 5));
    }

    void eenheidVanEenMonster_data()
    {
        QTest::addColumn<QString>("groep");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("gewicht");
        // Each row names a group, its volume field and its weight field.
        QTest::newRow("biermonster") << "biermonsterGroup" << "biermonstervolEdit" << "biermonstergewEdit";
        QTest::newRow("aanvullen") << "monster_aanvullenGroup" << "monster_aanvullenvolEdit"
                                   << "monster_aanvullengewEdit";
        QTest::newRow("destillaat") << "destilaatGroup" << "destilaatvolEdit" << "destilaatgewEdit";
    }
    void eenheidVanEenMonster()
    {
        QFETCH(QString, groep);
        QFETCH(QString, volume);
        QFETCH(QString, gewicht);
        Hoofdvenster h;
        h.bereken();
        // Snapshot of the results after one click, to show later that switching units leaves them
        // untouched.
        const auto voor = h.uitkomsten();
        QLineEdit* vol = h.veld(volume.toUtf8().constData());
        QLineEdit* gew = h.veld(gewicht.toUtf8().constData());
        auto* radio = h.a.Form1->findChild<RadioGroep*>(groep);
        QVERIFY(radio);
        const QByteArray naam = groep.toUtf8();
        // A field counts as a result field when it is read-only and its base colour is yellow.
        auto isGeel = [](QLineEdit* v) { return v->palette().color(QPalette::Base) == QColor(Qt::yellow); };

        // "Gewicht [g]" at start: the volume is a result showing 100.
        QCOMPARE(radio->itemIndex(), 1);
        // In weight mode the volume field is a read-only result, and shows 100 before any sample
        // calculation writes to it.
        QCOMPARE(vol->text(), QStringLiteral("100"));
        QVERIFY(vol->isReadOnly() && isGeel(vol));
        QVERIFY(!gew->isReadOnly() && !isGeel(gew));

        // Picking volume swaps the roles: the volume becomes an input and the weight a yellow
        // result.
        h.kies(naam.constData(), 0);
        QCOMPARE(radio->itemIndex(), 0);
        QVERIFY(!vol->isReadOnly() && !isGeel(vol));
        QVERIFY(gew->isReadOnly() && isGeel(gew));

        h.kies(naam.constData(), 1);
        QVERIFY(vol->isReadOnly() && isGeel(vol));
        QVERIFY(!gew->isReadOnly() && !isGeel(gew));

        // A switch does not recalculate.
        QCOMPARE(h.uitkomsten(), voor);
        QCOMPARE(h.d.getoond.size(), 0);
    }

    void foutInHetProcesLaatHetResultaatStaan()
    {
        Hoofdvenster h;
        h.bereken();
        const TBrouwresultaat vorig = h.werk().resultaat;
        const auto velden = h.uitkomsten();

        // vgb 0.6 together with a total volume of 0 makes the process throw a RekenFout.
        h.typ("vgbEdit", "0.6");
        h.typ("totaalvolumeEdit", "0");
        h.bereken();

        TRecept R = standaardRecept();
        R.totaalvolume = 0;
        TBrouwconstanten C = standaardConstanten();
        C.vgb = 0.6;
        // The expected message comes from running the same faulty calculation outside the window;
        // either of two floating-point messages is accepted.
        const QString melding = foutmeldingVan([&] { BerekenBrouwproces(R, C, 1); });
        QVERIFY(melding == "Invalid floating point operation." || melding == "Floating point division by zero.");
        QCOMPARE(h.d.teksten("fout"), QStringList{melding});
        // Exactly one dialog, the error, so no warning came before it.
        QCOMPARE(h.d.getoond.size(), 1);
        // The inputs were read; the result and every result field stay.
        QCOMPARE_EQ(h.werk().recept.totaalvolume, 0.0);
        QCOMPARE_EQ(h.werk().constanten.vgb, 0.6);
        using Rij81 = std::array<double, 81>;
        QVERIFY(std::bit_cast<Rij81>(h.werk().resultaat) == std::bit_cast<Rij81>(vorig));
        QCOMPARE(h.uitkomsten(), velden);
    }

    void foutBijHetMonsterHoudtWatAlGeschrevenIs()
    {
        // A sample of 0 ml: the process and its fields are new, the sample's
        // parts are written (0.000), its reading faults and what follows keeps
        // the text of the previous click.
        Hoofdvenster h;
        h.bereken();
        const QString oudeBrix = h.tekst("biermonsterbrixEdit");
        const QString oudeDestillaat = h.tekst("SGdestilaatEdit");

        h.kies("biermonsterGroup", 0);
        // A beer sample of 0 ml in volume mode gives f = 0, so every component of the sample is
        // written as 0.000 before the sample's own reading faults.
        h.typ("biermonstervolEdit", "0");
        h.typ("moutedit", "1400");
        h.bereken();

        // The message expected for a solution with zero volume and no contents.
        const QString melding = foutmeldingVan([] { BerekenOplossing(0, 0, 0, 0, 0); });
        QCOMPARE(h.d.teksten("fout"), QStringList{melding});
        QCOMPARE(h.tekst("moutsuikeredit"), QStringLiteral("945.00")); // 1400 x 0.675, hand calculation
        // Exact compare, so the record must hold the product of the same factors 0.75 and 0.9 as
        // the hand calculation 1400 x 0.675 = 945.
        QCOMPARE_EQ(h.werk().resultaat.moutsuiker, 1400 * 0.75 * 0.9);
        QCOMPARE(h.tekst("ethanol_monsterEdit"), QStringLiteral("0.000"));
        QCOMPARE(h.tekst("glycerolmonsterEdit"), QStringLiteral("0.000"));
        // Fields after the faulting step keep their texts from the first click.
        QCOMPARE(h.tekst("biermonsterbrixEdit"), oudeBrix);
        QCOMPARE(h.tekst("SGdestilaatEdit"), oudeDestillaat);
    }

    void ongeldigGewichtWaarschuwtBijElkeLezing_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<int>("waarschuwingen");
        // Read once to start, then once in each of the 11 passes.
        QTest::newRow("aanvulgewicht: 1 + 11") << "monster_aanvullengewEdit" << 12;
        QTest::newRow("destillaatgewicht: 1 + 11") << "destilaatgewEdit" << 12;
        // The beer sample's weight is read once.
        QTest::newRow("biermonstergewicht: 1") << "biermonstergewEdit" << 1;
    }
    void ongeldigGewichtWaarschuwtBijElkeLezing()
    {
        QFETCH(QString, veld);
        QFETCH(int, waarschuwingen);
        Hoofdvenster h;
        // Typing "abc" makes every read of that field warn with the standard invalid-input text.
        h.typ(veld.toUtf8().constData(), "abc");
        h.bereken();
        QStringList verwacht;
        for (int i = 0; i < waarschuwingen; ++i)
            verwacht << ongeldigeInvoerMelding("abc");
        QCOMPARE(h.d.teksten("waarschuwing"), verwacht);
        // The count of dialogs equals the warnings, so no error dialog follows them.
        QCOMPARE(h.d.getoond.size(), waarschuwingen);
    }

    void ongeldigAanvulgewichtRekentMetEen()
    {
        Hoofdvenster h;
        h.typ("monster_aanvullengewEdit", "abc");
        h.bereken();
        // A second window, alive at the same time, with the weight typed as 1; an unreadable
        // refill weight must give the same refilled sample texts as 1.
        Hoofdvenster g;
        g.typ("monster_aanvullengewEdit", "1");
        g.bereken();
        QCOMPARE(h.tekst("SGuitkokenmonsterEdit"), g.tekst("SGuitkokenmonsterEdit"));
        QCOMPARE(h.tekst("BrixuitkokenmonsterEdit"), g.tekst("BrixuitkokenmonsterEdit"));
    }

    void glycerolfactorWordtBijDeProcesrunEenKeerGelezen()
    {
        // Read into the record with the other constants, and once more where the
        // process runs, after the last constant: x, y, x for every click.
        Hoofdvenster h;
        h.typ("glycerolfactorgistingEdit", "x");
        h.typ("alcoholrestEdit", "y");
        h.bereken();
        // Per click the glycerol factor is read with the other constants, then alcoholrest, then
        // the glycerol factor once more where the process runs: x, y, x.
        const QStringList eenKlik{ongeldigeInvoerMelding("x"), ongeldigeInvoerMelding("y"), ongeldigeInvoerMelding("x")};
        QCOMPARE(h.d.teksten("waarschuwing"), eenKlik);
        // The recorder keeps what earlier clicks showed, so after the second click the list holds
        // both rounds.
        h.bereken();
        QCOMPARE(h.d.teksten("waarschuwing"), eenKlik + eenKlik);
        // Both the stored constant and the factor used by the run are 1.0, the same as the page
        // default, giving 9.8 L x 1 g/L = 9.80000.
        QCOMPARE_EQ(h.werk().constanten.glycerolfactor, 1.0);
        QCOMPARE_EQ(h.werk().resultaat.glycerolfactor_gisting, 1.0);
        QCOMPARE(h.tekst("glycerolnagistingEdit"), QStringLiteral("9.80000")); // 9.8 L x 1 g/L
    }

    void receptNaarInvoer()
    {
        Hoofdvenster h;
        Brouwketen keten(h.a.Form1->omgeving(), h.a.Form1.get());
        // The recipe window's defaults: no overpressure.
        keten.ReceptNaarInvoer(TRecept{1500, 10, 0, 75, 0, 20, 0});
        // Recipe values are written at 2 decimals; a pressure of 0 bar overpressure is shown as
        // 1000.00 absolute mbar, and reading it back gives 0 again.
        const QStringList velden{"moutedit",        "extrasuikerEdit",      "totaalvolumeEdit", "bottelsuikerEdit",
                                 "bottelwaterEdit", "tempeindgisting1Edit", "drukEdit"};
        const QStringList verwacht{"1500.00", "0.00", "10.00", "75.00", "0.00", "20.00", "1000.00"};
        for (int i = 0; i < velden.size(); ++i)
            QCOMPARE(h.tekst(velden[i].toUtf8().constData()), verwacht[i]);
        h.bereken();
        QCOMPARE_EQ(h.werk().recept.druk, 0.0);
    }

    void brouwconstantenHeenEnTerug()
    {
        // Written at 4 decimals and read back by "Bereken" in the same order: a
        // record of distinct values comes back whole.
        Hoofdvenster h;
        Brouwketen keten(h.a.Form1->omgeving(), h.a.Form1.get());
        // Nineteen distinct values, 0.5 to 0.725 in steps of 0.0125, each needing at most 4
        // decimals, so a swapped or dropped field would show up.
        std::array<double, 19> waarden{};
        for (int i = 0; i < 19; ++i)
            waarden[i] = 0.5 + 0.0125 * i;
        // The array is cast into the constants record, so index i fills the record's i-th double;
        // the first lands in extrahbedit and the last in alcoholvervlogenEdit.
        keten.BrouwconstantenNaarInvoer(std::bit_cast<TBrouwconstanten>(waarden));
        QCOMPARE(h.tekst("extrahbedit"), QStringLiteral("0.5000"));
        QCOMPARE(h.tekst("alcoholvervlogenEdit"), QStringLiteral("0.7250")); // 0.5 + 18 x 0.0125
        h.bereken();
        const auto gelezen = std::bit_cast<std::array<double, 19>>(h.werk().constanten);
        for (int i = 0; i < 19; ++i)
            QCOMPARE_EQ(gelezen[i], waarden[i]);
    }

    void moutspecNaarInvoer()
    {
        Hoofdvenster h;
        Brouwketen keten(h.a.Form1->omgeving(), h.a.Form1.get());
        // The extract is written at 3 decimals and the protein factor at 4, so 0.7812 shows as
        // 0.781 and 0.04851 as 0.0485.
        keten.moutspecNaarInvoer(0, 0); // a malt without extract or protein
        QCOMPARE(h.tekst("extrahbedit"), QStringLiteral("0.000"));
        QCOMPARE(h.tekst("eiwitfactoredit"), QStringLiteral("0.0000"));
        keten.moutspecNaarInvoer(0.7812, 0.04851);
        QCOMPARE(h.tekst("extrahbedit"), QStringLiteral("0.781"));
        QCOMPARE(h.tekst("eiwitfactoredit"), QStringLiteral("0.0485"));
    }

    void viaMoutspecToontHetMoutspecVenster()
    {
        Hoofdvenster h;
        // The button is found by its object name and its caption is checked too, since the name
        // alone says nothing about what it does.
        auto* knop = h.a.Form1->findChild<QPushButton*>("Button18");
        QVERIFY(knop);
        QCOMPARE(knop->text(), QStringLiteral("via moutspec"));
        toonPaginaVan(knop);
        QTest::mouseClick(knop, Qt::LeftButton);
        // Clicking it must leave the moutspec window, Form3, visible.
        QVERIFY(h.a.Form3->isVisible());
    }

    void paginasPassenZonderOverlap()
    {
        // Every control lies inside its page at the window's start size, and no
        // two controls cover each other.
        Hoofdvenster h;
        for (int i = 0; i < 4; ++i) {
            QWidget* pagina = h.a.Form1->PageControl1->widget(i);
            // Each page is made current before measuring, so its children have their real
            // geometry.
            h.a.Form1->PageControl1->setCurrentWidget(pagina);
            QList<QWidget*> controls;
            // Only direct child widgets of the page are checked; widgets nested inside them are
            // not.
            for (QObject* o : pagina->children())
                if (auto* w = qobject_cast<QWidget*>(o))
                    controls << w;
            // More than 10 controls per page guards against a page whose controls were not placed
            // on it at all.
            QVERIFY(controls.size() > 10);
            for (int j = 0; j < controls.size(); ++j) {
                const QRect r = controls[j]->geometry();
                // Each control must lie wholly inside its page, and every pair is checked for
                // overlap; a failure names the controls involved.
                QVERIFY2(pagina->rect().contains(r), qPrintable(controls[j]->objectName()));
                for (int k = j + 1; k < controls.size(); ++k)
                    QVERIFY2(!r.intersects(controls[k]->geometry()),
                             qPrintable(controls[j]->objectName() + " / " + controls[k]->objectName()));
            }
        }
    }
};

QTEST_MAIN(BrouwketenTest)
#include "brouwketen_test.moc"
