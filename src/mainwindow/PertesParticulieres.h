#pragma once
// The extra singular losses of a pipe run (`DzétaTube`, fields 10 to 13 of a cell record) as the
// singular-loss editor `Frm_PertesParticulières` splits and joins them, and the Kv calculator
// `Frm_CalculKV`.
//
// The list is four values joined by ";", in the order the calculation pass reads them:
//   1. the number of extra long-radius 90° elbows (R = 1.5 D) on each pipe of the run,
//   2. the number of extra short-radius 90° elbows (R = 1.0 D),
//   3. the Kv of any other fitting (m³/h at 1 bar),
//   4. "1" when a network balancing valve is present, "0" when not: the last character.
// The older three-value form ("0;0;0") reads with a fourth value 0.
#include <string>
#include <string_view>

// The list of the blank record, and what the editor opens with for a blank panel field.
inline constexpr std::string_view ListeDzétaVierge = "0;0;0;0";

// The editor's boxes.
struct ListeDzéta {
    std::string coudesGrandRayon;  // `Text1`(0), position 1
    std::string coudesPetitRayon;  // `Text1`(1), position 2
    std::string kv;                // `Text1`(2), position 3
    bool vanneÉquilibrage = false; // `Option1`, position 4
    friend bool operator==(const ListeDzéta&, const ListeDzéta&) = default;
};

// What the editor opens with for a panel field: its text, or "0;0;0;0" when it holds nothing
// but blanks.
std::string ListeÀÉditer(std::string_view textePanneau);

// Splits a list into the editor's boxes. A list with fewer than three ";" gets ";0" appended
// once (the older form). The box is ticked when the last character is "1", as the calculation
// pass reads it; the last ";" and what follows it are the flag. What is before is cut at the
// first two ";": the first part, the second part, and the rest for the Kv. A list typed by hand
// with fewer parts leaves the missing boxes empty (they are written back as "0").
ListeDzéta DécoupeListeDzéta(std::string_view liste);

// A box as it is written back: "0" when it is empty or reads as the number 0 (its leading
// number, "." as decimal point), else its text as typed.
std::string ValeurBoîteDzéta(std::string_view boîte);

// Joins the boxes into the four-value list, each box as ValeurBoîteDzéta gives it, then ";1" or
// ";0" for the balancing valve.
std::string JoinsListeDzéta(const ListeDzéta& boîtes);

// The tooltip of a panel field after a use of the editor: its tooltip + " (" + the list + ")".
std::string InfoBulleDzéta(std::string_view infoBulle, std::string_view liste);

// The initial tooltip of the panel's singular-loss fields.
inline constexpr std::string_view InfoBulleDzétaInitiale = "Dzéta complémentaire";

// --- Kv calculator

// Its initial texts: reference flow (kg/h), pressure loss at that flow (daPa), and Kv.
inline constexpr std::string_view DébitKVInitial = "300";
inline constexpr std::string_view PerteChargeKVInitiale = "72";
inline constexpr std::string_view KVInitial = "3.5";

// The Kv of a fitting from a manufacturer's reference: Kv = 0.1 × q / √Δp, q in kg/h and Δp in
// daPa (water at 1000 kg/m³, Kv in m³/h at 1 bar), each text read as its leading number with "."
// as decimal point. Written with three decimals and no thousands separator (10000.000, which
// reads back whole); empty when Δp is not positive.
std::string CalculKV(std::string_view débit, std::string_view perteCharge);
