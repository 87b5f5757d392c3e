#include "brouwsel.h"

#include "bestanden.h"
#include "csvimport.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

BrouwselFout::BrouwselFout(QString s, QString r)
    : sleutel(std::move(s))
    , reden(std::move(r))
{
    tekst_ = (sleutel.isEmpty() ? reden : QStringLiteral("%1: %2").arg(sleutel, reden)).toStdString();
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
    const char* naam;
    double T::*waarde;
};

constexpr std::array<Lid<TRecept>, 7> receptLeden { {
    { "moutgewicht", &TRecept::moutgewicht },
    { "totaalvolume", &TRecept::totaalvolume },
    { "extrasuiker", &TRecept::extrasuiker },
    { "bottelsuiker", &TRecept::bottelsuiker },
    { "bottelwater", &TRecept::bottelwater },
    { "tempeindgisting", &TRecept::tempeindgisting },
    { "druk", &TRecept::druk },
} };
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
static_assert(sizeof(TCalibratielijn) == lijnLeden.size() * sizeof(double));

// The lines in the order of Schaal, by the keys of the reference measurements.
static_assert(aantalSchalen == metingLeden.size());

// ---- writing

class Schrijver {
public:
    QByteArray tekst;

    void begin(char haakje)
    {
        tekst += haakje;
        ++diepte_;
        eerste_ = true;
    }
    void einde(char haakje)
    {
        --diepte_;
        if (!eerste_ && !opRegel_)
            nieuweRegel();
        tekst += haakje;
        eerste_ = false;
    }
    // An object on one line, for the many rows of a log.
    void beginRegel()
    {
        element();
        begin('{');
        opRegel_ = true;
    }
    void eindeRegel()
    {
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
        if (!eerste_)
            tekst += opRegel_ ? ", " : ",";
        if (!opRegel_)
            nieuweRegel();
        eerste_ = false;
    }
    void tekenreeks(const QString& s)
    {
        tekst += '"';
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
        tekst += QByteArray(2 * diepte_, ' ');
    }
    int diepte_ = 0;
    bool eerste_ = true;
    bool opRegel_ = false;
};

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

// ---- reading: a small JSON parser that keeps the text of every number, so
// that std::from_chars reads it and a fault can name its key.

struct Jsonlid;

struct Json {
    enum class Soort { Null, Waarheid, Getal, Tekst, Lijst, Object };
    Soort soort = Soort::Null;
    bool waarheid = false;
    QByteArray getal; // the number as written
    QString tekst;
    std::vector<Json> lijst;
    // Not std::pair: its constructors need Json complete here.
    std::vector<Jsonlid> leden;
};

struct Jsonlid {
    QString naam;
    Json waarde;
};

class Parser {
public:
    explicit Parser(const QByteArray& tekst) : p_(tekst.constData()), begin_(p_), einde_(p_ + tekst.size()) { }

    Json document()
    {
        // A byte order mark is allowed at the start of UTF-8 text.
        if (einde_ - p_ >= 3 && std::equal(p_, p_ + 3, "\xEF\xBB\xBF"))
            p_ += 3;
        spatie();
        if (p_ == einde_)
            fout("het bestand is leeg");
        Json j = waarde(0);
        spatie();
        if (p_ != einde_)
            fout("tekst na het einde van de JSON");
        return j;
    }

private:
    [[noreturn]] void fout(const char* wat) const
    {
        throw BrouwselFout(QString(),
            QStringLiteral("geen geldige JSON: %1 (byte %2)").arg(QString::fromUtf8(wat)).arg(p_ - begin_));
    }
    void spatie()
    {
        while (p_ != einde_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r'))
            ++p_;
    }
    bool neem(char c)
    {
        if (p_ != einde_ && *p_ == c) {
            ++p_;
            return true;
        }
        return false;
    }
    void verwacht(char c, const char* wat)
    {
        spatie();
        if (!neem(c))
            fout(wat);
    }

    Json waarde(int diepte)
    {
        // Deep nesting would only come from a wrong file; it must not exhaust the stack.
        if (diepte > 32)
            fout("te diep genest");
        spatie();
        if (p_ == einde_)
            fout("het bestand houdt midden in op");
        Json j;
        const char c = *p_;
        if (c == '{') {
            ++p_;
            j.soort = Json::Soort::Object;
            spatie();
            if (neem('}'))
                return j;
            do {
                spatie();
                if (p_ == einde_ || *p_ != '"')
                    fout("een sleutel verwacht");
                QString naam = tekenreeks();
                for (const auto& [bestaand, w] : j.leden)
                    if (bestaand == naam)
                        throw BrouwselFout(naam, QStringLiteral("de sleutel staat er twee keer in"));
                verwacht(':', "':' verwacht");
                j.leden.push_back({ std::move(naam), waarde(diepte + 1) });
                spatie();
            } while (neem(','));
            verwacht('}', "',' of '}' verwacht");
        } else if (c == '[') {
            ++p_;
            j.soort = Json::Soort::Lijst;
            spatie();
            if (neem(']'))
                return j;
            do {
                j.lijst.push_back(waarde(diepte + 1));
                spatie();
            } while (neem(','));
            verwacht(']', "',' of ']' verwacht");
        } else if (c == '"') {
            j.soort = Json::Soort::Tekst;
            j.tekst = tekenreeks();
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            j.soort = Json::Soort::Getal;
            j.getal = getal();
        } else if (woord("true")) {
            j.soort = Json::Soort::Waarheid;
            j.waarheid = true;
        } else if (woord("false")) {
            j.soort = Json::Soort::Waarheid;
        } else if (!woord("null")) {
            fout("onverwacht teken");
        }
        return j;
    }

    bool woord(const char* w)
    {
        const auto n = static_cast<std::ptrdiff_t>(std::strlen(w));
        if (einde_ - p_ >= n && std::equal(p_, p_ + n, w)) {
            p_ += n;
            return true;
        }
        return false;
    }

    static bool cijfer(char c) { return c >= '0' && c <= '9'; }

    QByteArray getal()
    {
        const char* begin = p_;
        neem('-');
        if (neem('0')) {
        } else if (p_ != einde_ && cijfer(*p_)) {
            while (p_ != einde_ && cijfer(*p_))
                ++p_;
        } else {
            fout("ongeldig getal");
        }
        if (neem('.')) {
            if (p_ == einde_ || !cijfer(*p_))
                fout("ongeldig getal");
            while (p_ != einde_ && cijfer(*p_))
                ++p_;
        }
        if (neem('e') || neem('E')) {
            if (!neem('+'))
                neem('-');
            if (p_ == einde_ || !cijfer(*p_))
                fout("ongeldig getal");
            while (p_ != einde_ && cijfer(*p_))
                ++p_;
        }
        return QByteArray(begin, p_ - begin);
    }

    int hex4()
    {
        if (einde_ - p_ < 4)
            fout("onvolledige \\u");
        int n = 0;
        for (int i = 0; i < 4; ++i, ++p_) {
            const char c = *p_;
            n *= 16;
            if (cijfer(c))
                n += c - '0';
            else if (c >= 'a' && c <= 'f')
                n += c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                n += c - 'A' + 10;
            else
                fout("ongeldige \\u");
        }
        return n;
    }

    QString tekenreeks()
    {
        ++p_; // the opening quote
        QByteArray utf8;
        for (;;) {
            if (p_ == einde_)
                fout("tekst zonder afsluitend aanhalingsteken");
            const char c = *p_++;
            if (c == '"')
                break;
            if (static_cast<unsigned char>(c) < 0x20)
                fout("stuurteken in een tekst");
            if (c != '\\') {
                utf8 += c;
                continue;
            }
            if (p_ == einde_)
                fout("tekst zonder afsluitend aanhalingsteken");
            switch (*p_++) {
            case '"': utf8 += '"'; break;
            case '\\': utf8 += '\\'; break;
            case '/': utf8 += '/'; break;
            case 'b': utf8 += '\b'; break;
            case 'f': utf8 += '\f'; break;
            case 'n': utf8 += '\n'; break;
            case 'r': utf8 += '\r'; break;
            case 't': utf8 += '\t'; break;
            case 'u': {
                char32_t code = hex4();
                if (code >= 0xD800 && code < 0xDC00) {
                    if (!woord("\\u"))
                        fout("halve UTF-16-code");
                    const int laag = hex4();
                    if (laag < 0xDC00 || laag >= 0xE000)
                        fout("halve UTF-16-code");
                    code = 0x10000 + ((code - 0xD800) << 10) + (laag - 0xDC00);
                } else if (code >= 0xDC00 && code < 0xE000) {
                    fout("halve UTF-16-code");
                }
                utf8 += QString::fromUcs4(&code, 1).toUtf8();
                break;
            }
            default:
                fout("ongeldige escape");
            }
        }
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString s = decoder(utf8);
        if (decoder.hasError())
            fout("tekst die geen UTF-8 is");
        return s;
    }

    const char* p_;
    const char* begin_;
    const char* einde_;
};

// Reading the parsed document with the path of every key, so that a fault names it.
class Lezer {
public:
    QStringList onbekend;

    static QString pad(const QString& ouder, const QString& naam)
    {
        return ouder.isEmpty() ? naam : ouder + QLatin1Char('.') + naam;
    }

    [[noreturn]] static void fout(const QString& sleutel, const QString& reden) { throw BrouwselFout(sleutel, reden); }

    // The members of an object; members not in bekend are listed as unknown.
    const Json* lid(const Json& object, const QString& padOuder, const char* naam, bool nodig) const
    {
        for (const auto& [n, w] : object.leden)
            if (n == QLatin1String(naam))
                return &w;
        if (nodig)
            fout(pad(padOuder, QString::fromUtf8(naam)), QStringLiteral("ontbreekt"));
        return nullptr;
    }

    void merkOnbekend(const Json& object, const QString& padOuder, std::initializer_list<const char*> bekend)
    {
        for (const auto& [n, w] : object.leden) {
            bool gevonden = false;
            for (const char* b : bekend)
                gevonden = gevonden || n == QLatin1String(b);
            if (!gevonden)
                onbekend << pad(padOuder, n);
        }
    }

    static void eis(const Json& w, Json::Soort soort, const QString& sleutel)
    {
        if (w.soort == soort)
            return;
        static const std::array<const char*, 6> namen { "null", "true of false", "een getal", "een tekst",
            "een lijst", "een object" };
        fout(sleutel, QStringLiteral("%1 verwacht, %2 gevonden")
                          .arg(QString::fromUtf8(namen[static_cast<int>(soort)]),
                              QString::fromUtf8(namen[static_cast<int>(w.soort)])));
    }

    static double getal(const Json& w, const QString& sleutel)
    {
        eis(w, Json::Soort::Getal, sleutel);
        double x = 0;
        const char* b = w.getal.constData();
        const char* e = b + w.getal.size();
        const auto [einde, fout_] = std::from_chars(b, e, x);
        if (fout_ == std::errc::result_out_of_range || (fout_ == std::errc() && !std::isfinite(x)))
            fout(sleutel, QStringLiteral("getal %1 buiten het bereik van een double").arg(QString::fromLatin1(w.getal)));
        if (fout_ != std::errc() || einde != e)
            fout(sleutel, QStringLiteral("ongeldig getal %1").arg(QString::fromLatin1(w.getal)));
        return x;
    }

    static int geheel(const Json& w, const QString& sleutel)
    {
        eis(w, Json::Soort::Getal, sleutel);
        int n = 0;
        const char* b = w.getal.constData();
        const char* e = b + w.getal.size();
        const auto [einde, fout_] = std::from_chars(b, e, n);
        if (fout_ != std::errc() || einde != e)
            fout(sleutel, QStringLiteral("geheel getal verwacht, %1 gevonden").arg(QString::fromLatin1(w.getal)));
        return n;
    }

    template <class T, std::size_t N>
    void record(const Json& ouder, const QString& padOuder, const char* naam, T& record,
        const std::array<Lid<T>, N>& leden)
    {
        const QString p = pad(padOuder, QString::fromUtf8(naam));
        const Json& object = *lid(ouder, padOuder, naam, true);
        eis(object, Json::Soort::Object, p);
        for (const auto& l : leden)
            record.*l.waarde = getal(*lid(object, p, l.naam, true), pad(p, QString::fromUtf8(l.naam)));
        for (const auto& [n, w] : object.leden) {
            bool gevonden = false;
            for (const auto& l : leden)
                gevonden = gevonden || n == QLatin1String(l.naam);
            if (!gevonden)
                onbekend << pad(p, n);
        }
    }

    QStringList namen(const Json& w, const QString& sleutel)
    {
        eis(w, Json::Soort::Lijst, sleutel);
        QStringList lijst;
        for (std::size_t i = 0; i < w.lijst.size(); ++i) {
            const QString p = QStringLiteral("%1[%2]").arg(sleutel).arg(i);
            eis(w.lijst[i], Json::Soort::Tekst, p);
            lijst << w.lijst[i].tekst;
        }
        return lijst;
    }

    void venster(const Json& ouder, const QString& padOuder, const char* naam, Vensterinhoud& v)
    {
        const Json* object = lid(ouder, padOuder, naam, false);
        if (!object)
            return;
        const QString p = pad(padOuder, QString::fromUtf8(naam));
        eis(*object, Json::Soort::Object, p);
        merkOnbekend(*object, p, { "velden", "resultaatvelden", "keuzes", "vinkjes", "koppelingen" });
        const auto elk = [&](const char* lijst, Json::Soort soort, auto&& neem) {
            const Json* w = lid(*object, p, lijst, false);
            if (!w)
                return;
            const QString pl = pad(p, QString::fromUtf8(lijst));
            eis(*w, Json::Soort::Object, pl);
            for (const auto& [n, x] : w->leden) {
                eis(x, soort, pad(pl, n));
                neem(n, x, pad(pl, n));
            }
        };
        elk("velden", Json::Soort::Tekst, [&](const QString& n, const Json& x, const QString&) { v.velden[n] = x.tekst; });
        elk("keuzes", Json::Soort::Getal,
            [&](const QString& n, const Json& x, const QString& s) { v.keuzes[n] = geheel(x, s); });
        elk("vinkjes", Json::Soort::Waarheid,
            [&](const QString& n, const Json& x, const QString&) { v.vinkjes[n] = x.waarheid; });
        if (const Json* w = lid(*object, p, "resultaatvelden", false))
            v.resultaatvelden = namen(*w, pad(p, QStringLiteral("resultaatvelden")));
        if (const Json* w = lid(*object, p, "koppelingen", false))
            v.koppelingen = namen(*w, pad(p, QStringLiteral("koppelingen")));
    }

    // A reading or an ijkpunt (alleenGerstemout given); its values as a typed cell takes them.
    Logregel logregel(const Json& w, const QString& p, bool* alleenGerstemout)
    {
        eis(w, Json::Soort::Object, p);
        if (alleenGerstemout)
            merkOnbekend(w, p, { "tijd", "SG", "Brix", "notitie", "alleenGerstemout" });
        else
            merkOnbekend(w, p, { "tijd", "SG", "temperatuur", "digitaal", "Brix", "notitie" });
        Logregel r;
        const QString pt = pad(p, QStringLiteral("tijd"));
        const Json& tijd = *lid(w, p, "tijd", true);
        eis(tijd, Json::Soort::Tekst, pt);
        const std::optional<Tijdstip> t = leesTijdstip(tijd.tekst.toStdString());
        if (!t || t->metZone)
            fout(pt, QStringLiteral("geen tijdstip als 2026-03-01 14:15:00: \"%1\"").arg(tijd.tekst));
        r.tijd = t->seconden;
        const auto meting = [&](const char* naam, Logkolom kolom) -> std::optional<double> {
            const Json* x = lid(w, p, naam, false);
            if (!x)
                return std::nullopt;
            const QString s = pad(p, QString::fromUtf8(naam));
            const double waarde = getal(*x, s);
            if (const std::string reden = logwaardeFout(kolom, waarde); !reden.empty())
                fout(s, QString::fromStdString(reden));
            return waarde;
        };
        const auto waarheid = [&](const char* naam, bool standaard) {
            const Json* x = lid(w, p, naam, false);
            if (!x)
                return standaard;
            eis(*x, Json::Soort::Waarheid, pad(p, QString::fromUtf8(naam)));
            return x->waarheid;
        };
        r.SG = meting("SG", Logkolom::SG);
        r.Brix = meting("Brix", Logkolom::Brix);
        if (alleenGerstemout) {
            *alleenGerstemout = waarheid("alleenGerstemout", true);
        } else {
            r.temperatuur = meting("temperatuur", Logkolom::Temperatuur);
            r.digitaal = waarheid("digitaal", false);
        }
        if (const Json* x = lid(w, p, "notitie", false)) {
            eis(*x, Json::Soort::Tekst, pad(p, QStringLiteral("notitie")));
            r.notitie = x->tekst.toStdString();
        }
        return r;
    }

    void gistingsverloop(const Json& object, Gistingslog& log)
    {
        const QString p = QStringLiteral("gistingsverloop");
        eis(object, Json::Soort::Object, p);
        merkOnbekend(object, p, { "regels", "ijkpunten" });
        const auto elk = [&](const char* naam, auto&& neem) {
            const Json* w = lid(object, p, naam, false);
            if (!w)
                return;
            const QString pl = pad(p, QString::fromUtf8(naam));
            eis(*w, Json::Soort::Lijst, pl);
            for (std::size_t i = 0; i < w->lijst.size(); ++i)
                neem(w->lijst[i], QStringLiteral("%1[%2]").arg(pl).arg(i));
        };
        elk("regels", [&](const Json& w, const QString& pi) { log.regels.push_back(logregel(w, pi, nullptr)); });
        elk("ijkpunten", [&](const Json& w, const QString& pi) {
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
    s.tekst += '\n';
    return s.tekst;
}

GelezenBrouwsel leesBrouwsel(const QByteArray& tekst)
{
    const Json document = Parser(tekst).document();
    Lezer l;
    if (document.soort != Json::Soort::Object)
        Lezer::fout(QString(), QStringLiteral("geen brouwsel: het bestand is geen JSON-object"));

    const Json* formaat = l.lid(document, {}, "formaat", true);
    if (formaat->soort != Json::Soort::Tekst || formaat->tekst != QLatin1String(brouwselFormaat))
        Lezer::fout(QStringLiteral("formaat"),
            QStringLiteral("geen brouwsel: \"%1\" verwacht").arg(QString::fromUtf8(brouwselFormaat)));
    const int versie = Lezer::geheel(*l.lid(document, {}, "versie", true), QStringLiteral("versie"));
    if (versie < 1 || versie > brouwselVersie)
        Lezer::fout(QStringLiteral("versie"),
            QStringLiteral("versie %1 kan dit programma niet lezen (het leest versie 1 tot %2)")
                .arg(versie)
                .arg(brouwselVersie));
    l.merkOnbekend(document, {}, { "formaat", "versie", "brouwsel", "vensters", "records", "calibratie", "gistingsverloop" });

    GelezenBrouwsel gelezen;
    Brouwsel& b = gelezen.brouwsel;

    const QString pb = QStringLiteral("brouwsel");
    const Json& brouwsel = *l.lid(document, {}, "brouwsel", true);
    Lezer::eis(brouwsel, Json::Soort::Object, pb);
    l.merkOnbekend(brouwsel, pb, { "naam", "datum", "volume", "notities" });
    const auto tekstVan = [&](const char* naam) {
        const Json& w = *l.lid(brouwsel, pb, naam, true);
        Lezer::eis(w, Json::Soort::Tekst, Lezer::pad(pb, QString::fromUtf8(naam)));
        return w.tekst;
    };
    b.gegevens.naam = tekstVan("naam");
    b.gegevens.notities = tekstVan("notities");
    const QString datum = tekstVan("datum");
    if (!datum.isEmpty()) {
        b.gegevens.datum = QDate::fromString(datum, Qt::ISODate);
        if (!b.gegevens.datum.isValid())
            Lezer::fout(QStringLiteral("brouwsel.datum"), QStringLiteral("geen datum als 2026-03-01: \"%1\"").arg(datum));
    }
    b.gegevens.volume = Lezer::getal(*l.lid(brouwsel, pb, "volume", true), QStringLiteral("brouwsel.volume"));
    if (b.gegevens.volume < 0)
        Lezer::fout(QStringLiteral("brouwsel.volume"), QStringLiteral("een volume kan niet negatief zijn"));

    const QString pv = QStringLiteral("vensters");
    const Json& vensters = *l.lid(document, {}, "vensters", true);
    Lezer::eis(vensters, Json::Soort::Object, pv);
    l.merkOnbekend(vensters, pv, { "hoofdvenster", "receptvenster", "brouwconstantenvenster" });
    l.venster(vensters, pv, "hoofdvenster", b.hoofdvenster);
    l.venster(vensters, pv, "receptvenster", b.receptvenster);
    l.venster(vensters, pv, "brouwconstantenvenster", b.brouwconstantenvenster);

    const QString pr = QStringLiteral("records");
    const Json& records = *l.lid(document, {}, "records", true);
    Lezer::eis(records, Json::Soort::Object, pr);
    l.merkOnbekend(records, pr, { "werkrecept", "werkconstanten", "receptvenster", "brouwconstantenvenster" });
    l.record(records, pr, "werkrecept", b.werkRecept, receptLeden);
    l.record(records, pr, "werkconstanten", b.werkConstanten, constantenLeden);
    l.record(records, pr, "receptvenster", b.receptVenster, receptLeden);
    l.record(records, pr, "brouwconstantenvenster", b.constantenVenster, constantenLeden);

    const QString pc = QStringLiteral("calibratie");
    const Json& calibratie = *l.lid(document, {}, "calibratie", true);
    Lezer::eis(calibratie, Json::Soort::Object, pc);
    l.merkOnbekend(calibratie, pc, { "lijnen", "laag", "hoog" });
    const QString pl = QStringLiteral("calibratie.lijnen");
    const Json& lijnen = *l.lid(calibratie, pc, "lijnen", true);
    Lezer::eis(lijnen, Json::Soort::Object, pl);
    for (int schaal = 0; schaal < aantalSchalen; ++schaal)
        l.record(lijnen, pl, metingLeden[schaal].naam, b.calibratielijnen[schaal], lijnLeden);
    l.merkOnbekend(lijnen, pl, { "SG", "Plato", "Brix", "Ri", "Zeiss" });
    l.record(calibratie, pc, "laag", b.metingLaag, metingLeden);
    l.record(calibratie, pc, "hoog", b.metingHoog, metingLeden);

    // Version 1 has no log: the batch then has an empty one.
    if (const Json* log = l.lid(document, {}, "gistingsverloop", false))
        l.gistingsverloop(*log, b.gistingsverloop);

    gelezen.onbekend = l.onbekend;
    return gelezen;
}

GelezenBrouwsel leesBrouwselbestand(const QString& naam)
{
    const QByteArray tekst = leesHeel(naam, brouwselMaximum);
    try {
        return leesBrouwsel(tekst);
    } catch (const BrouwselFout& fout) {
        throw OngeldigBrouwsel(naam, fout);
    }
}
