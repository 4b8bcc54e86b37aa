#pragma once
// The last text a formatting gave and what it was given. The rows of a path mostly repeat a
// value from the row before (the room, the series' roughness, a coefficient of 0): the same input
// gives the same text, so it is formatted again only for another input. A number is compared
// bit for bit, a text byte for byte. The text is valid until the next call.
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

class DernierTexte {
public:
    template <class Formate>
    std::string_view De(double x, Formate formate)
    {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
        if (!valide_ || bits != bits_) {
            texte_ = formate(x);
            bits_ = bits;
            valide_ = true;
        }
        return texte_;
    }
    template <class Formate>
    std::string_view DuTexte(std::string_view entrée, Formate formate)
    {
        if (!valide_ || entrée != entrée_) {
            texte_ = formate(entrée);
            entrée_.assign(entrée);
            valide_ = true;
        }
        return texte_;
    }

private:
    bool valide_ = false;
    std::uint64_t bits_ = 0;
    std::string entrée_, texte_;
};
