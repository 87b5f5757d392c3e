/*
 * Turns a recipe file into checked recipes in two steps: leesReceptbestand reads a path whole into
 * memory, refusing anything that is not a regular file or is over receptMaximum, and leesRecepten
 * chooses BeerXML or BeerJSON from the first non-blank byte and hands the whole content to that
 * reader. Every recipe read is then passed through controleerRecept, and the failures raised here
 * are Receptfout with a Dutch message.
 */
#include "receptbestand.h"

#include "beerjson.h"
#include "beerxml.h"
#include "receptafbeelding.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {

// Why a file could not be opened or read, in Dutch.
std::string reden(int fout)
{
    switch (fout) {
    case ENOENT:
        return "het bestand bestaat niet";
    case EACCES:
    case EPERM:
        return "geen toestemming om het te lezen";
    case EISDIR:
        return "het is een map, geen bestand";
    case ENAMETOOLONG:
        return "de naam is te lang";
    case ENOTDIR:
        return "een deel van het pad is geen map";
    default:
        return std::string("leesfout (") + std::strerror(fout) + ")";
    }
}

// As the program says it of every file it reads.
std::string teGroot()
{
    // Integer division gives whole megabytes: with receptMaximum at 64 * 1024 * 1024 this reads
    // "groter dan 64 MB".
    return "het bestand is te groot: groter dan " + std::to_string(receptMaximum / (1024 * 1024)) + " MB";
}

} // namespace

const char* formaatNaam(Receptformaat formaat)
{
    return formaat == Receptformaat::BeerJson ? "BeerJSON" : "BeerXML";
}

Receptbestand leesRecepten(std::string_view inhoud)
{
    std::string_view begin = inhoud;
    // The mark is skipped only in begin, for detection; the readers below get the untouched
    // inhoud.
    if (begin.substr(0, 3) == "\xEF\xBB\xBF")
        begin.remove_prefix(3);
    // A UTF-16 mark sends the content to BeerXML whatever follows, since its characters can't be
    // compared byte by byte.
    const bool utf16 = begin.substr(0, 2) == "\xFF\xFE" || begin.substr(0, 2) == "\xFE\xFF";
    const std::size_t eerste = begin.find_first_not_of(" \t\r\n");
    if (eerste == std::string_view::npos)
        throw Receptfout("het bestand is leeg");
    Receptbestand b;
    if (utf16 || begin[eerste] == '<') {
        b.formaat = Receptformaat::BeerXml;
        b.recepten = leesBeerXml(inhoud);
    } else if (begin[eerste] == '{') {
        b.formaat = Receptformaat::BeerJson;
        b.recepten = leesBeerJson(inhoud);
    } else {
        throw Receptfout("het is geen BeerXML- en geen BeerJSON-bestand");
    }
    // Only the first recipe that fails is reported.
    for (std::size_t i = 0; i < b.recepten.size(); ++i) {
        try {
            controleerRecept(b.recepten[i]);
        } catch (const Receptfout& f) {
            if (b.recepten.size() == 1)
                throw;
            const std::string& naam = b.recepten[i].naam;
            // With several recipes the message gets a 1-based position and any name, e.g. a
            // failing third recipe "Stout" gives: recept 3 ("Stout"): ….
            throw Receptfout("recept " + std::to_string(i + 1) + (naam.empty() ? "" : " (\"" + naam + "\")") + ": "
                             + f.what());
        }
    }
    return b;
}

std::string leesReceptbestand(const std::string& pad)
{
    struct stat info {};
    if (::stat(pad.c_str(), &info) != 0)
        throw Receptfout(reden(errno));
    if (S_ISDIR(info.st_mode))
        throw Receptfout(reden(EISDIR));
    // A pipe or a device could block or never end.
    if (!S_ISREG(info.st_mode))
        throw Receptfout("geen gewoon bestand");
    if (static_cast<std::size_t>(info.st_size) > receptMaximum)
        throw Receptfout(teGroot());
    std::FILE* f = std::fopen(pad.c_str(), "rb");
    if (!f)
        throw Receptfout(reden(errno));
    // Read to the end, so that a file that grew after its size was asked is
    // still held to the limit.
    std::string inhoud;
    std::array<char, 65536> stuk {};
    std::size_t n = 0;
    // The size is checked after each read, so the string stops growing once past the limit, at
    // most one chunk of 65536 bytes beyond it.
    while ((n = std::fread(stuk.data(), 1, stuk.size(), f)) > 0 && inhoud.size() <= receptMaximum)
        inhoud.append(stuk.data(), n);
    const bool fout = std::ferror(f) != 0;
    std::fclose(f);
    // Any stream error goes through the default branch of reden, as leesfout with the system text
    // for EIO.
    if (fout)
        throw Receptfout(reden(EIO));
    if (inhoud.size() > receptMaximum)
        throw Receptfout(teGroot());
    return inhoud;
}
