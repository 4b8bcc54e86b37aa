#pragma once
// The rows of the results sheet that share one stored block (a section laid again on each path
// through it, Grille::PoseLigne) read alike. A phase step that writes a row from that row's own
// texts alone (and what stays the same through the phase) writes the same texts into each of
// them: the first is written, and the next ones still keeping that block are given its result,
// sharing the written row's block (Grille::RemplaceLigne), instead of each copying the shared
// block to write the same texts into it.
#include "calculation/TablePlate.h"
#include "socle/Grille.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

class RéécrituresLignes {
public:
    // A row as it stands before its writes (nothing kept for a row not stored: no other row
    // shares it).
    struct Avant {
        const void* identité = nullptr;
        Grille::LigneGardée ligne;
    };

    // When the row keeps a block a row written before kept too: the row is given that row's
    // result, and true. False, and nothing done, otherwise.
    bool Remplace(Grille& f, int ligne) const
    {
        const void* identité = f.IdentitéLigne(ligne);
        if (identité == nullptr) return false;
        const std::uint32_t* numéro = places_.Trouve(identité);
        if (numéro == nullptr) return false;
        return f.RemplaceLigne(ligne, réécritures_[*numéro]);
    }
    static Avant Prend(const Grille& f, int ligne)
    {
        Avant a;
        a.identité = f.IdentitéLigne(ligne);
        if (a.identité != nullptr) a.ligne = f.GardeLigne(ligne);
        return a;
    }
    // The row once written: the rows that keep its block from before are given it (the first
    // result kept for a block stays; the two are compared once, here).
    void Garde(const Grille& f, int ligne, Avant avant)
    {
        if (avant.identité == nullptr) return;
        auto [numéro, nouveau] = places_.Place(avant.identité);
        if (!nouveau) return;
        *numéro = static_cast<std::uint32_t>(réécritures_.size());
        réécritures_.push_back(f.PrépareRéécriture(std::move(avant.ligne), f.GardeLigne(ligne)));
    }
    std::size_t Nombre() const { return réécritures_.size(); }

private:
    struct Règles {
        static constexpr const void* vide = nullptr;
        static bool Vide(const void* p) { return p == nullptr; }
        static bool Gardable(const void* p) { return p != nullptr; }
        static std::uint64_t Hache(const void* p)
        {
            std::uint64_t h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)) * 0x9E3779B97F4A7C15ull;
            return h ^ (h >> 29);
        }
    };
    // Each kept "before" holds its block: no other block takes its address while it is a key.
    TablePlate<const void*, std::uint32_t, Règles> places_;
    std::vector<Grille::Réécriture> réécritures_;
};
