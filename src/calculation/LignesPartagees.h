#pragma once
// The rows of the results sheet that share one stored block (a section laid again on each path
// through it, Grille::PoseLigne) read alike. A phase step that writes a row from that row's own
// texts alone (and what stays the same through the phase) writes the same texts into each of
// them: the first is written, and the next ones still keeping that block are given its result,
// sharing the written row's block (Grille::RemplaceLigne), instead of each copying the shared
// block to write the same texts into it.
#include "calculation/FeuilleResultats.h"
#include "socle/TablePlate.h"
#include "socle/Grille.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a row's writes gave besides its texts (the sums a phase takes from them), kept with them.
struct AucuneSuite {};

// By the block a row keeps before its writes and a small number telling apart the ways a phase
// writes such a row (its tube, say: what the row's texts do not say), the result of the first
// row written, and what those writes gave (`Suite`).
template <typename Suite = AucuneSuite>
class RéécrituresLignes {
public:
    // A row as it stands before its writes (nothing kept for a row not stored: no other row
    // shares it).
    struct Avant {
        std::uintptr_t identité = 0;  // Grille::BlocDeLaLigne, 0: not stored
        Grille::LigneGardée ligne;
    };
    static Avant Prend(const Grille& f, int ligne)
    {
        Avant a;
        a.identité = f.BlocDeLaLigne(ligne);
        if (a.identité != 0) a.ligne = f.GardeLigne(ligne);
        return a;
    }

    // When the row keeps a block a row written before (the same way) kept too: the row is given
    // that row's result, and what those writes gave. Null, and nothing done, otherwise.
    const Suite* Remplace(Grille& f, int ligne, int façon = 0) const
    {
        const std::uintptr_t identité = f.BlocDeLaLigne(ligne);
        if (identité == 0) return nullptr;
        const std::uint32_t* numéro = places_.Trouve({identité, façon});
        if (numéro == nullptr) return nullptr;
        const Entrée& e = entrées_[*numéro];
        return f.RemplaceLigne(ligne, e.réécriture) ? &e.suite : nullptr;
    }
    // The row once written: the rows that keep its block from before are given it (the first
    // result kept for a block stays; the two are compared once, here).
    void Garde(const Grille& f, int ligne, Avant avant, Suite suite = {}, int façon = 0)
    {
        if (avant.identité == 0) return;
        auto [numéro, nouveau] = places_.Place({avant.identité, façon});
        if (!nouveau) return;
        *numéro = static_cast<std::uint32_t>(entrées_.size());
        entrées_.push_back({f.PrépareRéécriture(std::move(avant.ligne), f.GardeLigne(ligne)), std::move(suite)});
    }
    std::size_t Nombre() const { return entrées_.size(); }

private:
    struct Clé {
        std::uintptr_t bloc = 0;
        int façon = 0;
        bool operator==(const Clé&) const = default;
    };
    struct Règles {
        static constexpr Clé vide{};
        static bool Vide(const Clé& c) { return c.bloc == 0; }
        static bool Gardable(const Clé& c) { return c.bloc != 0; }
        static std::uint64_t Hache(const Clé& c)
        {
            std::uint64_t h = (static_cast<std::uint64_t>(c.bloc) ^
                               static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.façon))) *
                              0x9E3779B97F4A7C15ull;
            return h ^ (h >> 29);
        }
    };
    struct Entrée {
        Grille::Réécriture réécriture;
        Suite suite;
    };
    // Each kept "before" holds its block: no other block takes its address while it is a key.
    TablePlate<Clé, std::uint32_t, Règles> places_;
    std::vector<Entrée> entrées_;
};

// The drawing cell a row's column 1 names (CelluleDeLaLigne), looked up by the row's block: the
// rows of a section laid on every path through it share a block and name the same cell. The text
// read then is kept and compared with the row's column 1 at each look-up, so that a block changed
// in place, or given up and its address taken by another block, gives the cell of its own text.
class CellulesDesLignes {
public:
    std::optional<CelluleDessin> De(const Grille& f, int ligne)
    {
        const std::string_view texte = f.TexteVue(ligne, 1);
        const std::uintptr_t bloc = f.BlocDeLaLigne(ligne);
        if (bloc == 0) return CelluleDeLaLigne(texte);
        auto [lue, nouvelle] = lues_.Place(bloc);
        if (nouvelle || lue->texte != texte) {
            lue->texte.assign(texte);
            lue->cellule = CelluleDeLaLigne(texte);
        }
        return lue->cellule;
    }

private:
    struct Lue {
        std::string texte;
        std::optional<CelluleDessin> cellule;
    };
    TablePlate<std::uintptr_t, Lue, RèglesBlocLigne> lues_;
};
