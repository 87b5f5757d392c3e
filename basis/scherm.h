#pragma once
// Windows on the screen: the room a window has, sizes and places the program
// chooses kept inside it, and secondary windows that open centred on the main
// window and close on Esc.

#include <QMargins>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

// The available geometry (the screen less its panels) of the screen that holds
// the middle of venster, or else of its own or the primary screen.
QRect beschikbaar(const QWidget* venster);

// The window frame around venster's contents (title bar, borders), as far as
// the window system has told it; none before the window was ever shown.
QMargins randVan(const QWidget* venster);

// maat, a size of the contents, made no larger than what the available geometry
// of venster's screen leaves the window with its frame.
QSize binnenScherm(QSize maat, const QWidget* venster);

// Moves venster, with its frame, into the available geometry of its screen as
// far as its size allows (the top-left corner wins).
void schuifOpScherm(QWidget* venster);

// Whether a window with its contents at plek could be reached by the user on one
// of the screens: its top strip lies on a screen's available geometry.
bool bereikbaar(QRect plek);

// Places venster, with its frame, centred on the frame of hoofd, inside the
// available geometry of hoofd's screen. A frame venster does not know yet is
// taken to be hoofd's.
void centreerOp(QWidget* venster, const QWidget* hoofd);

// A non-modal secondary window of hoofd: each time it is shown (by the program,
// not on being restored from the task bar) it is centred on hoofd, and Esc
// closes it as its close box does. A shortcut of the window's own for Esc
// (the malt window's) takes the key before this.
void maakBijvenster(QWidget* venster, const QWidget* hoofd);

// Runs doe once, when w is first shown: then it is laid out at its size.
void bijEersteTonen(QWidget* w, std::function<void()> doe);
