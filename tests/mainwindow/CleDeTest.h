#pragma once
// A signing key made by the test itself with libcrypto (no key is kept in the sources), the
// public half in the one-line form of the settings file, and detached signatures made with it.
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class CléDeTest {
public:
    // "ED25519" or "RSA" (2048 bits, signing the SHA-256 digest).
    explicit CléDeTest(const std::string& genre = "ED25519")
        : m_clé(genre == "RSA" ? EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(2048))
                               : EVP_PKEY_Q_keygen(nullptr, nullptr, genre.c_str()),
                &EVP_PKEY_free)
    {
        if (!m_clé) throw std::runtime_error("génération de la clé " + genre);
    }
    CléDeTest(const CléDeTest&) = delete;
    CléDeTest& operator=(const CléDeTest&) = delete;

    // The public key's PEM file as written by OpenSSL (several lines, with its armour).
    std::string PemPublic() const
    {
        const std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
        PEM_write_bio_PUBKEY(bio.get(), m_clé.get());
        char* données = nullptr;
        const long taille = BIO_get_mem_data(bio.get(), &données);
        return std::string(données, static_cast<std::size_t>(taille));
    }

    // The PEM on one line, as the settings file holds it; without the armour lines when asked.
    std::string Publique(bool armure = true) const
    {
        std::string ligne;
        for (const char c : PemPublic()) {
            if (c != '\n') ligne += c;
        }
        if (!armure) {
            ligne = ligne.substr(26, ligne.size() - 26 - 24);  // BEGIN and END PUBLIC KEY
        }
        return ligne;
    }

    std::vector<std::uint8_t> Signe(std::string_view octets) const
    {
        const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> contexte(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        const EVP_MD* condensé = EVP_PKEY_get_base_id(m_clé.get()) == EVP_PKEY_ED25519 ? nullptr : EVP_sha256();
        std::size_t taille = 0;
        const auto* données = reinterpret_cast<const unsigned char*>(octets.data());
        if (EVP_DigestSignInit(contexte.get(), nullptr, condensé, nullptr, m_clé.get()) != 1 ||
            EVP_DigestSign(contexte.get(), nullptr, &taille, données, octets.size()) != 1) {
            throw std::runtime_error("signature");
        }
        std::vector<std::uint8_t> signature(taille);
        if (EVP_DigestSign(contexte.get(), signature.data(), &taille, données, octets.size()) != 1) {
            throw std::runtime_error("signature");
        }
        signature.resize(taille);
        return signature;
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_clé;
};
