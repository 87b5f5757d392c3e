#include "brouwseltoestand.h"

#include "brouwconstantenvenster.h"
#include "gistingsverlooppagina.h"
#include "omgeving.h"
#include "receptvenster.h"
#include "velden.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

// The controls of the window itself, by their names: not those of a dialog that
// happens to be its child, nor Qt's own unnamed parts.
template <class T>
QList<T*> bedieningen(const QWidget* venster)
{
    QList<T*> lijst;
    for (T* w : venster->findChildren<T*>())
        if (w->window() == venster && !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            lijst << w;
    return lijst;
}

template <class T>
T* bediening(const QWidget* venster, const QString& naam)
{
    for (T* w : venster->findChildren<T*>(naam))
        if (w->window() == venster)
            return w;
    return nullptr;
}

} // namespace

Brouwselvensters brouwselvensters(QWidget* hoofdvenster, const Omgeving& omgeving)
{
    return { hoofdvenster, omgeving.vensters.recept, omgeving.vensters.brouwconstanten };
}

Vensterinhoud verzamelVenster(const QWidget* venster, QMap<QString, QString>* resultaatteksten)
{
    Vensterinhoud v;
    if (!venster)
        return v;
    for (const QLineEdit* veld : bedieningen<QLineEdit>(venster)) {
        if (veld->isReadOnly()) {
            v.resultaatvelden << veld->objectName();
            if (resultaatteksten)
                resultaatteksten->insert(veld->objectName(), veld->text());
            continue;
        }
        v.velden.insert(veld->objectName(), veld->text());
        if (toontKoppeltekst(veld))
            v.koppelingen << veld->objectName();
    }
    for (const RadioGroep* groep : bedieningen<RadioGroep>(venster))
        v.keuzes.insert(groep->objectName(), groep->itemIndex());
    for (const QCheckBox* vak : bedieningen<QCheckBox>(venster))
        v.vinkjes.insert(vak->objectName(), vak->isChecked());
    v.resultaatvelden.sort();
    v.koppelingen.sort();
    return v;
}

QStringList controleerVenster(const QWidget* venster, const Vensterinhoud& inhoud, const QString& pad)
{
    QStringList onbekend;
    const auto naam = [&](const char* lijst, const QString& n) { return QStringLiteral("%1.%2.%3").arg(pad, QLatin1String(lijst), n); };
    for (auto it = inhoud.velden.cbegin(); it != inhoud.velden.cend(); ++it)
        if (!venster || !bediening<QLineEdit>(venster, it.key()))
            onbekend << naam("velden", it.key());
    for (const QString& n : inhoud.resultaatvelden)
        if (!venster || !bediening<QLineEdit>(venster, n))
            onbekend << naam("resultaatvelden", n);
    for (const QString& n : inhoud.koppelingen)
        if (!inhoud.velden.contains(n))
            onbekend << naam("koppelingen", n);
    for (auto it = inhoud.keuzes.cbegin(); it != inhoud.keuzes.cend(); ++it) {
        const RadioGroep* groep = venster ? bediening<RadioGroep>(venster, it.key()) : nullptr;
        if (!groep)
            onbekend << naam("keuzes", it.key());
        // -1 is a group without a selected item.
        else if (it.value() < -1 || it.value() >= groep->aantal())
            throw BrouwselFout(naam("keuzes", it.key()),
                QStringLiteral("item %1 bestaat niet (0 tot %2)").arg(it.value()).arg(groep->aantal() - 1));
    }
    for (auto it = inhoud.vinkjes.cbegin(); it != inhoud.vinkjes.cend(); ++it)
        if (!venster || !bediening<QCheckBox>(venster, it.key()))
            onbekend << naam("vinkjes", it.key());
    return onbekend;
}

void zetVenster(QWidget* venster, const Vensterinhoud& inhoud, const QMap<QString, QString>& resultaatteksten,
    const Deelneemt& deelneemt)
{
    if (!venster)
        return;
    const auto veld = [&](const QString& n) {
        QLineEdit* v = bediening<QLineEdit>(venster, n);
        return v && deelneemt(v) ? v : nullptr;
    };
    for (auto it = inhoud.velden.cbegin(); it != inhoud.velden.cend(); ++it)
        if (QLineEdit* v = veld(it.key())) {
            zetSoort(v, Soort::Invoer);
            v->setText(it.value());
            v->setCursorPosition(0);
            if (inhoud.koppelingen.contains(it.key()))
                markeerKoppeling(v);
            else
                wisKoppeling(v);
        }
    for (const QString& n : inhoud.resultaatvelden)
        if (QLineEdit* v = veld(n)) {
            zetSoort(v, Soort::Uitvoer);
            wisKoppeling(v);
            if (resultaatteksten.contains(n)) {
                v->setText(resultaatteksten.value(n));
                v->setCursorPosition(0);
            }
        }
    for (auto it = inhoud.keuzes.cbegin(); it != inhoud.keuzes.cend(); ++it)
        if (RadioGroep* groep = bediening<RadioGroep>(venster, it.key()); groep && deelneemt(groep))
            groep->setItemIndex(it.value());
    for (auto it = inhoud.vinkjes.cbegin(); it != inhoud.vinkjes.cend(); ++it)
        if (QCheckBox* vak = bediening<QCheckBox>(venster, it.key()); vak && deelneemt(vak))
            vak->setChecked(it.value());
}

Brouwseltoestand verzamelToestand(const Brouwselvensters& vensters, const Omgeving& omgeving)
{
    Brouwseltoestand t;
    Brouwsel& b = t.brouwsel;
    b.gegevens = omgeving.brouwsel;
    b.hoofdvenster = verzamelVenster(vensters[0], &t.resultaatteksten[0]);
    b.receptvenster = verzamelVenster(vensters[1], &t.resultaatteksten[1]);
    b.brouwconstantenvenster = verzamelVenster(vensters[2], &t.resultaatteksten[2]);
    const Werkgegevens& werk = omgeving.werk;
    b.werkRecept = werk.recept;
    b.werkConstanten = werk.constanten;
    if (omgeving.vensters.recept)
        b.receptVenster = omgeving.vensters.recept->recept;
    if (omgeving.vensters.brouwconstanten)
        b.constantenVenster = omgeving.vensters.brouwconstanten->constanten;
    b.calibratielijnen = werk.Calibratielijnen;
    b.metingLaag = werk.MetingLaag;
    b.metingHoog = werk.MetingHoog;
    if (vensters[0])
        if (const auto* log = vensters[0]->findChild<const GistingsverloopPagina*>())
            b.gistingsverloop = log->log();
    t.resultaat = werk.resultaat;
    return t;
}

void zetGistingslog(QWidget* hoofdvenster, const Gistingslog& log)
{
    if (hoofdvenster)
        if (auto* pagina = hoofdvenster->findChild<GistingsverloopPagina*>())
            pagina->zetLog(log);
}

void zetRecords(Omgeving& omgeving, const Brouwsel& b, bool metCalibratie)
{
    Werkgegevens& werk = omgeving.werk;
    werk.recept = b.werkRecept;
    werk.constanten = b.werkConstanten;
    if (omgeving.vensters.recept)
        omgeving.vensters.recept->recept = b.receptVenster;
    if (omgeving.vensters.brouwconstanten)
        omgeving.vensters.brouwconstanten->constanten = b.constantenVenster;
    if (metCalibratie) {
        werk.Calibratielijnen = b.calibratielijnen;
        werk.MetingLaag = b.metingLaag;
        werk.MetingHoog = b.metingHoog;
    }
}
