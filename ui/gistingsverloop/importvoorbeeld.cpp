#include "importvoorbeeld.h"

#include "getaltekst.h"
#include "logcellen.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QTableWidget* maakTabel(QWidget* ouder, const char* naam, const QStringList& koppen, int rijen)
{
    auto* tabel = new QTableWidget(rijen, static_cast<int>(koppen.size()), ouder);
    tabel->setObjectName(QString::fromUtf8(naam));
    tabel->setHorizontalHeaderLabels(koppen);
    tabel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabel->verticalHeader()->setDefaultSectionSize(18);
    tabel->horizontalHeader()->setStretchLastSection(true);
    return tabel;
}

void zetCel(QTableWidget* tabel, int rij, int kolom, const QString& tekst)
{
    tabel->setItem(rij, kolom, new QTableWidgetItem(tekst));
}

} // namespace

Importvoorbeeld::Importvoorbeeld(const Meetlogimport& import, const QString& bestandsnaam, QWidget* ouder)
    : QDialog(ouder)
{
    setObjectName(QStringLiteral("importVoorbeeld"));
    setWindowTitle(QStringLiteral("Importeren: %1").arg(QFileInfo(bestandsnaam).fileName()));
    resize(560, 460);
    auto* indeling = new QVBoxLayout(this);

    indeling->addWidget(new QLabel(QStringLiteral("Herkende kolommen"), this));
    auto* kolommen = maakTabel(this, "importKolommen", {QStringLiteral("kolom"), QStringLiteral("kop"),
                                                         QStringLiteral("gebruikt als")},
                               static_cast<int>(import.kolommen.size()));
    for (int i = 0; i < kolommen->rowCount(); ++i) {
        const Herkendekolom& k = import.kolommen[i];
        zetCel(kolommen, i, 0, QString::number(k.kolom));
        zetCel(kolommen, i, 1, QString::fromStdString(k.kop));
        zetCel(kolommen, i, 2, QString::fromStdString(k.uitleg));
    }
    indeling->addWidget(kolommen, 2);

    const int n = static_cast<int>(import.regels.size());
    const int getoond = std::min(n, getoondeRegels);
    QString kop = QStringLiteral("%1 regels; de eerste %2:").arg(n).arg(getoond);
    if (import.tijdInUtc)
        kop += QStringLiteral(" (tijden met tijdzone, omgezet naar de kloktijd van deze computer)");
    indeling->addWidget(new QLabel(kop, this));
    auto* regels = maakTabel(this, "importRegels",
                             {QStringLiteral("datum en tijd"), QStringLiteral("SG"), QStringLiteral("temp. °C"),
                              QStringLiteral("notitie")},
                             getoond);
    for (int i = 0; i < getoond; ++i) {
        const Logregel& r = import.regels[i];
        int kolom = 0;
        for (Logkolom k : {Logkolom::Tijd, Logkolom::SG, Logkolom::Temperatuur, Logkolom::Notitie})
            zetCel(regels, i, kolom++, QString::fromStdString(logcelTekst(r, k)));
    }
    indeling->addWidget(regels, 3);
    // Cells that were not used in rows that were (an empty temperature, say).
    if (!import.meldingen.empty()) {
        QStringList teksten;
        for (const Importmelding& m : import.meldingen)
            teksten << QString::fromStdString(m.tekst);
        auto* opmerkingen = new QLabel(teksten.mid(0, getoondeRegels).join(QLatin1Char('\n')), this);
        opmerkingen->setObjectName(QStringLiteral("importOpmerkingen"));
        indeling->addWidget(opmerkingen);
    }

    auto* knoppen = new QDialogButtonBox(this);
    auto* ja = knoppen->addButton(QStringLiteral("Importeren"), QDialogButtonBox::AcceptRole);
    ja->setObjectName(QStringLiteral("importBevestigenKnop"));
    auto* nee = knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
    nee->setObjectName(QStringLiteral("importAnnulerenKnop"));
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    indeling->addWidget(knoppen);
}
