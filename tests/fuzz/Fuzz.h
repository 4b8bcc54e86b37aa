#pragma once
// What the fuzz targets share. Each target is one LLVMFuzzerTestOneInput over a reader of outside
// bytes; it checks properties of what the reader gives (round trips, agreement with an independent
// reading), not only that it returns. A property that does not hold is named on stderr and ends
// the process with abort(), so that libFuzzer keeps the input and the replay of `make test` fails.
#include "socle/Resultat.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

[[noreturn]] inline void ÉchecPropriété(const char* fichier, int ligne, const char* condition, const std::string& détail)
{
    std::fprintf(stderr, "\n*** Propriété non tenue (%s:%d) : %s\n*** %s\n", fichier, ligne, condition, détail.c_str());
    std::fflush(stderr);
    std::abort();
}

// Checks a property of the reader; `détail` (a std::string expression) is built only on failure.
#define PROPRIETE(condition, detail)                                               \
    do {                                                                           \
        if (!(condition)) ÉchecPropriété(__FILE__, __LINE__, #condition, (detail)); \
    } while (false)

inline std::string_view OctetsEntrée(const std::uint8_t* données, std::size_t taille)
{
    return taille == 0 ? std::string_view() : std::string_view(reinterpret_cast<const char*>(données), taille);
}

// The separator of the parts of an input that carries several things (a file's name and its bytes,
// an answer's headers and body…): a line holding "====" alone.
inline constexpr std::string_view SéparateurMorceaux = "\n====\n";

// The first `nombre` parts of an input cut at each separator; the last part runs to the end, and
// missing parts are empty.
inline std::vector<std::string_view> Morceaux(std::string_view entrée, std::size_t nombre)
{
    std::vector<std::string_view> morceaux;
    while (morceaux.size() + 1 < nombre) {
        const std::size_t fin = entrée.find(SéparateurMorceaux);
        if (fin == std::string_view::npos) break;
        morceaux.push_back(entrée.substr(0, fin));
        entrée.remove_prefix(fin + SéparateurMorceaux.size());
    }
    morceaux.push_back(entrée);
    morceaux.resize(nombre);
    return morceaux;
}

// The parts joined back, as the seeds are written.
inline std::string JointMorceaux(const std::vector<std::string>& morceaux)
{
    std::string entrée;
    for (std::size_t i = 0; i < morceaux.size(); ++i) {
        if (i > 0) entrée += SéparateurMorceaux;
        entrée += morceaux[i];
    }
    return entrée;
}

// A folder of this process for the targets that go through files, removed at exit.
inline const std::filesystem::path& DossierDuProcessus()
{
    static const std::filesystem::path dossier = [] {
        std::error_code erreur;
        std::string modèle = (std::filesystem::temp_directory_path(erreur) / "calorvane-fuzz-XXXXXX").string();
        if (::mkdtemp(modèle.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        return std::filesystem::path(modèle);
    }();
    static const bool nettoyage = [] {
        std::atexit([] {
            std::error_code erreur;
            std::filesystem::remove_all(dossier, erreur);
        });
        return true;
    }();
    (void)nettoyage;
    return dossier;
}

// Writes a whole file (replacing it) and reads one back; an unreadable file reads empty. Straight
// system calls: the targets that go through files do this for every input, and a file stream
// costs them its buffers and locale each time.
inline void ÉcritFichier(const std::filesystem::path& chemin, std::string_view octets)
{
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return;
    for (std::size_t fait = 0; fait < octets.size();) {
        const ssize_t n = ::write(fd, octets.data() + fait, octets.size() - fait);
        if (n <= 0) break;
        fait += static_cast<std::size_t>(n);
    }
    ::close(fd);
}
inline std::string ContenuFichier(const std::filesystem::path& chemin)
{
    std::string contenu;
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return contenu;
    char tampon[16384];
    for (ssize_t n; (n = ::read(fd, tampon, sizeof tampon)) > 0;) contenu.append(tampon, static_cast<std::size_t>(n));
    ::close(fd);
    return contenu;
}

// What a text reads back as once the field writer wrote it: a double quote, which would cut the
// field, is written as an apostrophe (ÉcrivainChamps::Texte).
inline std::string AvecApostrophes(std::string texte)
{
    for (char& c : texte)
        if (c == '"') c = '\'';
    return texte;
}

// A refused file: the reader's one message, and nothing read.
template <typename Lus>
void VérifieRefus(const Résultat& résultat, const std::string& message, const Lus& lus)
{
    PROPRIETE(résultat.message == message, "message « " + résultat.message + " » au lieu de « " + message + " »");
    PROPRIETE(lus.empty(), "un fichier refusé donne pourtant " + std::to_string(lus.size()) + " éléments");
}

// A short printable form of bytes for the messages.
inline std::string Aperçu(std::string_view octets, std::size_t longueur = 80)
{
    std::string texte;
    for (std::size_t i = 0; i < octets.size() && i < longueur; ++i) {
        const auto c = static_cast<unsigned char>(octets[i]);
        if (c >= 0x20 && c < 0x7F) {
            texte += static_cast<char>(c);
        } else {
            char tampon[8];
            std::snprintf(tampon, sizeof tampon, "\\x%02X", c);
            texte += tampon;
        }
    }
    if (octets.size() > longueur) texte += "…";
    return "« " + texte + " »";
}
