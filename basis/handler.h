#pragma once
// Every event handler runs inside voerUit. An arithmetic fault (RekenFout) ends
// the handler where it arose and shows the error box; what the handler wrote
// before stays written. When one handler calls another, only the outermost one
// reports, so the fault ends the whole click, as it would from the event loop.

#include "dialogen.h"

#include <exception>
#include <functional>
#include <utility>

namespace handlerdiepte {
int& huidig();
// Runs the hooks of the living NaElkeHandler objects, oldest first.
void naBuitenste();
}

// While it lives, na runs after every outermost handler, also after one that a
// fault ended (then after the error box). The calculations a handler runs are
// Qt-free and cannot signal what they changed; the main window compares its
// status bar with the working records here. na must not throw, nor create or
// end a NaElkeHandler.
class NaElkeHandler {
public:
    explicit NaElkeHandler(std::function<void()> na);
    ~NaElkeHandler();
    NaElkeHandler(const NaElkeHandler&) = delete;
    NaElkeHandler& operator=(const NaElkeHandler&) = delete;

private:
    friend void handlerdiepte::naBuitenste();
    std::function<void()> na_;
};

// Marks a nested event loop (a modal box): handlers that run inside it are
// outermost again.
class NieuweLus {
public:
    NieuweLus() : bewaard_(std::exchange(handlerdiepte::huidig(), 0)) { }
    ~NieuweLus() { handlerdiepte::huidig() = bewaard_; }
    NieuweLus(const NieuweLus&) = delete;
    NieuweLus& operator=(const NieuweLus&) = delete;

private:
    int bewaard_;
};

void toonFout(Dialogen& dialogen, const std::exception& fout);

template <class F>
void voerUit(Dialogen& dialogen, F&& handler)
{
    int& diepte = handlerdiepte::huidig();
    if (diepte > 0) {
        ++diepte;
        try {
            std::forward<F>(handler)();
        } catch (...) {
            --diepte;
            throw;
        }
        --diepte;
        return;
    }
    diepte = 1;
    try {
        std::forward<F>(handler)();
    } catch (const std::exception& fout) {
        diepte = 0;
        toonFout(dialogen, fout);
        handlerdiepte::naBuitenste();
        return;
    }
    diepte = 0;
    handlerdiepte::naBuitenste();
}
