#pragma once
// The constituent controls of the colour wheel as plain values: where each lies, whether it
// shows, and for the two lists and the check box their content, with the Click handling that a
// change made by code runs at once (the control's own setters rely on that nesting). The Qt
// widget copies these onto its child widgets.
#include "socle/Couleur.h"

#include <functional>
#include <string>
#include <vector>

// A control's place, in twips from the wheel control's top-left corner.
struct Cadre {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = true;
    bool operator==(const Cadre&) const = default;
};

// A drop-down list whose items carry a number (their item data).
class ListeDeroulante {
public:
    struct Article {
        std::string texte;
        int donnée = 0;
        bool operator==(const Article&) const = default;
    };

    Cadre cadre;
    std::string ToolTipText;
    // Runs whenever an item is selected, by the user or by code (also the item already selected).
    std::function<void()> Click;

    const std::vector<Article>& Articles() const { return articles_; }
    int ListCount() const { return static_cast<int>(articles_.size()); }
    // The selected item, −1 when none.
    int ListIndex() const { return index_; }
    int ItemData(int index) const { return articles_.at(static_cast<std::size_t>(index)).donnée; }

    void AddItem(std::string texte, int donnée) { articles_.push_back({std::move(texte), donnée}); }
    // Empties the list, leaving no item selected (no Click).
    void Clear()
    {
        articles_.clear();
        index_ = -1;
    }
    void DéfinitTexte(int index, std::string texte) { articles_.at(static_cast<std::size_t>(index)).texte = std::move(texte); }
    // Selects item `index` (−1: none) and runs the Click handling. An index beyond the items
    // selects nothing and returns false.
    bool Sélectionne(int index)
    {
        if (index < -1 || index >= ListCount()) return false;
        index_ = index;
        if (Click) Click();
        return true;
    }

private:
    std::vector<Article> articles_;
    int index_ = -1;
};

// A check box: 0 unchecked, 1 checked, 2 grayed.
class CaseACocher {
public:
    Cadre cadre;
    std::string Caption;
    std::string ToolTipText;
    // Runs when the value changes, by the user or by code.
    std::function<void()> Click;

    int Value() const { return valeur_; }
    void DéfinitValeur(int valeur)
    {
        if (valeur == valeur_) return;
        valeur_ = valeur;
        if (Click) Click();
    }

private:
    int valeur_ = 0;
};

// A label sized to its caption.
struct Libelle {
    Cadre cadre;
    std::string Caption;
    Couleur ForeColor = 0x80000012u;  // button text
};
