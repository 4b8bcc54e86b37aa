#pragma once
// `Frm_Coller`: the choice of what a paste puts into the cursor cell — the piece, the room data,
// the pipe data, the insulation and the tube lengths. "Valider" keeps the ticks for the next
// paste; "Annuler" (or closing the window) pastes nothing and unticks every box, as a newly
// created dialog. The paste itself is `Coller` (editor/Collage.h).
#include "editor/Collage.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;

class Frm_Coller : public QDialog {
    Q_OBJECT

public:
    explicit Frm_Coller(QWidget* parent = nullptr);

    // The one dialog of the program, created on first use.
    static Frm_Coller& instance();

    // Shows the dialog modally, with the ticks kept from the last "Valider", and returns the
    // choices to paste: the ticked boxes after "Valider", none after "Annuler".
    ChoixCollage Affiche();

    // The ticks kept between pastes.
    const ChoixCollage& Choix() const { return choix_; }

    // "Annuler", the Escape key and the window's close box.
    void reject() override;

    std::array<QCheckBox*, NombreCasesCollage> Check1{};
    // The frames in the order of `GroupesCollage`: Frame1, Frame3, Frame4, Frame5, Frame2.
    std::array<QGroupBox*, GroupesCollage.size()> Cadres{};
    QPushButton* Command1 = nullptr;  // "Valider"
    QPushButton* Command2 = nullptr;  // "Annuler"

private:
    ChoixCollage CasesCochées() const;
    void CocheCases(const ChoixCollage& choix);
    void Cadre_Click(const GroupeCollage& groupe);
    void Command1_Click();

    ChoixCollage choix_;
};
