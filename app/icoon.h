#pragma once

#include <QIcon>
#include <QImage>

// The program's icon, a glass of beer with a foam head, drawn from
// resources/brouwlab.svg: the same picture the desktop's icon theme gets.
QImage tekenIcoon(int grootte);

// The icon at the sizes the window decorations ask for.
QIcon brouwlabIcoon();
