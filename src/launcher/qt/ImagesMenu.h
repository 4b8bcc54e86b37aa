#pragma once
// The pictures of the launcher, drawn by the program itself: a tile for each program of the
// picture menu (its name on a ground of its own colour under a small drawing of what it does),
// and the pictures of the row buttons where the desktop has no icon theme.
#include <QIcon>
#include <QPixmap>
#include <QSize>

// The tile of picture `index` (0 to 11) at `taille` pixels.
QPixmap ImageProgrammeMenu(int index, QSize taille);

// The icon of a row button: the theme's "list-add" or "list-remove", else a plus or a minus of
// our own.
QIcon IconeBoutonLigne(bool ajout);
