#include "batchblad.h"

#include "getaltekst.h"
#include "paginavelden.h"
#include "rekenfout.h"
#include "standaardinvoer.h"
#include "uitkomsten.h"
#include "vensterstandaard.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct Onderschrift {
    const char* onderschrift;
    const char* label;
    const char* eenheid;
};

// Captions as the windows show them.
const Onderschrift onderschriften[] = {
    { "mout gewicht (g/10l )  [1]", "mout gewicht [1]", "g/10l" },
    { "temperatuur einde gisting tbv CO2 oplossen (grC)", "temperatuur einde gisting tbv CO2 oplossen", "grC" },
    { "Druk aan einde gisting voor bottelen (kg/cm2 overdruk)", "Druk aan einde gisting voor bottelen",
      "kg/cm2 overdruk" },
    { "Volume of gewicht van het destillaat (g of ml)", "Volume of gewicht van het destillaat", "g of ml" },
    { "Brix correctie factor", "Brix correctie factor", "" },
    // Words that say what, not in what: the caption stays whole.
    { "EindSG (na bottelen) ", "EindSG (na bottelen)", "" },
    { "Schb verg. graad simpel (beginSG-EindSG)", "Schb verg. graad simpel (beginSG-EindSG)", "" },
    // The last parenthesised part is the unit.
    { "alcohol (bij 20 °C) (% vol)", "alcohol (bij 20 °C)", "% vol" },
    { "open (g/l", "open (g/l", "" },
    { "leeg ()", "leeg ()", "" },
    { "", "", "" },
};

TEST(Batchblad, OnderschriftWordtLabelEnEenheid)
{
    for (const Onderschrift& o : onderschriften) {
        const Bladregel r = bladregel(o.onderschrift, " 1.5 ");
        EXPECT_EQ(r.label, o.label) << o.onderschrift;
        EXPECT_EQ(r.eenheid, o.eenheid) << o.onderschrift;
        EXPECT_EQ(r.waarde, " 1.5 ") << o.onderschrift;
    }
}

TEST(Batchblad, KengetallenZoalsHetUitkomstenvensterZeSchrijft)
{
    const TBrouwresultaat r = BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1);
    const Bladsectie s = uitkomstsectie(r);
    ASSERT_FALSE(s.regels.empty());
    // Each figure is the text of its row of the results window's table.
    auto tekstVan = [&](const char* veld) {
        const Resultaatveld* u = uitkomstveld(veld);
        return getalNaarTekst(u->waarde(r), u->breedte, u->decimalen);
    };
    auto regel = [&](const std::string& label, const std::string& eenheid) {
        for (const Bladregel& b : s.regels)
            if (b.label == label && b.eenheid == eenheid)
                return b.waarde;
        ADD_FAILURE() << "no line " << label << " in " << eenheid;
        return std::string();
    };
    EXPECT_EQ(regel("begin-SG (OG)", ""), tekstVan("beginSGEdit"));
    EXPECT_EQ(regel("eind-SG (FG, na bottelen)", ""), tekstVan("EindSGEdit"));
    // About 4.27 % vol for the default recipe, as the results window shows.
    EXPECT_EQ(regel("alcohol", "% vol"), "4.27");
    EXPECT_EQ(regel("alcohol", "% gew"), tekstVan("alcgewpEdit"));
    EXPECT_EQ(regel("CO2", "volumes"), tekstVan("co2volumesEdit"));
    EXPECT_EQ(regel("schijnbare vergistingsgraad", "%"), tekstVan("VsEdit"));
    EXPECT_EQ(regel("werkelijke vergistingsgraad", "%"), tekstVan("VwEdit"));
    EXPECT_EQ(regel("vergistbare suiker wort", "g/100 ml"), tekstVan("vgbsuikerEdit"));
    EXPECT_EQ(regel("eiwit bier", "g/100 ml"), tekstVan("eiwitnbEdit"));
}

TEST(Batchblad, GeenKengetallenVoorDeEersteBerekening)
{
    const TBrouwresultaat leeg;
    EXPECT_FALSE(heeftUitkomst(leeg));
    EXPECT_TRUE(uitkomstsectie(leeg).regels.empty());
}

TEST(Batchblad, EenFoutInEenKengetalEindigtHetBlad)
{
    // A result whose final volume is zero: sugar per 100 ml divides by zero.
    TBrouwresultaat r = BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1);
    r.volume_eind_gisting = 0;
    EXPECT_THROW(uitkomstsectie(r), RekenFout);
}

TEST(Batchblad, BatchkopLeegOfIngevuld)
{
    const Bladsectie leeg = batchsectie({});
    ASSERT_EQ(leeg.regels.size(), 3u);
    for (const Bladregel& r : leeg.regels)
        EXPECT_EQ(r.waarde, "") << r.label;
    const Bladsectie vol = batchsectie({ "Tripel", "2026-12-15", 19.25, "" });
    EXPECT_EQ(vol.regels[0].waarde, "Tripel");
    EXPECT_EQ(vol.regels[1].waarde, "2026-12-15");
    // One decimal, halves away from zero.
    EXPECT_EQ(vol.regels[2].waarde, "19.3");
    EXPECT_EQ(vol.regels[2].eenheid, "l");
}

TEST(Batchblad, HtmlOntsnaptElkeTekst)
{
    const Batchkop kop { "<Blond> & \"co\"", "", 0, "regel 1\nregel <2>" };
    const std::string html = batchbladHtml(kop, { { "A&B", { { "x<y", "1 > 0", "\"%\"" } } } });
    for (const char* ruw : { "<Blond>", "A&B", "x<y", "1 > 0", "\"%\"", "<2>" })
        EXPECT_EQ(html.find(ruw), std::string::npos) << ruw;
    for (const char* veilig : { "&lt;Blond&gt; &amp; &quot;co&quot;", "A&amp;B", "x&lt;y", "1 &gt; 0",
                                "regel 1<br>regel &lt;2&gt;" })
        EXPECT_NE(html.find(veilig), std::string::npos) << veilig;
}

// A mark's explanation beneath its section's lines, escaped, across the columns.
TEST(Batchblad, VoetnootOnderDeSectie)
{
    Bladsectie s { "Destileren", { { "Brix opgevangen alcohol [1]", "2.6", "" }, { "Ri", "1.33670", "" } } };
    s.voetnoten = { "[1] betrouwbaar tot ca 60 vol% alcohol in het destillaat (< 22.6 Brix)" };
    const std::string html = batchbladHtml({}, { s });
    const auto noot = html.find("<td colspan=\"3\" class=\"voetnoot\">[1] betrouwbaar tot ca 60 vol% alcohol "
                                "in het destillaat (&lt; 22.6 Brix)</td>");
    ASSERT_NE(noot, std::string::npos);
    EXPECT_GT(noot, html.find("1.33670"));
    EXPECT_LT(noot, html.find("</table>", html.find("1.33670")));
}

TEST(Batchblad, TweeKolommenInVolgorde)
{
    const Bladsectie klein { "Klein", { { "a", "1", "" } } };
    const Bladsectie groot { "Groot", std::vector<Bladregel>(10, { "b", "2", "" }) };
    // The second column starts at the section where the first has half the lines.
    const std::string html = batchbladHtml({}, { groot, klein, klein });
    const auto kolom = html.find("width=\"48%\"");
    ASSERT_NE(kolom, std::string::npos);
    EXPECT_LT(html.find(">Groot<"), kolom);
    EXPECT_GT(html.find(">Klein<"), kolom);
    // One section: one column.
    EXPECT_EQ(batchbladHtml({}, { klein }).find("width=\"48%\""), std::string::npos);
}

// The log's last readings: the newest rows only, cells and figures as the log's
// table writes them, a row without figures saying why beside its note.
TEST(Batchblad, LaatsteMetingenVanHetGistingsverloop)
{
    std::vector<Logregel> regels;
    std::vector<Logevaluatie> evaluaties;
    for (int i = 0; i < 5; ++i) {
        regels.push_back({ 1772373600 + i * 86400, 1.050 - 0.008 * i, 19.5, false, std::nullopt, i == 4 ? "koud" : "" });
        Logevaluatie e;
        e.uitkomst.status = i == 4 ? Rijstatus::Onrealistisch : Rijstatus::Berekend;
        e.uitkomst.SG = 1.050 - 0.008 * i;
        e.uitkomst.Plato = 12.4 - 2 * i;
        e.uitkomst.alcoholVolume = 0.9 * i;
        e.uitkomst.schijnbareVergisting = 15.25 * i;
        evaluaties.push_back(e);
    }
    const Bladtabel t = laatsteMetingen(regels, evaluaties, 3);
    ASSERT_EQ(t.rijen.size(), 3u);
    EXPECT_EQ(t.koppen.size(), t.rijen[0].size());
    EXPECT_EQ(t.rijen[0], (std::vector<std::string> { "2026-03-03 14:00", "1034.0", "19.5", "", "1034.0", "8.40", "1.80",
                                                       "30.5", "" }));
    EXPECT_EQ(t.rijen[2], (std::vector<std::string> { "2026-03-05 14:00", "1018.0", "19.5", "", "", "", "", "",
                                                       "onrealistisch; koud" }));
    EXPECT_EQ(laatsteMetingen(regels, evaluaties).rijen.size(), 5u);

    // The log on a page of its own, after the notes, with its chart; without readings no log at all.
    Bladlog log { "grafiek.png", 670, 223, t };
    const std::string html = batchbladHtml({}, {}, &log);
    const auto notities = html.find(">Notities<");
    const auto verloop = html.find(">Gistingsverloop<");
    ASSERT_NE(verloop, std::string::npos);
    EXPECT_LT(notities, verloop);
    EXPECT_NE(html.find("page-break-before: always"), std::string::npos);
    EXPECT_NE(html.find("<img src=\"grafiek.png\" width=\"670\" height=\"223\">"), std::string::npos);
    EXPECT_NE(html.find("onrealistisch; koud"), std::string::npos);
    log.metingen.rijen.clear();
    EXPECT_EQ(batchbladHtml({}, {}, &log).find("Gistingsverloop"), std::string::npos);
}

// The fields "Bereken" reads as the pages start, by name; changes on top.
Veldtekst paginas(std::map<std::string, std::string> anders = {})
{
    std::map<std::string, std::string> t = paginaveldteksten();
    for (const auto& [veld, tekst] : anders)
        t[veld] = tekst;
    return [t](const char* veld) { return t.at(veld); };
}

const Bladsectie* sectieVan(const std::vector<Bladsectie>& secties, const std::string& titel)
{
    for (const Bladsectie& s : secties)
        if (s.titel == titel)
            return &s;
    return nullptr;
}

std::string regelIn(const Bladsectie* s, const std::string& label)
{
    if (!s)
        return "(geen sectie)";
    for (const Bladregel& r : s->regels)
        if (r.label == label)
            return r.waarde + (r.eenheid.empty() ? "" : " " + r.eenheid);
    return "(geen regel " + label + ")";
}

TEST(Batchblad, KetensectiesVanDePaginas)
{
    // 5000 g malt on the page, the recipe window's 1500: two batches, each labelled.
    const TRecept vensterRecept = standaardVensterrecept();
    const TBrouwconstanten vensterConstanten = standaardVensterconstanten();
    const auto secties = ketensecties(paginas({ { "moutedit", "5000" }, { "totaalvolumeEdit", "20.0" } }),
                                      &vensterRecept, &vensterConstanten);
    std::vector<std::string> titels;
    for (const Bladsectie& s : secties)
        titels.push_back(s.titel);
    EXPECT_EQ(titels, (std::vector<std::string> { "Uitkomsten", "Recept", "Brouwconstanten", formulierentitel }));

    // The run of the pages' own inputs, the process by hand.
    TRecept R = standaardRecept();
    R.moutgewicht = 5000;
    R.totaalvolume = 20;
    EXPECT_EQ(secties[0], uitkomstsectie(BerekenBrouwproces(R, standaardConstanten(), 1)));
    const Bladsectie* recept = sectieVan(secties, "Recept");
    ASSERT_EQ(recept->regels.size(), 7u);
    EXPECT_EQ(regelIn(recept, "mout"), "5000 g");
    EXPECT_EQ(regelIn(recept, "totaal volume"), "20 l");
    EXPECT_EQ(regelIn(recept, "druk einde gisting"), "1013 mbar");
    const Bladsectie* constanten = sectieVan(secties, "Brouwconstanten");
    ASSERT_EQ(constanten->regels.size(), 19u);
    EXPECT_EQ(regelIn(constanten, "eiwitfactor bieruitkoken"), "0.95");

    // The windows' other values in the page's units, and the alcohol they give.
    const Bladsectie* fit = sectieVan(secties, formulierentitel);
    ASSERT_TRUE(fit);
    std::vector<std::string> regels;
    for (const Bladregel& r : fit->regels)
        regels.push_back(r.label + " = " + r.waarde + " " + r.eenheid);
    const TBrouwresultaat vensters = BerekenBrouwproces(vensterRecept, vensterConstanten, 1);
    EXPECT_EQ(regels, (std::vector<std::string> { "mout = 1500 g", "totaal volume = 10 l", "druk einde gisting = 1000 mbar",
                          "eiwitfactor bieruitkoken = 0.8 ", "vervlogen alcohol = 0.004 g/ml",
                          "alcohol met deze waarden = " + getalNaarTekst(vensters.alcvolp, 2, 2) + " % vol" }));

    // Windows that hold what the pages hold: no block.
    const TRecept gelijkRecept = standaardRecept();
    const TBrouwconstanten gelijkeConstanten = standaardConstanten();
    const auto gelijk = ketensecties(paginas(), &gelijkRecept, &gelijkeConstanten);
    EXPECT_EQ(gelijk.size(), 3u);
    EXPECT_EQ(ketensecties(paginas(), nullptr, nullptr).size(), 3u);
}

TEST(Batchblad, KetensectiesZonderUitkomst)
{
    const TRecept vensterRecept = standaardVensterrecept();
    const TBrouwconstanten vensterConstanten = standaardVensterconstanten();
    // A field that holds no number: the run is refused, naming it; the field as typed.
    const auto geweigerd = ketensecties(paginas({ { "moutedit", "15OO" } }), &vensterRecept, &vensterConstanten);
    ASSERT_EQ(geweigerd.size(), 3u);
    EXPECT_EQ(geweigerd[0].regels,
              (std::vector<Bladregel> { { "niet berekend", "mout (pagina brouwen) is geen getal: \"15OO\"", "" } }));
    EXPECT_EQ(regelIn(&geweigerd[1], "mout"), "15OO g");
    // A fault of the process: its message.
    TRecept nul = standaardRecept();
    nul.totaalvolume = 0;
    std::string melding;
    try {
        BerekenBrouwproces(nul, standaardConstanten(), 1);
    } catch (const RekenFout& f) {
        melding = std::string(f.what()) + '.';
    }
    ASSERT_FALSE(melding.empty());
    const auto fout = ketensecties(paginas({ { "totaalvolumeEdit", "0" } }), &vensterRecept, &vensterConstanten);
    EXPECT_EQ(fout[0].regels, (std::vector<Bladregel> { { "niet berekend", melding, "" } }));
}

TEST(Batchblad, LangWoordKrijgtBreekpunten)
{
    // A word longer than a line gets a break opportunity every 32 characters, never
    // inside a character: the layout stays linear in the text.
    const std::string zwsp = "&#8203;";
    const std::string woord(100, 'x');
    const std::string html = batchbladHtml({ "", "", 0, woord + " kort" }, {});
    const std::string stuk(32, 'x');
    EXPECT_NE(html.find(stuk + zwsp + stuk + zwsp + stuk + zwsp + "xxxx kort"), std::string::npos);
    std::string e;
    for (int i = 0; i < 40; ++i)
        e += "é";
    const std::string metAccent = batchbladHtml({ "", "", 0, e }, {});
    EXPECT_NE(metAccent.find(e.substr(0, 64) + zwsp + e.substr(64)), std::string::npos);
    // Words of ordinary length stay as they are.
    EXPECT_EQ(batchbladHtml({ "", "", 0, "droog gehopt" }, {}).find(zwsp), std::string::npos);
}

TEST(Batchblad, LangeNotitieVanEenMetingAfgekapt)
{
    std::string lang;
    for (std::size_t i = 0; i < bladNotitie + 40; ++i)
        lang += "é";
    std::vector<Logregel> regels { { 1772373600, 1.030, std::nullopt, false, std::nullopt, lang },
        { 1772377200, 1.020, std::nullopt, false, std::nullopt, std::string(bladNotitie, 'a') } };
    std::vector<Logevaluatie> evaluaties(2);
    evaluaties[0].uitkomst.status = Rijstatus::Onrealistisch;
    const Bladtabel t = laatsteMetingen(regels, evaluaties);
    EXPECT_EQ(t.rijen[0].back(), "onrealistisch; " + lang.substr(0, 2 * bladNotitie) + "…");
    // A note of exactly the length stays whole.
    EXPECT_EQ(t.rijen[1].back(), std::string(bladNotitie, 'a'));
}

} // namespace
