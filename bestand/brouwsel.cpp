/*
 * Writes a Brouwsel as JSON text and reads one back, naming the path of any faulty key. Schrijver
 * streams the text: it tracks depth and whether an item is the first, so objects and lists are
 * indented, while log rows stay on one line. Reading parses the text into a Jsonboom and walks it
 * with Lezer. Lezer throws BrouwselFout with a dotted path such as records.werkrecept.druk, and
 * collects unknown keys instead of failing on them. The Lid tables map the double members of each
 * record to keys and serve both directions. leesBrouwselbestand joins leesHeel and leesBrouwsel,
 * and wraps a content fault in OngeldigBrouwsel naming the file.
 */
#include "brouwsel.h"

#include "bestanden.h"
#include "csvimport.h"
#include "jsonboom.h"


#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

BrouwselFout::BrouwselFout(QString s, QString r)
    : sleutel(std::move(s))
    , reden(std::move(r))
{
    // Example: ("brouwsel.volume", "een volume kan niet negatief zijn") gives "brouwsel.volume:
    // een volume kan niet negatief zijn". A fault of the document as a whole has an empty key and
    // shows the reason alone.
    tekst_ = (sleutel.isEmpty() ? reden : QStringLiteral("%1: %2").arg(sleutel, reden)).toStdString();
}

void OnbekendeSleutels::voegToe(const OnbekendeSleutels& andere)
{
    // At most genoemd names are kept in total, but every count is added, so tekst can still tell
    // how many more there were.
    for (const QString& naam : andere.namen_)
        if (namen_.size() < genoemd)
            namen_ << naam;
    aantal_ += andere.aantal_;
}

QString OnbekendeSleutels::tekst() const
{
    QString t = namen_.join(QStringLiteral(", "));
    // Example: names a and b kept with aantal_ 5 gives "a, b en 3 andere".
    if (aantal_ > namen_.size())
        t += QStringLiteral(" en %1 andere").arg(aantal_ - namen_.size());
    return t;
}

OngeldigBrouwsel::OngeldigBrouwsel(const QString& naam, const BrouwselFout& fout)
    : tekst_(QStringLiteral("Ongeldig brouwsel \"%1\". %2").arg(naam, QString::fromUtf8(fout.what())).toStdString())
{
}

namespace {

// The members of the records, by the keys the file gives them. The sizes are
// checked against the records so that a member added later cannot be forgotten.
template <class T>
struct Lid {
    // The key the member has in the file.
    const char* naam;
    // Pointer to the double member, used both to read the value when writing and to store the
    // parsed one when reading.
    double T::*waarde;
};

// The table order is the order in which the members are written.
constexpr std::array<Lid<TRecept>, 7> receptLeden { {
    { "moutgewicht", &TRecept::moutgewicht },
    { "totaalvolume", &TRecept::totaalvolume },
    { "extrasuiker", &TRecept::extrasuiker },
    { "bottelsuiker", &TRecept::bottelsuiker },
    { "bottelwater", &TRecept::bottelwater },
    { "tempeindgisting", &TRecept::tempeindgisting },
    { "druk", &TRecept::druk },
} };
// Holds only while TRecept consists of exactly these doubles with no other member or padding, so a
// double added to the struct without a table entry stops the build.
static_assert(sizeof(TRecept) == receptLeden.size() * sizeof(double));

constexpr std::array<Lid<TBrouwconstanten>, 19> constantenLeden { {
    { "extraheerbaar", &TBrouwconstanten::extraheerbaar },
    { "msrend", &TBrouwconstanten::msrend },
    { "vgb", &TBrouwconstanten::vgb },
    { "dextrrend", &TBrouwconstanten::dextrrend },
    { "eiwitfactorwort", &TBrouwconstanten::eiwitfactorwort },
    { "eiwitfactorwortkoken", &TBrouwconstanten::eiwitfactorwortkoken },
    { "vgrend", &TBrouwconstanten::vgrend },
    { "eiwitfactor_gisting", &TBrouwconstanten::eiwitfactor_gisting },
    { "glycerolfactor", &TBrouwconstanten::glycerolfactor },
    { "eiwitfactor_bottel", &TBrouwconstanten::eiwitfactor_bottel },
    { "bvrend1", &TBrouwconstanten::bvrend1 },
    { "alcoholomzet", &TBrouwconstanten::alcoholomzet },
    { "co2omzet", &TBrouwconstanten::co2omzet },
    { "bvrend2", &TBrouwconstanten::bvrend2 },
    { "krimp_verdamp", &TBrouwconstanten::krimp_verdamp },
    { "alcoholomzet_bottelen", &TBrouwconstanten::alcoholomzet_bottelen },
    { "eiwitfactor_uitkoken", &TBrouwconstanten::eiwitfactor_uitkoken },
    { "alcoholrest", &TBrouwconstanten::alcoholrest },
    { "vervlogen", &TBrouwconstanten::vervlogen },
} };
// The same guard as for TRecept.
static_assert(sizeof(TBrouwconstanten) == constantenLeden.size() * sizeof(double));

constexpr std::array<Lid<TCalibratiemeting>, 5> metingLeden { {
    { "SG", &TCalibratiemeting::SG },
    { "Plato", &TCalibratiemeting::Plato },
    { "Brix", &TCalibratiemeting::Brix },
    { "Ri", &TCalibratiemeting::Ri },
    { "Zeiss", &TCalibratiemeting::Zeiss },
} };
static_assert(sizeof(TCalibratiemeting) == metingLeden.size() * sizeof(double));

constexpr std::array<Lid<TCalibratielijn>, 2> lijnLeden { {
    { "helling", &TCalibratielijn::Helling },
    { "offset", &TCalibratielijn::Offset },
} };
// The same guard; note that the file keys are lower case while the members are not.
static_assert(sizeof(TCalibratielijn) == lijnLeden.size() * sizeof(double));

// The lines in the order of Schaal, by the keys of the reference measurements.
static_assert(aantalSchalen == metingLeden.size());

// ---- writing

class Schrijver {
public:
    // The text so far. It is public so brouwselTekst can add the final newline.
    QByteArray tekst;

    // eerste_ set to true makes the first member of the new container get no comma.
    void begin(char haakje)
    {
        tekst += haakje;
        ++diepte_;
        eerste_ = true;
    }
    void einde(char haakje)
    {
        --diepte_;
        // A container left empty keeps its brackets together, as in "velden": {}. A row on one
        // line gets no newline before its closing bracket. Otherwise the bracket goes on its own
        // line, at the parent's depth because diepte_ is lowered first.
        if (!eerste_ && !opRegel_)
            nieuweRegel();
        tekst += haakje;
        // The closed container is itself an item, so its next sibling gets a comma.
        eerste_ = false;
    }
    // An object on one line, for the many rows of a log.
    void beginRegel()
    {
        // element runs while opRegel_ is still false, so the row starts on a new line of its own
        // in the list. Only after begin do its members switch to ", " separators with no newlines.
        element();
        begin('{');
        opRegel_ = true;
    }
    void eindeRegel()
    {
        // einde runs with opRegel_ still true, so no newline comes before "}".
        einde('}');
        opRegel_ = false;
    }
    // The key of the next value in an object, or the separator before the next item of a list.
    void sleutel(const QString& naam)
    {
        element();
        tekenreeks(naam);
        tekst += ": ";
    }
    void element()
    {
        // A comma with a space inside a row on one line, a bare comma before a newline otherwise.
        if (!eerste_)
            tekst += opRegel_ ? ", " : ",";
        if (!opRegel_)
            nieuweRegel();
        eerste_ = false;
    }
    void tekenreeks(const QString& s)
    {
        tekst += '"';
        // Escaping works on the UTF-8 bytes: bytes of 0x80 and up pass unchanged, so non-ASCII
        // text stays as raw UTF-8.
        for (const char c : s.toUtf8()) {
            const auto b = static_cast<unsigned char>(c);
            switch (c) {
            case '"': tekst += "\\\""; break;
            case '\\': tekst += "\\\\"; break;
            case '\n': tekst += "\\n"; break;
            case '\r': tekst += "\\r"; break;
            case '\t': tekst += "\\t"; break;
            default:
                if (b < 0x20) {
                    char code[8];
                    std::snprintf(code, sizeof code, "\\u%04x", b);
                    tekst += code;
                } else {
                    tekst += c;
                }
            }
        }
        tekst += '"';
    }
    void getal(double x)
    {
        // Shortest text that reads back as the same double; -0 keeps its sign.
        std::array<char, 32> buf;
        const auto [einde, fout] = std::to_chars(buf.data(), buf.data() + buf.size(), x);
        tekst.append(buf.data(), einde - buf.data());
    }
    void geheel(int n) { tekst += QByteArray::number(n); }
    void waarheid(bool b) { tekst += b ? "true" : "false"; }

private:
    void nieuweRegel()
    {
        tekst += '\n';
        // Two spaces per level of depth.
        tekst += QByteArray(2 * diepte_, ' ');
    }
    // Number of open containers, which sets the indent.
    int diepte_ = 0;
    // True until the current container has an item, which decides whether a comma is written.
    bool eerste_ = true;
    // True inside a log row, where items are separated by ", " and never put on a new line.
    bool opRegel_ = false;
};

// A record becomes an object of key: number in the order of its table.
template <class T, std::size_t N>
void schrijfRecord(Schrijver& s, const char* naam, const T& record, const std::array<Lid<T>, N>& leden)
{
    s.sleutel(QString::fromUtf8(naam));
    s.begin('{');
    for (const auto& lid : leden) {
        s.sleutel(QString::fromUtf8(lid.naam));
        s.getal(record.*lid.waarde);
    }
    s.einde('}');
}

// The window's members are always written in this order: velden, resultaatvelden, keuzes, vinkjes,
// koppelingen. Entries within each follow the containers' own iteration order.
void schrijfVenster(Schrijver& s, const char* naam, const Vensterinhoud& v)
{
    s.sleutel(QString::fromUtf8(naam));
    s.begin('{');
    s.sleutel(QStringLiteral("velden"));
    s.begin('{');
    for (auto it = v.velden.cbegin(); it != v.velden.cend(); ++it) {
        s.sleutel(it.key());
        s.tekenreeks(it.value());
    }
    s.einde('}');
    // Each name is preceded by element, which supplies the comma and the newline of a list item.
    const auto schrijfNamen = [&](const char* lijst, const QStringList& namen) {
        s.sleutel(QString::fromUtf8(lijst));
        s.begin('[');
        for (const QString& n : namen) {
            s.element();
            s.tekenreeks(n);
        }
        s.einde(']');
    };
    schrijfNamen("resultaatvelden", v.resultaatvelden);
    s.sleutel(QStringLiteral("keuzes"));
    s.begin('{');
    for (auto it = v.keuzes.cbegin(); it != v.keuzes.cend(); ++it) {
        s.sleutel(it.key());
        s.geheel(it.value());
    }
    s.einde('}');
    s.sleutel(QStringLiteral("vinkjes"));
    s.begin('{');
    for (auto it = v.vinkjes.cbegin(); it != v.vinkjes.cend(); ++it) {
        s.sleutel(it.key());
        s.waarheid(it.value());
    }
    s.einde('}');
    schrijfNamen("koppelingen", v.koppelingen);
    s.einde('}');
}

// A null alleenGerstemout writes a reading, with temperatuur and digitaal. A non-null one writes
// an ijkpunt, without those two and with the flag. A measurement without a value is left out, but
// notitie is always written. These keys match the lists that logregel accepts when reading.
void schrijfLogregel(Schrijver& s, const Logregel& r, const bool* alleenGerstemout)
{
    s.beginRegel();
    s.sleutel(QStringLiteral("tijd"));
    s.tekenreeks(QString::fromStdString(tijdNaarTekst(r.tijd)));
    const auto meting = [&](const char* naam, const std::optional<double>& waarde) {
        if (waarde) {
            s.sleutel(QString::fromUtf8(naam));
            s.getal(*waarde);
        }
    };
    meting("SG", r.SG);
    if (!alleenGerstemout) {
        meting("temperatuur", r.temperatuur);
        s.sleutel(QStringLiteral("digitaal"));
        s.waarheid(r.digitaal);
    }
    meting("Brix", r.Brix);
    s.sleutel(QStringLiteral("notitie"));
    s.tekenreeks(QString::fromStdString(r.notitie));
    if (alleenGerstemout) {
        s.sleutel(QStringLiteral("alleenGerstemout"));
        s.waarheid(*alleenGerstemout);
    }
    s.eindeRegel();
}

void schrijfLog(Schrijver& s, const Gistingslog& log)
{
    s.sleutel(QStringLiteral("gistingsverloop"));
    s.begin('{');
    s.sleutel(QStringLiteral("regels"));
    s.begin('[');
    for (const Logregel& r : log.regels)
        schrijfLogregel(s, r, nullptr);
    s.einde(']');
    s.sleutel(QStringLiteral("ijkpunten"));
    s.begin('[');
    for (const Ijkpuntregel& p : log.ijkpunten)
        schrijfLogregel(s, p.regel, &p.alleenGerstemout);
    s.einde(']');
    s.einde('}');
}

// ---- reading: the text as a tree (jsonboom), walked with the path of every
// key, so that a fault names it.

using Knoop = Jsonboom::Knoop;
using Soort = Jsonboom::Soort;

// Walks a parsed tree. Every read method takes the path of its node, used for a fault and for an
// unknown key. Unknown keys collect in onbekend over the whole walk, and leesBrouwsel returns
// them.
class Lezer {
public:
    explicit Lezer(const Jsonboom& boom) : j(boom) { }

    // A reference only: the Jsonboom must outlive the Lezer.
    const Jsonboom& j;
    OnbekendeSleutels onbekend;

    static QString pad(const QString& ouder, const QString& naam)
    {
        // Example: pad("records.werkrecept", "druk") gives "records.werkrecept.druk". At the
        // document level the parent is empty and the name stands alone.
        return ouder.isEmpty() ? naam : ouder + QLatin1Char('.') + naam;
    }

    [[noreturn]] static void fout(const QString& sleutel, const QString& reden) { throw BrouwselFout(sleutel, reden); }

    // The member naam of an object; a missing one that is nodig is a fault.
    std::optional<Knoop> lid(Knoop object, const QString& padOuder, const char* naam, bool nodig) const
    {
        // When nodig is set, a missing member throws "ontbreekt" with its full path.
        const std::optional<Knoop> w = j.lid(object, QLatin1StringView(naam));
        if (!w && nodig)
            fout(pad(padOuder, QString::fromUtf8(naam)), QStringLiteral("ontbreekt"));
        return w;
    }
    Knoop nodig(Knoop object, const QString& padOuder, const char* naam) const
    {
        // The optional always holds a value here, since lid has already thrown when it was
        // missing.
        return *lid(object, padOuder, naam, true);
    }

    // Members not in bekend are listed as unknown.
    void merkOnbekend(Knoop object, const QString& padOuder, std::initializer_list<const char*> bekend)
    {
        // Each member name is compared to every name in bekend. An unmatched one is handed to
        // voegToe as a function that makes its path.
        j.elkLid(object, [&](Knoop n, Knoop) {
            if (std::none_of(bekend.begin(), bekend.end(), [&](const char* b) { return j.is(n, QLatin1StringView(b)); }))
                onbekend.voegToe([&] { return pad(padOuder, j.tekst(n)); });
        });
    }

    // sleutel() is the key's path, made only for a fault.
    template <class Sleutel>
    void eisMet(Knoop w, Soort soort, Sleutel&& sleutel) const
    {
        if (j.soort(w) == soort)
            return;
        // Indexed by the integer value of Soort, so this table's order must follow that of Soort.
        // Example message: "een getal verwacht, een tekst gevonden".
        static const std::array<const char*, 6> namen { "null", "true of false", "een getal", "een tekst",
            "een lijst", "een object" };
        fout(sleutel(), QStringLiteral("%1 verwacht, %2 gevonden")
                            .arg(QString::fromUtf8(namen[static_cast<int>(soort)]),
                                QString::fromUtf8(namen[static_cast<int>(j.soort(w))])));
    }
    void eis(Knoop w, Soort soort, const QString& sleutel) const
    {
        eisMet(w, soort, [&] { return sleutel; });
    }

    double getal(Knoop w, const QString& sleutel) const
    {
        eis(w, Soort::Getal, sleutel);
        const QByteArrayView tekst = j.getal(w);
        double x = 0;
        const char* b = tekst.data();
        const char* e = b + tekst.size();
        // from_chars works on the number's own text in the file, so the value is not rounded
        // through any other step.
        const auto [einde, fout_] = std::from_chars(b, e, x);
        // A number too large for a double, such as 1e400, is reported as out of range rather than
        // as invalid.
        if (fout_ == std::errc::result_out_of_range || (fout_ == std::errc() && !std::isfinite(x)))
            fout(sleutel, QStringLiteral("getal %1 buiten het bereik van een double").arg(QLatin1StringView(tekst)));
        // Text left over after the parsed part makes the number invalid.
        if (fout_ != std::errc() || einde != e)
            fout(sleutel, QStringLiteral("ongeldig getal %1").arg(QLatin1StringView(tekst)));
        return x;
    }

    template <class Sleutel>
    int geheelMet(Knoop w, Sleutel&& sleutel) const
    {
        eisMet(w, Soort::Getal, sleutel);
        const QByteArrayView tekst = j.getal(w);
        int n = 0;
        const char* b = tekst.data();
        const char* e = b + tekst.size();
        const auto [einde, fout_] = std::from_chars(b, e, n);
        // A whole number written with a fraction or exponent, such as 2.0 or 1e2, stops at the '.'
        // or 'e'. It leaves text over and is refused.
        if (fout_ != std::errc() || einde != e)
            fout(sleutel(), QStringLiteral("geheel getal verwacht, %1 gevonden").arg(QLatin1StringView(tekst)));
        return n;
    }
    int geheel(Knoop w, const QString& sleutel) const
    {
        return geheelMet(w, [&] { return sleutel; });
    }

    QString tekst(Knoop w, const QString& sleutel) const
    {
        eis(w, Soort::Tekst, sleutel);
        return j.tekst(w);
    }

    template <class T, std::size_t N>
    void record(Knoop ouder, const QString& padOuder, const char* naam, T& record,
        const std::array<Lid<T>, N>& leden)
    {
        const QString p = pad(padOuder, QString::fromUtf8(naam));
        const Knoop object = nodig(ouder, padOuder, naam);
        eis(object, Soort::Object, p);
        // Every key in the table is required and must be a number.
        for (const auto& l : leden)
            record.*l.waarde = getal(nodig(object, p, l.naam), pad(p, QString::fromUtf8(l.naam)));
        // Members of the record that are not in the table are listed as unknown, not rejected.
        j.elkLid(object, [&](Knoop n, Knoop) {
            if (std::none_of(leden.begin(), leden.end(), [&](const auto& l) { return j.is(n, QLatin1StringView(l.naam)); }))
                onbekend.voegToe([&] { return pad(p, j.tekst(n)); });
        });
    }

    // With bouw, a name the window lacks is listed as unknown and left out.
    void venster(Knoop ouder, const QString& padOuder, const char* naam, Vensterinhoud& v, const Vensterbouw* bouw)
    {
        // A window missing from the file is no fault: its contents stay as they were
        // default-built.
        const std::optional<Knoop> object = lid(ouder, padOuder, naam, false);
        if (!object)
            return;
        const QString p = pad(padOuder, QString::fromUtf8(naam));
        eis(*object, Soort::Object, p);
        merkOnbekend(*object, p, { "velden", "resultaatvelden", "keuzes", "vinkjes", "koppelingen" });
        // Each member of the object lijst, of kind soort; neem(name, value, path)
        // keeps it. The path of a member is made only for a fault or an unknown name.
        const auto elk = [&](const char* lijst, Soort soort, auto&& neem) {
            // A missing list is skipped. A present one must be an object, and each member must be
            // of kind soort, or the read throws with the member's path.
            const std::optional<Knoop> w = lid(*object, p, lijst, false);
            if (!w)
                return;
            const QString pl = pad(p, QString::fromUtf8(lijst));
            eis(*w, Soort::Object, pl);
            j.elkLid(*w, [&](Knoop n, Knoop x) {
                const QString naam = j.tekst(n);
                const auto sleutel = [&] { return pad(pl, naam); };
                eisMet(x, soort, sleutel);
                neem(naam, x, sleutel);
            });
        };
        // Whether the window lacks the name; if so it is listed as unknown.
        const auto ontbreekt = [&](QSet<QString> Vensterbouw::*namen, const QString& naam, auto&& sleutel) {
            // Without bouw nothing counts as missing, so every name in the file is kept.
            if (!bouw || (bouw->*namen).contains(naam))
                return false;
            onbekend.voegToe(sleutel);
            return true;
        };
        elk("velden", Soort::Tekst, [&](const QString& n, Knoop x, auto&& s) {
            if (!ontbreekt(&Vensterbouw::velden, n, s))
                v.velden.insert(n, j.tekst(x));
        });
        elk("keuzes", Soort::Getal, [&](const QString& n, Knoop x, auto&& s) {
            const int item = geheelMet(x, s);
            // Without bouw only a negative item is refused, since no group size is known.
            int items = std::numeric_limits<int>::max();
            if (bouw) {
                const auto groep = bouw->keuzes.constFind(n);
                if (groep == bouw->keuzes.cend()) {
                    // A group the window lacks is listed as unknown and skipped; it is not a
                    // fault.
                    onbekend.voegToe(s);
                    return;
                }
                items = *groep;
            }
            // Every group starts with an item selected and the brewer can only
            // select another: a saved batch never has a group without one.
            if (item < 0 || item >= items)
                fout(s(), bouw ? QStringLiteral("item %1 bestaat niet (0 tot %2)").arg(item).arg(items - 1)
                               : QStringLiteral("item %1 bestaat niet").arg(item));
            v.keuzes.insert(n, item);
        });
        elk("vinkjes", Soort::Waarheid, [&](const QString& n, Knoop x, auto&& s) {
            if (!ontbreekt(&Vensterbouw::vinkjes, n, s))
                v.vinkjes.insert(n, j.waarheid(x));
        });
        // The names of a list that the window (resultaatvelden) or the file's own fields (koppelingen) have.
        const auto namenVan = [&](const char* lijst, auto&& bekend) {
            QStringList gekozen;
            const std::optional<Knoop> w = lid(*object, p, lijst, false);
            if (!w)
                return gekozen;
            const QString pl = pad(p, QString::fromUtf8(lijst));
            eis(*w, Soort::Lijst, pl);
            // Each element must be a text. Its path carries the index, as in
            // vensters.hoofdvenster.koppelingen[2].
            j.elkElement(*w, [&](Knoop e, qsizetype i) {
                const auto sleutel = [&] { return QStringLiteral("%1[%2]").arg(pl).arg(i); };
                eisMet(e, Soort::Tekst, sleutel);
                const QString n = j.tekst(e);
                if (!bouw || bekend(n))
                    gekozen << n;
                else
                    onbekend.voegToe([&] { return pad(pl, n); });
            });
            return gekozen;
        };
        // The test is reached only when bouw is set, because namenVan checks !bouw first.
        v.resultaatvelden = namenVan("resultaatvelden", [&](const QString& n) { return bouw->velden.contains(n); });
        // Checked against the velden already read from this file, so this line must follow the
        // reading of "velden".
        v.koppelingen = namenVan("koppelingen", [&](const QString& n) { return v.velden.contains(n); });
    }

    // A reading or an ijkpunt (alleenGerstemout given); its values as a typed cell takes them.
    Logregel logregel(Knoop w, const QString& p, bool* alleenGerstemout)
    {
        // The accepted keys depend on the kind of row; an unlisted key is recorded as unknown.
        eis(w, Soort::Object, p);
        if (alleenGerstemout)
            merkOnbekend(w, p, { "tijd", "SG", "Brix", "notitie", "alleenGerstemout" });
        else
            merkOnbekend(w, p, { "tijd", "SG", "temperatuur", "digitaal", "Brix", "notitie" });
        Logregel r;
        const QString pt = pad(p, QStringLiteral("tijd"));
        const QString tijd = tekst(nodig(w, p, "tijd"), pt);
        const std::optional<Tijdstip> t = leesTijdstip(tijd.toStdString());
        // A time that carries a zone is refused as well as one that does not parse.
        if (!t || t->metZone)
            fout(pt, QStringLiteral("geen tijdstip als 2026-03-01 14:15:00: \"%1\"").arg(tijd));
        r.tijd = t->seconden;
        const auto meting = [&](const char* naam, Logkolom kolom) -> std::optional<double> {
            const std::optional<Knoop> x = lid(w, p, naam, false);
            if (!x)
                return std::nullopt;
            const QString s = pad(p, QString::fromUtf8(naam));
            const double waarde = getal(*x, s);
            // Each measurement is checked by logwaardeFout for its column, and its reason is
            // thrown with the key's path.
            if (const std::string reden = logwaardeFout(kolom, waarde); !reden.empty())
                fout(s, QString::fromStdString(reden));
            return waarde;
        };
        const auto waarheid = [&](const char* naam, bool standaard) {
            const std::optional<Knoop> x = lid(w, p, naam, false);
            if (!x)
                return standaard;
            eis(*x, Soort::Waarheid, pad(p, QString::fromUtf8(naam)));
            return j.waarheid(*x);
        };
        r.SG = meting("SG", Logkolom::SG);
        r.Brix = meting("Brix", Logkolom::Brix);
        // A missing alleenGerstemout counts as true; a missing digitaal counts as false.
        if (alleenGerstemout) {
            *alleenGerstemout = waarheid("alleenGerstemout", true);
        } else {
            r.temperatuur = meting("temperatuur", Logkolom::Temperatuur);
            r.digitaal = waarheid("digitaal", false);
        }
        // A missing notitie leaves the row's default.
        if (const std::optional<Knoop> x = lid(w, p, "notitie", false))
            r.notitie = tekst(*x, pad(p, QStringLiteral("notitie"))).toStdString();
        return r;
    }

    void gistingsverloop(Knoop object, Gistingslog& log)
    {
        const QString p = QStringLiteral("gistingsverloop");
        eis(object, Soort::Object, p);
        merkOnbekend(object, p, { "regels", "ijkpunten" });
        const auto elk = [&](const char* naam, auto&& neem) {
            const std::optional<Knoop> w = lid(object, p, naam, false);
            if (!w)
                return;
            const QString pl = pad(p, QString::fromUtf8(naam));
            eis(*w, Soort::Lijst, pl);
            // Rows keep their order in the file; a row's path reads like
            // gistingsverloop.regels[0].
            j.elkElement(*w, [&](Knoop e, qsizetype i) { neem(e, QStringLiteral("%1[%2]").arg(pl).arg(i)); });
        };
        elk("regels", [&](Knoop w, const QString& pi) { log.regels.push_back(logregel(w, pi, nullptr)); });
        elk("ijkpunten", [&](Knoop w, const QString& pi) {
            Ijkpuntregel punt;
            punt.regel = logregel(w, pi, &punt.alleenGerstemout);
            log.ijkpunten.push_back(std::move(punt));
        });
    }
};

} // namespace

QByteArray brouwselTekst(const Brouwsel& b)
{
    Schrijver s;
    s.begin('{');
    s.sleutel(QStringLiteral("formaat"));
    s.tekenreeks(QString::fromUtf8(brouwselFormaat));
    s.sleutel(QStringLiteral("versie"));
    s.geheel(brouwselVersie);

    s.sleutel(QStringLiteral("brouwsel"));
    s.begin('{');
    s.sleutel(QStringLiteral("naam"));
    s.tekenreeks(b.gegevens.naam);
    s.sleutel(QStringLiteral("datum"));
    // An invalid date is written as an empty string, which leesBrouwsel reads back as no date.
    s.tekenreeks(b.gegevens.datum.isValid() ? b.gegevens.datum.toString(Qt::ISODate) : QString());
    s.sleutel(QStringLiteral("volume"));
    s.getal(b.gegevens.volume);
    s.sleutel(QStringLiteral("notities"));
    s.tekenreeks(b.gegevens.notities);
    s.einde('}');

    s.sleutel(QStringLiteral("vensters"));
    s.begin('{');
    schrijfVenster(s, "hoofdvenster", b.hoofdvenster);
    schrijfVenster(s, "receptvenster", b.receptvenster);
    schrijfVenster(s, "brouwconstantenvenster", b.brouwconstantenvenster);
    s.einde('}');

    s.sleutel(QStringLiteral("records"));
    s.begin('{');
    schrijfRecord(s, "werkrecept", b.werkRecept, receptLeden);
    schrijfRecord(s, "werkconstanten", b.werkConstanten, constantenLeden);
    schrijfRecord(s, "receptvenster", b.receptVenster, receptLeden);
    schrijfRecord(s, "brouwconstantenvenster", b.constantenVenster, constantenLeden);
    s.einde('}');

    s.sleutel(QStringLiteral("calibratie"));
    s.begin('{');
    s.sleutel(QStringLiteral("lijnen"));
    s.begin('{');
    for (int schaal = 0; schaal < aantalSchalen; ++schaal)
        schrijfRecord(s, metingLeden[schaal].naam, b.calibratielijnen[schaal], lijnLeden);
    s.einde('}');
    schrijfRecord(s, "laag", b.metingLaag, metingLeden);
    schrijfRecord(s, "hoog", b.metingHoog, metingLeden);
    s.einde('}');

    schrijfLog(s, b.gistingsverloop);

    s.einde('}');
    // The newline is added after the root's closing brace, so the file ends on a newline.
    s.tekst += '\n';
    return s.tekst;
}

GelezenBrouwsel leesBrouwsel(const QByteArray& tekst, const Brouwselbouw* bouw)
{
    const Jsonboom boom(tekst);
    Lezer l(boom);
    const Knoop document = boom.wortel();
    // The root is checked first, then formaat before versie, so a JSON file of another kind is
    // reported as not a batch before any version fault.
    if (boom.soort(document) != Soort::Object)
        Lezer::fout(QString(), QStringLiteral("geen brouwsel: het bestand is geen JSON-object"));

    const Knoop formaat = l.nodig(document, {}, "formaat");
    // formaat must be a text equal to brouwselFormaat; a number or any other text is rejected with
    // the same message.
    if (boom.soort(formaat) != Soort::Tekst || !boom.is(formaat, QLatin1StringView(brouwselFormaat)))
        Lezer::fout(QStringLiteral("formaat"),
            QStringLiteral("geen brouwsel: \"%1\" verwacht").arg(QString::fromUtf8(brouwselFormaat)));
    const int versie = l.geheel(l.nodig(document, {}, "versie"), QStringLiteral("versie"));
    // Versions from 1 up to brouwselVersie are read; 0, a negative version or a newer one is
    // refused.
    if (versie < 1 || versie > brouwselVersie)
        Lezer::fout(QStringLiteral("versie"),
            QStringLiteral("versie %1 kan dit programma niet lezen (het leest versie 1 tot %2)")
                .arg(versie)
                .arg(brouwselVersie));
    // Unknown top-level keys are listed, not rejected.
    l.merkOnbekend(document, {}, { "formaat", "versie", "brouwsel", "vensters", "records", "calibratie", "gistingsverloop" });

    GelezenBrouwsel gelezen;
    Brouwsel& b = gelezen.brouwsel;

    const QString pb = QStringLiteral("brouwsel");
    const Knoop brouwsel = l.nodig(document, {}, "brouwsel");
    l.eis(brouwsel, Soort::Object, pb);
    l.merkOnbekend(brouwsel, pb, { "naam", "datum", "volume", "notities" });
    const auto tekstVan = [&](const char* naam) {
        return l.tekst(l.nodig(brouwsel, pb, naam), Lezer::pad(pb, QString::fromUtf8(naam)));
    };
    b.gegevens.naam = tekstVan("naam");
    b.gegevens.notities = tekstVan("notities");
    const QString datum = tekstVan("datum");
    // An empty date leaves the date invalid, matching what brouwselTekst writes for no date.
    if (!datum.isEmpty()) {
        b.gegevens.datum = QDate::fromString(datum, Qt::ISODate);
        if (!b.gegevens.datum.isValid())
            Lezer::fout(QStringLiteral("brouwsel.datum"), QStringLiteral("geen datum als 2026-03-01: \"%1\"").arg(datum));
    }
    b.gegevens.volume = l.getal(l.nodig(brouwsel, pb, "volume"), QStringLiteral("brouwsel.volume"));
    // A volume of 0 is accepted; only a negative one is refused.
    if (b.gegevens.volume < 0)
        Lezer::fout(QStringLiteral("brouwsel.volume"), QStringLiteral("een volume kan niet negatief zijn"));

    const QString pv = QStringLiteral("vensters");
    const Knoop vensters = l.nodig(document, {}, "vensters");
    l.eis(vensters, Soort::Object, pv);
    l.merkOnbekend(vensters, pv, { "hoofdvenster", "receptvenster", "brouwconstantenvenster" });
    // Each window is checked against its own Vensterbouw when bouw is given, and read without name
    // checks otherwise.
    l.venster(vensters, pv, "hoofdvenster", b.hoofdvenster, bouw ? &bouw->hoofdvenster : nullptr);
    l.venster(vensters, pv, "receptvenster", b.receptvenster, bouw ? &bouw->receptvenster : nullptr);
    l.venster(vensters, pv, "brouwconstantenvenster", b.brouwconstantenvenster,
        bouw ? &bouw->brouwconstantenvenster : nullptr);

    const QString pr = QStringLiteral("records");
    const Knoop records = l.nodig(document, {}, "records");
    l.eis(records, Soort::Object, pr);
    l.merkOnbekend(records, pr, { "werkrecept", "werkconstanten", "receptvenster", "brouwconstantenvenster" });
    l.record(records, pr, "werkrecept", b.werkRecept, receptLeden);
    l.record(records, pr, "werkconstanten", b.werkConstanten, constantenLeden);
    l.record(records, pr, "receptvenster", b.receptVenster, receptLeden);
    l.record(records, pr, "brouwconstantenvenster", b.constantenVenster, constantenLeden);

    const QString pc = QStringLiteral("calibratie");
    const Knoop calibratie = l.nodig(document, {}, "calibratie");
    l.eis(calibratie, Soort::Object, pc);
    l.merkOnbekend(calibratie, pc, { "lijnen", "laag", "hoog" });
    const QString pl = QStringLiteral("calibratie.lijnen");
    const Knoop lijnen = l.nodig(calibratie, pc, "lijnen");
    l.eis(lijnen, Soort::Object, pl);
    for (int schaal = 0; schaal < aantalSchalen; ++schaal)
        l.record(lijnen, pl, metingLeden[schaal].naam, b.calibratielijnen[schaal], lijnLeden);
    // These five names are the keys of metingLeden, which the loop above reads as lines.
    l.merkOnbekend(lijnen, pl, { "SG", "Plato", "Brix", "Ri", "Zeiss" });
    l.record(calibratie, pc, "laag", b.metingLaag, metingLeden);
    l.record(calibratie, pc, "hoog", b.metingHoog, metingLeden);

    // Version 1 has no log: the batch then has an empty one.
    if (const std::optional<Knoop> log = l.lid(document, {}, "gistingsverloop", false))
        l.gistingsverloop(*log, b.gistingsverloop);

    // All unknown keys found during the walk are returned with the batch.
    gelezen.onbekend = l.onbekend;
    return gelezen;
}

GelezenBrouwsel leesBrouwselbestand(const QString& naam, const Brouwselbouw* bouw)
{
    // A BestandsFout from reading the file passes through as it is. Only a BrouwselFout about the
    // contents is wrapped below, gaining the file's name.
    const QByteArray tekst = leesHeel(naam, brouwselMaximum);
    try {
        return leesBrouwsel(tekst, bouw);
    } catch (const BrouwselFout& fout) {
        throw OngeldigBrouwsel(naam, fout);
    }
}
