/*
 * Gathers a batch from the controls of three windows and writes one back, always finding controls
 * by object name. bedieningen limits a search to the named controls that belong to the window
 * itself, and opNaam turns that into a name table built once; verzamelVenster, brouwselbouw and
 * zetVenster all build on these two. verzamelToestand adds the working records and the calibration
 * from Omgeving to each window's content. zetRecords and zetGistingslog carry a loaded batch back
 * into Omgeving and the fermentation-log page. Slot 0 is the main window, 1 the recipe window and
 * 2 the brew-constants window.
 */
#include "brouwseltoestand.h"

#include "brouwconstantenvenster.h"
#include "gistingsverlooppagina.h"
#include "omgeving.h"
#include "receptvenster.h"
#include "velden.h"

#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <QSet>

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

// The window's controls of kind T by name, found once: a file may name millions
// of controls, and each is looked up here rather than in the window's tree.
// Of two controls with one name the first found counts.
template <class T>
QHash<QString, T*> opNaam(const QWidget* venster)
{
    QHash<QString, T*> namen;
    // A null window gives an empty table, so each lookup in zetVenster misses and brouwselbouw
    // records nothing for that window.
    if (venster)
        for (T* w : bedieningen<T>(venster))
            if (!namen.contains(w->objectName()))
                namen.insert(w->objectName(), w);
    return namen;
}

} // namespace

Brouwselvensters brouwselvensters(QWidget* hoofdvenster, const Omgeving& omgeving)
{
    return { hoofdvenster, omgeving.vensters.recept, omgeving.vensters.brouwconstanten };
}

Vensterinhoud verzamelVenster(const QWidget* venster, QMap<QString, QString>* resultaatteksten)
{
    Vensterinhoud v;
    // A window missing from Omgeving gives empty content instead of failing.
    if (!venster)
        return v;
    for (const QLineEdit* veld : bedieningen<QLineEdit>(venster)) {
        // A read-only field is a result: its name goes into the content and its text goes only to
        // resultaatteksten, while an editable field keeps both name and text in velden.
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
    // Sorting makes the lists independent of the order findChildren returns, so the same controls
    // always give the same lists.
    v.resultaatvelden.sort();
    v.koppelingen.sort();
    return v;
}

Brouwselbouw brouwselbouw(const Brouwselvensters& vensters)
{
    Brouwselbouw bouw;
    // Maps each window slot to its part of Brouwselbouw; vensters.size() is 3, matching these
    // three pointers.
    Vensterbouw* bouwVan[] = { &bouw.hoofdvenster, &bouw.receptvenster, &bouw.brouwconstantenvenster };
    for (std::size_t i = 0; i < vensters.size(); ++i) {
        Vensterbouw& v = *bouwVan[i];
        for (const QString& naam : opNaam<QLineEdit>(vensters[i]).keys())
            v.velden.insert(naam);
        // A radio group is stored with its number of items, not only its name: a group of three
        // items gives keuzes[name] = 3.
        for (const RadioGroep* groep : opNaam<RadioGroep>(vensters[i]))
            v.keuzes.insert(groep->objectName(), groep->aantal());
        for (const QString& naam : opNaam<QCheckBox>(vensters[i]).keys())
            v.vinkjes.insert(naam);
    }
    return bouw;
}

void zetVenster(QWidget* venster, const Vensterinhoud& inhoud, const QMap<QString, QString>& resultaatteksten,
    const Deelneemt& deelneemt)
{
    if (!venster)
        return;
    const QHash<QString, QLineEdit*> velden = opNaam<QLineEdit>(venster);
    // Gives null both for a name the window lacks and for a control deelneemt leaves out, so both
    // are skipped alike.
    const auto veld = [&](const QString& n) {
        QLineEdit* v = velden.value(n);
        return v && deelneemt(v) ? v : nullptr;
    };
    const QSet<QString> koppelingen(inhoud.koppelingen.cbegin(), inhoud.koppelingen.cend());
    for (auto it = inhoud.velden.cbegin(); it != inhoud.velden.cend(); ++it)
        if (QLineEdit* v = veld(it.key())) {
            zetSoort(v, Soort::Invoer);
            v->setText(it.value());
            // Shows the start of a long text instead of its end.
            v->setCursorPosition(0);
            // The mark is set or cleared for each named field, so a mark left by the previous
            // batch does not stay.
            if (koppelingen.contains(it.key()))
                markeerKoppeling(v);
            else
                wisKoppeling(v);
        }
    for (const QString& n : inhoud.resultaatvelden)
        if (QLineEdit* v = veld(n)) {
            zetSoort(v, Soort::Uitvoer);
            wisKoppeling(v);
            // A result field without an entry keeps its current text; only its kind and link mark
            // change.
            if (const auto tekst = resultaatteksten.constFind(n); tekst != resultaatteksten.cend()) {
                v->setText(*tekst);
                v->setCursorPosition(0);
            }
        }
    const QHash<QString, RadioGroep*> groepen = opNaam<RadioGroep>(venster);
    for (auto it = inhoud.keuzes.cbegin(); it != inhoud.keuzes.cend(); ++it)
        if (RadioGroep* groep = groepen.value(it.key()); groep && deelneemt(groep))
            groep->setItemIndex(it.value());
    const QHash<QString, QCheckBox*> vakken = opNaam<QCheckBox>(venster);
    for (auto it = inhoud.vinkjes.cbegin(); it != inhoud.vinkjes.cend(); ++it)
        if (QCheckBox* vak = vakken.value(it.key()); vak && deelneemt(vak))
            vak->setChecked(it.value());
}

Brouwseltoestand verzamelToestand(const Brouwselvensters& vensters, const Omgeving& omgeving)
{
    Brouwseltoestand t;
    Brouwsel& b = t.brouwsel;
    b.gegevens = omgeving.brouwsel;
    // The read-only texts of each window go to the matching slot of resultaatteksten.
    b.hoofdvenster = verzamelVenster(vensters[0], &t.resultaatteksten[0]);
    b.receptvenster = verzamelVenster(vensters[1], &t.resultaatteksten[1]);
    b.brouwconstantenvenster = verzamelVenster(vensters[2], &t.resultaatteksten[2]);
    const Werkgegevens& werk = omgeving.werk;
    b.werkRecept = werk.recept;
    b.werkConstanten = werk.constanten;
    // The windows' own records are read only when the window exists; otherwise the Brouwsel keeps
    // its default records.
    if (omgeving.vensters.recept)
        b.receptVenster = omgeving.vensters.recept->recept;
    if (omgeving.vensters.brouwconstanten)
        b.constantenVenster = omgeving.vensters.brouwconstanten->constanten;
    b.calibratielijnen = werk.Calibratielijnen;
    b.metingLaag = werk.MetingLaag;
    b.metingHoog = werk.MetingHoog;
    // Without a main window or a fermentation-log page, gistingsverloop keeps its default value.
    if (vensters[0])
        if (const auto* log = vensters[0]->findChild<const GistingsverloopPagina*>())
            b.gistingsverloop = log->log();
    t.resultaat = werk.resultaat;
    return t;
}

void zetGistingslog(QWidget* hoofdvenster, const Gistingslog& log)
{
    // Does nothing when there is no main window or no fermentation-log page.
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
    // The calibration lines and the low and high measurements move together, so all three always
    // come from the same batch.
    if (metCalibratie) {
        werk.Calibratielijnen = b.calibratielijnen;
        werk.MetingLaag = b.metingLaag;
        werk.MetingHoog = b.metingHoog;
    }
}
