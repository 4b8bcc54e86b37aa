#pragma once
// The main window as the editing rules see it (editor/FenetreEdition.h): each request goes to
// the window's controls — the drawing, the scroll bars, the status bar, the panel `Frame1`, the
// toolbar — or to the command behind a toolbar button.
#include "editor/FenetreEdition.h"

class Form1;

class EditionForm1 final : public FenêtreÉdition {
public:
    explicit EditionForm1(Form1& fenêtre) : m_f(fenêtre) {}

    VariablesCommunes& Variables() override;
    VueDessin& Vue() override;
    void Peint(const std::function<void(Surface&)>& dessine) override;
    void AffichageVertical() override;
    void DéplaceCurseur() override;
    void RègleHScroll1(int valeur) override;
    void RègleVScroll1(int valeur) override;
    void RègleMaxima(MaximaDéfilement maxima) override;
    void PointeurParDéfaut() override;
    void ÉcritBarreÉtat(const std::string& texte) override;
    void EcritCellule() override;
    void EcrisLesEnregistrements() override;
    void DessinPicture2() override;
    void VidePanneau() override;
    void FocusNomLocal() override;
    void ActiveCombo2(int index, bool actif) override;
    void ActiveCommand2(bool actif) override;
    void ActiveCommand3(bool actif) override;
    void ActiveMnuCalcul() override;
    void ActiveBouton(int index, bool actif) override;
    void CommandeBarre(int index) override;
    bool RécapitulationOuverte(Récapitulation r) override;
    void SélectionLigne1(Récapitulation r) override;
    Résultat Enregistre() override;
    bool ProjetModifié() override;
    bool Occupée() override;

private:
    Form1& m_f;
};
