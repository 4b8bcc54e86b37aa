// The redraw-and-autosave timer (editor/Minuterie.h).
#include "mainwindow/qt/EditionForm1.h"
#include "mainwindow/qt/Form1.h"

void Form1::Timer1_Timer() { m_minuterie.Timer1_Timer(*m_édition, Mesures()); }
