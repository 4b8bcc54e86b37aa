#pragma once
// The page-numbering dialog " Pagination." asked before the radiator sheet is printed: numbered
// pages or not, and the first number. `Frm_Pagination` is the window (its design values at each
// creation: "Oui" selected, "1" in the box); `DialoguePaginationQt` is what the print uses: it
// creates the window for each print of the sheet, writes the proposal into the box, shows it
// modally and reads its values once "Validation" has hidden it. Its close box gives the same
// printout as "Validation" without any change.
#include "radiators/ImpressionFeuille.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Frm_Pagination : public QDialog {
public:
    static constexpr const char* Titre = " Pagination.";

    explicit Frm_Pagination(QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;

    // "Validation": hides the dialog, which ends the modal wait.
    void Command1_Click();
    // The close box and Escape: the same printout as "Validation" without any change.
    void reject() override;
    // The values the dialog shows; after its close box, the values it was shown with.
    ChoixPagination Valeurs() const;

protected:
    void showEvent(QShowEvent* événement) override;
    void closeEvent(QCloseEvent* événement) override;

private:
    ChoixPagination m_montrées;
    bool m_fermé = false;
};

class DialoguePaginationQt : public DialoguePagination {
public:
    // `parent`: the window the dialog is centred over and modal for (the screen when null).
    explicit DialoguePaginationQt(QWidget* parent = nullptr) : m_parent(parent) {}

    ChoixPagination Demande(const std::string& proposition) override;
    ChoixPagination ValeursInitiales() override;

private:
    QWidget* m_parent;
};
