// The imports at their limits: logger files and recipe files, the largest
// file each reads (maxImportbytes, receptMaximum), full of what costs most. Time and memory must stay in
// proportion to the file: each benchmark reports the file's MB and the most
// memory the import held at once beyond the text itself ("piek_MB"), counted by
// the allocation functions below.
//
// Target on the reference machine (medians): under 1 s for each, with a peak
// under four times the file.

#include "beerjson.h"
#include "beerxml.h"
#include "csvimport.h"
#include "receptbestand.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

namespace {

// The benchmarks run on one thread: plain counters will do.
std::size_t inGebruik = 0;
std::size_t piek = 0;

void* neem(std::size_t n)
{
    void* p = std::malloc(n == 0 ? 1 : n);
    if (!p)
        throw std::bad_alloc();
    inGebruik += malloc_usable_size(p);
    if (inGebruik > piek)
        piek = inGebruik;
    return p;
}

void geef(void* p) noexcept
{
    if (!p)
        return;
    inGebruik -= malloc_usable_size(p);
    std::free(p);
}

} // namespace

void* operator new(std::size_t n) { return neem(n); }
void* operator new[](std::size_t n) { return neem(n); }
void operator delete(void* p) noexcept { geef(p); }
void operator delete[](void* p) noexcept { geef(p); }
void operator delete(void* p, std::size_t) noexcept { geef(p); }
void operator delete[](void* p, std::size_t) noexcept { geef(p); }

namespace {

// pugixml allocates through functions of its own: counted alike.
const bool pugixmlGeteld = (pugi::set_memory_management_functions(neem, geef), true);

} // namespace

namespace {

constexpr double MB = 1024.0 * 1024.0;

// Lines of regel after the header until the text is as large as the import reads.
std::string totDeGrens(const std::string& kop, const std::string& regel)
{
    std::string tekst = kop;
    tekst.reserve(maxImportbytes);
    while (tekst.size() + regel.size() <= maxImportbytes)
        tekst += regel;
    return tekst;
}

// The largest file with the most rows a log takes, each with as much note as
// the notes of a log may hold together, the rest of each line in a column the
// import leaves aside.
std::string volleRegels(bool windows1252)
{
    std::string tekst = "time,sg,temp,note,extra\n";
    const std::size_t perRegel = (maxImportbytes - tekst.size()) / maxLogregels;
    const std::size_t notitie = maxNotitietekensSamen / maxLogregels;
    for (std::size_t i = 0; i < maxLogregels; ++i) {
        char begin[64];
        std::snprintf(begin, sizeof begin, "2026-03-%02zu %02zu:%02zu,1.0%02zu,19.5,\"", 1 + i / 1440 % 28,
                      i / 60 % 24, i % 60, 10 + i % 40);
        std::string regel = begin;
        regel += windows1252 ? "3\xB0 kouder, \"\"roeren\"\" " : "3 kouder, \"\"roeren\"\" ";
        regel.resize(std::string(begin).size() + notitie - 4, 'n');
        regel += "\",";
        regel.resize(perRegel - 1, 'x');
        tekst += regel + "\n";
    }
    return tekst;
}

// Runs lees (true when it refused the text) and reports the file's size and
// the peak of memory beyond the text.
template <class Lezen>
void meetMet(benchmark::State& state, const std::string& tekst, Lezen lees)
{
    std::size_t meeste = 0;
    bool geweigerd = false;
    for (auto _ : state) {
        piek = inGebruik;
        const std::size_t voor = inGebruik;
        geweigerd = lees(tekst);
        meeste = std::max(meeste, piek - voor);
    }
    state.counters["bestand_MB"] = static_cast<double>(tekst.size()) / MB;
    state.counters["piek_MB"] = static_cast<double>(meeste) / MB;
    state.counters["geweigerd"] = geweigerd ? 1 : 0;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * tekst.size()));
}

void meet(benchmark::State& state, const std::string& tekst)
{
    meetMet(state, tekst, [](const std::string& t) {
        const Meetlogimport m = leesMeetlog(t);
        benchmark::DoNotOptimize(m.regels.data());
        return m.geweigerd();
    });
}

// A header followed by nothing but separators, on one line or on many.
void BM_ImportAlleenScheidingstekens(benchmark::State& state)
{
    static const std::string tekst = "time,sg\n" + std::string(maxImportbytes - 8, ',');
    meet(state, tekst);
}
BENCHMARK(BM_ImportAlleenScheidingstekens)->Unit(benchmark::kMillisecond);

void BM_ImportRegelsMetScheidingstekens(benchmark::State& state)
{
    static const std::string tekst = totDeGrens("time,sg\n", ",,,,,,,,,,\n");
    meet(state, tekst);
}
BENCHMARK(BM_ImportRegelsMetScheidingstekens)->Unit(benchmark::kMillisecond);

// The most a log takes: 50 000 rows with a note each, filling the file.
void BM_ImportVolleRegels(benchmark::State& state)
{
    static const std::string tekst = volleRegels(false);
    meet(state, tekst);
}
BENCHMARK(BM_ImportVolleRegels)->Unit(benchmark::kMillisecond);

// The same as Windows-1252, decoded once for the whole file.
void BM_ImportVolleRegelsWindows1252(benchmark::State& state)
{
    static const std::string tekst = volleRegels(true);
    meet(state, tekst);
}
BENCHMARK(BM_ImportVolleRegelsWindows1252)->Unit(benchmark::kMillisecond);

// Notes of 16 800 characters, each cut to 2000 with a message: as many rows as
// the notes of a log may fill after cutting.
void BM_ImportLangeNotities(benchmark::State& state)
{
    static const std::string tekst
        = totDeGrens("time,sg,note\n", "2026-03-01 10:00,1.050," + std::string(16800, 'n') + "\n");
    meet(state, tekst);
}
BENCHMARK(BM_ImportLangeNotities)->Unit(benchmark::kMillisecond);

// A header of as many columns as the import takes, over rows that fill them.
void BM_ImportBredeRegels(benchmark::State& state)
{
    std::string kop = "time,sg";
    std::string regel = "2026-03-01 10:00,1.050";
    for (std::size_t i = 2; i < maxImportkolommen; ++i) {
        kop += ",k" + std::to_string(i);
        regel += ",1";
    }
    static const std::string tekst = totDeGrens(kop + "\n", regel + "\n");
    meet(state, tekst);
}
BENCHMARK(BM_ImportBredeRegels)->Unit(benchmark::kMillisecond);

// ---- Recipe files: 64 MB with as many tags or values as a file may hold, the
// rest text that must be decoded.

void meetRecept(benchmark::State& state, const std::string& tekst)
{
    meetMet(state, tekst, [](const std::string& t) {
        try {
            const Receptbestand b = leesRecepten(t);
            benchmark::DoNotOptimize(b.recepten.data());
            return false;
        } catch (const Receptfout&) {
            return true;
        }
    });
}

// One recipe with extra, and notes of vulling up to the file limit.
std::string xmlRecept(const std::string& kop, const std::string& extra, const std::string& vulling)
{
    const std::string begin = kop + "<RECIPES><RECIPE><NAME>Grens</NAME><BATCH_SIZE>20</BATCH_SIZE>"
        "<EFFICIENCY>75</EFFICIENCY><FERMENTABLES><FERMENTABLE><NAME>Pils</NAME><TYPE>Grain</TYPE><AMOUNT>5</AMOUNT>"
        "<YIELD>80</YIELD></FERMENTABLE></FERMENTABLES>" + extra + "<NOTES>";
    const std::string eind = "</NOTES></RECIPE></RECIPES>";
    std::string tekst = begin;
    tekst.reserve(receptMaximum);
    while (tekst.size() + vulling.size() + eind.size() <= receptMaximum)
        tekst += vulling;
    return tekst + eind;
}

std::string herhaald(const std::string& t, std::size_t n)
{
    std::string uit;
    uit.reserve(t.size() * n);
    for (std::size_t i = 0; i < n; ++i)
        uit += t;
    return uit;
}

// Unknown (extension) tags up to the limit, notes full of HTML entities.
void BM_ReceptXmlTagsEnEntiteiten(benchmark::State& state)
{
    static const std::string tekst
        = xmlRecept("<?xml version=\"1.0\"?>", herhaald("<X/>", meesteXmlTags - 40), "koud gehopt&nbsp;&deg; ");
    meetRecept(state, tekst);
}
BENCHMARK(BM_ReceptXmlTagsEnEntiteiten)->Unit(benchmark::kMillisecond);

// A file declared UTF-8 that holds Windows-1252: decoded whole.
void BM_ReceptXmlWindows1252(benchmark::State& state)
{
    static const std::string tekst
        = xmlRecept("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "", "18\xB0" "C, \x93koud\x94 gehopt ");
    meetRecept(state, tekst);
}
BENCHMARK(BM_ReceptXmlWindows1252)->Unit(benchmark::kMillisecond);

// Values up to the limit in an array, the rest one text full of escapes.
void BM_ReceptJsonWaardenEnEscapes(benchmark::State& state)
{
    static const std::string tekst = [] {
        std::string t = "{\"beerjson\": {\"version\": 2.06, \"x\": [" + herhaald("0,", meesteJsonWaarden - 100)
            + "0], \"recipes\": [{\"name\": \"Grens\", \"type\": \"all grain\", \"author\": \"x\", "
              "\"batch_size\": {\"unit\": \"l\", \"value\": 20}, \"efficiency\": {\"brewhouse\": "
              "{\"unit\": \"%\", \"value\": 75}}, \"ingredients\": {\"fermentable_additions\": [{\"name\": "
              "\"Pils\", \"type\": \"grain\", \"yield\": {\"fine_grind\": {\"unit\": \"%\", \"value\": 80}}, "
              "\"color\": {\"unit\": \"EBC\", \"value\": 3}, \"amount\": {\"unit\": \"kg\", \"value\": 5}}]}, "
              "\"notes\": \"";
        const std::string eind = "\"}]}}";
        const std::string vulling = "koud gehopt \\u00e9\\n ";
        while (t.size() + vulling.size() + eind.size() <= receptMaximum)
            t += vulling;
        return t + eind;
    }();
    meetRecept(state, tekst);
}
BENCHMARK(BM_ReceptJsonWaardenEnEscapes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
