#include "testhulp.h"

#include "rekenfout.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <exception>

void voerTestfunctieUit(QMetaObject::Data::StaticMetacallFunction functie, QObject* object,
                        QMetaObject::Call soort, int index, void** argumenten)
{
    try {
        functie(object, soort, index, argumenten);
    } catch (const RekenFout& fout) {
        QTest::qFail(qPrintable(QStringLiteral("onverwachte RekenFout in de test: %1").arg(fout.what())), __FILE__,
                     __LINE__);
    } catch (const std::exception& fout) {
        QTest::qFail(qPrintable(QStringLiteral("onverwachte uitzondering in de test: %1").arg(fout.what())),
                     __FILE__, __LINE__);
    } catch (...) {
        QTest::qFail("onverwachte uitzondering van onbekende soort in de test", __FILE__, __LINE__);
    }
}

bool toonActief(QWidget* venster)
{
    venster->show();
    venster->activateWindow();
    return QTest::qWaitForWindowActive(venster);
}

void toonPaginaVan(QWidget* w)
{
    // A tab page's parent is the tab widget's stack, whose parent is the tab widget.
    QList<std::pair<QTabWidget*, QWidget*>> paginas;
    for (QWidget* p = w; p && p->parentWidget(); p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget()); tabs && tabs->indexOf(p) >= 0)
            paginas.prepend({ tabs, p });
    for (const auto& [tabs, pagina] : paginas)
        tabs->setCurrentWidget(pagina);
}

void typIn(QLineEdit* veld, const QString& tekst, Qt::FocusReason reden)
{
    veld->setFocus(reden);
    veld->selectAll();
    QTest::keyClicks(veld, tekst);
}

void typEnVerlaat(QLineEdit* veld, const QString& tekst, Qt::FocusReason reden)
{
    typIn(veld, tekst, reden);
    QTest::keyClick(veld, Qt::Key_Tab);
}

void klikKeuze(QAbstractButton* knop) { QTest::mouseClick(knop, Qt::LeftButton, {}, QPoint(6, knop->height() / 2)); }

void klikKnop(const QWidget* venster, const QString& naam)
{
    auto* knop = venster->findChild<QPushButton*>(naam);
    QVERIFY2(knop, qPrintable(naam));
    QTest::mouseClick(knop, Qt::LeftButton);
}

bool isInvoer(const QLineEdit* veld)
{
    return !veld->isReadOnly() && veld->palette().color(QPalette::Base) == QColor(Qt::white);
}

bool isUitvoer(const QLineEdit* veld)
{
    return veld->isReadOnly() && veld->palette().color(QPalette::Base) == QColor(Qt::yellow);
}

QLineEdit* veldIn(const QWidget* venster, const QString& naam) { return venster->findChild<QLineEdit*>(naam); }

QString tekstVan(const QWidget* venster, const QString& naam)
{
    const QLineEdit* veld = veldIn(venster, naam);
    return veld ? veld->text() : QStringLiteral("<geen veld %1>").arg(naam);
}

double getalVan(const QString& tekst) { return *leesGetalTekst(tekst.toStdString()); }

QStringList tabTitels(const QTabWidget* tabs)
{
    QStringList titels;
    for (int i = 0; i < tabs->count(); ++i)
        titels << tabs->tabText(i);
    return titels;
}

void onleesbareTeksten(const QString& langeTekst)
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("plakken");
    QTest::newRow("komma") << "12,5" << false;
    QTest::newRow("buiten bereik van een double") << "1e999" << false;
    QTest::newRow("Unicode-min") << QStringLiteral("\u22125") << true;
    QTest::newRow("tab ervoor") << "\t5" << true;
    QTest::newRow("lange geplakte tekst") << langeTekst << true;
}

void typOfPlak(QLineEdit* veld, const QString& tekst, bool plakken)
{
    if (!plakken) {
        typEnVerlaat(veld, tekst);
        return;
    }
    veld->setFocus();
    veld->selectAll();
    veld->insert(tekst);
}

QString aangepastMelding(std::initializer_list<std::pair<const char*, double>> waarden)
{
    QString melding
        = QStringLiteral("De volgende parameters zijn aangepast, zie het uitkomstenformulier en receptformulier ");
    for (const auto& [naam, waarde] : waarden)
        melding += QStringLiteral("\r") + QString::fromUtf8(naam) + GetalNaarTekst(waarde, 2, 4);
    return melding;
}

QString aangepastMoutVgb(double moutgewicht, double vgb)
{
    return aangepastMelding(
        { { "moutgewicht per 10L bier: ", moutgewicht }, { "vergistbare deel van de moutsuikers:", vgb } });
}
