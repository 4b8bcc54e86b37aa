/*
 * Holds the rules that do not depend on the desktop: which answers a box may give, which names and
 * addresses are accepted, and where the installed set of ports is kept. Address checks go through
 * one path: control characters are refused, the address is cut into scheme and host, then the two
 * parts are judged. The set lives in one variable of this unit, so InstallePorts must run before
 * PortsInstallés is first called.
 */
#include "socle/Ports.h"

#include <cstdio>
#include <cstdlib>

namespace {

bool ContientCaractèreDeContrôle(const std::string& s)
{
    // The bytes are read as unsigned: with a signed char, the UTF-8 bytes of "é" would be
    // negative, so below 0x20, and accented names would be refused.
    for (unsigned char c : s) {
        if (c < 0x20 || c == 0x7F) {
            return true;
        }
    }
    return false;
}

// The scheme in small letters and the host of an address "scheme://[user@]host[:port]/...",
// the host without brackets; empty texts when the address has no "://".
struct SchémaHôte {
    std::string schéma;
    std::string hôte;
};

SchémaHôte DécoupeAdresse(const std::string& adresse)
{
    const auto séparateur = adresse.find("://");
    if (séparateur == std::string::npos) {
        return {};
    }
    SchémaHôte r;
    r.schéma = EnMinusculesAscii(adresse.substr(0, séparateur));
    std::string autorité = adresse.substr(séparateur + 3);
    // The cut at the path comes before the search for "@", so an "@" in the path is not taken for
    // the end of a user name: "hôte/a@b" gives "hôte".
    autorité = autorité.substr(0, autorité.find_first_of("/?#\\"));
    if (const auto arobase = autorité.rfind('@'); arobase != std::string::npos) {
        autorité = autorité.substr(arobase + 1);
    }
    if (!autorité.empty() && autorité.front() == '[') {
        // Brackets enclose an IPv6 host, whose own colons must not be read as the port:
        // "[::1]:8080" gives "::1". Without the closing bracket the host stays empty, which
        // EstAdresseWeb refuses.
        const auto fin = autorité.find(']');
        r.hôte = fin == std::string::npos ? std::string() : autorité.substr(1, fin - 1);
    } else {
        r.hôte = autorité.substr(0, autorité.find(':'));
    }
    r.hôte = EnMinusculesAscii(r.hôte);
    return r;
}

bool EstHôteLocal(const std::string& hôte)
{
    if (hôte == "localhost" || hôte == "::1") {
        return true;
    }
    if (hôte.rfind("127.", 0) != 0) {
        return false;
    }
    // The prefix alone is not enough: "127.exemple" is a name that could lead to another machine,
    // so the rest must be digits and dots.
    for (char c : hôte) {
        if ((c < '0' || c > '9') && c != '.') {
            return false;
        }
    }
    return true;
}

std::optional<Ports> g_portsInstallés;

}  // namespace

std::string EnMinusculesAscii(std::string texte)
{
    for (char& c : texte) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return texte;
}

int CodeRetourShell(RésultatOuverture résultat)
{
    switch (résultat) {
    case RésultatOuverture::Ouvert: return 42;
    case RésultatOuverture::FichierIntrouvable: return 2;
    case RésultatOuverture::FichierIllisible:
    case RésultatOuverture::AdresseRefusée: return 5;
    case RésultatOuverture::Échec: break;
    }
    // Reached for Échec, and for a value outside the enumeration.
    return 31;
}

std::vector<RéponseMessage> RéponsesPossibles(BoutonsMessage boutons)
{
    using R = RéponseMessage;
    switch (boutons) {
    case BoutonsMessage::OK: return {R::OK};
    case BoutonsMessage::OKAnnuler: return {R::OK, R::Annuler};
    case BoutonsMessage::AbandonRéessayerIgnorer: return {R::Abandonner, R::Réessayer, R::Ignorer};
    case BoutonsMessage::OuiNonAnnuler: return {R::Oui, R::Non, R::Annuler};
    case BoutonsMessage::OuiNon: return {R::Oui, R::Non};
    case BoutonsMessage::RéessayerAnnuler: return {R::Réessayer, R::Annuler};
    }
    return {R::OK};
}

// Each answer here is also one of RéponsesPossibles for the same buttons; keep the two switches in
// step.
RéponseMessage RéponseSansChoix(BoutonsMessage boutons)
{
    switch (boutons) {
    case BoutonsMessage::OK: return RéponseMessage::OK;
    case BoutonsMessage::OuiNon: return RéponseMessage::Non;
    case BoutonsMessage::AbandonRéessayerIgnorer: return RéponseMessage::Abandonner;
    case BoutonsMessage::OKAnnuler:
    case BoutonsMessage::OuiNonAnnuler:
    case BoutonsMessage::RéessayerAnnuler: return RéponseMessage::Annuler;
    }
    return RéponseMessage::Annuler;
}

bool EstNomSimple(const std::string& nom)
{
    return !nom.empty() && nom != "." && nom != ".." && nom.find('/') == std::string::npos &&
           nom.find('\\') == std::string::npos && !ContientCaractèreDeContrôle(nom);
}

bool EstAdresseWeb(const std::string& adresse)
{
    if (ContientCaractèreDeContrôle(adresse)) {
        return false;
    }
    const SchémaHôte a = DécoupeAdresse(adresse);
    return (a.schéma == "http" || a.schéma == "https") && !a.hôte.empty();
}

bool AdresseHttpPermise(const std::string& adresse)
{
    // Parsers differ on blanks and backslashes in the host part: such an address is not sent.
    if (!EstAdresseWeb(adresse) || adresse.find_first_of(" \\") != std::string::npos) {
        return false;
    }
    const SchémaHôte a = DécoupeAdresse(adresse);
    // The host is compared whole, so plain http passes for "localhost:8080" but not for
    // "localhost.exemple".
    return a.schéma == "https" || EstHôteLocal(a.hôte);
}

RéponseHttp RéponseAdresseRefusée(const std::string& adresse)
{
    // The status stays 0 and the error text is filled, so réussi() is false.
    RéponseHttp r;
    r.erreur = "Adresse refusée (seul https est permis) : " + adresse;
    return r;
}

void InstallePorts(const Ports& ports)
{
    // Ports holds references and so cannot be assigned; emplace builds a new set in place of an
    // earlier one. DésinstallePorts then leaves none installed, it does not bring the earlier one
    // back.
    g_portsInstallés.emplace(ports);
}

void DésinstallePorts()
{
    g_portsInstallés.reset();
}

bool PortsSontInstallés() { return g_portsInstallés.has_value(); }

const Ports& PortsInstallés()
{
    if (!g_portsInstallés) {
        std::fputs("Calorvane : une fenêtre demande les ports avant leur installation.\n", stderr);
        std::abort();
    }
    return *g_portsInstallés;
}
