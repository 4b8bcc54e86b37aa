#pragma once
// Tessivar's window: the catalogue panel on the left (the catalogue browser's panel, without its
// pick), the calculation area on its background picture on the right, the message area under it,
// the button that starts Sondrivel, and the curve picture `Picture3` that takes the whole window
// while the water-temperature curve shows. Every user action goes to the window's state
// (`ÉtatTessivar`, its panel `PanneauTessivar`), then `Actualise` shows the state again with the
// widgets' signals blocked.
#include "plateforme/FenetreUnique.h"
#include "socle/Ports.h"
#include "tessivar/EtatTessivar.h"
#include "tessivar/PanneauTessivar.h"

#include <QWidget>

#include <array>
#include <memory>

class PanneauCatalogue;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QScrollBar;
class QToolButton;

class Frm_Tessivar : public QWidget, public FenetreUnique<Frm_Tessivar> {
    Q_OBJECT
    friend class FenetreUnique<Frm_Tessivar>;

public:
    static constexpr const char* Titre = "Fichiers radiateurs.";

    ÉtatTessivar& État() { return m_état; }
    PanneauTessivar& Panneau() { return *m_panneau; }
    // Shows the state on the widgets.
    void Actualise();

    // ---- The controls, under their names ----
    PanneauCatalogue* Panneau1 = nullptr;  // the catalogue panel ("Catalogues :", "Radiateurs : ")
    QLabel* Picture2 = nullptr;            // the calculation area on its background picture
    QLabel* Picture3 = nullptr;            // the curve
    QPlainTextEdit* Text2 = nullptr;
    QToolButton* Command1_0 = nullptr;
    QLineEdit* TextDeper = nullptr;
    QLineEdit* TextTaCalcul = nullptr;
    QLineEdit* TextTo = nullptr;
    QLineEdit* TextChute = nullptr;
    QLineEdit* TextT = nullptr;
    QLineEdit* TextTex = nullptr;
    QLineEdit* TextTa = nullptr;
    QLineEdit* TextEmission = nullptr;
    QLineEdit* TextDebit = nullptr;
    QLineEdit* TextRadiateur = nullptr;
    QComboBox* Combo5 = nullptr;
    QLabel* MSHFlexGrid1 = nullptr;
    std::array<QLabel*, 9> Label2{};
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QGroupBox* FrameDonnees = nullptr;
    QGroupBox* FrameResultats = nullptr;
    QGroupBox* FrameChoix = nullptr;
    QGroupBox* FrameUnites = nullptr;
    QGroupBox* Frame5 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    std::array<QRadioButton*, 3> Option2{};
    QRadioButton* Option1_0 = nullptr;
    std::array<QRadioButton*, 2> Option3{};
    std::array<QRadioButton*, 2> Option4{};
    std::array<QRadioButton*, 3> Option5{};

protected:
    void closeEvent(QCloseEvent* évènement) override;
    bool eventFilter(QObject* objet, QEvent* évènement) override;

private:
    explicit Frm_Tessivar(const Ports& ports);
    void CréeZoneCalcul();
    void CréeBoutons();
    void Connecte();
    // Hands a user action to the state, then shows it.
    void Action(const std::function<void()>& gestionnaire);
    void Option2_Click(int index);
    void Command1_Click();
    void Command8_Click();
    // The curve drawn anew on the picture's own image.
    void TraceCourbe();
    QWidget* Contrôle(ContrôleTessivar c) const;

    Ports m_ports;
    ÉtatTessivar m_état;
    std::unique_ptr<PanneauTessivar> m_panneau;
};
