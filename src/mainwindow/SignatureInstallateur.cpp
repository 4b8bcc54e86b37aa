/*
 * Parses a public key from loosely formatted text and verifies a file against a detached signature
 * with it. Both public functions go through LitClé, so they agree on which key texts are readable.
 * The verification loads the key, then the file, then runs OpenSSL, and returns a failure at the
 * first step that does not succeed. Smart pointers with the deleters below free the OpenSSL
 * objects on every return path.
 */
#include "mainwindow/SignatureInstallateur.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

struct LibèreClé {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct LibèreBio {
    void operator()(BIO* p) const { BIO_free(p); }
};
struct LibèreContexte {
    void operator()(EVP_MD_CTX* p) const { EVP_MD_CTX_free(p); }
};
using Clé = std::unique_ptr<EVP_PKEY, LibèreClé>;

constexpr std::string_view DébutPem = "-----BEGIN PUBLIC KEY-----";
constexpr std::string_view FinPem = "-----END PUBLIC KEY-----";

// Checks the alphabet only; whether "=" stands in a valid place is left to OpenSSL's reader.
bool EstBase64(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' ||
           c == '=';
}

// The key of the setting's text: the base64 body, whatever its lines and blanks, put back into a
// PEM of 64-character lines, which is what OpenSSL's reader expects.
Clé LitClé(std::string_view texte)
{
    std::string corps;
    std::size_t position = 0;
    // Both markers are optional: without the first, the body starts at the beginning of the text;
    // without the second, it runs to the end.
    if (const auto début = texte.find(DébutPem); début != std::string_view::npos) {
        position = début + DébutPem.size();
    }
    std::string_view reste = texte.substr(position);
    if (const auto fin = reste.find(FinPem); fin != std::string_view::npos) {
        reste = reste.substr(0, fin);
    }
    for (const char c : reste) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            continue;
        }
        // One foreign character rejects the whole key instead of being skipped.
        if (!EstBase64(c)) {
            return nullptr;
        }
        corps += c;
    }
    if (corps.empty()) {
        return nullptr;
    }
    std::string pem(DébutPem);
    pem += '\n';
    // A body of 100 characters gives lines of 64 and 36; substr shortens the last one by itself.
    for (std::size_t i = 0; i < corps.size(); i += 64) {
        pem += corps.substr(i, 64);
        pem += '\n';
    }
    pem += FinPem;
    pem += '\n';
    // The BIO reads pem's memory without copying it, so pem must outlive it.
    const std::unique_ptr<BIO, LibèreBio> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    Clé clé(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    // A failed parse leaves entries in the thread's OpenSSL error queue, which later calls could
    // mistake for their own.
    ERR_clear_error();
    return clé;
}

// Ed25519 and Ed448 sign the message itself; the other kinds sign its SHA-256 digest.
const EVP_MD* Condensé(EVP_PKEY* clé)
{
    const int genre = EVP_PKEY_get_base_id(clé);
    // A null digest is what EVP_DigestVerifyInit requires for the two Ed kinds.
    return genre == EVP_PKEY_ED25519 || genre == EVP_PKEY_ED448 ? nullptr : EVP_sha256();
}

}  // namespace

bool CléPubliqueLisible(std::string_view cléPublique) { return LitClé(cléPublique) != nullptr; }

Résultat VérifieSignatureDétachée(const std::filesystem::path& fichier, const std::vector<std::uint8_t>& signature,
                                  std::string_view cléPublique)
{
    const Clé clé = LitClé(cléPublique);
    if (!clé) {
        return Résultat::Échec("Clé publique de l'éditeur illisible.");
    }
    std::ifstream flux(fichier, std::ios::binary);
    if (!flux) {
        return Résultat::Échec("Fichier illisible : " + fichier.string(), fichier.string());
    }
    const std::string contenu((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
    if (flux.bad()) {
        return Résultat::Échec("Fichier illisible : " + fichier.string(), fichier.string());
    }
    const std::unique_ptr<EVP_MD_CTX, LibèreContexte> contexte(EVP_MD_CTX_new());
    // The order matters: the context must exist and be initialised before verifying. Comparing
    // with 1 is needed because OpenSSL can report errors with negative values, which would count
    // as true.
    const bool valide =
        contexte && !signature.empty() &&
        EVP_DigestVerifyInit(contexte.get(), nullptr, Condensé(clé.get()), nullptr, clé.get()) == 1 &&
        EVP_DigestVerify(contexte.get(), signature.data(), signature.size(),
                         reinterpret_cast<const unsigned char*>(contenu.data()), contenu.size()) == 1;
    ERR_clear_error();
    if (!valide) {
        return Résultat::Échec("Signature de l'éditeur non valide : " + fichier.string(), fichier.string());
    }
    return Résultat::Succès();
}
