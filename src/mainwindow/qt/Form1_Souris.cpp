// The release of a mouse button over the drawing (editor/EditionSouris.h).
#include "editor/EditionSouris.h"
#include "mainwindow/qt/EditionForm1.h"
#include "mainwindow/qt/Form1.h"

void Form1::Picture1_MouseUp(int Button, int Shift, double X, double Y)
{
    ::Picture1_MouseUp(*m_édition, Button, Shift, X, Y);
}
