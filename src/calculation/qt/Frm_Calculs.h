#pragma once
// `Frm_Calculs`, the calculation settings window (" Caractéristiques de calculs."): the supply
// temperature, the drop in the emitters, the maximum pressure loss per metre, the velocity mode
// with its maximum velocity, the fluid, and the commands Calculer and Enregistrer. Its controls
// edit the program's shared settings (VariablesCommunes::Réglages) as they change; the window
// shows them again when the calculation or an open changes them. It hides instead of closing.
#include "plateforme/FenetreUnique.h"

#include <QWidget>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct VariablesCommunes;

class Frm_Calculs : public QWidget, public FenetreUnique<Frm_Calculs> {
    Q_OBJECT
    friend class FenetreUnique<Frm_Calculs>;

public:
    static constexpr const char* Titre = " Caractéristiques de calculs.";

    // The loading: the fluid list from the folder "Fluides" ("Eau" selected, else the first
    // entry), the supply temperature read, the fluid's table loaded.
    void Form_Load();
    // The controls show the shared settings again.
    void AfficheRéglages();
    // The look of the maximum velocity's box for the velocity mode.
    void Option1_Click();

    std::array<QLineEdit*, 4> Text1{};
    std::array<QLabel*, 5> Label1{};  // Label1(3) does not exist
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    QComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;  // "Calculer"
    QPushButton* Command2 = nullptr;  // "Enregistrer"

protected:
    void closeEvent(QCloseEvent* évènement) override;

private:
    explicit Frm_Calculs(const Ports& ports);
    VariablesCommunes& v();

    Dialogues& m_dialogues;
};
