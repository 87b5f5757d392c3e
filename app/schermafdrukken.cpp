// brouwlab-shots DIR: renders every page of the main window and every secondary
// window to a PNG in DIR, offscreen, at the window's own size: once at the
// standard zoom, and once more at 150 %, those files ending in "-150".

#include "uitkomstenvenster.h"
#include "applicatie.h"
#include "batchbladafdruk.h"
#include "bottelenpagina.h"
#include "brouwconstantenvenster.h"
#include "brouwselvenster.h"
#include "aflezingen.h"
#include "brouwproces.h"
#include "decoctiepagina.h"
#include "dialogen.h"
#include "eindsgpagina.h"
#include "getallen.h"
#include "gistingsverlooppagina.h"
#include "handler.h"
#include "importvoorbeeld.h"
#include "informatievenster.h"
#include "logmodel.h"
#include "hoofdvenster.h"
#include "moutspecvenster.h"
#include "receptbestand.h"
#include "receptvenster.h"
#include "receptvoorbeeld.h"
#include "velden.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <random>
#include <utility>

namespace {

// Answers every box without showing it, and says what it was asked.
class StilleDialogen final : public Dialogen {
public:
    void waarschuwing(const QString& t) override { meld("waarschuwing", t); }
    void informatie(const QString& t) override { meld("informatie", t); }
    void bericht(const QString& t) override { meld("bericht", t); }
    bool vraagJa(const QString& t) override
    {
        meld("vraag", t);
        return false;
    }
    void fout(const QString& t) override { meld("fout", t); }
    Opslaanantwoord vraagOpslaan(const QString& t) override
    {
        meld("opslaan", t);
        return Opslaanantwoord::Annuleren;
    }
    std::optional<QString> openBestand(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> bewaarBestand(const QString&, const QString&) override { return std::nullopt; }
    bool kiesPrinter(QPrinter&) override { return false; }

private:
    static void meld(const char* soort, const QString& tekst)
    {
        std::fprintf(stderr, "[%s] %s\n", soort, qPrintable(QString(tekst).replace(QLatin1Char('\r'), QLatin1Char('|'))));
    }
};

QString bestandsnaam(const QString& tekst)
{
    QString naam;
    for (const QChar c : tekst)
        naam += c.isLetterOrNumber() ? c.toLower() : QLatin1Char('-');
    return naam;
}

bool bewaarBeeld(const QImage& beeld, const QString& map, const QString& naam)
{
    const QString pad = QDir(map).filePath(naam + QStringLiteral(".png"));
    const bool gelukt = beeld.save(pad);
    std::printf("%s %s\n", gelukt ? "wrote" : "FAILED", qPrintable(pad));
    return gelukt;
}

// A batch read every `uren` hours, as a brewer would log it (two weeks at 12
// hours: 29 readings): the hydrometer with the sample's temperature each time,
// the refractometer every other reading (a digital one, to 0.01 Brix). The readings are what the model gives for the recipe and
// constants of the windows as the sugar ferments (a day's lag, then a decay
// with a time constant of 2.5 days), rounded as the instruments show them.
struct Voorbeeldlog {
    std::vector<std::pair<const char*, QString>> begin; // the original gravity fields and their texts
    Gistingslog log;
};

Voorbeeldlog voorbeeldlog(const TRecept& recept, const TBrouwconstanten& constanten, double glycerolfactor,
                          int aantal = 29, int uren = 12)
{
    // A recipe with a wort of about 1050.
    TRecept r50 = recept;
    const TBrouwresultaat wort = BerekenBrouwproces(r50, constanten, glycerolfactor);
    r50.moutgewicht = recept.moutgewicht * 0.050 / (wort.wort.SG - 1);
    const TOplossingswaarden begin50 = BerekenBrouwproces(r50, constanten, glycerolfactor).wort;
    Voorbeeldlog voorbeeld;
    auto tekst = [](double x, int decimalen) { return GetalNaarTekst(x, 1, decimalen); };
    voorbeeld.begin = {
        {"LogBeginSGEdit", tekst(begin50.SG * 1000, 1)},
        {"LogBeginPlatoEdit", tekst(begin50.Plato, 1)},
        {"LogBeginBrixEdit", tekst(begin50.Brix, 1)},
        {"LogBeginZeissEdit", tekst(bepaalAflezing(identiteitslijnen(), schaalZeiss, begin50.Brix), 2)},
        {"LogBeginRiEdit", tekst(bepaalAflezing(identiteitslijnen(), schaalRi, begin50.Brix), 4)},
    };
    Gistingslog& log = voorbeeld.log;
    constexpr std::int64_t begin = 1772373600; // 2026-03-01 14:00
    for (int i = 0; i < aantal; ++i) {
        const double dagen = i * uren / 24.0;
        const double vergist = dagen < 1 ? 0.05 * dagen : 1 - 0.95 * std::exp(-(dagen - 1) / 2.5);
        TBrouwconstanten c = constanten;
        c.vgb = constanten.vgb * vergist;
        const TBrouwresultaat r = BerekenBrouwproces(r50, c, glycerolfactor);
        Logregel regel;
        regel.tijd = begin + std::int64_t(i) * uren * 3600;
        regel.SG = std::round(r.gisting.SG * 2000) / 2000; // a hydrometer read to half a point
        regel.temperatuur = 18 + 2 * std::abs(std::sin(dagen * 1.4));
        if (i % 2 == 0)
            regel.Brix = std::round(r.gisting.Brix * 100) / 100; // a digital refractometer
        if (i == 0)
            regel.notitie = "gist aangesteld";
        else if (dagen == 8)
            regel.notitie = "droog gehopt";
        log.regels.push_back(regel);
    }
    // Worts of this and two earlier brews read on both instruments, one of them with rice.
    log.ijkpunten = {
        {{1767279600, 1.0485, std::nullopt, false, 12.3, "Blond – wort na het koken"}, true},
        {{1769958000, 1.0560, std::nullopt, false, 14.1, "Dubbel"}, true},
        {{1770562800, 1.0440, std::nullopt, false, 10.9, "Rijstpils"}, false},
        {{1772373600, std::round(begin50.SG * 2000) / 2000, std::nullopt, false,
          std::round(begin50.Brix * 10) / 10, "deze wort"}, true},
    };
    return voorbeeld;
}

// A digital floating hydrometer in the same batch, one reading every quarter of
// an hour for the first uren hours: a logistic fall from the wort to 78 %
// apparent attenuation (fastest after 38 hours), with half a point of noise, a
// daily wander with the temperature and now and then a bubble on the float.
Gistingslog digitaleLog(double beginSG, int aantal, int minuten = 15)
{
    std::mt19937 toeval(2026);
    std::normal_distribution<double> ruis(0, 0.5);
    std::uniform_real_distribution<double> kans(0, 1);
    const double OG = beginSG * 1000, FG = 1000 + (OG - 1000) * 0.22;
    Gistingslog log;
    for (int i = 0; i < aantal; ++i) {
        const double dag = i * minuten / 1440.0;
        double punt = FG + (OG - FG) / (1 + std::exp(1.4 * (dag - 1.6))) + ruis(toeval)
            + 0.3 * std::sin(2 * std::numbers::pi * dag);
        if (kans(toeval) < 0.01 * minuten / 15) // a bubble on the float about once a day
            punt -= 12;
        Logregel regel;
        regel.tijd = 1772373600 + 60LL * minuten * i; // from 2026-03-01 14:00
        regel.SG = std::round(punt * 10) / 10000;
        regel.temperatuur = std::round((19.5 + 0.6 * std::sin(2 * std::numbers::pi * dag)) * 10) / 10;
        regel.digitaal = true;
        log.regels.push_back(regel);
    }
    log.regels.front().notitie = "gist aangesteld";
    return log;
}

bool bewaar(QWidget* venster, const QString& map, const QString& naam)
{
    QApplication::processEvents();
    return bewaarBeeld(venster->grab().toImage(), map, naam);
}

// Every page and window of a at the zoom it has; achtervoegsel ends every file name.
bool schiet(Applicatie& a, StilleDialogen& dialogen, const QString& map, const QString& achtervoegsel)
{
    TForm1& hoofd = *a.Form1;
    bool alles = true;
    auto bewaarAls
        = [&](QWidget* venster, const QString& naam) { alles &= bewaar(venster, map, naam + achtervoegsel); };
    // The page's log: two weeks read every 12 hours, or aantal readings every `uren` hours.
    const auto zetVoorbeeldlog = [&](int aantal, int uren) {
        if (auto* log = hoofd.findChild<GistingsverloopPagina*>())
            voerUit(dialogen, [&] {
                const Voorbeeldlog voorbeeld = voorbeeldlog(a.receptForm->recept, a.brouwconstanten->constanten,
                                                            hoofd.omgeving().leesGlycerolfactor(), aantal, uren);
                for (const auto& [naam, tekst] : voorbeeld.begin)
                    if (auto* veld = log->findChild<QLineEdit*>(QString::fromUtf8(naam)))
                        veld->setText(tekst);
                log->zetLog(voorbeeld.log);
            });
    };
    zetVoorbeeldlog(29, 12);

    // First the pages as they come up, then the brewing pages after "Bereken".
    int nummer = 1;
    auto pagina = [&](QTabWidget* control, int i, const QString& voorvoegsel) {
        control->setCurrentIndex(i);
        bewaarAls(&hoofd,
            QStringLiteral("%1-%2")
                .arg(nummer++, 2, 10, QLatin1Char('0'))
                .arg(voorvoegsel + bestandsnaam(control->tabText(i))));
    };
    for (int i = 0; i < hoofd.PageControl1->count(); ++i) {
        if (hoofd.PageControl1->widget(i)->findChild<QTabWidget*>(QStringLiteral("PageControl2"))) {
            hoofd.PageControl1->setCurrentIndex(i);
            for (int j = 0; j < hoofd.PageControl2->count(); ++j)
                pagina(hoofd.PageControl2, j, QStringLiteral("alcoholberekeningen-"));
        } else {
            pagina(hoofd.PageControl1, i, QString());
        }
    }

    // Every choice of the radio groups that switch fields between input and result.
    for (const char* naam : {"RadioGroup2", "RadioGroup3"}) {
        auto* groep = hoofd.findChild<RadioGroep*>(QString::fromUtf8(naam));
        if (!groep)
            continue;
        QWidget* p = groep->parentWidget();
        while (p && hoofd.PageControl2->indexOf(p) < 0)
            p = p->parentWidget();
        if (!p)
            continue;
        hoofd.PageControl1->setCurrentWidget(hoofd.PageControl2->parentWidget());
        hoofd.PageControl2->setCurrentWidget(p);
        for (int k = 0; k < groep->aantal(); ++k) {
            groep->setItemIndex(k);
            emit groep->geklikt();
            bewaarAls(&hoofd,
                QStringLiteral("%1-%2-keuze-%3")
                    .arg(nummer++, 2, 10, QLatin1Char('0'))
                    .arg(QString::fromUtf8(naam))
                    .arg(k + 1));
        }
        groep->setItemIndex(0);
        emit groep->geklikt();
    }

    // The fermentation log's worts read on both instruments.
    if (auto* tabs = hoofd.findChild<QTabWidget*>(QStringLiteral("gistingsverloopTabs"))) {
        hoofd.PageControl1->setCurrentWidget(tabs->parentWidget());
        tabs->setCurrentIndex(1);
        bewaarAls(&hoofd, QStringLiteral("%1-gistingsverloop-ijkpunten").arg(nummer++, 2, 10, QLatin1Char('0')));
        tabs->setCurrentIndex(0);
        // A log of 200 readings, every two hours for 17 days.
        zetVoorbeeldlog(200, 2);
        bewaarAls(&hoofd, QStringLiteral("%1-gistingsverloop-200").arg(nummer++, 2, 10, QLatin1Char('0')));
        zetVoorbeeldlog(29, 12);
        // A digital hydrometer's log: smoothed, judged and forecast after four
        // days; and after 30 hours, when the forecast still waits.
        if (auto* log = hoofd.findChild<GistingsverloopPagina*>()) {
            const Gistingslog voorbeeld = log->log();
            const double beginSG
                = getalInTekst(log->findChild<QLineEdit*>(QStringLiteral("LogBeginSGEdit"))->text()).value_or(1050);
            // And a month of readings every minute, evaluated in the background.
            struct Shot {
                int aantal, minuten;
                const char* naam;
            };
            for (const Shot& shot : {Shot{96 * 4 + 1, 15, "voorspelling"}, Shot{30 * 4 + 1, 15, "geen-voorspelling"},
                                     Shot{30 * 1440, 1, "maand"}}) {
                voerUit(dialogen, [&] {
                    log->zetLog(digitaleLog(beginSG / 1000, shot.aantal, shot.minuten));
                    log->metingen()->wachtOpEvaluatie();
                });
                bewaarAls(&hoofd, QStringLiteral("%1-gistingsverloop-%2")
                                      .arg(nummer++, 2, 10, QLatin1Char('0'))
                                      .arg(QLatin1String(shot.naam)));
            }
            voerUit(dialogen, [&] { log->zetLog(voorbeeld); });
        }
    }

    hoofd.Button1Click();
    for (int i = 0; i < 5; ++i) {
        hoofd.PageControl1->setCurrentIndex(i);
        bewaarAls(&hoofd,
            QStringLiteral("%1-na-bereken-%2")
                .arg(nummer++, 2, 10, QLatin1Char('0'))
                .arg(bestandsnaam(hoofd.PageControl1->tabText(i))));
    }

    // The main window on the screen of 1600 × 1000, at the size and place the program chose.
    // The windows' contents where they lie on the screen, the rest of it dark.
    const auto bewaarScherm = [&](const QString& naam, std::initializer_list<QWidget*> vensters) {
        QApplication::processEvents();
        QImage scherm(hoofd.screen()->geometry().size(), QImage::Format_RGB32);
        scherm.fill(QColor(60, 60, 60));
        QPainter schilder(&scherm);
        for (QWidget* venster : vensters)
            schilder.drawPixmap(venster->geometry().topLeft() - hoofd.screen()->geometry().topLeft(), venster->grab());
        schilder.end();
        alles &= bewaarBeeld(scherm, map, naam + achtervoegsel);
    };
    hoofd.PageControl1->setCurrentIndex(0);
    bewaarScherm(QStringLiteral("scherm"), {&hoofd});

    // The secondary windows, the results window filled from the last calculation.
    voerUit(dialogen, [&] { a.uitkomsten->ToonUitkomsten(hoofd.omgeving().werk.resultaat); });
    if (auto* tabs = a.uitkomsten->findChild<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            bewaarAls(a.uitkomsten.get(), QStringLiteral("venster-uitkomsten-%1").arg(bestandsnaam(tabs->tabText(i))));
        }
    } else {
        bewaarAls(a.uitkomsten.get(), QStringLiteral("venster-uitkomsten"));
    }
    a.uitkomsten->hide();
    for (QWidget* venster : {static_cast<QWidget*>(a.Form2.get()), static_cast<QWidget*>(a.brouwconstanten.get()),
                             static_cast<QWidget*>(a.receptForm.get()), static_cast<QWidget*>(a.Form3.get())}) {
        venster->show();
        bewaarAls(venster, QStringLiteral("venster-") + bestandsnaam(venster->windowTitle()));
        // Shown by the program, a window opens centred on the main window.
        if (venster == a.receptForm.get())
            bewaarScherm(QStringLiteral("scherm-receptvenster"), {&hoofd, venster});
        venster->hide();
    }
    {
        // Bestand → Brouwselgegevens… for a batch with its data filled in.
        Brouwselvenster gegevens({QStringLiteral("Blond van de Sint-Jansstraat"), QDate(2026, 3, 14), 19.5,
                                  QStringLiteral("gist: Belgische ale\ndroog gehopt met 30 g Saaz")},
                                 &hoofd);
        gegevens.show();
        bewaarAls(&gegevens, QStringLiteral("venster-brouwselgegevens"));
        // A volume written with a thousands separator and a day November does not have: refused, OK disabled.
        if (auto* volume = gegevens.findChild<QLineEdit*>(QStringLiteral("brouwselvolumeEdit")))
            volume->setText(QStringLiteral("1.000,5"));
        if (auto* datum = gegevens.findChild<QLineEdit*>(QStringLiteral("brouwdatumEdit")))
            datum->setText(QStringLiteral("31-11-2026"));
        bewaarAls(&gegevens, QStringLiteral("venster-brouwselgegevens-geweigerd"));
        gegevens.hide();
    }
    if (auto* log = hoofd.findChild<GistingsverloopPagina*>()) {
        // A logger file whose dates could be either order, into the log of the page: the preview asks.
        Meetlogimport import = leesMeetlog("Timestamp,SG,Temp (°C),Battery\n"
                                           "03/10/2026 08:00,1.0150,19.5,4.1\n03/10/2026 20:00,1.0140,19.4,4.1\n"
                                           "03/11/2026 08:00,1.0132,19.2,4.1\n03/11/2026 20:00,1.0125,19.0,4.0\n"
                                           "03/12/2026 08:00,1.0121,18.9,4.0\n03/12/2026 20:00,1.0119,18.9,4.0\n",
                                           Datumvolgorde::DagMaand);
        for (const Datumvolgorde volgorde : {Datumvolgorde::DagMaand, Datumvolgorde::MaandDag}) {
            Importvoorbeeld voorbeeld(import, QStringLiteral("ispindel-export.csv"), log->metingen()->regels(), &hoofd);
            if (auto* keuze = voorbeeld.findChild<QRadioButton*>(volgorde == Datumvolgorde::DagMaand
                                                                      ? QStringLiteral("importDagMaandKeuze")
                                                                      : QStringLiteral("importMaandDagKeuze")))
                keuze->setChecked(true);
            voorbeeld.show();
            bewaarAls(&voorbeeld, volgorde == Datumvolgorde::DagMaand ? QStringLiteral("venster-import-dag-maand")
                                                                      : QStringLiteral("venster-import-maand-dag"));
            voorbeeld.hide();
        }
    }

    {
        // Bestand → Importeren → "Recept (BeerXML/BeerJSON)…": the preview of a
        // recipe with several malts, sugar, hops and a mash.
        QFile bestand(QStringLiteral(VOORBEELDRECEPT));
        if (bestand.open(QIODevice::ReadOnly)) {
            const QByteArray inhoud = bestand.readAll();
            Receptvoorbeeld voorbeeld(leesRecepten(std::string_view(inhoud.constData(), std::size_t(inhoud.size()))),
                                      bestand.fileName(), &hoofd);
            voorbeeld.show();
            bewaarAls(&voorbeeld, QStringLiteral("venster-recept-importeren"));
            voorbeeld.hide();
        } else {
            alles = false;
        }
    }

    // The batch sheet after "Bereken", as the program prints it, with a reading
    // typed on "Destileren": that page is on it too.
    if (auto* brix = hoofd.findChild<QLineEdit*>(QStringLiteral("Edit53"))) {
        const QString begin = brix->text();
        brix->setText(QStringLiteral("2.8"));
        alles &= bewaarBeeld(alsBeeld(*maakBatchblad(hoofd, {})), map, QStringLiteral("batchblad") + achtervoegsel);
        brix->setText(begin);
    }

    // The helpers that fill their own results, each page after its own click, the
    // page alone at its own size; last, so that the fits of the alcohol page change
    // none of the shots above.
    const auto naKlik = [&](QWidget* p, const QString& naam, const std::function<void()>& klik) {
        if (!p)
            return;
        // The page of PageControl1 that holds p, then that of PageControl2.
        for (QTabWidget* tabs : {hoofd.PageControl1, hoofd.PageControl2})
            for (QWidget* w = p; w; w = w->parentWidget())
                if (tabs->indexOf(w) >= 0)
                    tabs->setCurrentWidget(w);
        klik();
        bewaarAls(p, QStringLiteral("%1-na-klik-%2").arg(nummer++, 2, 10, QLatin1Char('0')).arg(naam));
    };
    auto* decoctie = hoofd.findChild<DecoctiePagina*>();
    naKlik(decoctie, QStringLiteral("decoctie"), [&] { decoctie->decoctieButtonClick(); });
    if (decoctie) {
        // A schedule it cannot do: a rest at the boiling temperature, said on the page.
        QLineEdit* rust = decoctie->findChild<QLineEdit*>(QStringLiteral("rust1Edit"));
        const QString was = rust->text();
        rust->setText(QStringLiteral("100"));
        naKlik(decoctie, QStringLiteral("decoctie-geweigerd"), [&] { decoctie->decoctieButtonClick(); });
        rust->setText(was);
    }
    auto* bottelen = hoofd.findChild<BottelenPagina*>();
    naKlik(bottelen, QStringLiteral("bottelsuiker"), [&] { bottelen->bottelsuikerBerekenButtonClick(); });
    auto* eindsg = hoofd.findChild<EindSGPagina*>();
    naKlik(eindsg, QStringLiteral("alcohol-ter-vergelijking"), [&] { eindsg->Button5Click(); });
    if (eindsg) {
        // The method with both instruments, every row of the group; then the one
        // without a wort reading, whose hydrometer rows take the fitted wort.
        for (const auto& [item, naam] : {std::pair{3, "alle-vier"}, std::pair{2, "eindsg-eindbrix"}}) {
            eindsg->findChild<RadioGroep*>(QStringLiteral("RadioGroup2"))->setItemIndex(item);
            eindsg->RadioGroup2Click();
            naKlik(eindsg, QStringLiteral("alcohol-ter-vergelijking-") + QString::fromUtf8(naam),
                   [&] { eindsg->Button5Click(); });
        }
        // A final gravity above the original: the fit faults, the formulas still show.
        eindsg->findChild<RadioGroep*>(QStringLiteral("RadioGroup2"))->setItemIndex(0);
        eindsg->RadioGroup2Click();
        QLineEdit* og = eindsg->findChild<QLineEdit*>(QStringLiteral("beginSG1Edit"));
        const QString was = og->text();
        og->setText(QStringLiteral("1000"));
        naKlik(eindsg, QStringLiteral("alcohol-zonder-fit"), [&] { eindsg->Button5Click(); });
        og->setText(was);
    }
    hoofd.PageControl1->setCurrentIndex(0);
    return alles;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    zetApplicatie(app);
    if (argc != 2) {
        std::fprintf(stderr, "usage: brouwlab-shots DIR\n");
        return 2;
    }
    const QString map = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(map);

    StilleDialogen dialogen;
    Applicatie a(dialogen);
    a.Form1->show();
    bool alles = schiet(a, dialogen, map, QString());
    a.Form1->zetZoom(150);
    alles &= schiet(a, dialogen, map, QStringLiteral("-150"));
    return alles ? 0 : 1;
}
