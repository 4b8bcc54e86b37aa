#pragma once
// A main window without widgets for the tests of the editing rules: it keeps the state the
// window's controls would show, paints on a recording surface, and writes every call the rules
// make into a journal, in order, so that a test checks what a click or a key did and in which
// order. A scroll bar behaves as one: a value is held within its range and an unchanged value
// runs nothing.
#include "editor/AffichageDessin.h"
#include "editor/FenetreEdition.h"
#include "editor/Pieces.h"
#include "socle/SurfaceEnregistree.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

class FenêtreÉditionFactice : public FenêtreÉdition {
public:
    // The view of a new drawing at the starting cell size: grid cell (88, 88) in window cell
    // (1, 1), 12.7 columns and 6.4 rows visible, the cursor painted on window cell (10, 6) over the
    // origin at grid (97, 93).
    FenêtreÉditionFactice()
    {
        vue.HScroll1 = {1, 177, 88};
        vue.VScroll1 = {1, 177, 88};
        vue.HScrollDépart = 88;
        vue.VScrollDépart = 88;
        vue.ColonnesVisibles = 12.7;
        vue.LignesVisibles = 6.4;
        vue.LargeurZone = 26;
        vue.HauteurZone = 13;
        v.ColonneCurseur = v.AncienneColonneCurseur = 10;
        v.LigneCurseur = v.AncienneLigneCurseur = 6;
        v.Dessin.PoseDessin(97, 93, Pièce::DeuxTubesVerticauxOrigine);
        boutons.fill(true);
    }

    // The state (large: kept on the heap).
    std::unique_ptr<VariablesCommunes> variables = std::make_unique<VariablesCommunes>();
    VariablesCommunes& v = *variables;
    VueDessin vue;
    SurfaceEnregistrée surface;

    // What the controls show.
    std::string barreÉtat;
    std::array<bool, 30> boutons{};
    std::array<bool, 2> combo2{false, false};
    bool command2 = false;
    bool command3 = false;
    bool mnuCalcul = false;
    bool focusNomLocal = false;

    // What the other windows answer.
    bool récapTuyaux = false;
    bool récapRobinets = false;
    bool occupée = false;
    bool modifié = true;  // the project holds changes its file does not
    std::function<Résultat()> enregistre = [] { return Résultat::Succès(); };

    std::vector<std::string> journal;
    void Oublie()
    {
        journal.clear();
        surface.Oublie();
    }
    bool AAppelé(const std::string& appel) const
    {
        return std::find(journal.begin(), journal.end(), appel) != journal.end();
    }

    // The grid cell under the cursor.
    CelluleDessin Curseur() const { return vue.CelluleCurseur(v); }

    VariablesCommunes& Variables() override { return v; }
    VueDessin& Vue() override { return vue; }

    void Peint(const std::function<void(Surface&)>& dessine) override
    {
        journal.emplace_back("Peint");
        dessine(surface);
    }
    void AffichageVertical() override
    {
        journal.emplace_back("AffichageVertical");
        ::AffichageVertical(surface, v, vue);
    }
    void DéplaceCurseur() override
    {
        journal.emplace_back("DéplaceCurseur");
        ::DéplaceCurseur(surface, v, vue);
    }
    void RègleHScroll1(int valeur) override { Règle(vue.HScroll1, valeur, "HScroll1="); }
    void RègleVScroll1(int valeur) override { Règle(vue.VScroll1, valeur, "VScroll1="); }
    void RègleMaxima(MaximaDéfilement maxima) override
    {
        journal.push_back("Maxima=" + std::to_string(maxima.H) + "," + std::to_string(maxima.V));
        vue.HScroll1.Max = maxima.H;
        vue.VScroll1.Max = maxima.V;
    }
    void PointeurParDéfaut() override { journal.emplace_back("PointeurParDéfaut"); }
    void ÉcritBarreÉtat(const std::string& texte) override
    {
        journal.push_back("BarreÉtat:" + texte);
        barreÉtat = texte;
        v.TexteBarreÉtat = texte;
    }
    void EcritCellule() override { journal.emplace_back("EcritCellule"); }
    void EcrisLesEnregistrements() override
    {
        journal.emplace_back("EcrisLesEnregistrements");
        v.AncienneColonneCurseur = v.ColonneCurseur;
        v.AncienneLigneCurseur = v.LigneCurseur;
    }
    void DessinPicture2() override { journal.emplace_back("DessinPicture2"); }
    void VidePanneau() override { journal.emplace_back("VidePanneau"); }
    void FocusNomLocal() override
    {
        journal.emplace_back("FocusNomLocal");
        focusNomLocal = true;
    }
    void ActiveCombo2(int index, bool actif) override
    {
        journal.push_back("Combo2(" + std::to_string(index) + ")=" + (actif ? "oui" : "non"));
        combo2[static_cast<std::size_t>(index)] = actif;
    }
    void ActiveCommand2(bool actif) override
    {
        journal.push_back(std::string("Command2=") + (actif ? "oui" : "non"));
        command2 = actif;
    }
    void ActiveCommand3(bool actif) override
    {
        journal.push_back(std::string("Command3=") + (actif ? "oui" : "non"));
        command3 = actif;
    }
    void ActiveMnuCalcul() override
    {
        journal.emplace_back("MnuCalcul");
        mnuCalcul = true;
    }
    void ActiveBouton(int index, bool actif) override
    {
        journal.push_back("Bouton" + std::to_string(index) + "=" + (actif ? "oui" : "non"));
        boutons[static_cast<std::size_t>(index)] = actif;
    }
    void CommandeBarre(int index) override { journal.push_back("Commande" + std::to_string(index)); }
    bool RécapitulationOuverte(Récapitulation r) override
    {
        return r == Récapitulation::Tuyaux ? récapTuyaux : récapRobinets;
    }
    void SélectionLigne1(Récapitulation r) override
    {
        journal.push_back(r == Récapitulation::Tuyaux ? "SélectionLigne1:Tuyaux" : "SélectionLigne1:Robinets");
    }
    Résultat Enregistre() override
    {
        journal.emplace_back("Enregistre");
        return enregistre();
    }
    bool Occupée() override { return occupée; }
    bool ProjetModifié() override { return modifié; }

    // Puts around grid cell `c` neighbours that give it the neighbour code `code` (above, right,
    // below, left): "1" a straight pipe running toward the cell, "2" one running across, "0"
    // nothing.
    void Voisins(CelluleDessin c, std::string_view code)
    {
        static constexpr int dc[] = {0, 1, 0, -1};
        static constexpr int dl[] = {-1, 0, 1, 0};
        for (int k = 0; k < 4; ++k) {
            const bool vertical = k % 2 == 0;  // above or below
            Pièce p = Pièce::Aucune;
            if (code[static_cast<std::size_t>(k)] == '1') {
                p = vertical ? Pièce::TubesVerticaux : Pièce::TubesHorizontaux;
            } else if (code[static_cast<std::size_t>(k)] == '2') {
                p = vertical ? Pièce::TubesHorizontaux : Pièce::TubesVerticaux;
            }
            v.Dessin.PoseDessin(c.colonne + dc[k], c.ligne + dl[k], p);
        }
    }

private:
    void Règle(BarreDéfilement& barre, int valeur, const char* nom)
    {
        const int bornée = barre.Borne(valeur);
        if (bornée == barre.Value) {
            return;
        }
        barre.Value = bornée;
        journal.push_back(nom + std::to_string(bornée));
    }
};
