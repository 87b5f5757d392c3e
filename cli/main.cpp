// brouwlab-reken: the calculations of Brouwlab on the command line, through the
// Qt-free layers only. Exit status 0 on success, 1 on a fault of the model, 2
// on bad usage; a recipe file that cannot be read is a fault too (1).

#include "alcohol.h"
#include "argumenten.h"
#include "hulp.h"
#include "omrekenen.h"
#include "recept.h"
#include "receptbestand.h"
#include "rekenfout.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* programma = "brouwlab-reken";

int meld(const std::string& melding, int status)
{
    std::fprintf(stderr, "%s: %s\n", programma, melding.c_str());
    return status;
}

// Writes tekst to standard output; false when it could not be written whole.
bool schrijf(const std::string& tekst)
{
    return std::fwrite(tekst.data(), 1, tekst.size(), stdout) == tekst.size() && std::fflush(stdout) == 0;
}

std::string voer(std::string_view opdracht, std::span<const std::string_view> argumenten)
{
    if (opdracht == "omrekenen")
        return omrekenen(argumenten);
    if (opdracht == "alcohol")
        return alcohol(argumenten);
    if (opdracht == "recept")
        return recept(argumenten);
    throw Gebruiksfout("onbekende opdracht " + aanhalen(opdracht) + " (omrekenen, alcohol of recept)");
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string_view> argumenten(argv + 1, argv + argc);
    for (const std::string_view a : argumenten) {
        if (a == "--help" || a == "-h")
            return schrijf(hulptekst()) ? 0 : meld("kon de uitvoer niet schrijven", 1);
        if (a == "--version" || a == "-v")
            return schrijf(std::string(programma) + ' ' + BROUWLAB_VERSIE + '\n')
                ? 0
                : meld("kon de uitvoer niet schrijven", 1);
    }
    if (argumenten.empty())
        return meld("geen opdracht: omrekenen, alcohol of recept (zie --help)", 2);

    std::string uitvoer;
    try {
        uitvoer = voer(argumenten.front(), std::span(argumenten).subspan(1));
    } catch (const Gebruiksfout& fout) {
        return meld(fout.what(), 2);
    } catch (const Receptfout& fout) {
        // The file, then why it holds no usable recipe.
        return meld(std::string(argumenten.size() > 1 ? argumenten[1] : std::string_view()) + ": " + fout.what(), 1);
    } catch (const RekenFout& fout) {
        // As the program's error box shows it: the message and a full stop.
        return meld(std::string(fout.what()) + '.', 1);
    }
    return schrijf(uitvoer) ? 0 : meld("kon de uitvoer niet schrijven", 1);
}
