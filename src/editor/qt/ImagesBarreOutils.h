#pragma once
// The pictures of the main window's toolbar buttons and the pointer shown over them, drawn by the
// program itself: the piece tools show their pair of pipes (and the radiator), the other buttons small
// pictures of what they do (a folder, a page, a disk, a printer, a magnifier, a ruler, a pump...).
#include <QCursor>
#include <QPixmap>

// The picture of button `index` (0 to 29), at the size the toolbar gives it
// (TailleImageBouton), on a transparent background.
QPixmap ImageBoutonBarre(int index);

// The pointer over the toolbar: an arrow of CôtéPointeurBarre pixels square with a supply and
// return pair at its foot, its hot spot at the arrow's tip.
QCursor PointeurBarre();
