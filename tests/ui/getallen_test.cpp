// Reading and writing number fields, independent of the system locale.

#include "getallen.h"
#include "rekenfout.h"
#include "testdialogen.h"
#include "testhulp.h"

#include <QLocale>
#include <QtTest>

#include <clocale>
#include <cmath>

// Qt Test class whose data-driven slots pin down how LeesGetal reads number fields and how
// GetalNaarTekst writes them, including round trips and non-finite input.
class GetallenTest : public QObject {
    Q_OBJECT

private slots:
    // initTestCase runs once before every other slot, so the Dutch Qt default and the C locales
    // set here are in force for all rows, and any reliance on the locale's decimal comma shows up
    // as a failure.
    void initTestCase()
    {
        // A Dutch default locale with a decimal comma: nothing may depend on it.
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        std::setlocale(LC_ALL, "nl_NL.UTF-8");
        // LC_NUMERIC is set after LC_ALL because LC_ALL overwrites every category; in the other
        // order the numeric category would end up Dutch again.
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    }

    // Each row pairs a text with the double it must give. The rows fix the edges: leading spaces
    // are accepted, and a lone point, "-." or an exponent without digits reads as 0. Underflow
    // goes to 0 while a denormal is kept, and 400 leading zeros do not matter.
    void leesGeldig_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<double>("waarde");
        QTest::newRow("gewoon") << "12.5" << 12.5;
        QTest::newRow("plusteken") << "+12.5" << 12.5;
        QTest::newRow("voorloopspaties") << "   12.5" << 12.5;
        QTest::newRow("exponent klein") << "1e3" << 1000.0;
        QTest::newRow("exponent groot met teken") << "1E+3" << 1000.0;
        QTest::newRow("punt vooraan") << ".5" << 0.5;
        QTest::newRow("punt achteraan") << "5." << 5.0;
        QTest::newRow("losse punt is 0") << "." << 0.0;
        QTest::newRow("min en punt is 0") << "-." << 0.0;
        QTest::newRow("alleen exponent is 0") << "E2" << 0.0;
        QTest::newRow("negatief") << "-2.25" << -2.25;
        QTest::newRow("negatieve exponent") << "125e-2" << 1.25;
        QTest::newRow("onderloop wordt 0") << "1e-400" << 0.0;
        QTest::newRow("denormaal blijft") << "4e-320" << 4e-320;
        QTest::newRow("veel cijfers") << QString(400, QLatin1Char('0')) + "1.5" << 1.5;
        QTest::newRow("grootste double") << "1.7976931348623157e308" << 1.7976931348623157e308;
        QTest::newRow("nul met grote exponent") << "0e999999" << 0.0;
    }
    // The double comparison is exact, and no dialog may be recorded in getoond for any valid text.
    void leesGeldig()
    {
        QFETCH(QString, tekst);
        QFETCH(double, waarde);
        TestDialogen d;
        QCOMPARE(LeesGetal(tekst, d), waarde);
        QCOMPARE(d.getoond.size(), 0);
    }

    // These rows are the counterparts of the valid ones: a trailing space fails where leading
    // spaces pass, a tab fails where a space passes, "1e" fails where "E2" passes, and overflow to
    // infinity fails where underflow to 0 passes.
    void leesOngeldig_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::newRow("komma is ongeldig") << "12,5";
        QTest::newRow("spatie achteraan") << "12.5 ";
        QTest::newRow("leeg") << "";
        QTest::newRow("alleen spaties") << "   ";
        QTest::newRow("alleen min") << "-";
        QTest::newRow("e zonder cijfers") << "1e";
        QTest::newRow("e met teken zonder cijfers") << "1e+";
        QTest::newRow("twee punten") << "1.2.3";
        QTest::newRow("letters") << "abc";
        QTest::newRow("tab vooraan") << "\t12";
        QTest::newRow("unicode min") << QString::fromUtf8("\u221212");
        QTest::newRow("overloop") << "1e400";
        QTest::newRow("negatieve overloop") << "-1e999";
        QTest::newRow("inf") << "inf";
        QTest::newRow("nan") << "nan";
        QTest::newRow("hex") << "0x10";
        QTest::newRow("dubbel teken") << "+-1";
        QTest::newRow("lange tekst") << QString(30000, QLatin1Char('x'));
    }
    // Every rejected text must give 1.0 and exactly one warning that quotes the text as typed.
    void leesOngeldig()
    {
        QFETCH(QString, tekst);
        TestDialogen d;
        QCOMPARE(LeesGetal(tekst, d), 1.0);
        QCOMPARE(d.teksten("waarschuwing"),
                 QStringList{"ongeldige invoer. \"" + tekst + "\" Voer opniew getal in. waarde vervangen door \"1\""});
    }

    // Columns: value, minimum width, decimals and the expected text. Width only pads on the left
    // (" 2.50" is 5 characters) and never cuts ("150.00"). Halves round away from zero (2.5 gives
    // 3, -0.125 gives -0.13). 2.675 and 1.005 are stored just below the half, so they round down.
    // -0.1 keeps its sign as "-0", but -0.0 prints without one.
    void schrijf_data()
    {
        QTest::addColumn<double>("waarde");
        QTest::addColumn<int>("breedte");
        QTest::addColumn<int>("decimalen");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("opgevuld tot breedte") << 2.5 << 5 << 2 << " 2.50";
        QTest::newRow("nul opgevuld") << 0.0 << 5 << 2 << " 0.00";
        QTest::newRow("langer dan breedte niet afgekapt") << 150.0 << 1 << 2 << "150.00";
        QTest::newRow("2.5 rondt af naar 3") << 2.5 << 1 << 0 << "3";
        QTest::newRow("-2.5 rondt af naar -3") << -2.5 << 1 << 0 << "-3";
        QTest::newRow("-0.1 wordt -0") << -0.1 << 1 << 0 << "-0";
        QTest::newRow("negatieve nul zonder teken") << -0.0 << 1 << 2 << "0.00";
        QTest::newRow("geheel") << 7.0 << 1 << 0 << "7";
        QTest::newRow("0.125 exact halverwege omhoog") << 0.125 << 1 << 2 << "0.13";
        QTest::newRow("2.675 ligt net onder de helft") << 2.675 << 1 << 2 << "2.67";
        QTest::newRow("1.005 ligt net onder de helft") << 1.005 << 1 << 2 << "1.00";
        QTest::newRow("negatief halverwege") << -0.125 << 1 << 2 << "-0.13";
        QTest::newRow("overdracht door negens") << 9.9996 << 1 << 3 << "10.000";
        QTest::newRow("klein getal met voorloopnul") << 0.00042 << 2 << 5 << "0.00042";
        QTest::newRow("grote waarde zonder exponent") << 1e20 << 1 << 1 << "100000000000000000000.0";
        QTest::newRow("brekingsindex") << 1.33299 << 5 << 5 << "1.33299";
    }
    void schrijf()
    {
        QFETCH(double, waarde);
        QFETCH(int, breedte);
        QFETCH(int, decimalen);
        QFETCH(QString, tekst);
        QCOMPARE(GetalNaarTekst(waarde, breedte, decimalen), tekst);
    }

    // Width 5 and 2 decimals: 1.352 is written as " 1.35" and reads back as round(135.2)/100 =
    // 1.35. The leading pad space is accepted by the reader, and 123456.789 gives the uncut
    // "123456.79".
    void schrijfLeesTerug()
    {
        // A written field reads back as the number it shows.
        TestDialogen d;
        for (double w : {0.0, 2.57, -3.5, 1050.0, 1.352, 123456.789})
            QCOMPARE(LeesGetal(GetalNaarTekst(w, 5, 2), d), std::round(w * 100) / 100);
        QCOMPARE(d.getoond.size(), 0);
    }

    // QFAIL returns from the slot rather than throwing, so the catch cannot swallow it. The row
    // fails only when GetalNaarTekst returns instead of throwing RekenFout of kind Overloop.
    void nietEindigeWaardeIsOverloop()
    {
        for (double w : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
            try {
                GetalNaarTekst(w, 1, 2);
                QFAIL("no fault");
            } catch (const RekenFout& f) {
                QCOMPARE(f.soort(), FoutSoort::Overloop);
            }
        }
    }
};

// QTEST_MAIN supplies main(), and the moc include is needed because a Q_OBJECT class is declared
// in this .cpp.
QTEST_MAIN(GetallenTest)
#include "getallen_test.moc"
