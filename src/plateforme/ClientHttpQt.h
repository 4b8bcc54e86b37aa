#pragma once
// HTTP on Qt Network: synchronous for the caller (a local event loop that lets no user input
// through), https only but on the local machine, certificates verified, every redirection checked
// like the first address.
#include "socle/Ports.h"

#include <QNetworkAccessManager>

class QNetworkReply;

class ClientHttpQt : public ClientHttp {
public:
    // A download tells its progress at least this often, data or not.
    static constexpr int IntervalleProgressionMs = 100;

    RéponseHttp Get(const RequêteHttp& requête) override;
    RéponseHttp Télécharge(const RequêteHttp& requête, const std::string& chemin,
                           const ProgressionTéléchargement& progression) override;

private:
    QNetworkReply* Envoie(const RequêteHttp& requête, bool délaiTotal);

    QNetworkAccessManager m_réseau;
};
