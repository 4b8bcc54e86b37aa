// The price and stock lists of a radiator model ("4;100.00-6;150.00-"), as a catalogue file gives
// them. The pairs read must write back ("count;value-") to a list that reads the same pairs; the
// pair found for a count is the first whose count is that whole number; the price and the stock
// code come from that pair.
#include "Fuzz.h"

#include "shared/ListeTarif.h"
#include "socle/ChampsFichier.h"
#include "socle/Nombres.h"

#include <charconv>
#include <optional>

namespace {

// The count of a pair as a whole number: digits only, blanks around them ignored, at most 15 of
// them (more is no element count).
std::optional<long long> Compte(std::string_view texte)
{
    texte = SansBlancs(texte);
    long long n = 0;
    const char* fin = texte.data() + texte.size();
    const auto lu = std::from_chars(texte.data(), fin, n);
    if (texte.empty() || texte.size() > 15 || texte.front() == '-' || lu.ec != std::errc() || lu.ptr != fin)
        return std::nullopt;
    return n;
}

void Nombre(std::string_view liste, const std::vector<PaireListe>& paires, int nombre)
{
    const PaireListe* trouvée = PaireDuNombre(paires, nombre);
    const PaireListe* attendue = nullptr;
    for (const PaireListe& p : paires) {
        if (Compte(p.nombre) == nombre) {
            attendue = &p;
            break;
        }
    }
    PROPRIETE(trouvée == attendue, "la paire de " + std::to_string(nombre) + " dans " + Aperçu(liste));

    const std::optional<double> prix = ValeurTarif(liste, nombre);
    const PaireListe* dePrix = paires.size() == 1 ? &paires.front() : attendue;
    if (dePrix == nullptr || SansBlancs(dePrix->valeur).empty())
        PROPRIETE(!prix, "un prix sans paire dans " + Aperçu(liste));
    else
        PROPRIETE(prix == LitNombre(dePrix->valeur), "le prix de " + std::to_string(nombre) + " dans " + Aperçu(liste));

    const std::optional<int> stock = CodeDisponibilité(liste, nombre);
    PROPRIETE(!stock || (*stock >= 0 && *stock <= 4), "code de stock " + std::to_string(stock.value_or(-1)));
    if (attendue == nullptr || SansBlancs(attendue->valeur).empty())
        PROPRIETE(stock == 0, "une disponibilité sans paire n'est pas « non renseignée »");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille)
{
    const std::string_view liste = OctetsEntrée(données, taille);
    const std::vector<PaireListe> paires = PairesListe(liste);

    if (liste.find(';') == std::string_view::npos) {
        PROPRIETE(paires.size() == 1 && paires.front().nombre == "1" && paires.front().valeur == liste,
                  "un prix seul n'est pas la paire « 1; » : " + Aperçu(liste));
    } else {
        PROPRIETE(!paires.empty(), "une liste avec « ; » sans paire : " + Aperçu(liste));
        std::string réécrite;
        for (const PaireListe& p : paires) {
            PROPRIETE(p.nombre.find_first_of(";-") == std::string::npos && p.valeur.find('-') == std::string::npos,
                      "la paire " + Aperçu(p.nombre + ";" + p.valeur) + " mal coupée");
            réécrite += p.nombre + ";" + p.valeur + "-";
        }
        PROPRIETE(PairesListe(réécrite) == paires, "la liste réécrite " + Aperçu(réécrite) + " ne relit pas ses paires");
    }

    // Each look-up reads the whole list again: checked for every count of the list, a list of a
    // thousand pairs would cost a million pair readings per input. The counts of the first pairs
    // (where a repeated count meets its first occurrence) and of the last one are enough.
    for (std::size_t i = 0; i < paires.size(); ++i) {
        if (i >= 16 && i + 1 < paires.size()) continue;
        if (const auto n = Compte(paires[i].nombre); n && *n <= 1000000) Nombre(liste, paires, static_cast<int>(*n));
    }
    for (const int n : {0, 1, 5, 15}) Nombre(liste, paires, n);
    return 0;
}
