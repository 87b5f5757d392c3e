#include "batchbladafdruk.h"

#include "bestanden.h"
#include "bestandsnaam.h"
#include "brouwbestand.h"
#include "getaltekst.h"
#include "brouwconstantenvenster.h"
#include "gistingsverlooppagina.h"
#include "logmodel.h"
#include "handler.h"
#include "hoofdvenster.h"
#include "instellingen.h"
#include "receptvenster.h"

#include <QAction>
#include <QBuffer>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QtMath>
#include <QPainter>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace {

// The layout works in pixels of 1/96 inch, the resolution a text document lays
// out at without a device; the page is A4 at that resolution, and the printer
// and the PDF scale it to the paper.
constexpr double layoutDpi = 96;
constexpr double margeMm = 14;
constexpr double lettergrootte = 8.5; // pt: readable at arm's length, and the sheet fits one page
// The log's chart across the page's width (A4 less the margins, layout pixels)
// with three image pixels to each, about 290 dpi on paper. It is laid out
// larger, as on a screen, so that its labels have room, and scaled down.
constexpr int grafiekBreedte = 670;
constexpr int grafiekHoogte = 223;
constexpr qreal grafiekScherpte = 3;
constexpr QSize grafiekOpzet(900, 300);
constexpr double grafiekPunten = 8; // pt of the chart's texts on paper

// The chart's font: grafiekPunten on paper whatever the screen's zoom and
// resolution, in pixels of the chart's layout, which is drawn smaller.
QFont grafiektekst()
{
    QFont tekst(QStringLiteral("DejaVu Sans"));
    tekst.setPixelSize(qRound(grafiekPunten / 72 * layoutDpi * grafiekOpzet.width() / grafiekBreedte));
    return tekst;
}

// A caption beside or above its field is at most this far from it (base pixels).
constexpr int maxAfstandBoven = 24;
constexpr int maxVerschuivingBoven = 12;

QString tekstVan(const QLabel* label) { return label->text().simplified(); }

// The caption of an input field as the form shows it: the label on its row to
// its left, the label just above it (a column heading), or both ("wort – BeginSG").
QString onderschriftVan(const QLineEdit* veld)
{
    const QRect v = veld->geometry();
    const QLabel* links = nullptr;
    const QLabel* boven = nullptr;
    for (const QLabel* l : veld->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = l->geometry();
        if (l->isHidden() || tekstVan(l).isEmpty())
            continue;
        const bool opRij = std::abs(g.center().y() - v.center().y()) <= v.height() / 2 + 2;
        if (opRij && g.right() <= v.left() + 2 && (!links || g.right() > links->geometry().right()))
            links = l;
        const int afstand = v.top() - g.bottom();
        if (afstand >= -2 && afstand <= maxAfstandBoven && std::abs(g.left() - v.left()) <= maxVerschuivingBoven
            && (!boven || g.bottom() > boven->geometry().bottom()))
            boven = l;
    }
    QStringList delen;
    if (links)
        delen << tekstVan(links);
    if (boven)
        delen << tekstVan(boven);
    return delen.isEmpty() ? veld->objectName() : delen.join(QStringLiteral(" – "));
}

// Reading order: top to bottom, then left to right.
bool eerder(const QWidget* a, const QWidget* b)
{
    const QPoint pa = a->mapTo(a->window(), QPoint());
    const QPoint pb = b->mapTo(b->window(), QPoint());
    return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
}

Bladregel regelVan(const QString& onderschrift, const QString& waarde)
{
    return bladregel(onderschrift.toStdString(), waarde.trimmed().toStdString());
}

// The line of a radio group: its title, and where the page has more groups of
// that title what this one is about: the field beside it (the caption without
// its unit), or else its choices.
QString radiolabel(const RadioGroep* groep, const QList<RadioGroep*>& alle)
{
    const QString titel = groep->title().simplified();
    const auto zelfde = std::count_if(alle.begin(), alle.end(),
        [&](const RadioGroep* r) { return r->title().simplified() == titel; });
    if (zelfde < 2)
        return titel;
    const QRect g = groep->geometry();
    const QLineEdit* naast = nullptr;
    for (const QLineEdit* v : groep->parentWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = v->geometry();
        if (!v->isHidden() && r.right() <= g.left() && r.bottom() >= g.top() && r.top() <= g.bottom()
            && (!naast || r.right() > naast->geometry().right()))
            naast = v;
    }
    if (naast)
        return titel + QStringLiteral(" – ")
            + QString::fromStdString(bladregel(onderschriftVan(naast).toStdString(), {}).label);
    QStringList keuzes;
    for (const QRadioButton* k : groep->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        keuzes << k->text().simplified();
    return titel + QStringLiteral(" – ") + keuzes.join(QStringLiteral(" of "));
}

// What the marks ("[1]") in the lines of s stand for: the label of pagina that
// starts with the mark. A mark the page does not explain leaves the line.
void voegVoetnotenToe(Bladsectie& s, const QWidget* pagina)
{
    static const QRegularExpression merkteken(QStringLiteral("\\s*\\[\\d+\\]"));
    for (Bladregel& r : s.regels) {
        QString label = QString::fromStdString(r.label);
        for (auto m = merkteken.globalMatch(label); m.hasNext();) {
            const QRegularExpressionMatch merk = m.next();
            const QString teken = merk.captured().trimmed();
            QString uitleg;
            for (const QLabel* l : pagina->findChildren<QLabel*>())
                if (const QString t = tekstVan(l); t.startsWith(teken) && t != label)
                    uitleg = t;
            if (uitleg.isEmpty()) {
                label.remove(merk.captured());
                r.label = label.toStdString();
            } else if (std::find(s.voetnoten.begin(), s.voetnoten.end(), uitleg.toStdString()) == s.voetnoten.end()) {
                s.voetnoten.push_back(uitleg.toStdString());
            }
        }
    }
}

// The chosen item of every radio group and the input fields of bron, a
// section for bron itself and one for each group box in it that holds input
// fields, each with what its marks stand for; empty sections are left out.
void voegInvoerToe(std::vector<Bladsectie>& secties, QWidget* bron, const QString& titel)
{
    QList<QWidget*> houders { bron };
    for (QGroupBox* g : bron->findChildren<QGroupBox*>())
        if (!qobject_cast<RadioGroep*>(g))
            houders << g;
    std::sort(houders.begin() + 1, houders.end(), eerder);

    for (QWidget* houder : houders) {
        Bladsectie s;
        const auto* groep = qobject_cast<QGroupBox*>(houder);
        // A window whose fields all sit in one group named after it ("recept") needs the name once.
        const QString groepstitel = groep ? groep->title().simplified() : QString();
        s.titel = (!groep || groepstitel.compare(titel, Qt::CaseInsensitive) == 0
                       ? titel
                       : titel + QStringLiteral(" – ") + groepstitel)
                      .toStdString();
        if (houder == bron) {
            auto radios = bron->findChildren<RadioGroep*>();
            std::sort(radios.begin(), radios.end(), eerder);
            for (const RadioGroep* r : radios)
                for (const QRadioButton* k : r->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                    if (k->isChecked())
                        s.regels.push_back(regelVan(radiolabel(r, radios), k->text()));
        }
        auto velden = houder->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
        std::sort(velden.begin(), velden.end(), eerder);
        // A text that is no number is no reading: some pages start a field with a
        // word ("suiker") where a calculation will put its figure.
        for (const QLineEdit* v : velden)
            if (!v->isHidden() && soortVan(v) == Soort::Invoer && leesGetalTekst(v->text().toStdString()))
                s.regels.push_back(regelVan(onderschriftVan(v), v->text()));
        voegVoetnotenToe(s, bron);
        if (!s.regels.empty())
            secties.push_back(std::move(s));
    }
}

// The measurement pages, by objectName; their titles are their tabs' texts.
constexpr const char* meetpaginas[] = { "TabSheetEindSG", "TabSheetVerdampen", "TabSheetDestileren", "TabSheetEiwit" };

QString tabtekstVan(TForm1& hoofd, QWidget* pagina)
{
    for (QTabWidget* tabs : { hoofd.PageControl1, hoofd.PageControl2 })
        if (const int i = tabs->indexOf(pagina); i >= 0)
            return tabs->tabText(i);
    return pagina->objectName();
}

} // namespace

std::vector<Bladsectie> batchbladSecties(TForm1& hoofd, const Batchkop& kop)
{
    Omgeving& omgeving = hoofd.omgeving();
    std::vector<Bladsectie> secties { batchsectie(kop) };
    const Brouwketen& keten = hoofd.brouwketen();
    const Vensters& vensters = omgeving.vensters;
    for (Bladsectie& s : ketensecties([&keten](const char* naam) { return keten.veld(naam)->text().toStdString(); },
             vensters.recept ? &vensters.recept->recept : nullptr,
             vensters.brouwconstanten ? &vensters.brouwconstanten->constanten : nullptr))
        secties.push_back(std::move(s));
    // The measurement pages that serve this batch.
    const Brouwbestand* bestand = hoofd.brouwbestand();
    for (const char* naam : meetpaginas)
        if (auto* pagina = hoofd.findChild<QWidget*>(QString::fromLatin1(naam));
            pagina && (!bestand || bestand->isGebruikt(pagina)))
            voegInvoerToe(secties, pagina, tabtekstVan(hoofd, pagina));
    return secties;
}

std::unique_ptr<QTextDocument> maakBatchblad(TForm1& hoofd, const Batchkop& kop)
{
    auto blad = std::make_unique<QTextDocument>();
    QFont lettertype(QStringLiteral("DejaVu Sans"));
    lettertype.setPointSizeF(lettergrootte);
    blad->setDefaultFont(lettertype);
    blad->setPageSize(QPageSize(QPageSize::A4).size(QPageSize::Inch) * layoutDpi);
    blad->setDocumentMargin(margeMm / 25.4 * layoutDpi);
    // The fermentation log, when it has readings: its chart and its last rows.
    Bladlog log;
    const Bladlog* metLog = nullptr;
    if (auto* pagina = hoofd.findChild<GistingsverloopPagina*>(); pagina && pagina->metingen()->rowCount() > 0) {
        Logmodel& metingen = *pagina->metingen();
        metingen.wachtOpEvaluatie();
        std::vector<Logevaluatie> evaluaties;
        for (int r = 0; r < metingen.rowCount(); ++r)
            evaluaties.push_back(metingen.evaluatie(r));
        log.metingen = laatsteMetingen(metingen.regels(), evaluaties);
        log.grafiek = "gistingsverloop.png";
        log.breedte = grafiekBreedte;
        log.hoogte = grafiekHoogte;
        blad->addResource(QTextDocument::ImageResource, QUrl(QString::fromStdString(log.grafiek)),
            pagina->grafiekBeeld(grafiekOpzet, grafiekScherpte * grafiekBreedte / grafiekOpzet.width(), grafiektekst()));
        metLog = &log;
    }
    blad->setHtml(QString::fromStdString(batchbladHtml(kop, batchbladSecties(hoofd, kop), metLog)));
    return blad;
}

QByteArray alsPdf(QTextDocument& blad)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF());
        pdf.setTitle(QStringLiteral("Batchblad"));
        pdf.setCreator(QStringLiteral("Brouwlab"));
        blad.print(&pdf);
    }
    return buffer.data();
}

QImage alsBeeld(QTextDocument& blad)
{
    const QSize maat(qCeil(blad.pageSize().width()), qCeil(blad.pageSize().height() * blad.pageCount()));
    QImage beeld(maat, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter schilder(&beeld);
    blad.drawContents(&schilder);
    return beeld;
}

void drukBatchbladAf(TForm1& hoofd, const Batchkop& kop)
{
    const auto blad = maakBatchblad(hoofd, kop);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("Batchblad"));
    if (!hoofd.omgeving().dialogen.kiesPrinter(printer))
        return;
    blad->print(&printer);
    if (printer.printerState() == QPrinter::Error)
        throw std::runtime_error("Het batchblad kon niet worden afgedrukt");
}

void exporteerBatchbladPdf(TForm1& hoofd, const Batchkop& kop)
{
    const auto blad = maakBatchblad(hoofd, kop);
    const QString pdf = QStringLiteral(".pdf");
    const QString begin = voorgesteldeNaam(QString::fromStdString(kop.naam), QStringLiteral("batchblad"), pdf,
        Voorstel::Brouwsel);
    Instellingen& instellingen = hoofd.omgeving().instellingen;
    const auto naam = hoofd.omgeving().dialogen.bewaarBestand(instellingen.beginpad(Bestandssoort::Export, begin),
                                                              QStringLiteral("PDF-bestand|*.pdf"));
    if (!naam)
        return;
    instellingen.onthoudMap(Bestandssoort::Export, *naam);
    schrijfAtomisch(metExtensie(*naam, { pdf }), alsPdf(*blad));
}

void voegBatchbladActiesToe(QMenu* menu, TForm1& hoofd, std::function<Batchkop()> kop)
{
    auto voegToe = [&](const char* naam, const QString& tekst, void (*doe)(TForm1&, const Batchkop&)) {
        QAction* actie = menu->addAction(tekst);
        actie->setObjectName(QString::fromLatin1(naam));
        QObject::connect(actie, &QAction::triggered, menu, [&hoofd, kop, doe] {
            voerUit(hoofd.omgeving().dialogen, [&] { doe(hoofd, kop()); });
        });
        return actie;
    };
    voegToe("actieBatchbladAfdrukken", QStringLiteral("Batchblad afdrukken…"), drukBatchbladAf)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    voegToe("actieExporterenPdf", QStringLiteral("Exporteren als PDF…"), exporteerBatchbladPdf);
}
