#pragma once
// `Frm_CalculKV`: the Kv calculator opened from the singular-loss editor. It works out the Kv of a
// fitting from the manufacturer's reference flow and the pressure loss at that flow
// (PertesParticulieres.h, CalculKV), and "OK (Copier et Coller)" hands the Kv to the editor.
// Each opening starts from the initial values.
#include "socle/Couleur.h"

#include <QDialog>

#include <array>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class Frm_CalculKV : public QDialog {
public:
    // `couleurInactive`: the colour of the fields the user does not type into (the Kv box).
    explicit Frm_CalculKV(Couleur couleurInactive, QWidget* parent = nullptr);

    // Opens the calculator modally over `parent`: the Kv text after "OK (Copier et Coller)" (even
    // an empty one), nothing after "Annuler (sans copie)" or the close box.
    static std::optional<std::string> Affiche(QWidget* parent, Couleur couleurInactive);

    std::array<QLabel*, 3> Label1{};
    std::array<QLineEdit*, 3> Text2{};  // flow (kg/h), pressure loss (daPa), Kv
    std::array<QPushButton*, 2> Command1{};  // "OK (Copier et Coller)", "Annuler (sans copie)"
    QPlainTextEdit* Text1 = nullptr;  // the explanation

    // The Kv copied by "OK (Copier et Coller)", nothing otherwise.
    const std::optional<std::string>& Copie() const { return copie_; }

private:
    void Text2_Change();
    void Command1_Click(int index);

    std::optional<std::string> copie_;
};
