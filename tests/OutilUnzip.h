#pragma once
// The unzip tool as an outside reader of the zip archives the export writes: what it gives back of
// a member, and what its own integrity check (CRC and sizes of every member) says.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

inline std::string MembreParUnzip(const std::filesystem::path& archive, const std::string& membre)
{
    const std::string commande = "unzip -p '" + archive.string() + "' '" + membre + "' 2>/dev/null";
    std::string texte;
    if (FILE* flux = ::popen(commande.c_str(), "r")) {
        char morceau[65536];
        std::size_t n;
        while ((n = std::fread(morceau, 1, sizeof morceau, flux)) > 0) texte.append(morceau, n);
        ::pclose(flux);
    }
    return texte;
}

// The exit status of `unzip -tq`: 0 when every member checks.
inline int UnzipTest(const std::filesystem::path& archive)
{
    const int r = std::system(("unzip -tq '" + archive.string() + "' >/dev/null 2>&1").c_str());
    return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
}
