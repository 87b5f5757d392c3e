#include "gistingsstand.h"

#include "dialogen.h"
#include "getallen.h"
#include "getaltekst.h"
#include "handler.h"
#include "velden.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>
#include <iterator>

namespace {

struct Instellingsveld {
    const char* naam;
    Curveinstelling instelling;
    double Curveinstellingen::*waarde;
    const char* wat; // in the reason a line gives
    const char* tip;
};

const Instellingsveld instellingsvelden[] = {
    {"GladmaakvensterEdit", Curveinstelling::Venster, &Curveinstellingen::vensterUren, "het gladmaakvenster",
     "Breedte van het venster waarover de metingen worden gladgemaakt (lopende mediaan), uur, 0–48, meestal 2; "
     "0: niet gladmaken. Getypte metingen die verder uit elkaar liggen blijven zoals ze zijn"},
    {"StabielPuntenEdit", Curveinstelling::StabielPunten, &Curveinstellingen::stabielPunten,
     "de drempel voor stabiel",
     "Stabiel als de gladgemaakte SG in de periode hiernaast minder dan zoveel punten (SG × 1000) verandert, "
     "0.1–20, meestal 1"},
    {"StabielUrenEdit", Curveinstelling::StabielUren, &Curveinstellingen::stabielUren, "de periode voor stabiel",
     "De periode waarin de SG minder dan de drempel moet veranderen om stabiel te zijn, uur, 1–336, meestal 48"},
};

QString tekst(const std::string& s) { return QString::fromStdString(s); }

QString getal(double x, int decimalen) { return tekst(getaltekst(x, 1, decimalen)); }

// The reason as a sentence of a box: a capital and a full stop.
QString zin(const std::string& reden)
{
    QString z = tekst(reden);
    if (!z.isEmpty())
        z[0] = z[0].toUpper();
    return z + QLatin1Char('.');
}

} // namespace

Gistingsstand::Gistingsstand(Dialogen& dialogen, QWidget* ouder)
    : QWidget(ouder)
    , dialogen_(dialogen)
    , stabiel_(new QLabel(this))
    , voorspelling_(new QLabel(this))
{
    setObjectName(QStringLiteral("gistingsstand"));
    stabiel_->setObjectName(QStringLiteral("stabielRegel"));
    voorspelling_->setObjectName(QStringLiteral("voorspellingRegel"));
    for (QLabel* regel : {stabiel_, voorspelling_}) {
        regel->setTextFormat(Qt::PlainText);
        regel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    const Curveinstellingen standaard;
    auto* rij = new QHBoxLayout;
    rij->setContentsMargins(0, 0, 0, 0);
    rij->addWidget(stabiel_, 1);
    const char* labels[] = {"gladmaken over", "stabiel bij minder dan", "punt in"};
    const char* eenheden[] = {"uur", nullptr, "uur"};
    for (std::size_t i = 0; i < std::size(instellingsvelden); ++i) {
        const Instellingsveld& v = instellingsvelden[i];
        if (i < 2)
            rij->addSpacing(12);
        rij->addWidget(new QLabel(QString::fromUtf8(labels[i]), this));
        const double waarde = standaard.*v.waarde;
        auto* veld = new QLineEdit(getal(waarde, waarde == std::round(waarde) ? 0 : 1), this);
        veld->setObjectName(QString::fromUtf8(v.naam));
        veld->setToolTip(QString::fromUtf8(v.tip));
        zetSoort(veld, Soort::Invoer);
        rij->addWidget(veld);
        if (eenheden[i])
            rij->addWidget(new QLabel(QString::fromUtf8(eenheden[i]), this));
        bijVerlaten(veld, [this, veld] { veldVerlaten(veld); });
    }
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(4, 2, 4, 0);
    kolom->setSpacing(2);
    kolom->addLayout(rij);
    kolom->addWidget(voorspelling_);
    zetBreedtes();
}

Curveinstellingen Gistingsstand::instellingen(std::string& probleem) const
{
    Curveinstellingen c;
    for (const Instellingsveld& v : instellingsvelden) {
        const QString t = findChild<QLineEdit*>(QString::fromUtf8(v.naam))->text().trimmed();
        const std::optional<double> g = getalInTekst(t);
        const std::string fout = g ? curveinstellingFout(v.instelling, *g) : std::string();
        if (probleem.empty() && !g)
            probleem = std::string(v.wat) + " is geen getal: \"" + t.toStdString() + "\"";
        else if (probleem.empty() && !fout.empty())
            probleem = fout;
        if (g && fout.empty())
            c.*v.waarde = *g;
    }
    return c;
}

void Gistingsstand::veldVerlaten(const QLineEdit* veld)
{
    voerUit(dialogen_, [&] {
        for (const Instellingsveld& v : instellingsvelden) {
            if (veld->objectName() != QLatin1String(v.naam))
                continue;
            const QString t = veld->text().trimmed();
            const std::optional<double> g = getalInTekst(t);
            if (!g)
                dialogen_.waarschuwing(zin(std::string(v.wat) + " is geen getal: \"" + t.toStdString() + "\""));
            else if (const std::string fout = curveinstellingFout(v.instelling, *g); !fout.empty())
                dialogen_.waarschuwing(zin(fout));
        }
        emit gewijzigd();
    });
}

void Gistingsstand::toon(const Gistingscurve& curve, std::int64_t laatsteTijd)
{
    std::string probleem;
    const Curveinstellingen c = instellingen(probleem);
    stabiel_->setText(tekst(stabielTekst(curve.stabiel, c)));
    const Voorspelling& v = curve.voorspelling;
    voorspelling_->setText(tekst(voorspellingTekst(v, laatsteTijd)));
    QString uitleg;
    if (v.gepast) {
        uitleg = QStringLiteral("Logistische curve gepast op %1 metingen over %2 uur").arg(v.gebruikt).arg(getal(v.uren, 0));
        if (v.uitschieters > 0)
            uitleg += QStringLiteral(" (%1 uitschieters weggelaten)").arg(v.uitschieters);
        uitleg += QStringLiteral("; afwijking %1 punten (RMS). Eind-SG %2, het einde ± %3 uur.")
                      .arg(getal(v.rms, 2), tekst(eindSGTekst(v.eindSG, v.onzekerheid)),
                           getal(v.eindtijdOnzekerheid, 0));
        uitleg += QStringLiteral("\nDe ± is twee standaardafwijkingen van de fit (ongeveer 95 %); een trage staart "
                                 "die de metingen nog niet tonen zit er niet in.");
        uitleg += QStringLiteral("\nHet einde: vanaf dan daalt de curve minder dan %1 punt in %2 uur.")
                      .arg(getal(c.stabielPunten, 1), getal(c.stabielUren, 0));
        if (!v.alcoholReden.empty())
            uitleg += QStringLiteral("\nGeen alcohol: ") + tekst(v.alcoholReden);
    }
    voorspelling_->setToolTip(uitleg);
}

void Gistingsstand::toonProbleem(const std::string& probleem)
{
    stabiel_->setText(QStringLiteral("Gisting: ") + tekst(probleem));
    voorspelling_->setText(QStringLiteral("Geen voorspelling: ") + tekst(probleem));
    voorspelling_->setToolTip(QString());
}

void Gistingsstand::changeEvent(QEvent* gebeurtenis)
{
    QWidget::changeEvent(gebeurtenis);
    if (gebeurtenis->type() == QEvent::FontChange)
        zetBreedtes();
}

void Gistingsstand::zetBreedtes()
{
    // Room for "0.25" and the frame, at whatever zoom.
    const int breedte = fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12;
    for (QLineEdit* veld : findChildren<QLineEdit*>())
        veld->setFixedWidth(breedte);
}
