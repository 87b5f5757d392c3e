#pragma once
// Building forms from tables, and reading and writing their number fields.
//
// Helper names are Dutch lowerCamel verbs (maakVeld, zetSoort); names of
// controls and handlers are the program's own and keep their spelling.

#include "veldwaarde.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QString>

#include <functional>
#include <initializer_list>

class Dialogen;
class QButtonGroup;
class QLabel;

// Input fields are white and editable; result fields yellow and read-only.
enum class Soort { Invoer, Uitvoer };

void zetSoort(QLineEdit* veld, Soort soort);
Soort soortVan(const QLineEdit* veld);

// One edit field of a form: its object name, default text, kind and place, and
// its tooltip: the quantity, its unit and a typical range.
struct VeldRij {
    const char* naam;
    const char* tekst;
    Soort soort;
    int x, y, breedte;
    const char* tip = nullptr;
};

QLineEdit* maakVeld(QWidget* ouder, const VeldRij& rij);
void maakVelden(QWidget* ouder, std::initializer_list<VeldRij> rijen);

// A label; a carriage return or newline in the text is a line break.
QLabel* maakLabel(QWidget* ouder, const QString& tekst, int x, int y, int breedte = -1);

struct LabelRij {
    const char* tekst;
    int x, y;
};
void maakLabels(QWidget* ouder, std::initializer_list<LabelRij> rijen);

// Runs handler when the field loses the focus to another control of its window.
// The focus leaving because another window (or a message box) becomes active
// does not count: the warning of a handler would otherwise run it again.
void bijVerlaten(QWidget* veld, std::function<void()> handler);

// While one lives, leaving a field runs no exit handler: opening a batch and
// starting a new one drop the focus without running it.
class ZonderVerlaten {
public:
    ZonderVerlaten();
    ~ZonderVerlaten();
    ZonderVerlaten(const ZonderVerlaten&) = delete;
    ZonderVerlaten& operator=(const ZonderVerlaten&) = delete;
};

// A group of radio buttons with an item index, like the radio groups of the
// forms. geklikt is emitted when the user clicks an item, not when the program
// sets the index. The buttons are named <group name>_<index>.
class RadioGroep : public QGroupBox {
    Q_OBJECT
public:
    RadioGroep(QWidget* ouder, const char* naam, const QString& titel, std::initializer_list<const char*> items,
               int begin, QRect plek, int kolommen = 1);
    int itemIndex() const;
    void setItemIndex(int index);
    int aantal() const;

signals:
    void geklikt();

private:
    QButtonGroup* groep_;
};

// Link marks of the linked reading fields: the text the linking of a group last
// wrote into a field. Leaving a field whose text is still exactly that text does
// nothing, so tabbing through a group leaves a typed reading as typed (1010 stays
// 1010 instead of coming back from its one-decimal Plato as 1010.1).
void markeerKoppeling(QLineEdit* veld);
void wisKoppeling(QLineEdit* veld);
bool toontKoppeltekst(const QLineEdit* veld);

// Typed access to the fields of a form by object name.
class VeldToegang {
public:
    VeldToegang(QWidget* basis, Dialogen& dialogen) : basis_(basis), dialogen_(dialogen) { }

    QLineEdit* veld(const char* naam) const;
    // LeesGetal on the field's text.
    double lees(const char* naam) const;
    // GetalNaarTekst into the field; an overflowed value ends the handler instead.
    // Clears the field's link mark: a handler that writes a reading field gives it
    // a text the linking did not write.
    void schrijf(const char* naam, double waarde, int breedte, int decimalen) const;
    // The linking's own write: the text is marked as written by the linking.
    void schrijfGekoppeld(const char* naam, double waarde, int breedte, int decimalen) const;
    // The same two for a calculation that reads and writes as it goes.
    Getallezer lezer(const char* naam) const;
    Veldschrijver schrijver() const;
    RadioGroep* radio(const char* naam) const;
    Dialogen& dialogen() const { return dialogen_; }

private:
    QWidget* basis_;
    Dialogen& dialogen_;
};
