#pragma once
// Recipes in the brewing world's exchange formats, in the menu Bestand:
// Importeren → "Recept (BeerXML/BeerJSON)…" replaces the batch by a recipe
// after a preview, Exporteren → "BeerXML…" and "BeerJSON…" write the batch of
// the brewing-chain pages as a recipe. The mapping is brouwlab_uitwisseling's.

#include "receptbestand.h"

#include <QObject>
#include <QString>

class QMenu;
class TForm1;
struct Receptafbeelding;

class Receptuitwisseling : public QObject {
    Q_OBJECT
public:
    explicit Receptuitwisseling(TForm1& hoofdvenster);

    // The menu's actions, also for the tests.
    void importeren();
    void exporteren(Receptformaat formaat);

private:
    // The mapped recipe into the fields, windows, records and batch data.
    void zet(const Receptafbeelding& a);

    TForm1& hoofdvenster_;
};

// Importeren and Exporteren as submenus of bestand, before the entry voor
// (Afsluiten's separator), with their actions.
void voegReceptactiesToe(QMenu* bestand, Receptuitwisseling& uitwisseling);
