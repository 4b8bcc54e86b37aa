#pragma once
// `Frm_Imprimante_2`, Scaldorn's options: the screen and clipboard sizes in millimetres, the
// "Sélection proportionnelle" and "Enregistrement automatique" boxes (0, 1 or 2, greyed) and a
// path, read from "Imprimante.dat" when the window is created and written when it closes. The
// selection overlay reads the clipboard sizes and the proportional box live, creating the window
// unseen when it does not exist yet. Closing the window destroys it; the next use reads the file
// again.
#include "plateforme/FenetreUnique.h"
#include "scaldorn/OptionsImprimante.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class Frm_Imprimante_2 : public QWidget, public FenetreUnique<Frm_Imprimante_2> {
    Q_OBJECT
    friend class FenetreUnique<Frm_Imprimante_2>;

public:
    static constexpr const char* Titre = "  Imprimante - Options";

    // The values the fields hold now.
    OptionsImprimante Options() const;
    // Writes them to "Imprimante.dat"; on failure shows why (critical, "Calorvane") and returns
    // false, the old file whole.
    bool Enregistre();

    // Read by the overlay at each drag step.
    int SélectionProportionnelle() const;
    float RapportSélection() const;

    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3[2] = {};
    QLabel* Label1[4] = {};
    QLineEdit* Ecran_Largeur = nullptr;
    QLineEdit* Ecran_Hauteur = nullptr;
    QLineEdit* Presse_Largeur = nullptr;
    QLineEdit* Presse_Hauteur = nullptr;
    QCheckBox* Check1[2] = {};
    QLineEdit* Txt_Chemin = nullptr;
    QPlainTextEdit* Txt_Aide = nullptr;

protected:
    void closeEvent(QCloseEvent* évènement) override;

private:
    explicit Frm_Imprimante_2(const Ports& ports);
    void Form_Load();
    void MontreOptions(const OptionsImprimante& options);
    // Refuses, as it is typed, a text that "Imprimante.dat" would not give back (see
    // `RefuséSurUneLigne`): the box keeps its last accepted text.
    void SurveilleSaisie(QLineEdit* boîte);

    Ports m_ports;
};
