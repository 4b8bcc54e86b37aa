#pragma once

// What tells a file on disk from its former self: device, inode, size and both change times.
// A reader that keeps what it read compares this before trusting its copy.

#include <sys/stat.h>

#include <cstdint>

struct IdentitéFichier {
    std::uint64_t appareil = 0, inode = 0;
    std::int64_t taille = 0;
    std::int64_t modifS = 0, modifNs = 0, changeS = 0, changeNs = 0;
    bool operator==(const IdentitéFichier&) const = default;
};

// The identity of the file `état` describes (as filled by ::stat).
inline IdentitéFichier IdentitéDeFichier(const struct stat& état)
{
    return IdentitéFichier{static_cast<std::uint64_t>(état.st_dev),
                           static_cast<std::uint64_t>(état.st_ino),
                           static_cast<std::int64_t>(état.st_size),
                           static_cast<std::int64_t>(état.st_mtim.tv_sec),
                           static_cast<std::int64_t>(état.st_mtim.tv_nsec),
                           static_cast<std::int64_t>(état.st_ctim.tv_sec),
                           static_cast<std::int64_t>(état.st_ctim.tv_nsec)};
}
