// Reading of the pipe-series and fluid files, and the cache of parsed series files.
#include "shared/FichiersTables.h"

#include "socle/ChampsFichier.h"
#include "socle/Nombres.h"

#include <atomic>

#include <sys/stat.h>
#include <time.h>

std::string_view ChampTube(std::string_view ligne, int k)
{
    if (k < 1) return {};
    std::size_t début = 0;
    for (int i = 1; i < k; ++i) {
        const std::size_t tab = ligne.find('\t', début);
        if (tab == std::string_view::npos) return {};
        début = tab + 1;
    }
    const std::size_t fin = ligne.find('\t', début);
    return ligne.substr(début, fin == std::string_view::npos ? std::string_view::npos : fin - début);
}

double NombreSérieTubes(std::string_view champ)
{
    if (champ.find(',') == std::string_view::npos) return LitNombre(champ);
    std::string texte(champ);
    for (char& c : texte)
        if (c == ',') c = '.';
    return LitNombre(texte);
}

TailleSérieTubes TailleDeLaLigne(std::string_view ligne)
{
    return {NombreSérieTubes(ChampTube(ligne, ChampEpaisseurTube)), NombreSérieTubes(ChampTube(ligne, ChampDiamètreIntérieurTube)),
            NombreSérieTubes(ChampTube(ligne, ChampContenanceTube)), ChampTube(ligne, ChampDésignationTube).size()};
}

Résultat LitSérieTubes(std::string_view octets, const std::string& nomFichier, SérieTubes& série,
                       std::size_t maxiTailles)
{
    LecteurChamps lecteur(octets, nomFichier);
    SérieTubes lue;
    for (double& valeur : lue.EnTête) {
        const auto champ = lecteur.Champ();
        if (!champ) return lecteur.ÉchecFinDeFichier();
        valeur = NombreSérieTubes(*champ);
    }
    while (lue.Lignes.size() < maxiTailles) {
        auto champ = lecteur.Champ();
        if (!champ) break;
        lue.Lignes.push_back(std::move(*champ));
    }
    while (!lue.Lignes.empty() && lue.Lignes.back().empty()) lue.Lignes.pop_back();
    lue.Tailles.reserve(lue.Lignes.size());
    for (const std::string& ligne : lue.Lignes) lue.Tailles.push_back(TailleDeLaLigne(ligne));
    série = std::move(lue);
    return Résultat::Succès();
}

Résultat LitFluide(std::string_view octets, const std::string& nomFichier, std::vector<std::string>& lignes)
{
    LecteurChamps lecteur(octets, nomFichier);
    for (int i = 0; i < 2; ++i)
        if (!lecteur.Champ()) return lecteur.ÉchecFinDeFichier();
    std::vector<std::string> lues;
    while (static_cast<int>(lues.size()) < NombreMaxiLignesFluide) {
        auto champ = lecteur.Champ();
        if (!champ) break;
        lues.push_back(std::move(*champ));
    }
    lignes = std::move(lues);
    return Résultat::Succès();
}

namespace {

// The numbers of readings and runs, never given twice in the process: what is kept on the strength
// of one (a reading's lines, a run's results) is never taken for another cache's.
std::uint64_t NouveauNuméro()
{
    static std::atomic<std::uint64_t> dernier{0};
    return dernier.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

PasseSériesTubes::PasseSériesTubes(CacheSériesTubes& cache) : cache_(cache)
{
    if (cache_.passes_++ == 0) {
        cache_.passe_ = NouveauNuméro();
        cache_.Oublie();
    }
}

PasseSériesTubes::~PasseSériesTubes()
{
    if (--cache_.passes_ == 0) cache_.Oublie();
}

void CacheSériesTubes::Oublie()
{
    mémoire_.clear();
    parDeuxChiffres_.fill({});
    sourcesMémorisées_ = nullptr;
}

CacheSériesTubes::SérieMémorisée CacheSériesTubes::Mémorisée(const void* sources, std::string_view code) const
{
    if (passes_ == 0 || sources != sourcesMémorisées_) return {};
    if (const int place = DeuxChiffres(code); place >= 0) return parDeuxChiffres_[static_cast<std::size_t>(place)];
    const auto trouvée = mémoire_.find(std::string(code));
    return trouvée == mémoire_.end() ? SérieMémorisée{} : trouvée->second;
}

void CacheSériesTubes::Mémorise(const void* sources, std::string_view code, SérieMémorisée s)
{
    if (passes_ == 0) return;
    if (sources != sourcesMémorisées_) {
        Oublie();
        sourcesMémorisées_ = sources;
    }
    if (const int place = DeuxChiffres(code); place >= 0)
        parDeuxChiffres_[static_cast<std::size_t>(place)] = s;
    else
        mémoire_[std::string(code)] = s;
}

Résultat CacheSériesTubes::Lit(const std::filesystem::path& chemin, const SérieTubes*& série, std::uint64_t* lecture)
{
    série = nullptr;
    const std::string clé = chemin.string();
    if (passes_ > 0)
        if (const auto trouvée = entrées_.find(clé); trouvée != entrées_.end() && trouvée->second.passe == passe_) {
            série = &trouvée->second.série;
            if (lecture) *lecture = trouvée->second.lecture;
            return Résultat::Succès();
        }
    const Résultat introuvable = Résultat::Échec("Fichier introuvable : " + clé, clé);

    struct stat état {};
    if (::stat(clé.c_str(), &état) != 0 || !S_ISREG(état.st_mode)) {
        entrées_.erase(clé);
        return introuvable;
    }
    const Identité identité = IdentitéDeFichier(état);
    if (const auto trouvée = entrées_.find(clé);
        trouvée != entrées_.end() && trouvée->second.fiable && trouvée->second.identité == identité) {
        trouvée->second.passe = passes_ > 0 ? passe_ : 0;
        série = &trouvée->second.série;
        if (lecture) *lecture = trouvée->second.lecture;
        return Résultat::Succès();
    }
    entrées_.erase(clé);

    // File times advance by clock ticks: a file changed within the same tick as the one read
    // could keep its size and times. Only a file left unchanged for a while before it is read is
    // trusted on its identity; a fresher one is read again at each use until it has settled.
    timespec maintenant {};
    ::clock_gettime(CLOCK_REALTIME, &maintenant);
    const auto âge = [&](const timespec& t) {
        return std::chrono::seconds(maintenant.tv_sec - t.tv_sec) + std::chrono::nanoseconds(maintenant.tv_nsec - t.tv_nsec);
    };
    const bool fiable = âge(état.st_ctim) > stabilité_ && âge(état.st_mtim) > stabilité_;

    // Read after the identity was taken: a file replaced in between is read in its new state and
    // found different at the next use, so an old content is never kept.
    std::string octets;
    if (!LitFichier(chemin, octets)) return introuvable;
    SérieTubes lue;
    if (Résultat r = LitSérieTubes(octets, clé, lue); !r) return r;
    Entrée& entrée = entrées_[clé];
    entrée = Entrée{identité, fiable, std::move(lue), NouveauNuméro(), passes_ > 0 ? passe_ : 0};
    entrée.série.Lecture = entrée.lecture;
    série = &entrée.série;
    if (lecture) *lecture = entrée.lecture;
    return Résultat::Succès();
}
