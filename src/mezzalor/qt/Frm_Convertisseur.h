#pragma once
// Mezzalor's window: the unit converter, the three memento pages, the Greek alphabet and the
// trigonometry tools on the six tabs of `SSTab1`, the line under the tabs `Text3` and the button
// "Suivant". The window holds its controls under their names; what they show comes from the
// Qt-free state `ÉtatConvertisseur` (mezzalor/EtatConvertisseur.h), which every user action is
// handed to. Controls set from code run their handlers inside the state, as real controls do, so
// the window shows the state again afterwards with its widgets' signals blocked (Actualise).
//
// Split by concern: the window, its layout, the tabs and the line under them
// (Frm_Convertisseur.cpp), the converter's sheet, lists and editor
// (Frm_Convertisseur_Feuille.cpp), the memento pages and their search
// (Frm_Convertisseur_Memento.cpp), the trigonometry tab (Frm_Convertisseur_Trigonometrie.cpp).
#include "mezzalor/EtatConvertisseur.h"
#include "plateforme/FenetreUnique.h"
#include "socle/Ports.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

class GrilleWidget;
class OngletsTwips;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class ZoneDessinQt;

class Frm_Convertisseur : public QWidget, public FenetreUnique<Frm_Convertisseur> {
    Q_OBJECT
    friend class FenetreUnique<Frm_Convertisseur>;

public:
    static constexpr const char* Titre = " Mezzalor.";

    // The window without its widgets (read by the tests).
    const ÉtatConvertisseur& État() const { return m_état; }

    // ---- The controls, under their names ----
    OngletsTwips* SSTab1 = nullptr;
    QPlainTextEdit* Text3 = nullptr;
    QPushButton* Command1 = nullptr;
    // Tab 0.
    std::array<GrilleWidget*, 3> FlexGrid1{};
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;
    QLineEdit* Text1 = nullptr;
    std::array<QFrame*, 2> Frame1{};
    std::array<QLabel*, 5> Picture6{};
    // Tabs 1 to 3.
    QTextEdit* Text4 = nullptr;
    QTextEdit* RichTextBox2 = nullptr;
    QTextEdit* RichTextBox1 = nullptr;
    // Tab 5.
    OngletsTwips* SSTab2 = nullptr;
    std::array<QRadioButton*, 4> Option1{};
    ZoneDessinQt* Picture1 = nullptr;
    QLabel* Picture2 = nullptr;
    QLabel* Picture3 = nullptr;
    QLabel* Picture4 = nullptr;
    QLabel* Picture5 = nullptr;
    std::array<QLineEdit*, NombreBoîtesTriangles> Text2{};
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;

protected:
    void showEvent(QShowEvent* évènement) override;
    bool eventFilter(QObject* objet, QEvent* évènement) override;

private:
    explicit Frm_Convertisseur(const Ports& ports);

    // ---- Layout and tabs (Frm_Convertisseur.cpp) ----
    void CréeFenêtre();
    void SSTab1_Click(int onglet);
    // Shows the state: every control from what the state holds, signals blocked.
    void Actualise();
    void ActualiseText3();

    // ---- Tab 0 (Frm_Convertisseur_Feuille.cpp) ----
    void CréeFeuille(QWidget* page);
    void ActualiseFeuille();
    void PositionText1();
    void FlexGrid1_EnterCell();
    void FlexGrid1_Click();
    // The editor's keys: true when the key was taken.
    bool Text1_KeyDown(QKeyEvent* évènement);
    void Text1_KeyUp();

    // ---- Tabs 1 to 3 (Frm_Convertisseur_Memento.cpp) ----
    QTextEdit* CréeVueMémento(QWidget* page);
    void ChargePage(int onglet);
    void Command1_Click();

    // ---- Tab 5 (Frm_Convertisseur_Trigonometrie.cpp) ----
    void CréeTrigonométrie(QWidget* page);
    void CréeTriangles(QWidget* rectangles, QWidget* quelconques);
    void ActualiseTrigonométrie();
    // The figures `Picture2` and `Picture5` from their recorded drawings.
    void ActualiseFigures();
    void SSTab2_Click(int onglet);
    void Text2_Change(int index, const QString& texte);
    void Text2_Click(int index);

    Ports m_ports;
    ÉtatConvertisseur m_état;
    // The version of each of the state's grids last copied into its widget.
    std::array<std::uint64_t, 3> m_versionsGrilles{~0ull, ~0ull, ~0ull};
    // The plain text of the page each memento view shows (tabs 1, 2, 3).
    std::array<std::string, 4> m_textesPages;
    bool m_montrée = false;
};
