#pragma once
// One run of the summary, shared by its two files: the radiator phase and the totals
// (Recapitulation.cpp), the valve and outlet-fitting phases (RecapitulationRobinets.cpp).
#include "radiators/BoiteAuxLettres.h"
#include "calculation/Progression.h"
#include "radiators/ContexteRadiateurs.h"
#include "radiators/TarifsRecapitulation.h"

#include <functional>
#include <string>

struct ExécutionRécapitulation {
    ContexteRadiateurs& r;
    Grille& g;  // the summary
    Grille& f;  // the sheet
    CompteursProgression progression;
    TotauxRécapitulation totaux;
    BoîteAuxLettresRadiateurs boîte;
    int courante = 3;  // the summary's row after which lines are appended

    explicit ExécutionRécapitulation(ContexteRadiateurs& contexte);

    // A progress step, with the caption of the passes that have one. The summary's steps let the
    // windows repaint, not the user act.
    void Pas(bool légende = true)
    {
        PasProgression(r.calcul, progression, légende ? std::optional<std::string>("Lecture des tableaux : ") : std::nullopt,
                       true, AfficheurProgression::Feuille, true);
    }
    // A new pass: the step count and the box position back to 0, the strip cleared; the count
    // toward the strip's next clearing runs on.
    void Recommence()
    {
        progression.compteur = 0;
        progression.position = 0;
        EffaceProgression(r.calcul, AfficheurProgression::Feuille);
    }
    // The grid holds row `ligne`.
    void AssureLigne(int ligne)
    {
        if (g.Rows() <= ligne) g.SetRows(ligne + 1);
    }
    // Rows `première` to `dernière` sorted on columns `clé1` to `clé2`, numbers by value, texts,
    // empty keys first; the selection back on (première, 0).
    void Trie(int première, int dernière, int clé1, int clé2);
    // The identical items of rows `première` to `dernière` (columns 1 to 3 joined) counted on the
    // first of them ("nb" and the count), the others removed; `prix` prices each item.
    void Compte(int première, int dernière, const std::function<void(int)>& prix);
    // The same, one row removed at a time: where the grid's fixed rows reach the items.
    void CompteLigneÀLigne(int première, int dernière, const std::function<void(int)>& prix);
    // The text of an item: columns 1, 2 and 3 joined.
    std::string Clé(int ligne) const;

    // The valve and outlet-fitting phases from row E (the first below the radiator lines): false
    // when the sheet has no valve (nothing listed).
    bool Organes(int E);
};
