// "Brouwselgegevens" through its fields: the volume with a decimal comma or
// point, the brew date typed both ways or chosen in the calendar, and what the
// dialog cannot take marked, explained and kept from OK.

#include "brouwbestand.h"
#include "brouwselvenster.h"
#include "testhulp.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// The Base colour that marks a refused field; gemarkeerd treats a field as marked only when its
// Base colour equals this exactly.
const QColor geweigerd(255, 170, 170);

// Types tekst over the whole text of the field; an empty text clears it.
void typ(QLineEdit* veld, const QString& tekst)
{
    typIn(veld, tekst);
    // With nothing to type, one Backspace is sent, so clearing the field also arrives as a
    // keystroke.
    if (tekst.isEmpty())
        QTest::keyClick(veld, Qt::Key_Backspace);
}

// d is declared before a because a is built from d, and members are built in declaration order.
struct Venster {
    TestDialogen d;
    Applicatie a { d };
    // Stays null until open() finds the dialog; veld, ok and gemarkeerd dereference it, so open()
    // must succeed first.
    QDialog* venster = nullptr;

    // Bestand → Brouwselgegevens…, the dialog shown.
    bool open()
    {
        a.Form1->findChild<QAction*>(QStringLiteral("actieBrouwselgegevens"))->trigger();
        venster = a.Form1->findChild<QDialog*>(QStringLiteral("brouwselVenster"));
        // False when the dialog was not created or is not shown, which lets each test check this
        // with QVERIFY(v.open()).
        return venster && venster->isVisible();
    }
    QLineEdit* veld(const char* naam) const { return venster->findChild<QLineEdit*>(QString::fromUtf8(naam)); }
    QPushButton* ok() const { return venster->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok); }
    bool gemarkeerd(const char* naam) const { return veld(naam)->palette().color(QPalette::Base) == geweigerd; }
    // The data kept in the main window's environment, which is what OK stored, unlike the dialog's
    // own gegevens() used in brouwdatum.
    const Brouwselgegevens& gegevens() const { return a.Form1->omgeving().brouwsel; }
};

} // namespace

class BrouwselvensterTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any Venster builds its Applicatie.
    void initTestCase() { zetApplicatie(*qApp); }

    void volumeMetKommaOfPunt_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<double>("liter");
        QTest::newRow("komma") << "19,5" << 19.5;
        QTest::newRow("punt") << "19.5" << 19.5;
        // Blanks around the number are accepted.
        QTest::newRow("heel") << "  20 " << 20.0;
        // An empty field stores 0, and 0 is shown again as an empty field.
        QTest::newRow("leeg: niet bekend") << "" << 0.0;
    }
    void volumeMetKommaOfPunt()
    {
        QFETCH(QString, tekst);
        QFETCH(double, liter);
        Venster v;
        QVERIFY(v.open());
        // The field starts non-empty, so the empty row has to clear it and cannot pass on a
        // leftover text.
        v.veld("brouwselvolumeEdit")->setText(QStringLiteral("7"));
        typ(v.veld("brouwselvolumeEdit"), tekst);
        QVERIFY(!v.gemarkeerd("brouwselvolumeEdit"));
        QVERIFY(v.ok()->isEnabled());
        QTest::mouseClick(v.ok(), Qt::LeftButton);
        // The dialog no longer exists after OK, so waiting until findChild returns null shows that
        // it closed.
        QTRY_VERIFY(!v.a.Form1->findChild<QDialog*>(QStringLiteral("brouwselVenster")));
        QCOMPARE(v.gegevens().volume, liter);
        // Shown again as the number, with a point.
        QVERIFY(v.open());
        // For example, "19,5" comes back as "19.5" and "  20 " comes back as "20".
        QCOMPARE(v.veld("brouwselvolumeEdit")->text(), liter == 0 ? QString() : QString::number(liter));
    }

    void geweigerdeWaarden_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("reden");
        // Mixing a thousands point with a decimal comma gets the longer reason, which shows both
        // accepted ways to write the volume.
        QTest::newRow("duizendtallen") << "brouwselvolumeEdit" << "1.000,5" << "geen getal: schrijf de liters als 19,5 of 19.5";
        QTest::newRow("tekst") << "brouwselvolumeEdit" << "twintig" << "geen getal";
        QTest::newRow("negatief") << "brouwselvolumeEdit" << "-1" << "buiten 0–100 000 liter";
        QTest::newRow("te veel") << "brouwselvolumeEdit" << "150000" << "buiten 0–100 000 liter";
        QTest::newRow("datum zonder streepjes") << "brouwdatumEdit" << "17122026" << "geen datum: schrijf dd-mm-jjjj";
        QTest::newRow("31 november") << "brouwdatumEdit" << "31-11-2026" << "geen datum";
        QTest::newRow("maand eerst") << "brouwdatumEdit" << "12/31/2026" << "geen datum";
    }
    // Refused visibly: the field on red, OK disabled, the tooltip says why; put right, all is well.
    void geweigerdeWaarden()
    {
        QFETCH(QString, veld);
        QFETCH(QString, tekst);
        QFETCH(QString, reden);
        Venster v;
        QVERIFY(v.open());
        // veld takes a const char*, and naam keeps those bytes alive for each constData() call
        // below.
        const QByteArray naam = veld.toLatin1();
        typ(v.veld(naam.constData()), tekst);
        QVERIFY(v.gemarkeerd(naam.constData()));
        QVERIFY(!v.ok()->isEnabled());
        const QString tip = v.veld(naam.constData())->toolTip();
        // For example, the row "-1" needs a tooltip that starts with "\"-1\" wordt niet bewaard: "
        // and contains "buiten 0–100 000 liter".
        QVERIFY2(tip.startsWith(QStringLiteral("\"%1\" wordt niet bewaard: ").arg(tekst)) && tip.contains(reden),
                 qPrintable(tip));
        // Enter does not take it either.
        QTest::keyClick(v.veld(naam.constData()), Qt::Key_Return);
        QVERIFY(v.venster->isVisible());
        // Clearing the refused text has to remove the mark, enable OK again and drop the reason
        // from the tooltip.
        typ(v.veld(naam.constData()), QString());
        QVERIFY(!v.gemarkeerd(naam.constData()));
        QVERIFY(v.ok()->isEnabled());
        QVERIFY(!v.veld(naam.constData())->toolTip().contains(QStringLiteral("niet bewaard")));
        QTest::mouseClick(v.ok(), Qt::LeftButton);
        QTRY_VERIFY(!v.a.Form1->findChild<QDialog*>(QStringLiteral("brouwselVenster")));
        // Only the empty field reached the stored data, so it equals a default Brouwselgegevens,
        // and d showed no message.
        QVERIFY(v.gegevens() == Brouwselgegevens {});
        QCOMPARE(v.d.getoond.size(), 0);
    }

    void brouwdatum()
    {
        Venster v;
        QVERIFY(v.open());
        // No date is an empty field: typing goes in as typed.
        QCOMPARE(v.veld("brouwdatumEdit")->text(), QString());
        // Day-month-year with dashes, year-month-day, and single-digit day and month are all
        // accepted.
        for (const auto& [tekst, datum] : {std::pair{"17-12-2026", QDate(2026, 12, 17)},
                                           std::pair{"2026-12-17", QDate(2026, 12, 17)},
                                           std::pair{"1-2-2026", QDate(2026, 2, 1)}}) {
            typ(v.veld("brouwdatumEdit"), QString::fromUtf8(tekst));
            QCOMPARE(v.veld("brouwdatumEdit")->text(), QString::fromUtf8(tekst));
            QVERIFY(v.ok()->isEnabled());
            // Before OK the dialog's own data already follows what was typed; the cast relies on
            // the dialog being a Brouwselvenster.
            QCOMPARE(static_cast<Brouwselvenster*>(v.venster)->gegevens().datum, datum);
        }
        QTest::mouseClick(v.ok(), Qt::LeftButton);
        QTRY_VERIFY(!v.a.Form1->findChild<QDialog*>(QStringLiteral("brouwselVenster")));
        QCOMPARE(v.gegevens().datum, QDate(2026, 2, 1));
        QVERIFY(v.open());
        // The stored date is shown in dd-MM-yyyy form, so "1-2-2026" comes back as "01-02-2026".
        QCOMPARE(v.veld("brouwdatumEdit")->text(), QStringLiteral("01-02-2026"));
        typ(v.veld("brouwdatumEdit"), QString());
        QTest::mouseClick(v.ok(), Qt::LeftButton);
        QTRY_VERIFY(!v.a.Form1->findChild<QDialog*>(QStringLiteral("brouwselVenster")));
        // An empty field stores a null date.
        QVERIFY(v.gegevens().datum.isNull());
    }

    // The calendar opens at today for a batch without a date, at the typed date otherwise.
    void kalender()
    {
        Venster v;
        // The window has to be active, and the dialog below as well, for key clicks to reach the
        // calendar.
        QVERIFY(toonActief(v.a.Form1.get()));
        QVERIFY(v.open());
        QVERIFY(QTest::qWaitForWindowActive(v.venster));
        // Clicks the button next to the date field and returns the calendar found by its name, or
        // null when there is none.
        const auto open = [&]() -> QCalendarWidget* {
            QTest::mouseClick(v.venster->findChild<QToolButton*>(QStringLiteral("brouwdatumKalenderKnop")),
                              Qt::LeftButton);
            return v.venster->findChild<QCalendarWidget*>(QStringLiteral("brouwdatumKalender"));
        };
        const QDate vandaag = QDate::currentDate();
        QCalendarWidget* k = open();
        QVERIFY(k);
        // vandaag is taken before the calendar opens, so a run that crosses midnight passes with
        // either day.
        QVERIFY(k->selectedDate() == vandaag || k->selectedDate() == QDate::currentDate());
        // The keyboard: a day on, Enter takes it.
        const QDate morgen = k->selectedDate().addDays(1);
        // The grid of days inside QCalendarWidget is the widget that receives the arrow keys and
        // Enter.
        QWidget* dagen = k->findChild<QAbstractItemView*>();
        QVERIFY(dagen);
        QTest::keyClick(dagen, Qt::Key_Right);
        QTest::keyClick(dagen, Qt::Key_Return);
        QCOMPARE(v.veld("brouwdatumEdit")->text(), morgen.toString(QStringLiteral("dd-MM-yyyy")));
        // QTRY gives the event loop time to remove the calendar after the date is taken.
        QTRY_VERIFY(!v.venster->findChild<QCalendarWidget*>(QStringLiteral("brouwdatumKalender")));

        typ(v.veld("brouwdatumEdit"), QStringLiteral("2026-03-14"));
        k = open();
        QVERIFY(k);
        QCOMPARE(k->selectedDate(), QDate(2026, 3, 14));
        // Emitting clicked picks a date without depending on where its cell lies on screen.
        emit k->clicked(QDate(2026, 3, 20));
        QCOMPARE(v.veld("brouwdatumEdit")->text(), QStringLiteral("20-03-2026"));
        QVERIFY(v.ok()->isEnabled());
    }
};

// QTEST_MAIN creates the QApplication, and initTestCase then sets it up through zetApplicatie.
QTEST_MAIN(BrouwselvensterTest)
#include "brouwselvenster_test.moc"
