#pragma once
// The check of a downloaded installer against the detached signature of its publisher, with
// OpenSSL's libcrypto. The public key is given as the text of its PEM file (SubjectPublicKeyInfo,
// "-----BEGIN PUBLIC KEY-----"), which may stand on one line and may lose its armour lines, so
// that it fits one line of the settings file. An Ed25519 key checks the file's bytes as they are;
// any other key (RSA) checks their SHA-256 digest.
#include "socle/Resultat.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

// Whether `cléPublique` is a public key the check can use.
bool CléPubliqueLisible(std::string_view cléPublique);

// Success exactly when `signature` is the signature of the whole content of `fichier` by the key
// `cléPublique`; otherwise the French reason, for the logs (the user is only told that the
// download failed).
Résultat VérifieSignatureDétachée(const std::filesystem::path& fichier, const std::vector<std::uint8_t>& signature,
                                  std::string_view cléPublique);
