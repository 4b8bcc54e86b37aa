#pragma once
// Every save of the suite is atomic: the bytes go to a temporary file in the target's folder,
// which is flushed to the disk and then renamed over the target. Until the rename the old file is
// untouched; the rename replaces it in one step. So a failure (disk full, no permission, the
// program killed mid-save) leaves the old file whole, and the caller learns why.
#include "socle/Resultat.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

// The system calls of a save, replaceable so that a test can make one of them fail. Each behaves
// as its POSIX namesake: -1 with errno set on failure.
struct OpérationsEnregistrement {
    std::function<int(const char* chemin, int drapeaux, mode_t mode)> créer;  // open of the temporary file
    std::function<ssize_t(int fd, const void* données, std::size_t taille)> écrire;
    std::function<int(int fd)> synchroniser;  // fsync
    std::function<int(const char* ancien, const char* nouveau)> renommer;

    // open, write, fsync and rename of the system.
    static OpérationsEnregistrement Système();
};

// Replaces (or creates) `cible` with `octets`. The new file keeps the permissions of the file it
// replaces (a new file gets the usual ones, 0666 less the umask). When `cible` is a symbolic link,
// the file it points to is replaced and the link kept. A file that nobody may write (every write
// permission off) is not replaced, whoever runs the program: the reason is "fichier en lecture
// seule". On failure the temporary file is removed,
// the old file is as it was, and the result carries "Enregistrement impossible : " + path +
// " (" + reason in French + ")." with the path in `fichier`.
Résultat EnregistreAtomiquement(const std::filesystem::path& cible, std::string_view octets,
                                const OpérationsEnregistrement& opérations = OpérationsEnregistrement::Système());

// The French reason of a system error number, as the messages above give it ("disque plein").
std::string RaisonErreurSystème(int numéro);
