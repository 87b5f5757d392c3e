// brouwlab-reken run as a process, the way a user or a script runs it: stdout,
// stderr and the exit status for good commands, each kind of bad usage and the
// faults of the model. Expected figures come from the model functions, called
// here with the windows' defaults written out.

#include "aflezingen.h"
#include "alcoholmethoden.h"
#include "getaltekst.h"
#include "oplossing.h"
#include "receptafbeelding.h"
#include "receptbestand.h"
#include "uitkomsten.h"
#include "vensterstandaard.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

// Declared here so that posix_spawn can hand the test's own environment to each child run.
extern char** environ;

namespace {

// The outcome of one run of the program: its exit status and the whole text it wrote to stdout
// (uit) and stderr (fout).
struct Afloop {
    int status = -1; // exit status; -1 when the program did not exit by itself
    std::string uit;
    std::string fout;
};

// Rewinds to offset 0 before reading, because the child wrote through a duplicate of this
// descriptor and left the shared offset at the end. It then reads in 4096-byte chunks until end of
// file or a read error, and returns whatever was gathered.
std::string leesBestand(int fd)
{
    std::string tekst;
    lseek(fd, 0, SEEK_SET);
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        tekst.append(buffer, static_cast<std::size_t>(n));
    return tekst;
}

// Runs the built program with the arguments; stdout and stderr go through files,
// so that neither can block the other.
Afloop draai(const std::vector<std::string>& argumenten)
{
    // Both capture files live in the system temp directory, so runs need no directory of their
    // own.
    const std::string map = std::filesystem::temp_directory_path().string();
    std::string uitPad = map + "/reken_uitXXXXXX", foutPad = map + "/reken_foutXXXXXX";
    // mkstemp fills in the XXXXXX in place, which is why the writable buffer from data() is passed
    // rather than c_str().
    const int uitFd = mkstemp(uitPad.data());
    const int foutFd = mkstemp(foutPad.data());
    // The names are removed at once. The files then live only through the open descriptors and
    // disappear at close, even when a test fails midway.
    unlink(uitPad.c_str());
    unlink(foutPad.c_str());

    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    // In the child, the two capture files take the places of descriptors 1 and 2.
    posix_spawn_file_actions_adddup2(&acties, uitFd, 1);
    posix_spawn_file_actions_adddup2(&acties, foutFd, 2);
    // argv[0] is the program path itself; BROUWLAB_REKEN comes from the build.
    std::vector<std::string> woorden { BROUWLAB_REKEN };
    woorden.insert(woorden.end(), argumenten.begin(), argumenten.end());
    std::vector<char*> argv;
    // argv points into the strings of woorden, so woorden must stay alive and unchanged until
    // posix_spawn has returned.
    for (std::string& w : woorden)
        argv.push_back(w.data());
    // posix_spawn requires a null pointer after the last argument.
    argv.push_back(nullptr);

    Afloop afloop;
    pid_t pid = 0;
    // If the spawn fails, status stays -1 and the captured texts are read from files nobody wrote.
    if (posix_spawn(&pid, BROUWLAB_REKEN, &acties, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        // The test waits for the child to finish before reading, so both files are complete when
        // read.
        waitpid(pid, &status, 0);
        // A run killed by a signal gives -1, and -1 matches none of the statuses the tests expect
        // (0, 1 or 2).
        afloop.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&acties);
    afloop.uit = leesBestand(uitFd);
    afloop.fout = leesBestand(foutFd);
    close(uitFd);
    close(foutFd);
    return afloop;
}

// Builds a command line only for failure messages. Arguments are joined by single spaces without
// quoting, so an argument with inner blanks shows them but not where it begins and ends.
std::string alsRegel(const std::vector<std::string>& argumenten)
{
    std::string regel = "brouwlab-reken";
    for (const std::string& a : argumenten)
        regel += " " + a;
    return regel;
}

// The windows' defaults, written out: the recipe window and the brewing-constants window.
TRecept vensterrecept() { return { 1500, 10, 0, 75, 0, 20, 0 }; }
// The nineteen constants in the declaration order of TBrouwconstanten. Expected figures are
// computed from these and compared bit for bit, so they must equal what the program starts from.
TBrouwconstanten vensterconstanten()
{
    return { 0.75, 0.9, 0.65, 0.97, 0.05, 0.7, 0.97, 0.9, 1, 1, 0.98, 0.484, 0.4629, 0.95, 0.999, 0.484, 0.8, 0.002,
        0.004 };
}
// The glycerol factor is kept apart because berekenAlcoholmethode takes it as its own argument,
// outside both records.
constexpr double glycerolfactorGisting = 1; // glycerolfactorgistingEdit "1"

// A minimal JSON reader, enough to check that the output is JSON and to read it.
struct Json;
using JsonObject = std::vector<std::pair<std::string, Json>>;
using JsonLijst = std::vector<Json>;
// Objects are vectors of pairs, so key order is kept and the metingen test can check positions.
// Object and list values sit behind shared_ptr so the recursive type is complete, and copying a
// Json shares rather than duplicates the tree. There is no case for true or false.
struct Json {
    std::variant<std::nullptr_t, double, std::string, std::shared_ptr<JsonObject>, std::shared_ptr<JsonLijst>> v;

    // Searches linearly and returns the first matching key. A missing key, or a value that is not
    // an object, records a failure and returns a shared null, so chained lookups still run; a
    // typed accessor called on that null then throws.
    const Json& operator[](std::string_view sleutel) const
    {
        static const Json niets;
        if (auto* o = std::get_if<std::shared_ptr<JsonObject>>(&v))
            for (const auto& [k, w] : **o)
                if (k == sleutel)
                    return w;
        ADD_FAILURE() << "no key " << sleutel;
        return niets;
    }
    // Each accessor uses std::get, so asking for the wrong kind throws std::bad_variant_access,
    // which GoogleTest reports as an uncaught exception in the test.
    const JsonLijst& lijst() const { return *std::get<std::shared_ptr<JsonLijst>>(v); }
    const JsonObject& object() const { return *std::get<std::shared_ptr<JsonObject>>(v); }
    double getal() const { return std::get<double>(v); }
    const std::string& tekst() const { return std::get<std::string>(v); }
    bool leeg() const { return std::holds_alternative<std::nullptr_t>(v); }
};

// A recursive-descent reader over a string_view. The viewed text (the captured stdout) must
// outlive the reader; i_ is the read position.
class JsonLezer {
public:
    explicit JsonLezer(std::string_view t) : t_(t) { }

    // The value of the whole text; a fault in it fails the test.
    Json lees()
    {
        // After the value, only whitespace may follow: "{} x" fails.
        Json j = waarde();
        spatie();
        if (i_ != t_.size())
            fout("text after the value");
        return j;
    }

private:
    // Only the first fault is reported. Moving i_ to the end makes every following neem and loop
    // stop, so parsing unwinds at once and returns a partial value.
    void fout(const char* wat)
    {
        if (!mislukt_)
            ADD_FAILURE() << "JSON: " << wat << " at " << i_;
        mislukt_ = true;
        i_ = t_.size();
    }
    // Exactly the four whitespace characters JSON allows.
    void spatie()
    {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\n' || t_[i_] == '\t' || t_[i_] == '\r'))
            ++i_;
    }
    // Skips whitespace first, so callers never need to call spatie before a punctuation check.
    bool neem(char c)
    {
        spatie();
        if (i_ < t_.size() && t_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    std::string tekst()
    {
        if (!neem('"'))
            fout("expected a string");
        std::string s;
        while (i_ < t_.size() && t_[i_] != '"') {
            char c = t_[i_++];
            // The test is made on the raw byte, cast to unsigned so UTF-8 bytes of 0x80 and up
            // pass. An escaped "\n" passes, a literal newline does not.
            if (static_cast<unsigned char>(c) < 0x20)
                fout("control character in a string");
            if (c == '\\' && i_ < t_.size()) {
                const char e = t_[i_++];
                c = e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e;
                if (e == 'u') {
                    c = static_cast<char>(std::stoi(std::string(t_.substr(i_, 4)), nullptr, 16));
                    i_ += 4;
                }
            }
            s += c;
        }
        if (!neem('"'))
            fout("unterminated string");
        return s;
    }
    Json waarde()
    {
        spatie();
        // Reached on empty output or when the text ends where a value should begin.
        if (i_ >= t_.size()) {
            fout("expected a value");
            return {};
        }
        // "{}" is handled before the loop. Otherwise each member is a string key, a colon and a
        // value, repeated while a comma follows, and then the closing brace is required.
        if (t_[i_] == '{') {
            ++i_;
            auto o = std::make_shared<JsonObject>();
            if (!neem('}')) {
                do {
                    std::string k = tekst();
                    if (!neem(':'))
                        fout("expected ':'");
                    o->emplace_back(std::move(k), waarde());
                } while (neem(','));
                if (!neem('}'))
                    fout("expected '}'");
            }
            return { o };
        }
        // Lists follow the same pattern as objects: "[]" first, then values separated by commas.
        if (t_[i_] == '[') {
            ++i_;
            auto l = std::make_shared<JsonLijst>();
            if (!neem(']')) {
                do
                    l->push_back(waarde());
                while (neem(','));
                if (!neem(']'))
                    fout("expected ']'");
            }
            return { l };
        }
        if (t_[i_] == '"')
            return { tekst() };
        // substr clamps at the end of the text, so a short tail such as "nu" simply does not
        // match.
        if (t_.substr(i_, 4) == "null") {
            i_ += 4;
            return {};
        }
        // JSON's number grammar is narrower than from_chars': no "+", no leading ".".
        if (t_[i_] != '-' && (t_[i_] < '0' || t_[i_] > '9'))
            fout("expected a number");
        double x = 0;
        // from_chars reads as far as a number goes and reports where it stopped; the reader
        // continues from that point.
        const auto [eind, fc] = std::from_chars(t_.data() + i_, t_.data() + t_.size(), x);
        if (fc != std::errc())
            fout("bad number");
        i_ = static_cast<std::size_t>(eind - t_.data());
        return { x };
    }

    std::string_view t_;
    std::size_t i_ = 0;
    bool mislukt_ = false;
};

// The figure lines of the text output: field name to the figure's text.
std::map<std::string, std::string> figurenUitTekst(const std::string& uit)
{
    std::map<std::string, std::string> figuren;
    const std::size_t begin = uit.find("\nUitkomsten:\n");
    if (begin == std::string::npos)
        return figuren;
    std::istringstream regels(uit.substr(begin + 13));
    for (std::string regel; std::getline(regels, regel);) {
        std::istringstream woorden(regel);
        std::string veld, woord, laatste;
        woorden >> veld;
        while (woorden >> woord)
            laatste = woord;
        // A repeated field name keeps the last line's figure. An empty line adds the key "" with
        // an empty figure, which counts in the size comparison.
        figuren[veld] = laatste;
    }
    return figuren;
}

// Message texts are compared in the form the output prints them, with every CR turned into LF; a
// CR LF pair becomes two LFs.
std::string alsRegels(std::string tekst)
{
    std::replace(tekst.begin(), tekst.end(), '\r', '\n');
    return tekst;
}

// A case's name as GoogleTest takes it: letters, digits and "_".
const auto testnaam = [](const auto& info) {
    std::string naam = info.param.naam;
    std::replace_if(naam.begin(), naam.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return naam;
};

// Comparing raw bit patterns demands the very same double: 0.0 differs from -0.0, and no tolerance
// is allowed.
std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// ---- omrekenen ----

struct Omrekengeval {
    const char* naam;
    std::vector<std::string> argumenten;
    // The complete expected stdout, compared exactly.
    std::string verwacht;
};

// Pads or cuts the label to 7 columns: regel("SG", "1050") gives "SG     1050\n".
std::string regel(const char* label, const std::string& tekst)
{
    std::string r = label;
    r.resize(7, ' ');
    return r + tekst + '\n';
}

std::vector<Omrekengeval> omrekengevallen()
{
    // The linked fields' decimals: Plato 2 as on "Alcohol verdampen /aanvullen",
    // SG from Plato 1, Ri 4 from Brix and 5 from Zeiss, Brix 1, Zeiss 2.
    const double zeissBrix = ZeissNaarBrix(65.44);
    const double riBrix = RiNaarBrix(1.352);
    return {
        { "sg", { "omrekenen", "--sg", "1050" },
            regel("SG", "1050") + regel("Plato", getalNaarTekst(SGNaarPlato(1.05), 2, 2)) },
        // Leaving Edit26 with 1010 writes 2.57 into Edit29.
        { "sg met is-teken", { "omrekenen", "--sg=1010" }, regel("SG", "1010") + regel("Plato", "2.57") },
        // Leaving beginplato1Edit with 12.4 writes 1050.0.
        { "plato", { "omrekenen", "--plato", "12.4" }, regel("Plato", "12.4") + regel("SG", "1050.0") },
        { "brix", { "omrekenen", "--brix", "12.8" },
            regel("Brix", "12.8") + regel("Ri", "1.3520") + regel("Zeiss", getalNaarTekst(BrixNaarZeiss(12.8), 2, 2)) },
        { "zeiss", { "omrekenen", "--zeiss", "65.44" },
            regel("Zeiss", "65.44") + regel("Brix", getalNaarTekst(zeissBrix, 2, 1))
                + regel("Ri", getalNaarTekst(BrixNaarRi(zeissBrix), 2, 5)) },
        { "ri", { "omrekenen", "--ri", "1.352" },
            regel("Ri", "1.352") + regel("Brix", getalNaarTekst(riBrix, 2, 1))
                + regel("Zeiss", getalNaarTekst(BrixNaarZeiss(riBrix), 2, 2)) },
        // The fields' grammar: leading blanks, a sign, an exponent.
        { "getal als in de velden", { "omrekenen", "--brix", "  +1.28e1" },
            regel("Brix", "12.8") + regel("Ri", "1.3520") + regel("Zeiss", getalNaarTekst(BrixNaarZeiss(12.8), 2, 2)) },
        // Water, at the low ends of the ranges.
        { "water", { "omrekenen", "--brix", "0" }, regel("Brix", "0") + regel("Ri", "1.3330") + regel("Zeiss", "14.42") },
    };
}

// An empty fixture; it exists only to carry the Omrekengeval parameter.
class Omrekenen : public testing::TestWithParam<Omrekengeval> { };

TEST_P(Omrekenen, GeeftDePartnersAlsDeVelden)
{
    const Omrekengeval& g = GetParam();
    // The given reading is echoed as a number, not as typed: "  +1.28e1" comes back as "12.8".
    const Afloop a = draai(g.argumenten);
    EXPECT_EQ(a.status, 0) << alsRegel(g.argumenten);
    EXPECT_EQ(a.uit, g.verwacht) << alsRegel(g.argumenten);
    // A good run writes nothing to stderr.
    EXPECT_EQ(a.fout, "");
}

INSTANTIATE_TEST_SUITE_P(Gevallen, Omrekenen, testing::ValuesIn(omrekengevallen()),
    testnaam);

TEST(OmrekenenJson, VollePrecisie)
{
    const Afloop a = draai({ "omrekenen", "--zeiss", "65.44", "--json" });
    ASSERT_EQ(a.status, 0) << a.fout;
    // With --json the figures are not rounded: Brix and Ri must equal the model functions' doubles
    // exactly.
    const Json j = JsonLezer(a.uit).lees();
    EXPECT_EQ(j["gegeven"].tekst(), "zeiss");
    EXPECT_EQ(j["zeiss"].getal(), 65.44);
    const double brix = ZeissNaarBrix(65.44);
    EXPECT_EQ(bits(j["brix"].getal()), bits(brix)) << j["brix"].getal() << " instead of " << brix;
    EXPECT_EQ(bits(j["ri"].getal()), bits(BrixNaarRi(brix))) << j["ri"].getal() << " instead of " << BrixNaarRi(brix);
    // Exactly four keys: "gegeven" plus the three readings, the given one included.
    EXPECT_EQ(j.object().size(), 4u);

    // SG stays × 1000, as the fields show it.
    const Afloop sg = draai({ "omrekenen", "--json", "--plato", "12.4" });
    ASSERT_EQ(sg.status, 0) << sg.fout;
    const Json s = JsonLezer(sg.uit).lees();
    EXPECT_EQ(bits(s["sg"].getal()), bits(PlatoNaarSG(12.4) * 1000)) << s["sg"].getal();
}

// ---- alcohol ----

struct Alcoholgeval {
    const char* naam;
    Alcoholmethode methode;
    int submethode;
    // In the cases here the four values are begin SG, eind SG, begin Brix and eind Brix. Readings
    // the method does not read stay 0.
    Alcoholmetingen metingen; // SG as a ratio
    std::vector<std::string> argumenten;
    // What the options change in the windows' records and the glycerol factor.
    std::function<void(TRecept&, TBrouwconstanten&, double&)> opties = [](TRecept&, TBrouwconstanten&, double&) { };
};

std::vector<Alcoholgeval> alcoholgevallen()
{
    // The cases give options in differing orders and in both "--x v" and "--x=v" forms. Without
    // --submethode, alle-vier runs via eiwitfactorgisting.
    return {
        { "BeginSG-EindSG", BeginSGEindSG, 0, { 1.05, 1.01, 0, 0 },
            { "--methode", "begin-sg-eind-sg", "--begin-sg", "1050", "--eind-sg", "1010" } },
        { "BeginBrix-Eindbrix met vgb", BeginBrixEindBrix, 0, { 0, 0, 12.8, 6.9 },
            { "--methode", "begin-brix-eind-brix", "--eind-brix", "6.9", "--begin-brix", "12.8", "--vgb=0.7" },
            [](TRecept&, TBrouwconstanten& c, double&) { c.vgb = 0.7; } },
        { "EindSG EindBrix met mout en glycerol", EindSGEindBrix, 0, { 0, 1.012, 0, 7.2 },
            { "--methode", "eind-sg-eind-brix", "--eind-sg", "1012", "--eind-brix", "7.2", "--moutgewicht", "1600",
                "--glycerolfactor-gisting", "1.3" },
            [](TRecept& r, TBrouwconstanten&, double& g) {
                r.moutgewicht = 1600;
                g = 1.3;
            } },
        { "alle vier via eiwitfactorgisting", AlleVier, viaEiwitfactorGisting, { 1.05, 1.01, 12.8, 6.9 },
            { "--methode", "alle-vier", "--begin-sg", "1050", "--begin-brix", "12.8", "--eind-sg", "1010",
                "--eind-brix", "6.9" } },
        { "alle vier via alcohol omzetfactor", AlleVier, viaAlcoholomzet, { 1.05, 1.01, 12.8, 6.9 },
            { "--methode", "alle-vier", "--submethode", "alcoholomzet", "--begin-sg", "1050", "--begin-brix", "12.8",
                "--eind-sg", "1010", "--eind-brix", "6.9", "--eiwitfactor-gisting", "0.85", "--krimp-verdamp",
                "0.995" },
            [](TRecept&, TBrouwconstanten& c, double&) {
                c.eiwitfactor_gisting = 0.85;
                c.krimp_verdamp = 0.995;
            } },
        { "BeginSG-BeginBrix met bottelen", BeginSGBeginBrix, 0, { 1.055, 0, 13.6, 0 },
            { "--methode", "begin-sg-begin-brix", "--begin-sg", "1055", "--begin-brix", "13.6", "--druk", "0.5",
                "--tempeindgisting", "12", "--bottelsuiker", "60", "--alcoholomzet-bottelen", "0.47" },
            [](TRecept& r, TBrouwconstanten& c, double&) {
                r.druk = 0.5;
                r.tempeindgisting = 12;
                r.bottelsuiker = 60;
                c.alcoholomzet_bottelen = 0.47;
            } },
    };
}

// Starts from the windows' defaults, applies the case's option changes and calls the model once;
// the run's output is compared against this result.
Methodeuitkomst verwachteUitkomst(const Alcoholgeval& g)
{
    TRecept r = vensterrecept();
    TBrouwconstanten c = vensterconstanten();
    double glycerol = glycerolfactorGisting;
    g.opties(r, c, glycerol);
    return berekenAlcoholmethode(g.methode, g.submethode, g.metingen, r, c, glycerol);
}

class Alcohol : public testing::TestWithParam<Alcoholgeval> { };

TEST_P(Alcohol, TekstMetMeldingenAanpassingenEnUitkomsten)
{
    const Alcoholgeval& g = GetParam();
    std::vector<std::string> argumenten { "alcohol" };
    argumenten.insert(argumenten.end(), g.argumenten.begin(), g.argumenten.end());
    // "alcohol" is prepended here, because each case lists only what follows the command.
    const Afloop a = draai(argumenten);
    ASSERT_EQ(a.status, 0) << alsRegel(argumenten) << "\n" << a.fout;
    EXPECT_EQ(a.fout, "");

    const Methodeuitkomst w = verwachteUitkomst(g);
    for (const Melding& m : w.meldingen)
        EXPECT_NE(a.uit.find("\n\n" + alsRegels(m.tekst) + "\n\n"), std::string::npos) << "message:\n" << m.tekst;
    // The adjusted malt weight is printed in option form, width 4 and 4 decimals, so it can be
    // passed back to the program.
    EXPECT_NE(a.uit.find("--moutgewicht " + getalNaarTekst(w.werk.recept.moutgewicht, 4, 4)), std::string::npos)
        << a.uit;

    const std::map<std::string, std::string> figuren = figurenUitTekst(a.uit);
    // One figure line per result field and no more.
    EXPECT_EQ(figuren.size(), uitkomstvelden().size());
    for (const Resultaatveld& v : uitkomstvelden()) {
        const auto f = figuren.find(v.veld);
        ASSERT_NE(f, figuren.end()) << v.veld;
        EXPECT_EQ(f->second, getalNaarTekst(v.waarde(w.werk.resultaat), v.breedte, v.decimalen)) << v.veld;
    }
    // The window's order.
    std::size_t vorige = 0;
    // Field lines are indented by two spaces and must come in uitkomstvelden order. A missing line
    // gives npos, which passes its own comparison but fails the next one.
    for (const Resultaatveld& v : uitkomstvelden()) {
        const std::size_t plek = a.uit.find("\n  " + std::string(v.veld) + " ");
        EXPECT_GT(plek, vorige) << v.veld;
        vorige = plek;
    }
}

TEST_P(Alcohol, JsonInVollePrecisie)
{
    const Alcoholgeval& g = GetParam();
    std::vector<std::string> argumenten { "alcohol", "--json" };
    argumenten.insert(argumenten.end(), g.argumenten.begin(), g.argumenten.end());
    const Afloop a = draai(argumenten);
    ASSERT_EQ(a.status, 0) << alsRegel(argumenten) << "\n" << a.fout;
    const Json j = JsonLezer(a.uit).lees();
    const Methodeuitkomst w = verwachteUitkomst(g);

    // Only alle-vier has a submethode; for the other methods the key is null.
    if (g.methode == AlleVier)
        EXPECT_EQ(j["submethode"].tekst(), g.submethode == viaAlcoholomzet ? "alcoholomzet" : "eiwitfactorgisting");
    else
        EXPECT_TRUE(j["submethode"].leeg());

    // Every field of the records as the method leaves them, bit for bit.
    auto vergelijk = [](const Json& object, const auto& rijen, const auto& record, const char* wat) {
        for (const auto& rij : rijen) {
            const double kreeg = object[rij.naam].getal();
            EXPECT_EQ(bits(kreeg), bits(record.*rij.veld)) << wat << " " << rij.naam << ": " << kreeg << " instead of "
                                                           << record.*rij.veld;
        }
    };
    // "aangepast" holds the records as the method left them.
    vergelijk(j["aangepast"]["recept"], receptStandaard, w.werk.recept, "aangepast");
    vergelijk(j["aangepast"]["brouwconstanten"], constantenStandaard, w.werk.constanten, "aangepast");
    // Whatever else the method adjusts, totaalvolume comes out as 10.
    EXPECT_EQ(j["aangepast"]["recept"]["totaalvolume"].getal(), 10);
    // "invoer" holds the records before the method ran: the defaults with only the options
    // applied.
    TRecept r = vensterrecept();
    TBrouwconstanten c = vensterconstanten();
    double glycerol = glycerolfactorGisting;
    g.opties(r, c, glycerol);
    vergelijk(j["invoer"]["recept"], receptStandaard, r, "invoer");
    vergelijk(j["invoer"]["brouwconstanten"], constantenStandaard, c, "invoer");
    EXPECT_EQ(j["invoer"]["glycerolfactor_gisting"].getal(), glycerol);

    const JsonLijst& meldingen = j["meldingen"].lijst();
    ASSERT_EQ(meldingen.size(), w.meldingen.size());
    for (std::size_t i = 0; i < meldingen.size(); ++i)
        EXPECT_EQ(meldingen[i].tekst(), alsRegels(w.meldingen[i].tekst));

    const JsonLijst& uitkomsten = j["uitkomsten"].lijst();
    ASSERT_EQ(uitkomsten.size(), uitkomstvelden().size());
    for (std::size_t i = 0; i < uitkomsten.size(); ++i) {
        const Resultaatveld& v = uitkomstvelden()[i];
        const Json& u = uitkomsten[i];
        EXPECT_EQ(u["veld"].tekst(), v.veld);
        EXPECT_EQ(u["label"].tekst(), v.label);
        // The JSON number is compared as a double against the field's decimals.
        EXPECT_EQ(u["decimalen"].getal(), v.decimalen);
        const double verwacht = v.waarde(w.werk.resultaat);
        EXPECT_EQ(bits(u["waarde"].getal()), bits(verwacht)) << v.veld << ": " << u["waarde"].getal() << " instead of "
                                                             << verwacht;
    }
}

INSTANTIATE_TEST_SUITE_P(Methoden, Alcohol, testing::ValuesIn(alcoholgevallen()),
    testnaam);

// The readings are echoed in the page's units, SG × 1000, and only the ones the method reads, in
// the order begin_sg, begin_brix. "methode" is the option spelling and "meetmethode" the display
// name.
TEST(AlcoholJson, MetingenInDeEenhedenVanDePagina)
{
    const Afloop a = draai({ "alcohol", "--methode", "begin-sg-begin-brix", "--begin-sg", "1050", "--begin-brix",
        "12.8", "--json" });
    ASSERT_EQ(a.status, 0) << a.fout;
    const Json j = JsonLezer(a.uit).lees();
    EXPECT_EQ(j["methode"].tekst(), "begin-sg-begin-brix");
    EXPECT_EQ(j["meetmethode"].tekst(), "BeginSG-BeginBrix");
    const JsonObject& metingen = j["invoer"]["metingen"].object();
    ASSERT_EQ(metingen.size(), 2u);
    EXPECT_EQ(metingen[0].first, "begin_sg");
    EXPECT_EQ(metingen[0].second.getal(), 1050);
    EXPECT_EQ(metingen[1].first, "begin_brix");
    EXPECT_EQ(metingen[1].second.getal(), 12.8);
}

// ---- bad usage and faults ----

struct Foutgeval {
    const char* naam;
    std::vector<std::string> argumenten;
    // 2 for bad usage, 1 for a fault of the model, as the cases show.
    int status;
    std::string melding; // the whole of stderr after "brouwlab-reken: ", or a part of it (deel)
    bool deel = false;
};

// A valid base command; met appends extra arguments to a copy of it.
const std::vector<std::string> beginSGEindSG { "alcohol", "--methode", "begin-sg-eind-sg", "--begin-sg", "1050",
    "--eind-sg", "1010" };

std::vector<std::string> met(std::vector<std::string> basis, std::initializer_list<std::string> extra)
{
    basis.insert(basis.end(), extra);
    return basis;
}

// Values are quoted in messages. A control character shows as a \x escape, and a value longer than
// 40 characters is cut to 40 followed by "...". A following argument that starts with "--" counts
// as a missing value and is not taken as the value. "nan", "inf" and overflowing numbers are "geen
// getal"; a number that parses but lies outside its range gets the range message instead, so SG in
// ratio form (1.05) is refused.
std::vector<Foutgeval> foutgevallen()
{
    return {
        { "geen opdracht", {}, 2, "geen opdracht", true },
        { "onbekende opdracht", { "optellen" }, 2, "onbekende opdracht \"optellen\" (omrekenen, alcohol of recept)" },
        { "onbekende optie", { "omrekenen", "--dichtheid", "1" }, 2, "onbekende optie \"--dichtheid\"" },
        { "optie van de andere opdracht", { "omrekenen", "--begin-sg", "1050" }, 2, "onbekende optie \"--begin-sg\"" },
        { "losse waarde", { "omrekenen", "1050" }, 2, "onverwacht argument \"1050\"" },
        { "waarde ontbreekt aan het eind", { "omrekenen", "--sg" }, 2, "--sg: de waarde ontbreekt" },
        { "waarde ontbreekt voor een optie", { "omrekenen", "--sg", "--json" }, 2, "--sg: de waarde ontbreekt" },
        { "lege waarde", { "omrekenen", "--sg=" }, 2, "--sg: \"\" is geen getal" },
        { "tekst", { "omrekenen", "--sg", "abc" }, 2, "--sg: \"abc\" is geen getal" },
        { "komma", { "omrekenen", "--plato", "12,5" }, 2, "--plato: \"12,5\" is geen getal" },
        { "spatie erachter", { "omrekenen", "--plato", "12.5 " }, 2, "--plato: \"12.5 \" is geen getal" },
        { "nan", { "omrekenen", "--brix", "nan" }, 2, "--brix: \"nan\" is geen getal" },
        { "inf", { "omrekenen", "--brix", "inf" }, 2, "--brix: \"inf\" is geen getal" },
        { "voorbij een double", { "omrekenen", "--ri", "1e400" }, 2, "--ri: \"1e400\" is geen getal" },
        { "enorm", { "omrekenen", "--sg", "1e300" }, 2, "--sg: \"1e300\" ligt niet tussen 500 en 2000" },
        { "SG als verhouding", { "omrekenen", "--sg", "1.05" }, 2, "--sg: \"1.05\" ligt niet tussen 500 en 2000" },
        { "negatieve Brix", { "omrekenen", "--brix", "-0.5" }, 2, "--brix: \"-0.5\" ligt niet tussen 0 en 85" },
        { "Zeiss onder water", { "omrekenen", "--zeiss", "13" }, 2, "--zeiss: \"13\" ligt niet tussen 14 en 560" },
        { "stuurteken", { "omrekenen", "--sg", "10\n50" }, 2, "--sg: \"10\\x0a50\" is geen getal" },
        { "lange tekst", { "omrekenen", "--sg", std::string(100, '9') }, 2,
            "--sg: \"" + std::string(40, '9') + "...\" ligt niet tussen 500 en 2000" },
        { "geen aflezing", { "omrekenen" }, 2, "omrekenen: geef één aflezing: --sg, --plato, --brix, --ri of --zeiss" },
        { "twee aflezingen", { "omrekenen", "--sg", "1050", "--brix", "12.8" }, 2,
            "omrekenen: geef één aflezing, niet --sg en --brix" },
        { "dubbele optie", { "omrekenen", "--sg", "1050", "--sg=1040" }, 2, "--sg twee keer gegeven" },
        { "dubbele json", { "omrekenen", "--sg", "1050", "--json", "--json" }, 2, "--json twee keer gegeven" },
        { "zonder methode", { "alcohol", "--begin-sg", "1050" }, 2, "alcohol: --methode ontbreekt", true },
        { "onbekende methode", { "alcohol", "--methode", "BeginSG-EindSG" }, 2,
            "--methode: \"BeginSG-EindSG\" is geen methode", true },
        { "aflezing ontbreekt", { "alcohol", "--methode", "alle-vier", "--begin-sg", "1050", "--begin-brix", "12.8",
                                    "--eind-sg", "1010" },
            2, "--eind-brix: ontbreekt; --methode alle-vier leest deze aflezing" },
        { "aflezing die de methode niet leest", met(beginSGEindSG, { "--eind-brix", "6.9" }), 2,
            "--eind-brix: --methode begin-sg-eind-sg leest deze aflezing niet" },
        { "submethode bij een andere methode", met(beginSGEindSG, { "--submethode", "alcoholomzet" }), 2,
            "--submethode: geldt alleen bij --methode alle-vier, niet bij --methode begin-sg-eind-sg" },
        { "onbekende submethode", { "alcohol", "--methode", "alle-vier", "--submethode", "via alcohol omzetfactor" },
            2, "--submethode: \"via alcohol omzetfactor\" is geen submethode (eiwitfactorgisting, alcoholomzet)" },
        { "wort SG buiten bereik", { "alcohol", "--methode", "begin-sg-eind-sg", "--begin-sg", "-1050", "--eind-sg",
                                       "1010" },
            2, "--begin-sg: \"-1050\" ligt niet tussen 500 en 2000" },
        { "negatief moutgewicht", met(beginSGEindSG, { "--moutgewicht", "-5" }), 2,
            "--moutgewicht: \"-5\" ligt niet tussen 0 en 20000" },
        { "fractie boven 1", met(beginSGEindSG, { "--vgb", "1.5" }), 2, "--vgb: \"1.5\" ligt niet tussen 0 en 1" },
        { "glycerolfactor geen getal", met(beginSGEindSG, { "--glycerolfactor-gisting", "x" }), 2,
            "--glycerolfactor-gisting: \"x\" is geen getal" },
        { "veldnaam met liggend streepje", met(beginSGEindSG, { "--eiwitfactor_gisting", "0.9" }), 2,
            "onbekende optie \"--eiwitfactor_gisting\"" },

        // Faults of the model: the message of the program's error box.
        // A wort SG of exactly 1000: the first pass scales the malt weight to 0,
        // the second divides 0 by the wort SG less 1, which is 0 without malt.
        { "wort SG 1000", { "alcohol", "--methode", "begin-sg-eind-sg", "--begin-sg", "1000", "--eind-sg", "1010" },
            1, "Invalid floating point operation." },
        // Readings that leave the fit of malt weight and eiwitfactorwort with a
        // zero determinant.
        { "determinant nul", { "alcohol", "--methode", "begin-sg-begin-brix", "--begin-sg", "1010", "--begin-brix",
                                 "6.9", "--json" },
            1, "Floating point division by zero." },
        { "zonder extract", met(beginSGEindSG, { "--extraheerbaar", "0" }), 1, "Floating point division by zero." },
    };
}

class Fout : public testing::TestWithParam<Foutgeval> { };

// Every error leaves stdout empty and writes exactly one line to stderr.
TEST_P(Fout, EenRegelOpStderrEnDeStatus)
{
    const Foutgeval& g = GetParam();
    const Afloop a = draai(g.argumenten);
    EXPECT_EQ(a.status, g.status) << alsRegel(g.argumenten);
    EXPECT_EQ(a.uit, "") << alsRegel(g.argumenten);
    const std::string begin = "brouwlab-reken: ";
    ASSERT_TRUE(a.fout.starts_with(begin) && a.fout.ends_with("\n")) << a.fout;
    // Drops the "brouwlab-reken: " prefix and the final newline, leaving the bare message.
    const std::string melding = a.fout.substr(begin.size(), a.fout.size() - begin.size() - 1);
    EXPECT_EQ(melding.find('\n'), std::string::npos) << "more than one line: " << a.fout;
    if (g.deel)
        EXPECT_NE(melding.find(g.melding), std::string::npos) << melding;
    else
        EXPECT_EQ(melding, g.melding);
}

INSTANTIATE_TEST_SUITE_P(Gevallen, Fout, testing::ValuesIn(foutgevallen()),
    testnaam);

// ---- recept ----

std::string recept(const char* naam) { return std::string(RECEPTEN_MAP) + "/" + naam; }

// What the import would put into the model: the same figures as the mapping
// gives, in full precision, with the file's own gravities beside the model's.
TEST(Recept, JsonZoalsDeImport)
{
    // --recept counts from 1, so "2" is recepten.at(1) in the model.
    const std::string pad = recept("tweerecepten-cp1252.xml");
    const Afloop a = draai({ "recept", pad, "--json", "--recept", "2" });
    ASSERT_EQ(a.status, 0) << a.fout;
    EXPECT_EQ(a.fout, "");
    const Json j = JsonLezer(a.uit).lees();
    const Receptafbeelding verwacht = beeldAf(leesRecepten(leesReceptbestand(pad)).recepten.at(1));
    EXPECT_EQ(j["formaat"].tekst(), "BeerXML");
    EXPECT_EQ(j["recepten"].lijst().size(), 2u);
    EXPECT_EQ(j["gekozen"].getal(), 2);
    EXPECT_EQ(j["naam"].tekst(), "Witbier");
    // "recept" holds the file's own gravities (here assumed present), and "model" holds the
    // gravities the model computes from the mapped figures.
    EXPECT_EQ(j["recept"]["og"].getal(), *verwacht.receptOG);
    EXPECT_EQ(j["recept"]["fg"].getal(), *verwacht.receptFG);
    EXPECT_EQ(bits(j["model"]["og"].getal()), bits(verwacht.modelOG));
    EXPECT_EQ(bits(j["model"]["fg"].getal()), bits(verwacht.modelFG));
    // Every mapped field appears under its name in "toegewezen", with the very same double.
    for (const Toewijzing& t : verwacht.toewijzingen)
        EXPECT_EQ(bits(j["toegewezen"][t.veld]["waarde"].getal()), bits(t.waarde)) << t.veld;
    EXPECT_EQ(j["nietOvergenomen"].lijst().size(), verwacht.nietOvergenomen.size());
    // The brew date is expected as null; the failure message states why.
    EXPECT_TRUE(j["brouwsel"]["datum"].leeg()) << "3/1/2026 decides neither order";
}

TEST(Recept, TekstMetDeDichthedenNaastElkaar)
{
    const Afloop a = draai({ "recept", recept("stout-us.json") });
    ASSERT_EQ(a.status, 0) << a.fout;
    const Receptafbeelding v = beeldAf(leesRecepten(leesReceptbestand(recept("stout-us.json"))).recepten.at(0));
    EXPECT_NE(a.uit.find("(BeerJSON)"), std::string::npos);
    // The file's OG (width 5) and the model's OG (width 1), both with 4 decimals, stand on one
    // line, two spaces apart.
    EXPECT_NE(a.uit.find("OG        " + getalNaarTekst(*v.receptOG, 5, 4) + "  " + getalNaarTekst(v.modelOG, 1, 4)),
              std::string::npos)
        << a.uit;
    EXPECT_NE(a.uit.find("Lactose (Milk Sugar)"), std::string::npos);
    EXPECT_NE(a.uit.find("Niet overgenomen:"), std::string::npos);
}

TEST(Recept, Fouten)
{
    // A file that declares its own entity in a DTD; the program refuses such files before reading
    // recipes.
    const std::filesystem::path bom = std::filesystem::temp_directory_path() / "brouwlab-bom.xml";
    // The temporary ofstream is closed at the end of the statement, so the file is complete before
    // the program runs.
    std::ofstream(bom) << "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY a \"aaaaaaaaaa\">]><RECIPES/>";
    struct Geval {
        std::vector<std::string> argumenten;
        int status;
        std::string melding;
    };
    // Messages are matched as substrings, so cases may give the whole line or only its tail.
    // ipa.xml holds one recipe, hence the range 1 to 1.
    const Geval gevallen[] = {
        { { "recept", "/bestaat/niet.xml" }, 1, "brouwlab-reken: /bestaat/niet.xml: het bestand bestaat niet" },
        { { "recept", bom.string() }, 1, "brouwlab-reken: " + bom.string() + ": het XML-bestand declareert eigen entiteiten" },
        { { "recept", std::filesystem::temp_directory_path().string() }, 1, "het is een map, geen bestand" },
        { { "recept" }, 2, "brouwlab-reken: recept: geef een BeerXML- of BeerJSON-bestand" },
        { { "recept", "--json" }, 2, "recept: geef een BeerXML- of BeerJSON-bestand" },
        { { "recept", recept("ipa.xml"), "--recept", "2" }, 2, "--recept: \"2\" ligt niet tussen 1 en 1" },
        { { "recept", recept("tweerecepten-cp1252.xml"), "--recept", "1.5" }, 2, "--recept: \"1.5\" is geen geheel getal" },
        { { "recept", recept("ipa.xml"), "--sg", "1050" }, 2, "onbekende optie \"--sg\"" },
    };
    for (const Geval& g : gevallen) {
        const Afloop a = draai(g.argumenten);
        EXPECT_EQ(a.status, g.status) << alsRegel(g.argumenten);
        EXPECT_NE(a.fout.find(g.melding), std::string::npos) << a.fout;
        EXPECT_EQ(a.uit, "");
    }
    // Reached even when expectations fail, since no ASSERT stands in the loop.
    std::filesystem::remove(bom);
}

// ---- help, man page and version ----

// Every option and every name of a method, without the leading "--".
std::vector<std::string> alleNamen()
{
    // The fixed names, plus every field of both records in option spelling. The underscore form of
    // a field name is an unknown option.
    std::vector<std::string> namen { "json", "version", "help", "methode", "submethode", "sg", "plato", "brix", "ri",
        "zeiss", "begin-sg", "eind-sg", "begin-brix", "eind-brix", "glycerolfactor-gisting", "begin-sg-eind-sg",
        "begin-brix-eind-brix", "eind-sg-eind-brix", "alle-vier", "begin-sg-begin-brix", "eiwitfactorgisting",
        "alcoholomzet", "recept" };
    auto optie = [](std::string naam) {
        std::replace(naam.begin(), naam.end(), '_', '-');
        return naam;
    };
    for (const auto& rij : receptStandaard)
        namen.push_back(optie(rij.naam));
    for (const auto& rij : constantenStandaard)
        namen.push_back(optie(rij.naam));
    return namen;
}

TEST(Hulp, NoemtElkeOpdrachtEnOptie)
{
    // Help goes to stdout with status 0.
    const Afloop a = draai({ "--help" });
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.fout, "");
    for (const std::string& naam : alleNamen())
        EXPECT_NE(a.uit.find(naam), std::string::npos) << naam;
    for (const char* tekst : { "omrekenen", "alcohol", "identiteit", "brouwlab-reken recept BESTAND", "brouwlab-reken omrekenen --sg 1050",
             "brouwlab-reken alcohol --methode begin-sg-eind-sg --begin-sg 1050 --eind-sg 1010" })
        EXPECT_NE(a.uit.find(tekst), std::string::npos) << tekst;

    // Wherever it stands, and in its short form.
    EXPECT_EQ(draai({ "-h" }).uit, a.uit);
    // --help wins over everything else on the line, even an invalid method value, and gives the
    // same text.
    const Afloop achter = draai({ "alcohol", "--methode", "x", "--help" });
    EXPECT_EQ(achter.status, 0);
    EXPECT_EQ(achter.uit, a.uit);
}

TEST(Man, NoemtElkeOptie)
{
    // BROUWLAB_MAN is the man page's path from the build; the whole file is read into one string.
    std::ifstream bestand(BROUWLAB_MAN);
    ASSERT_TRUE(bestand) << BROUWLAB_MAN;
    const std::string man { std::istreambuf_iterator<char>(bestand), {} };
    for (std::string naam : alleNamen()) {
        // groff writes a minus sign as "\-".
        std::string geschreven;
        for (const char c : naam)
            geschreven += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(man.find(geschreven), std::string::npos) << geschreven;
    }
}

TEST(Versie, NaamEnVersie)
{
    for (const char* optie : { "--version", "-v" }) {
        const Afloop a = draai({ optie });
        EXPECT_EQ(a.status, 0);
        // Exactly the program name, its version from the build and a newline, for both the long
        // and the short option.
        EXPECT_EQ(a.uit, std::string("brouwlab-reken ") + BROUWLAB_VERSIE + "\n");
        EXPECT_EQ(a.fout, "");
    }
}

} // namespace
