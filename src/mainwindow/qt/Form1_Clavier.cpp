// The keys on the drawing (editor/Clavier.h).
#include "editor/Clavier.h"
#include "mainwindow/qt/EditionForm1.h"
#include "mainwindow/qt/Form1.h"

void Form1::Picture1_KeyDown(int KeyCode, int Shift) { ::Picture1_KeyDown(*m_édition, KeyCode, Shift); }
