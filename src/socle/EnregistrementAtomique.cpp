#include "socle/EnregistrementAtomique.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A hidden name beside the target that no listing shows and no lookup of the target can match:
// ".<name>.<random>.tmp".
int CréeFichierTemporaire(const OpérationsEnregistrement& opérations, const fs::path& dossier, const std::string& nom,
                          fs::path& chemin)
{
    static std::mt19937_64 aléa{std::random_device{}()};
    static constexpr char Chiffres[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int essai = 0; essai < 100; ++essai) {
        std::string suffixe;
        for (int i = 0; i < 8; ++i) suffixe += Chiffres[aléa() % 36];
        // The target name, cut short so the temporary name stays within the 255-byte limit.
        std::string temporaire(1, '.');
        temporaire.append(nom, 0, 200).append(1, '.').append(suffixe).append(".tmp");
        chemin = dossier / temporaire;
        const int fd = opérations.créer(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

Résultat Échec(const fs::path& cible, int numéro)
{
    const std::string chemin = cible.string();
    return Résultat::Échec("Enregistrement impossible : " + chemin + " (" + RaisonErreurSystème(numéro) + ").",
                           chemin);
}

// Writes every byte, resuming after a partial write; 0 or the error number.
int ÉcritTout(const OpérationsEnregistrement& opérations, int fd, std::string_view octets)
{
    std::size_t écrits = 0;
    while (écrits < octets.size()) {
        const ssize_t n = opérations.écrire(fd, octets.data() + écrits, octets.size() - écrits);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;  // no progress: the disk takes no more
        écrits += static_cast<std::size_t>(n);
    }
    return 0;
}

}  // namespace

OpérationsEnregistrement OpérationsEnregistrement::Système()
{
    return {[](const char* chemin, int drapeaux, mode_t mode) { return ::open(chemin, drapeaux, mode); },
            [](int fd, const void* d, std::size_t n) { return ::write(fd, d, n); },
            [](int fd) { return ::fsync(fd); },
            [](const char* a, const char* b) { return ::rename(a, b); }};
}

std::string RaisonErreurSystème(int numéro)
{
    switch (numéro) {
    case ENOSPC: return "disque plein";
    case EDQUOT: return "quota du disque dépassé";
    case EACCES:
    case EPERM: return "accès refusé";
    case EROFS: return "support en lecture seule";
    case ENOENT: return "dossier introuvable";
    case ENOTDIR: return "chemin invalide : une partie du chemin n'est pas un dossier";
    case EISDIR: return "un dossier porte ce nom";
    case ENAMETOOLONG: return "nom trop long";
    case EIO: return "erreur d'entrée-sortie";
    case EMFILE:
    case ENFILE: return "trop de fichiers ouverts";
    case EBUSY: return "fichier occupé";
    case EXDEV: return "fichier temporaire sur un autre disque";
    default: return "erreur système " + std::to_string(numéro);
    }
}

Résultat EnregistreAtomiquement(const fs::path& cibleDonnée, std::string_view octets,
                                const OpérationsEnregistrement& opérations)
{
    // A symbolic link stays a link: the file it designates is replaced. The name's own status
    // (lstat) is the designated file's status (stat) whenever the name is not a link: the file is
    // asked about once, and a second time only through a link.
    fs::path cible = cibleDonnée;
    struct stat ancien {};
    bool trouvé = ::lstat(cible.c_str(), &ancien) == 0;
    if (trouvé && S_ISLNK(ancien.st_mode)) {
        std::error_code erreur;
        const fs::path désignée = fs::weakly_canonical(cible, erreur);
        if (erreur) return Échec(cibleDonnée, erreur.value());
        cible = désignée;
        trouvé = ::stat(cible.c_str(), &ancien) == 0;
    }
    if (cible.filename().empty()) return Échec(cibleDonnée, EISDIR);
    fs::path dossier = cible.parent_path();
    if (dossier.empty()) dossier = ".";

    // A file that nobody may write is one the user protected: the rename would replace it all
    // the same (the folder allows it, and root ignores the rights), so it is refused here.
    const bool existe = trouvé && S_ISREG(ancien.st_mode);
    if (existe && (ancien.st_mode & 0222) == 0) {
        return Résultat::Échec("Enregistrement impossible : " + cibleDonnée.string() + " (fichier en lecture seule).",
                               cibleDonnée.string());
    }

    fs::path temporaire;
    const int fd = CréeFichierTemporaire(opérations, dossier, cible.filename().string(), temporaire);
    if (fd < 0) return Échec(cibleDonnée, errno);

    if (existe) ::fchmod(fd, ancien.st_mode & 07777);

    int numéro = ÉcritTout(opérations, fd, octets);
    if (numéro == 0 && opérations.synchroniser(fd) != 0) numéro = errno;
    if (::close(fd) != 0 && numéro == 0) numéro = errno;
    if (numéro == 0 && opérations.renommer(temporaire.c_str(), cible.c_str()) != 0) numéro = errno;
    if (numéro != 0) {
        ::unlink(temporaire.c_str());
        return Échec(cibleDonnée, numéro);
    }
    // Make the rename itself durable; the save has succeeded either way.
    const int fdDossier = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdDossier >= 0) {
        ::fsync(fdDossier);
        ::close(fdDossier);
    }
    return Résultat::Succès();
}
