#pragma once
// Building forms from tables, and reading and writing their number fields.
//
// Helper names are Dutch lowerCamel verbs (maakVeld, zetSoort); names of
// controls and handlers are the program's own and keep their spelling.

#include "veldwaarde.h"

#include <QFont>
#include <QGroupBox>
#include <QLineEdit>
#include <QRect>
#include <QString>

#include <functional>
#include <initializer_list>

class Dialogen;
class QButtonGroup;
class QLabel;

// The tables place controls in base pixels: the layout they get under the base
// font, DejaVu Sans 7.5 pt. A window built from them is laid out for a larger
// font by multiplying every remembered place by one factor (schaalVenster), so a
// page built from tables scales without code of its own.
constexpr double basisPunten = 7.5;

// The same font at the base size.
QFont basisLettertype(QFont lettertype);

// How much larger the text of a font is than that of its base font: the larger
// of the ratios of the line heights and of the widths of a sample text, so that
// a box scaled by the factor holds its text both ways. For DejaVu Sans the two
// agree to 0.3 %; both follow the font's whole pixel size, not its point size.
double schaalFactor(const QFont& lettertype);

// A place in base pixels times the factor. Edges are rounded, not sizes, so
// controls that touch in the table touch when scaled and never overlap.
QRect geschaald(QRect plek, double factor);
QSize geschaald(QSize maat, double factor);
int geschaald(int pixels, double factor);

// Places w at plek, in base pixels, and remembers the place for schaalVenster.
void zetPlek(QWidget* w, QRect plek);
// The place zetPlek remembered for w, in base pixels; its geometry when it has none.
QRect plekVan(const QWidget* w);
// Fixes the size of a window, in base pixels, and remembers it likewise.
void zetVasteGrootte(QWidget* venster, QSize maat);

// Lays out venster again for lettertype: gives the window the font, and its
// remembered size and every control in it placed by zetPlek (or by the table
// helpers below) their place times the font's factor. A label is never smaller
// than its text needs, and a control with a font size of its own gets that size
// times the factor. Controls placed by layouts or by their Qt parent (the bar of
// a tab widget) are left to them. The font is set on the window itself: the
// application font reaches the widgets that exist only once the event loop runs.
void schaalVenster(QWidget* venster, const QFont& lettertype);
// The factor the window of w was last laid out for; 1 before it ever was.
double schaalVan(const QWidget* w);

// While it lives, the application font is the base font, so that windows built
// meanwhile get exactly the layout of their tables.
class MetBasisLettertype {
public:
    MetBasisLettertype();
    ~MetBasisLettertype();
    MetBasisLettertype(const MetBasisLettertype&) = delete;
    MetBasisLettertype& operator=(const MetBasisLettertype&) = delete;

private:
    QFont bewaard_;
};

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

// Puts a label, at its x, at the height of the field beside it.
void centreerBij(QLabel* label, const QWidget* veld);

struct LabelRij {
    const char* tekst;
    int x, y;
};
void maakLabels(QWidget* ouder, std::initializer_list<LabelRij> rijen);

// Runs handler when the field loses the focus to another control of its window.
// The focus leaving because another window (or a message box) becomes active
// does not count: the warning of a handler would otherwise run it again.
void bijVerlaten(QWidget* veld, std::function<void()> handler);
// Runs the handlers bijVerlaten registered on veld, as when the focus leaves it;
// nothing for null or a widget without one. A menu or a shortcut calls it for the
// focused field first: a menu opening takes the focus with PopupFocusReason, which
// the handlers ignore, and a shortcut takes no focus at all.
void voerVerlatenUit(QWidget* veld);

// While one lives, leaving a field runs no exit handler: opening a batch and
// starting a new one drop the focus without running it.
class ZonderVerlaten {
public:
    ZonderVerlaten();
    ~ZonderVerlaten();
    ZonderVerlaten(const ZonderVerlaten&) = delete;
    ZonderVerlaten& operator=(const ZonderVerlaten&) = delete;
};

// Runs the exit handler of a focused field first, as a click on a button does:
// the focus leaves it (before a batch is saved or exported).
void verlaatVeld();
// The focus leaves without the field's exit handler: what it holds stays as
// typed (before a batch is replaced).
void laatVeldLos();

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
    // A figure of a feature added beside the fields of the description: as
    // schrijf, but a value that rounds to zero is never "-0.0" (Getaltekst).
    void schrijfUitkomst(const char* naam, double waarde, int breedte, int decimalen) const;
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
