#pragma once
// `Frm_PertesParticulières`: the editor of the extra singular losses of a pipe run, opened by a
// click on one of the panel's fields `Text1(10)` to `Text1(13)`. It splits the field's list into
// its three boxes and check box (PertesParticulieres.h) and gives the list back in its four-value
// form; "Calcul KV" opens the Kv calculator. Each opening starts afresh from the panel's list.
#include "socle/Couleur.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Frm_PertesParticulières : public QDialog {
public:
    // The editor opened on a list (the hand-over text, `ListeÀÉditer` of the panel field).
    explicit Frm_PertesParticulières(const std::string& liste, Couleur couleurInactive, QWidget* parent = nullptr);

    struct Retour {
        std::string liste;    // the list to write into the panel field
        bool validé = false;  // "OK": the results were cleared
    };

    // The editing of a list, as `Text1_Click` of the main window runs it: the editor opens
    // modally on `textePanneau` ("0;0;0;0" when it holds nothing but blanks). "OK" hides it,
    // then `effacementDébit` clears the results of the drawing, and the boxes give the new list
    // (a box empty or reading 0 becomes "0"). The close box gives back the list the editor opened
    // with, in its four-value form, and clears nothing.
    static Retour Édite(QWidget* parent, const std::string& textePanneau, const std::function<void()>& effacementDébit,
                        Couleur couleurInactive);

    // The whole click on a panel field: edits its text, writes the new list into it and appends
    // " (" + the list + ")" to its tooltip. The record takes the list when the field loses focus.
    static void OuvreÉditeur(QLineEdit& champPanneau, const std::function<void()>& effacementDébit,
                             Couleur couleurInactive);

    std::array<QLabel*, 3> Label1{};
    std::array<QLineEdit*, 3> Text1{};  // long-radius elbows, short-radius elbows, Kv
    QCheckBox* Option1 = nullptr;       // network balancing valve
    QPushButton* Command1 = nullptr;    // "OK"
    QPushButton* Command2 = nullptr;    // "Calcul KV"

    // The list the boxes give now.
    std::string Liste() const;

private:
    void Command2_Click();

    Couleur couleurInactive_;
};
