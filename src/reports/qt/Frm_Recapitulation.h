#pragma once
// The two input overviews: `Frm_Récapitulation_Robinets` (Vue d'ensemble des saisises
// "Radiateurs".) and `Frm_RécapitulationTuyaux` (Vue d'ensemble des saisies "Tuyauteries".), one
// window class over `ÉtatRécapitulation`. Each is a tool window owned by the main window, kept
// above it, not modal, built when shown and destroyed when closed; while it is open the main
// window's panel is disabled and its clicks on the drawing select the clicked cell's line.
#include "reports/Recapitulation.h"

#include <QWidget>

#include <memory>

class Form1;
class GrilleWidget;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class FenetreRecapitulation : public QWidget {
public:
    // Shows the overview (built when it is not open), or raises it.
    static FenetreRecapitulation& Affiche(Form1& fenêtre, Récapitulation genre);
    static FenetreRecapitulation* Existante(Récapitulation genre);

    ÉtatRécapitulation& État() { return *m_état; }
    // A click on the drawing while the overview is open.
    void SélectionLigne1();

    GrilleWidget* MSHFlexGrid1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;  // pipes only
    QLineEdit* Text1 = nullptr;   // pipes only
    QLineEdit* Text2 = nullptr;   // pipes only
    QPlainTextEdit* Aide = nullptr;

protected:
    void closeEvent(QCloseEvent* événement) override;
    void showEvent(QShowEvent* évènement) override;

private:
    FenetreRecapitulation(Form1& fenêtre, Récapitulation genre);
    void Actualise();
    // Within the screen's available area, the grid scrolling inside when it is wider.
    void TientDansLÉcran();
    void Entrée(int boîte);

    Form1& m_f;
    Récapitulation m_genre;
    std::unique_ptr<ÉtatRécapitulation> m_état;
    std::uint64_t m_version = 0;
    int m_largeurZone = 0;  // twips: the frame, at least as wide as its controls
};
