#include "toetsenbord.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The dynamic property of a page that names its main button.
constexpr const char* hoofdknopEigenschap = "hoofdknop";
// Set on a field once its Enter is linked, so a second run links nothing twice.
constexpr const char* enterEigenschap = "enterGekoppeld";

void voegToe(QWidget* houder, std::vector<QWidget*>& volgorde);

// A control that can take the focus is one stop; a container is one unit of stops.
// A scroll area takes the focus itself, but the stops are in its contents.
bool isStop(const QWidget* w)
{
    return w->focusPolicy() != Qt::NoFocus && !qobject_cast<const QScrollArea*>(w);
}

void voegEenheidToe(QWidget* w, std::vector<QWidget*>& volgorde)
{
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        volgorde.push_back(tabs->tabBar());
        for (int i = 0; i < tabs->count(); ++i)
            voegToe(tabs->widget(i), volgorde);
    } else if (isStop(w)) {
        volgorde.push_back(w);
    } else {
        voegToe(w, volgorde);
    }
}

// Two places are on one row when their middles lie within half the lower one's height.
bool opEenRij(const QRect& a, const QRect& b)
{
    return std::abs(a.center().y() - b.center().y()) * 2 <= std::min(a.height(), b.height());
}

void voegToe(QWidget* houder, std::vector<QWidget*>& volgorde)
{
    std::vector<QWidget*> delen;
    for (QObject* kind : houder->children())
        if (auto* w = qobject_cast<QWidget*>(kind); w && !w->isWindow())
            delen.push_back(w);
    const auto midden = [](const QWidget* w) { return w->geometry().center().y(); };
    std::stable_sort(
        delen.begin(), delen.end(), [&](const QWidget* a, const QWidget* b) { return midden(a) < midden(b); });
    for (auto begin = delen.begin(); begin != delen.end();) {
        const QRect eerste = (*begin)->geometry();
        const auto eind
            = std::find_if(begin, delen.end(), [&](const QWidget* w) { return !opEenRij(eerste, w->geometry()); });
        std::stable_sort(begin, eind, [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        for (auto it = begin; it != eind; ++it)
            voegEenheidToe(*it, volgorde);
        begin = eind;
    }
}

void drukHoofdknop(QLineEdit* veld)
{
    QAbstractButton* knop = hoofdknopVan(veld);
    if (!knop || veld->isReadOnly())
        return;
    // Not ActiveWindowFocusReason or PopupFocusReason: those do not run an exit handler.
    knop->setFocus(Qt::OtherFocusReason);
    knop->click();
}

void zetToetsen(QShortcut* sneltoets, QKeySequence toets, QKeySequence::StandardKey standaard)
{
    QList<QKeySequence> toetsen { toets };
    toetsen += QKeySequence::keyBindings(standaard);
    sneltoets->setKeys(toetsen);
}

} // namespace

void zetTabVolgorde(QWidget* venster)
{
    std::vector<QWidget*> volgorde;
    voegToe(venster, volgorde);
    for (std::size_t i = 1; i < volgorde.size(); ++i)
        QWidget::setTabOrder(volgorde[i - 1], volgorde[i]);
}

void zetHoofdknop(QWidget* pagina, QAbstractButton* knop)
{
    pagina->setProperty(hoofdknopEigenschap, QVariant::fromValue(QPointer<QAbstractButton>(knop)));
}

QAbstractButton* hoofdknopVan(const QWidget* veld)
{
    for (const QWidget* w = veld; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QVariant knop = w->property(hoofdknopEigenschap);
        if (knop.isValid())
            return knop.value<QPointer<QAbstractButton>>();
    }
    return nullptr;
}

void koppelEnter(QWidget* venster)
{
    for (QLineEdit* veld : venster->findChildren<QLineEdit*>()) {
        if (veld->property(enterEigenschap).toBool())
            continue;
        veld->setProperty(enterEigenschap, true);
        QObject::connect(veld, &QLineEdit::returnPressed, veld, [veld] { drukHoofdknop(veld); });
    }
}

void maakPaginaToetsen(QTabWidget* tabs, QWidget* venster)
{
    const auto blader = [tabs](int stap) {
        const int n = tabs->count();
        if (n > 0)
            tabs->setCurrentIndex((tabs->currentIndex() + stap + n) % n);
    };
    auto* volgende = new QShortcut(venster);
    volgende->setObjectName(QStringLiteral("VolgendePaginaShortcut"));
    zetToetsen(volgende, QKeySequence(Qt::CTRL | Qt::Key_PageDown), QKeySequence::NextChild);
    QObject::connect(volgende, &QShortcut::activated, tabs, [blader] { blader(1); });
    auto* vorige = new QShortcut(venster);
    vorige->setObjectName(QStringLiteral("VorigePaginaShortcut"));
    zetToetsen(vorige, QKeySequence(Qt::CTRL | Qt::Key_PageUp), QKeySequence::PreviousChild);
    QObject::connect(vorige, &QShortcut::activated, tabs, [blader] { blader(-1); });
}
