/*
 * These helpers place windows so that their frames fit on a screen and stay reachable. beschikbaar
 * finds the usable area of a window's screen and randVan its frame margins; binnenScherm,
 * schuifOpScherm and centreerOp combine the two so that whole frames, not just client areas, fit.
 * Two event filters parented to their window add behaviour: Bijvenster centres a secondary window
 * on the main window whenever the program shows it and closes it on a bare Escape, and EersteTonen
 * runs a function once on the first show and then removes itself.
 */
#include "scherm.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// How much of a window's top strip must lie on a screen for the user to grab it.
constexpr int grijpbreedte = 100;
constexpr int grijphoogte = 20;

QRect metRand(const QWidget* venster, QRect inhoud) { return inhoud.marginsAdded(randVan(venster)); }

// Moves r into ruimte as far as its size allows; the top-left corner wins.
QRect binnen(QRect r, const QRect& ruimte)
{
    // Right and bottom are clamped before left and top, so an r larger than ruimte ends up flush
    // with ruimte's top-left and overflows right and down.
    r.moveRight(std::min(r.right(), ruimte.right()));
    r.moveBottom(std::min(r.bottom(), ruimte.bottom()));
    r.moveLeft(std::max(r.left(), ruimte.left()));
    r.moveTop(std::max(r.top(), ruimte.top()));
    return r;
}

class Bijvenster final : public QObject {
public:
    // Owned by venster, so the filter dies with it; hoofd_ turns null when the main window is
    // destroyed, and centring then stops.
    Bijvenster(QWidget* venster, const QWidget* hoofd) : QObject(venster), venster_(venster), hoofd_(hoofd) { }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object != venster_)
            return false;
        // Only a show the program requests; a spontaneous show, such as one the window system
        // triggers, keeps the user's position.
        if (event->type() == QEvent::Show && !event->spontaneous() && hoofd_)
            centreerOp(venster_, hoofd_);
        if (event->type() == QEvent::KeyPress) {
            const auto* toets = static_cast<QKeyEvent*>(event);
            if (toets->key() == Qt::Key_Escape && toets->modifiers() == Qt::NoModifier) {
                venster_->close();
                // The Escape is consumed, so it goes no further.
                return true;
            }
        }
        return false;
    }

private:
    QWidget* venster_;
    QPointer<const QWidget> hoofd_;
};

class EersteTonen final : public QObject {
public:
    EersteTonen(QWidget* w, std::function<void()> doe) : QObject(w), doe_(std::move(doe)) { }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && object == parent()) {
            // The function is moved out first, and the filter removed before the call, so a show
            // inside doe cannot run it again; deleteLater keeps this object alive until control
            // returns to the event loop.
            const auto doe = std::move(doe_);
            deleteLater();
            object->removeEventFilter(this);
            doe();
        }
        return false;
    }

private:
    std::function<void()> doe_;
};

} // namespace

QRect beschikbaar(const QWidget* venster)
{
    // The screen under the window's centre, then the window's own screen, then the primary one;
    // with none, an empty area.
    QScreen* scherm = QGuiApplication::screenAt(venster->geometry().center());
    if (!scherm)
        scherm = venster->screen();
    if (!scherm)
        scherm = QGuiApplication::primaryScreen();
    return scherm ? scherm->availableGeometry() : QRect();
}

QMargins randVan(const QWidget* venster)
{
    const QWindow* w = venster->windowHandle();
    return w ? w->frameMargins() : QMargins();
}

QSize binnenScherm(QSize maat, const QWidget* venster)
{
    const QRect ruimte = beschikbaar(venster);
    // With no known screen area, the size is left unchanged.
    if (ruimte.isEmpty())
        return maat;
    const QMargins rand = randVan(venster);
    // The frame is taken off the available area so that the outer frame, not just the client area,
    // fits.
    const QSize past = ruimte.size().shrunkBy(rand);
    return maat.boundedTo(past);
}

void schuifOpScherm(QWidget* venster)
{
    const QRect ruimte = beschikbaar(venster);
    if (ruimte.isEmpty())
        return;
    // geometry() excludes the frame, so the frame is added before fitting, and move places the
    // frame's top-left corner.
    const QRect kader = binnen(metRand(venster, venster->geometry()), ruimte);
    venster->move(kader.topLeft());
}

bool bereikbaar(QRect plek)
{
    // A strip up to 20 pixels tall along the top; on one screen it must lie at least min(100,
    // width) wide and at full strip height, so 60 visible pixels of an 800-wide window do not
    // count.
    const QRect strook(plek.left(), plek.top(), plek.width(), std::min(plek.height(), grijphoogte));
    for (const QScreen* scherm : QGuiApplication::screens()) {
        const QRect deel = strook.intersected(scherm->availableGeometry());
        if (deel.width() >= std::min(grijpbreedte, plek.width()) && deel.height() >= strook.height())
            return true;
    }
    return false;
}

void centreerOp(QWidget* venster, const QWidget* hoofd)
{
    const QMargins eigen = randVan(venster);
    // Before a window has a native handle, or while its margins are still zero, the main window's
    // frame stands in for its own.
    const QMargins rand = venster->windowHandle() && !eigen.isNull() ? eigen : randVan(hoofd);
    QRect kader = QRect(QPoint(), venster->size()).marginsAdded(rand);
    kader.moveCenter(hoofd->frameGeometry().center());
    const QRect ruimte = beschikbaar(hoofd);
    if (!ruimte.isEmpty())
        kader = binnen(kader, ruimte);
    // move places the frame's top-left corner.
    venster->move(kader.topLeft());
}

void maakBijvenster(QWidget* venster, const QWidget* hoofd)
{
    // The filter is parented to venster, which deletes it.
    venster->installEventFilter(new Bijvenster(venster, hoofd));
}

void bijEersteTonen(QWidget* w, std::function<void()> doe)
{
    w->installEventFilter(new EersteTonen(w, std::move(doe)));
}
