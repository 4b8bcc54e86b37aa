// Until the drawing view joins the window.
#include "mainwindow/qt/Form1.h"

VueProjet Form1::VueCourante() const { return {177, 177, 176.3889, 176.3889, 88, 88}; }
void Form1::AppliqueVue(const VueProjet&) {}
void Form1::DessinNeuf() {}
void Form1::SélectionneCelluleHautGauche() {}
