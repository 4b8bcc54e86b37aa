#pragma once
// The data record of a cell: for each field n from 0 to 100 in order, "§", n with at least two
// digits, "-" and the value, then one closing "§". The project file stores this text as it
// stands (there in Windows-1252, where "§" is the byte 0xA7). In memory the text is UTF-8, where
// "§" takes two bytes, and the record keeps where each value starts so that reading or writing
// a field does not scan it. A value never holds "§": it would split the record.
#include "shared/ChampsCellule.h"
#include "socle/Resultat.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The blank record: every field one blank except fields 10 to 13 "0;0;0;0", 33 "01", 34 "00",
// 35 "01", 40 to 43 "00", 50 "00", 76 and 77 "00". 541 characters: 643 bytes in UTF-8, 541
// bytes in Windows-1252.
constexpr std::string_view EnregistrementVierge =
    "§00- §01- §02- §03- §04- §05- §06- §07- §08- §09- "
    "§10-0;0;0;0§11-0;0;0;0§12-0;0;0;0§13-0;0;0;0"
    "§14- §15- §16- §17- §18- §19- §20- §21- §22- §23- §24- §25- §26- §27- §28- §29- "
    "§30- §31- §32- §33-01§34-00§35-01§36- §37- §38- §39- §40-00§41-00§42-00§43-00"
    "§44- §45- §46- §47- §48- §49- §50-00§51- §52- §53- §54- §55- §56- §57- §58- §59- "
    "§60- §61- §62- §63- §64- §65- §66- §67- §68- §69- §70- §71- §72- §73- §74- §75- "
    "§76-00§77-00§78- §79- §80- §81- §82- §83- §84- §85- §86- §87- §88- §89- "
    "§90- §91- §92- §93- §94- §95- §96- §97- §98- §99- §100- §";

// The separator of the record, U+00A7 in UTF-8.
constexpr std::string_view SéparateurChamps = "§";

class EnregistrementCellule {
public:
    // The blank record.
    EnregistrementCellule();

    EnregistrementCellule(const EnregistrementCellule&) = default;
    EnregistrementCellule& operator=(const EnregistrementCellule&) = default;
    // A record moved from keeps no revision of the text it gave away.
    EnregistrementCellule(EnregistrementCellule&& autre) noexcept;
    EnregistrementCellule& operator=(EnregistrementCellule&& autre) noexcept;

    // Reads a record from its text. A text that is not exactly 101 fields in order with their
    // closing "§" is refused with the reason, and `enregistrement` is left unchanged.
    static Résultat DepuisTexte(std::string_view texte, EnregistrementCellule& enregistrement);

    // The record's exact text.
    const std::string& Texte() const { return texte_; }

    // The revision of the record's text: every text a record is given (read from a text, or a
    // field changed) takes a number never handed out before, in this process, and a copy keeps its
    // original's. So two records of the same revision hold the same text, and a reader that kept
    // what it drew from a record may take it again while the record's revision is the one it saw,
    // without comparing the text.
    std::uint64_t Révision() const { return révision_; }

    // The value of a field, " " when blank; the empty text for a field number outside 0 to 100.
    std::string_view Valeur(int champ) const;

    // Replaces the value of a field; every "§" of `valeur` is left out, also one whose two bytes
    // meet once another is left out. A field number outside
    // 0 to 100 changes nothing. Returns true when the record changed.
    bool ChangeValeur(int champ, std::string_view valeur);

    // Blanks (one space) every field from `premier` to `dernier` in one go, leaving the text that
    // ChangeValeur(n, " ") of each would leave; the part of the range outside 0 to 100 is left
    // out. A range already blank costs one comparison; otherwise the text is changed once, under
    // one new revision. Returns true when the record changed.
    bool EffaceChamps(int premier, int dernier);

    // Replaces the values of the fields `premier`, `premier` + 1, … by `valeurs` in one go,
    // leaving the text that ChangeValeur of each in turn would leave. Values the record already
    // holds cost one comparison each; otherwise the stretch of the text is rewritten once, under
    // one new revision (or field by field, each under its own, when a value holds "§", lies in
    // the record's own text or a field number falls outside 0 to 100). Returns true when the
    // record changed.
    bool ChangeValeurs(int premier, std::span<const std::string_view> valeurs);

    friend bool operator==(const EnregistrementCellule& a, const EnregistrementCellule& b)
    {
        return a.révision_ == b.révision_ || a.texte_ == b.texte_;
    }

private:
    struct SansTexte {};
    explicit EnregistrementCellule(SansTexte) {}
    static const EnregistrementCellule& Vierge();
    // The record whose every field is one space.
    static const EnregistrementCellule& ToutBlanc();
    std::size_t FinValeur(int champ) const;
    // The value once every "§" is left out (see ChangeValeur), in `tampon` when it had one.
    static std::string_view SansSéparateur(std::string_view valeur, std::string& tampon);

    static std::uint64_t NouvelleRévision();

    std::string texte_;
    std::array<std::uint32_t, NombreChamps> débuts_{};  // offset of each field's value in texte_
    std::uint64_t révision_ = 0;
};
