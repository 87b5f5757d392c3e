#pragma once
// The keyboard on the pages and windows: Tab in the order the eye reads a form,
// Enter in an input field as a click on the page's main button, and the keys
// that turn the pages of a page control.

class QAbstractButton;
class QTabWidget;
class QWidget;

// Orders the Tab chain of venster's controls by their place: the controls of a
// group box (or any other container) stay together as one unit, rows run top to
// bottom and each row left to right. A page control is a unit too: its tab bar,
// then its pages in tab order, each ordered on its own. Controls that are out of
// the Tab chain now (a result field) still get their place, so they are in order
// when a radio group makes them input fields. Run once, after the window is built.
void zetTabVolgorde(QWidget* venster);

// The button that Enter in an input field of pagina clicks. A field looks for it
// on its nearest enclosing widget that has one; a page with none lets Enter pass.
void zetHoofdknop(QWidget* pagina, QAbstractButton* knop);
QAbstractButton* hoofdknopVan(const QWidget* veld);

// Return or Enter in any input field inside venster: the main button takes the
// focus (so the field's exit handler runs as the field is left) and is clicked,
// as a mouse click would do. Run once, after the window is built.
void koppelEnter(QWidget* venster);

// Ctrl+PgDn and Ctrl+Tab show the next page of tabs, Ctrl+PgUp and Ctrl+Shift+Tab
// the previous one, wrapping round at either end; the keys work anywhere in
// venster, also inside a page control on one of the pages.
void maakPaginaToetsen(QTabWidget* tabs, QWidget* venster);
