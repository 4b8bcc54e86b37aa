#pragma once
// `Frm_CourbePompe` ("Courbe de pompe"): the network curves of the calculated drawing against the
// pump curve of the chosen regulation mode and ratio, with the operating points, drawn into a kept
// image (reports/CourbePompe.h), and the help text below. One window, raised when already shown;
// the main window's toolbar shows it modally, the radiator sheet without. "Imprimer" starts
// Scaldorn, which captures the screen.
#include "reports/CourbePompe.h"

#include "plateforme/AppelRegroupe.h"

#include <QDialog>
#include <QPixmap>

class Form1;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QAction;

class Frm_CourbePompe : public QDialog {
public:
    static constexpr const char* Titre = "Courbe de pompe";
    static Frm_CourbePompe& Instance(Form1& fenêtre);
    static Frm_CourbePompe* Existante();

    QLabel* Lbl_Ratio = nullptr;
    QLineEdit* Txt_Ratio = nullptr;
    QLabel* Lbl_Mode = nullptr;
    QComboBox* Cbo_Mode = nullptr;
    QWidget* Picture1 = nullptr;
    QWidget* Picture2 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QAction* Menu_Imprimer = nullptr;

    // Lays out and draws now (the handlers coalesce their redraws into one on the event loop).
    void TracéGraphique();
    const QPixmap& Image() const { return m_image; }
    int Tracés() const { return m_tracés; }
    // The window's state, kept while the program runs.
    static ÉtatCourbePompe& État();

protected:
    void resizeEvent(QResizeEvent* événement) override;

private:
    explicit Frm_CourbePompe(Form1& fenêtre);
    void DemandeTracé();
    void Txt_Ratio_Change();

    Form1& m_f;
    QPixmap m_image;
    AppelRegroupe m_tracé{*this, [this] { TracéGraphique(); }};
    int m_tracés = 0;
};
