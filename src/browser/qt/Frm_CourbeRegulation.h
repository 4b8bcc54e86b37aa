#pragma once
// `Frm_CourbeRégulation` ("Courbe de régulation"): the heating curve drawn into a kept image
// (browser/TraceCourbe.h) without antialiasing, so the colour of a pixel tells the curve under the
// pointer; the tooltip reads it out. Menus "&Paramètres" (the parameters dialog, modal) and
// "Imprimer" (Scaldorn started, this window left open). Redrawn at each resize and "Valider",
// several requests in a row giving one drawing.
#include "plateforme/AppelRegroupe.h"

#include <QDialog>
#include <QImage>

class Form1;
class QAction;

class Frm_CourbeRegulation : public QDialog {
public:
    static constexpr const char* Titre = "Courbe de régulation";
    static Frm_CourbeRegulation& Instance(Form1& fenêtre);
    static Frm_CourbeRegulation* Existante();

    QWidget* Picture1 = nullptr;
    QAction* Mnu_Parametres = nullptr;
    QAction* Mnu_Imprimer = nullptr;

    // Sizes the picture and draws now; a curve that cannot be computed shows its message and
    // hides the window.
    void TracéGraphique();
    void DemandeTracé();
    const QImage& Image() const { return m_image; }
    int Tracés() const { return m_tracés; }
    // The tooltip for a point of the picture (pixels), as the pointer's move shows it.
    QString Lecture(QPoint point) const;

protected:
    void resizeEvent(QResizeEvent* événement) override;

private:
    explicit Frm_CourbeRegulation(Form1& fenêtre);

    Form1& m_f;
    QImage m_image;
    AppelRegroupe m_tracé{*this, [this] { TracéGraphique(); }};
    int m_tracés = 0;
};
