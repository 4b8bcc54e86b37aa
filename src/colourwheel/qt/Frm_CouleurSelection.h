#pragma once
// `Frm_CouleurSélection`: the dialog in which the user picks the colour of the cells and fields
// that cannot be edited (`CouleurInactive`). Moving over the wheel previews the colour on the
// main window at once; a left press on the disc saves it to "Couleur.txt" and closes; the close
// box closes without saving, the last colour previewed kept in memory.
#include "plateforme/FenetreUnique.h"
#include "socle/Couleur.h"

#include <QDialog>

#include <functional>

class QPlainTextEdit;
class RoueCouleur;
struct VariablesCommunes;

class Frm_CouleurSelection : public QDialog, public FenetreUnique<Frm_CouleurSelection> {
    Q_OBJECT
    friend class FenetreUnique<Frm_CouleurSelection>;

public:
    static constexpr const char* Titre = " Sélection de la couleur de la fenêtre inactive.";
    static constexpr const char* MessageÉchec = "Erreur lors de l'enregistrement de Couleur.txt.";

    // Shows the dialog modally, centred on `fenêtrePrincipale`, and returns once it has closed.
    // Each colour change sets `variables.CouleurInactive` and runs `colorise`.
    static void Affiche(VariablesCommunes& variables, std::function<void()> colorise, QWidget* fenêtrePrincipale);

    RoueCouleur* ColorWheel1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;

protected:
    void closeEvent(QCloseEvent* évènement) override;

private:
    explicit Frm_CouleurSelection(const Ports& ports);
    void Form_Load();
    void ColorWheel1_ColorChange();
    // A left press on the disc: the colour file from `CouleurInactive`, then the dialog closes.
    void EnregistreEtFerme();
    void Colore(Couleur couleur);

    Ports m_ports;
    VariablesCommunes* m_variables = nullptr;
    std::function<void()> m_colorise;
};
