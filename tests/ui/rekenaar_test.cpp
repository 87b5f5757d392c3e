// brouwlab-reken gives the figures the program shows: the same inputs typed
// into the windows and given to the built command-line program, every figure
// compared as text.

#include "alcoholmethoden.h"
#include "brouwconstantenvenster.h"
#include "eindsgpagina.h"
#include "receptvenster.h"
#include "testhulp.h"
#include "uitkomsten.h"
#include "uitkomstenvenster.h"
#include "vensterstandaard.h"
#include "verdampenpagina.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

namespace {

// What one run of the command-line program left: status stays -1 when the process did not end
// normally within the wait, and uit and fout then stay empty, so a later status check of 0 fails.
struct Afloop {
    int status = -1;
    QString uit;
    QString fout;
};

// Starts the program built at BROUWLAB_REKEN with the given arguments and waits up to 60000 ms;
// stdout and stderr are read only after it ended, both as UTF-8.
Afloop draaiRekenaar(const QStringList& argumenten)
{
    QProcess proces;
    proces.start(QStringLiteral(BROUWLAB_REKEN), argumenten);
    Afloop a;
    if (!proces.waitForFinished(60000) || proces.exitStatus() != QProcess::NormalExit)
        return a;
    a.status = proces.exitCode();
    a.uit = QString::fromUtf8(proces.readAllStandardOutput());
    a.fout = QString::fromUtf8(proces.readAllStandardError());
    return a;
}

// The figure lines of the text output: field name to the figure as text.
QMap<QString, QString> figurenUit(const QString& uit)
{
    QMap<QString, QString> figuren;
    // Everything before the heading is skipped; 13 is the heading's length (a line break, the 11
    // characters of "Uitkomsten:", another line break), so the mid starts on the first figure
    // line.
    const qsizetype begin = uit.indexOf(QStringLiteral("\nUitkomsten:\n"));
    if (begin < 0)
        return figuren;
    // Each line's first word is the field name and its last word the figure, so a line "X  1.23"
    // maps X to "1.23"; a later line with the same name overwrites the earlier one.
    for (const QString& regel : uit.mid(begin + 13).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList woorden = regel.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        figuren.insert(woorden.first(), woorden.last());
    }
    return figuren;
}

// The line of the text output that starts with kop, without it.
QString regelNa(const QString& uit, const QString& kop)
{
    // Returns the rest of the first matching line; the marker text when none matches makes the
    // comparison fail with the missing heading in view.
    for (const QString& regel : uit.split(QLatin1Char('\n')))
        if (regel.startsWith(kop))
            return regel.mid(kop.size());
    return QStringLiteral("(no line \"%1\")").arg(kop);
}

// The page "EindSG" of the main window, shown active at construction; qFatal stops the whole test
// program, not only the current case, when the window never becomes active.
struct Alcoholpagina : MetPagina<EindSGPagina> {
    Alcoholpagina()
    {
        if (!toon())
            qFatal("main window not active");
    }
    void typ(const QString& naam, const QString& tekst) const
    {
        typIn(veld(naam), tekst);
        // Leave it for the button, not by tabbing into a partner, which would
        // rewrite this field from the partner's rounded value.
        pagina->findChild<QPushButton*>("Button5")->setFocus(Qt::MouseFocusReason);
    }
    // "naam=tekst" into a field of a secondary window, then "verwerk data".
    void typInVenster(QWidget* venster, const QStringList& regels) const
    {
        // An empty list returns before the window is shown, so a row that changes nothing leaves
        // that window and its defaults untouched.
        if (regels.isEmpty())
            return;
        toonActief(venster);
        for (const QString& r : regels)
            typIn(veldIn(venster, r.section('=', 0, 0)), r.section('=', 1));
        klikKnop(venster, "Button1");
    }
    QRadioButton* keuze(const QString& naam) const { return pagina->findChild<QRadioButton*>(naam); }
};

} // namespace

class RekenaarTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zetApplicatie(*qApp); }

    // Each row gives the same inputs twice, once for the windows and once as command-line
    // arguments. A command-line value that no typed field matches, such as --eind-brix 6.9 in the
    // brix row, must equal what the page already holds, or the figures differ. ja true answers Yes
    // to the fit question, so the windows take the fitted values, which the end of alcohol checks.
    void alcohol_data()
    {
        QTest::addColumn<int>("methode");
        QTest::addColumn<int>("sub");
        QTest::addColumn<QStringList>("metingen"); // "field=text" typed on the page
        QTest::addColumn<QStringList>("recept"); // typed into the recipe window
        QTest::addColumn<QStringList>("constanten"); // typed into the brewing-constants window
        QTest::addColumn<QString>("glycerol"); // glycerolfactorgistingEdit, empty for its default
        QTest::addColumn<bool>("ja"); // the answer to the question
        QTest::addColumn<QStringList>("argumenten"); // the same inputs for brouwlab-reken alcohol

        QTest::newRow("BeginSG-EindSG, standaard")
            << 0 << 0 << QStringList{} << QStringList{} << QStringList{} << QString() << false
            << QStringList{"--methode", "begin-sg-eind-sg", "--begin-sg", "1050", "--eind-sg", "1010"};
        QTest::newRow("EindSG ,EindBrix, andere aflezingen")
            << 2 << 0 << QStringList{"EindSG1Edit=1012", "eindbrix1Edit=7.2"} << QStringList{} << QStringList{}
            << QString() << true
            << QStringList{"--methode", "eind-sg-eind-brix", "--eind-sg", "1012", "--eind-brix", "7.2"};
        QTest::newRow("alle vier via alcohol omzetfactor")
            << 3 << 1
            << QStringList{"beginSG1Edit=1055", "beginbrix1Edit=13.6", "EindSG1Edit=1011", "eindbrix1Edit=7.4"}
            << QStringList{} << QStringList{} << QString() << true
            << QStringList{"--methode", "alle-vier", "--submethode", "alcoholomzet", "--begin-sg", "1055",
                           "--begin-brix", "13.6", "--eind-sg", "1011", "--eind-brix", "7.4"};
        QTest::newRow("alle vier via eiwitfactorgisting")
            << 3 << 0 << QStringList{} << QStringList{} << QStringList{} << QString() << false
            << QStringList{"--methode", "alle-vier", "--begin-sg", "1050", "--begin-brix", "12.8", "--eind-sg",
                           "1010", "--eind-brix", "6.9"};
        QTest::newRow("BeginBrix-Eindbrix, eigen recept, constanten en glycerol")
            << 1 << 0 << QStringList{"beginbrix1Edit=13.1"} << QStringList{"extrhbEdit=1600", "bottelSEdit=60"}
            << QStringList{"vgbEdit=0.7", "Krimp_verdampEdit=0.995"} << QStringLiteral("1.2") << false
            << QStringList{"--methode", "begin-brix-eind-brix", "--begin-brix", "13.1", "--eind-brix", "6.9",
                           "--moutgewicht", "1600", "--bottelsuiker", "60", "--vgb", "0.7", "--krimp-verdamp",
                           "0.995", "--glycerolfactor-gisting", "1.2"};
        QTest::newRow("BeginSG-BeginBrix")
            << 4 << 0 << QStringList{"beginSG1Edit=1048"} << QStringList{} << QStringList{} << QString() << false
            << QStringList{"--methode", "begin-sg-begin-brix", "--begin-sg", "1048", "--begin-brix", "12.8"};
    }
    void alcohol()
    {
        QFETCH(int, methode);
        QFETCH(int, sub);
        QFETCH(QStringList, metingen);
        QFETCH(QStringList, recept);
        QFETCH(QStringList, constanten);
        QFETCH(QString, glycerol);
        QFETCH(bool, ja);
        QFETCH(QStringList, argumenten);

        Alcoholpagina v;
        // Recipe and constants are typed first, each window made active for it; glycerol is set
        // with setText, which gives no focus change and so runs no exit handler.
        v.typInVenster(v.a.receptForm.get(), recept);
        v.typInVenster(v.a.brouwconstanten.get(), constanten);
        if (!glycerol.isEmpty())
            veldIn(v.a.Form1.get(), "glycerolfactorgistingEdit")->setText(glycerol);
        // The main window is made active again after the secondary windows took the focus, or the
        // radio clicks and typing would have no active window for their focus events.
        toonActief(v.a.Form1.get());
        klikKeuze(v.keuze(QStringLiteral("RadioGroup2_%1").arg(methode)));
        klikKeuze(v.keuze(QStringLiteral("subGroup1_%1").arg(sub)));
        for (const QString& r : metingen)
            v.typ(r.section('=', 0, 0), r.section('=', 1));
        // wis also clears antwoorden, so the answer is set after it; clearing first leaves only
        // the boxes of the Button5 click in the record for the later message comparison.
        v.d.wis();
        v.d.antwoorden = {ja};
        klikKnop(v.pagina, "Button5");
        // The question must be the last box, after any information boxes the fit showed.
        QCOMPARE(v.d.soorten().last(), QStringLiteral("vraag"));
        QVERIFY(v.a.uitkomsten->isVisible());

        // stderr must be empty and the status 0 before any figure is compared.
        const Afloop tekst = draaiRekenaar(QStringList{"alcohol"} + argumenten);
        QCOMPARE(tekst.fout, QString());
        QCOMPARE(tekst.status, 0);
        // The method and the submethode by the captions of the radio groups.
        QCOMPARE(regelNa(tekst.uit, QStringLiteral("Meetmethode: ")), v.keuze(QStringLiteral("RadioGroup2_%1").arg(methode))->text());
        // Only the all-four method has its submethod caption compared.
        if (methode == AlleVier)
            QCOMPARE(regelNa(tekst.uit, QStringLiteral("Submethode: ")), v.keuze(QStringLiteral("subGroup1_%1").arg(sub))->text());

        // Every figure of the results window, as text.
        const QMap<QString, QString> figuren = figurenUit(tekst.uit);
        // Equal counts plus a match for each result field means the command line gives no extra or
        // missing figure line.
        QCOMPARE(figuren.size(), qsizetype(uitkomstvelden().size()));
        for (const Resultaatveld& r : uitkomstvelden()) {
            const QString veld = QString::fromUtf8(r.veld);
            QVERIFY2(figuren.contains(veld), r.veld);
            QCOMPARE(figuren.value(veld), tekstVan(v.a.uitkomsten.get(), veld));
        }

        // The messages the page showed, with their line breaks.
        const Afloop json = draaiRekenaar(QStringList{"alcohol", "--json"} + argumenten);
        QCOMPARE(json.status, 0);
        QJsonParseError fout;
        const QJsonObject j = QJsonDocument::fromJson(json.uit.toUtf8(), &fout).object();
        QCOMPARE(fout.error, QJsonParseError::NoError);
        QStringList meldingen;
        for (const QJsonValue& m : j.value("meldingen").toArray())
            meldingen << m.toString();
        // The page joins a message's lines with "\r" while the JSON messages use "\n", so the
        // shown texts are converted before the lists are compared in order.
        QStringList getoond = v.d.teksten("informatie");
        getoond.replaceInStrings(QStringLiteral("\r"), QStringLiteral("\n"));
        QCOMPARE(meldingen, getoond);

        // The fitted records in full precision: the working records of the main window.
        const Werkgegevens& werk = v.werk();
        const QJsonObject aangepast = j.value("aangepast").toObject();
        // 17 significant digits show the full double in a failure message; bitGelijk also tells
        // 0.0 from -0.0.
        auto vergelijk = [](const QJsonObject& o, const char* naam, double waarde) {
            const double kreeg = o.value(QString::fromUtf8(naam)).toDouble();
            QVERIFY2(bitGelijk(kreeg, waarde), qPrintable(QStringLiteral("%1: %2 instead of %3")
                                                              .arg(naam)
                                                              .arg(kreeg, 0, 'g', 17)
                                                              .arg(waarde, 0, 'g', 17)));
        };
        const QJsonObject r = aangepast.value("recept").toObject();
        const QJsonObject c = aangepast.value("brouwconstanten").toObject();
        // Each row pairs a JSON name with a pointer to a member of the working record, so every
        // record field is compared by its command-line name.
        for (const auto& rij : receptStandaard)
            vergelijk(r, rij.naam, werk.recept.*rij.veld);
        for (const auto& rij : constantenStandaard)
            vergelijk(c, rij.naam, werk.constanten.*rij.veld);

        // After "Ja" the windows show the fitted values with the 4 decimals the
        // command line gives them.
        if (ja) {
            const QString regel = regelNa(tekst.uit, QStringLiteral("Aangepast: "));
            const auto waardeVan = [&](const QString& optie) {
                // The option's value is the run of non-space characters after it; in "--vgb 0.7000
                // --x 1", waardeVan("vgb") gives "0.7000", and a missing option gives an empty
                // string.
                const QRegularExpression re(QStringLiteral("--%1 (\\S+)").arg(optie));
                return re.match(regel).captured(1);
            };
            QCOMPARE(waardeVan("moutgewicht"), veldIn(v.a.receptForm.get(), "extrhbEdit")->text());
            QCOMPARE(waardeVan("vgb"), veldIn(v.a.brouwconstanten.get(), "vgbEdit")->text());
        }
    }

    void omrekenen_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("tekst");
        // "Edit29=Plato" names the page field before the '=' and the command line's label after
        // it.
        QTest::addColumn<QStringList>("partners"); // "field=label", the label of the command line's line
        QTest::addColumn<QString>("optie");
        QTest::newRow("SG naar Plato") << "Edit26" << "1012" << QStringList{"Edit29=Plato"} << "--sg";
        QTest::newRow("Plato naar SG") << "Edit29" << "3.3" << QStringList{"Edit26=SG"} << "--plato";
        QTest::newRow("Brix naar Ri en Zeiss") << "Edit33" << "9.5" << QStringList{"Edit39=Ri", "Edit38=Zeiss"} << "--brix";
        QTest::newRow("Zeiss naar Brix en Ri") << "Edit38" << "50.3" << QStringList{"Edit33=Brix", "Edit39=Ri"} << "--zeiss";
        QTest::newRow("Ri naar Brix en Zeiss") << "Edit39" << "1.3477" << QStringList{"Edit33=Brix", "Edit38=Zeiss"} << "--ri";
    }
    void omrekenen()
    {
        // The linked fields of "Alcohol verdampen /aanvullen", whose Plato has 2
        // decimals as on the command line.
        QFETCH(QString, veld);
        QFETCH(QString, tekst);
        QFETCH(QStringList, partners);
        QFETCH(QString, optie);
        MetPagina<VerdampenPagina> p;
        QVERIFY(p.toon());
        // A method that reads both instruments, so that every field is editable.
        klikKeuze(p.pagina->findChild<QRadioButton*>("RadioGroup3_4"));
        // Leaving the field with Tab runs its exit handler, which fills the partner fields
        // compared below.
        typEnVerlaat(p.veld(veld), tekst);

        // For the first row this runs "omrekenen --sg 1012".
        const Afloop a = draaiRekenaar({"omrekenen", optie, tekst});
        QCOMPARE(a.status, 0);
        QMap<QString, QString> regels;
        // As in figurenUit, the first word of a line is its label and the last its value.
        for (const QString& regel : a.uit.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList woorden = regel.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            regels.insert(woorden.first(), woorden.last());
        }
        // A label missing from the output gives an empty string, which fails against the field's
        // text.
        for (const QString& partner : partners)
            QCOMPARE(regels.value(partner.section('=', 1)), p.tekst(partner.section('=', 0, 0)));
    }
};

QTEST_MAIN(RekenaarTest)
#include "rekenaar_test.moc"
