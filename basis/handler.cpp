#include "handler.h"

#include <QString>

#include <vector>

namespace {

std::vector<NaElkeHandler*>& naHaken()
{
    // One GUI thread, like the depth.
    thread_local std::vector<NaElkeHandler*> haken;
    return haken;
}

} // namespace

int& handlerdiepte::huidig()
{
    // One GUI thread; the depth of the handlers running on it.
    thread_local int diepte = 0;
    return diepte;
}

void toonFout(Dialogen& dialogen, const std::exception& fout)
{
    dialogen.fout(QString::fromUtf8(fout.what()) + QLatin1Char('.'));
}

void handlerdiepte::naBuitenste()
{
    for (NaElkeHandler* haak : naHaken())
        haak->na_();
}

NaElkeHandler::NaElkeHandler(std::function<void()> na)
    : na_(std::move(na))
{
    naHaken().push_back(this);
}

NaElkeHandler::~NaElkeHandler() { std::erase(naHaken(), this); }
