// The keys on the drawing (editor/Clavier.h).
#include "editor/Clavier.h"
#include "mainwindow/qt/EditionForm1.h"
#include "mainwindow/qt/Form1.h"

void Form1::Picture1_KeyDown(int KeyCode, int Shift)
{
    // While the calculation walks the drawing, the keys only move about it: Delete erases nothing.
    if (CalculEnCours() && !(KeyCode == ToucheOrigine || (KeyCode >= ToucheGauche && KeyCode <= ToucheBas))) return;
    ::Picture1_KeyDown(*m_édition, KeyCode, Shift);
}
