#pragma once

#include <QIcon>

// The program's icon: a glass of beer with a hop cone, painted at several sizes.
QIcon brouwlabIcoon();
