#pragma once
// One flat table (open addressing, linear probing) for the calculation's look-ups by cell: an
// entry is a key and a value side by side in one array, so that a look-up reads one or two
// neighbouring entries instead of a node of a map (a building of thousands of radiators keeps
// hundreds of thousands of them). The table grows by doubling, from 1 024 entries, before an
// insertion would fill more than half of it.
//
// What differs from one table to another is in its rules (`Règles`):
//   static constexpr Clé vide;                  the key of an empty entry, never a kept key
//   static bool Vide(const Clé&);               whether an entry's key is that empty key
//   static bool Gardable(const Clé&);           whether the key can be kept and found at all
//                                               (a flow that is not a number: never)
//   static std::uint64_t Hache(const Clé&);     the key's mixed bits (keys equal by == give
//                                               the same bits: 0 and -0 as one flow)
// Keys are compared by their ==.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <typename Clé, typename Valeur, typename Règles>
class TablePlate {
public:
    // The value kept for the key, or null.
    const Valeur* Trouve(const Clé& clé) const
    {
        if (entrées_.empty() || !Règles::Gardable(clé)) return nullptr;
        const Entrée& e = entrées_[Cherche(clé)];
        return Règles::Vide(e.clé) ? nullptr : &e.valeur;
    }
    // The value of the key, and whether its entry was made now (its value then as a new Valeur).
    // The key must be one the table keeps (Gardable).
    std::pair<Valeur*, bool> Place(const Clé& clé)
    {
        if ((nombre_ + 1) * 2 > entrées_.size()) Agrandit();
        Entrée& e = entrées_[Cherche(clé)];
        const bool nouvelle = Règles::Vide(e.clé);
        if (nouvelle) {
            e.clé = clé;
            ++nombre_;
        }
        return {&e.valeur, nouvelle};
    }
    // Keeps the value for the key, in place of the one it had; a key the table cannot keep is
    // left out (it would never be found).
    void Garde(const Clé& clé, Valeur valeur)
    {
        if (!Règles::Gardable(clé)) return;
        *Place(clé).first = std::move(valeur);
    }
    std::size_t Nombre() const { return nombre_; }

private:
    struct Entrée {
        Clé clé = Règles::vide;
        Valeur valeur{};
    };
    // The entry of the key, or the empty one where it would go.
    std::size_t Cherche(const Clé& clé) const
    {
        const std::size_t masque = entrées_.size() - 1;
        for (std::size_t i = static_cast<std::size_t>(Règles::Hache(clé)) & masque;; i = (i + 1) & masque) {
            const Clé& k = entrées_[i].clé;
            if (Règles::Vide(k) || k == clé) return i;
        }
    }
    void Agrandit()
    {
        std::vector<Entrée> anciennes(std::max<std::size_t>(1024, entrées_.size() * 2));
        anciennes.swap(entrées_);
        for (Entrée& a : anciennes)
            if (!Règles::Vide(a.clé)) entrées_[Cherche(a.clé)] = std::move(a);
    }
    std::vector<Entrée> entrées_;
    std::size_t nombre_ = 0;
};

// Every bit of a word mixed into every other: a table's place is taken from the low bits, and the
// low bits of round numbers are all zero.
inline std::uint64_t MélangeBits(std::uint64_t h)
{
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    return h ^ (h >> 31);
}

// The mixed bits of a key made of a cell, a small number (a tube, a side) and a flow, for the
// tables keyed so. 0 and -0 are equal flows: they take the same bits before the mixing.
inline std::uint64_t HacheCelluleDébit(std::uint32_t cellule, std::int32_t petit, double débit)
{
    const double d = débit + 0.0;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    std::uint64_t h = (static_cast<std::uint64_t>(cellule) * 8 + static_cast<std::uint32_t>(petit)) * 0x9E3779B97F4A7C15ull;
    h ^= bits + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 31);
}

// The rules of a table keyed by the stored block a sheet row holds (Grille::BlocDeLaLigne; 0 for
// a row that holds none, never kept): the rows of one block read alike.
struct RèglesBlocLigne {
    static constexpr std::uintptr_t vide = 0;
    static bool Vide(std::uintptr_t b) { return b == 0; }
    static bool Gardable(std::uintptr_t b) { return b != 0; }
    static std::uint64_t Hache(std::uintptr_t b)
    {
        const std::uint64_t h = static_cast<std::uint64_t>(b) * 0x9E3779B97F4A7C15ull;
        return h ^ (h >> 29);
    }
};

// The mixed bits of a text, eight bytes at a time: the keys of the tables of texts a phase keeps
// (a row's texts end to end) are a few dozen bytes, for which the library's byte-wise hash costs
// more than the look-up itself.
struct HachageTexte {
    std::size_t operator()(std::string_view texte) const
    {
        std::uint64_t h = texte.size() * 0x9E3779B97F4A7C15ull;
        std::size_t i = 0;
        for (; i + 8 <= texte.size(); i += 8) {
            std::uint64_t mot = 0;
            std::memcpy(&mot, texte.data() + i, 8);
            h = (h ^ mot) * 0xBF58476D1CE4E5B9ull;
            h ^= h >> 29;
        }
        std::uint64_t reste = 0;
        if (i < texte.size()) std::memcpy(&reste, texte.data() + i, texte.size() - i);
        h = (h ^ reste) * 0x94D049BB133111EBull;
        return static_cast<std::size_t>(h ^ (h >> 31));
    }
};

// A value by text (a row's texts end to end, a few dozen bytes): the values in a list with their
// texts, found by the text's mixed bits in a `TablePlate`, so that a look-up reads one entry of a
// few bytes, then the value, instead of a map's buckets and nodes. Texts whose mixed bits are the
// same (never seen, but possible) are chained and told apart by their bytes.
template <typename Valeur, typename Hachage = HachageTexte>
class TableTextes {
public:
    const Valeur* Trouve(std::string_view texte) const
    {
        const std::uint32_t* numéro = places_.Trouve(Hache(texte));
        for (std::uint32_t n = numéro != nullptr ? *numéro : Aucune; n != Aucune; n = entrées_[n].suivante)
            if (entrées_[n].texte == texte) return &entrées_[n].valeur;
        return nullptr;
    }
    Valeur* Trouve(std::string_view texte)
    {
        return const_cast<Valeur*>(static_cast<const TableTextes*>(this)->Trouve(texte));
    }
    // The value of a text not kept yet, made now (as a new Valeur). Valid until the next Ajoute.
    Valeur& Ajoute(std::string_view texte)
    {
        auto [numéro, premier] = places_.Place(Hache(texte));
        Entrée& e = entrées_.emplace_back();
        e.texte.assign(texte);
        e.suivante = premier ? Aucune : *numéro;
        *numéro = static_cast<std::uint32_t>(entrées_.size() - 1);
        return e.valeur;
    }
    std::size_t Nombre() const { return entrées_.size(); }

private:
    static constexpr std::uint32_t Aucune = UINT32_MAX;
    struct Entrée {
        std::string texte;
        Valeur valeur{};
        std::uint32_t suivante = Aucune;  // the entry kept before it with the same mixed bits
    };
    struct Règles {
        static constexpr std::uint64_t vide = 0;
        static bool Vide(std::uint64_t h) { return h == 0; }
        static bool Gardable(std::uint64_t h) { return h != 0; }
        static std::uint64_t Hache(std::uint64_t h) { return h; }
    };
    // Never 0, the empty entry's.
    static std::uint64_t Hache(std::string_view texte) { return Hachage{}(texte) | 1; }
    std::vector<Entrée> entrées_;
    TablePlate<std::uint64_t, std::uint32_t, Règles> places_;
};
