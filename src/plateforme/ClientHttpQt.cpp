/*
 * Makes GET requests synchronous by running a local event loop until the reply has finished. Both
 * public methods check the address as text and as a QUrl, then Envoie starts the request and
 * watches its redirections. Get gathers the body in memory under one overall timer, while
 * Télécharge streams it to a QSaveFile and commits only a complete 200 answer. An abort also ends
 * the reply, so flags set just before it tell the causes apart afterwards.
 */
#include "plateforme/ClientHttpQt.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

namespace {

// The address as Qt will use it must pass the same rule as the text.
bool UrlPermise(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty() || !AdresseHttpPermise(url.toString(QUrl::FullyEncoded).toStdString())) {
        return false;
    }
    const QString schéma = url.scheme().toLower();
    if (schéma == QStringLiteral("https")) {
        return true;
    }
    // The host is parsed, not looked up: a name gives a null address, which is not loopback. Plain
    // http is thus left to localhost and to literal loopback addresses.
    const QHostAddress hôte(url.host());
    return schéma == QStringLiteral("http") &&
           (url.host().compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0 || hôte.isLoopback());
}

// Fills status, content type and the French failure text once the reply has finished.
void CompleteRéponse(QNetworkReply& réponse, bool délaiDépassé, RéponseHttp& r)
{
    const QVariant statut = réponse.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // 0 means that no HTTP answer came.
    r.statut = statut.isValid() ? statut.toInt() : 0;
    r.typeContenu = réponse.header(QNetworkRequest::ContentTypeHeader).toString().toStdString();
    const std::string adresse = réponse.request().url().toString().toStdString();
    // Tested first, because a timeout also ends in OperationCanceledError and would otherwise read
    // as an interrupted request. An answer such as 404 gets no text from the last two branches:
    // its status speaks for it.
    if (délaiDépassé) {
        r.erreur = "Le serveur n'a pas répondu à temps : " + adresse;
    } else if (réponse.property("redirectionRefusée").toBool() ||
               réponse.error() == QNetworkReply::InsecureRedirectError ||
               réponse.error() == QNetworkReply::TooManyRedirectsError) {
        r.erreur = "Redirection refusée : " + adresse;
    } else if (réponse.error() == QNetworkReply::SslHandshakeFailedError) {
        r.erreur = "Certificat du serveur refusé : " + adresse;
    } else if (réponse.error() == QNetworkReply::OperationCanceledError && r.statut == 0) {
        r.erreur = "Requête interrompue : " + adresse;
    } else if (r.statut == 0 && réponse.error() != QNetworkReply::NoError) {
        r.erreur = "Échec de la connexion à " + adresse + " (" + réponse.errorString().toStdString() + ")";
    }
}

}  // namespace

QNetworkReply* ClientHttpQt::Envoie(const RequêteHttp& requête, bool délaiTotal)
{
    QNetworkRequest demande{QUrl(QString::fromStdString(requête.adresse), QUrl::StrictMode)};
    for (const auto& [nom, valeur] : requête.entêtes) {
        demande.setRawHeader(QByteArray::fromStdString(nom), QByteArray::fromStdString(valeur));
    }
    // Qt holds each redirection until redirectAllowed is emitted, so the handler below must either
    // emit it or abort.
    demande.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    if (!délaiTotal) {
        // This timeout starts again whenever data move, so a long download may go on while bytes
        // keep coming. Get bounds the whole exchange with its own timer instead.
        demande.setTransferTimeout(requête.délaiMs);
    }
    QNetworkReply* réponse = m_réseau.get(demande);
    QObject::connect(réponse, &QNetworkReply::redirected, réponse, [réponse](const QUrl& cible) {
        if (UrlPermise(cible)) {
            emit réponse->redirectAllowed();
        } else {
            // Set before the abort, since abort can emit finished at once and the reason is read
            // after that.
            réponse->setProperty("redirectionRefusée", true);
            réponse->abort();
        }
    });
    return réponse;
}

RéponseHttp ClientHttpQt::Get(const RequêteHttp& requête)
{
    if (!AdresseHttpPermise(requête.adresse) || !UrlPermise(QUrl(QString::fromStdString(requête.adresse), QUrl::StrictMode))) {
        return RéponseAdresseRefusée(requête.adresse);
    }
    QNetworkReply* réponse = Envoie(requête, true);
    QEventLoop boucle;
    bool délaiDépassé = false;
    QTimer minuterie;
    minuterie.setSingleShot(true);
    QObject::connect(&minuterie, &QTimer::timeout, réponse, [&] {
        délaiDépassé = true;
        réponse->abort();
    });
    QObject::connect(réponse, &QNetworkReply::finished, &boucle, &QEventLoop::quit);
    minuterie.start(requête.délaiMs);
    // For a reply already finished the quit signal is past, and the loop would never end.
    if (!réponse->isFinished()) {
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    }
    RéponseHttp r;
    CompleteRéponse(*réponse, délaiDépassé, r);
    // The body is read for any status, so the caller also gets the text of an error page.
    if (r.statut != 0) {
        const QByteArray corps = réponse->readAll();
        r.corps.assign(corps.begin(), corps.end());
    }
    réponse->deleteLater();
    return r;
}

RéponseHttp ClientHttpQt::Télécharge(const RequêteHttp& requête, const std::string& chemin,
                                     const ProgressionTéléchargement& progression)
{
    if (!AdresseHttpPermise(requête.adresse) || !UrlPermise(QUrl(QString::fromStdString(requête.adresse), QUrl::StrictMode))) {
        return RéponseAdresseRefusée(requête.adresse);
    }
    RéponseHttp r;
    // Written beside the target and renamed over it only once the whole body has come.
    QSaveFile fichier(QString::fromStdString(chemin));
    QNetworkReply* réponse = Envoie(requête, false);
    QEventLoop boucle;
    bool écritureÉchouée = false;
    // Writes what has arrived, opening the file at the first call with status 200; the body of an
    // error page never reaches it. A failed open or write sets the flag, then aborts.
    auto écrit = [&] {
        if (réponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200 || écritureÉchouée) {
            return;
        }
        if (!fichier.isOpen() && !fichier.open(QIODevice::WriteOnly)) {
            écritureÉchouée = true;
            réponse->abort();
            return;
        }
        if (fichier.write(réponse->readAll()) < 0) {
            écritureÉchouée = true;
            réponse->abort();
        }
    };
    QObject::connect(réponse, &QNetworkReply::readyRead, &boucle, écrit);
    qint64 reçus = 0;
    qint64 total = -1;
    const auto signale = [&] {
        if (progression && !r.annulé && !progression(reçus, total)) {
            // Set before the abort, so that signals emitted by it do not ask the caller again.
            r.annulé = true;
            réponse->abort();
        }
    };
    QObject::connect(réponse, &QNetworkReply::downloadProgress, &boucle, [&](qint64 n, qint64 attendus) {
        reçus = n;
        total = attendus;
        signale();
    });
    // The progress is also told while nothing comes, so that a cancel is heard at once even when
    // the server has gone silent.
    QTimer pouls;
    QObject::connect(&pouls, &QTimer::timeout, &boucle, signale);
    pouls.start(IntervalleProgressionMs);
    QObject::connect(réponse, &QNetworkReply::finished, &boucle, &QEventLoop::quit);
    if (!réponse->isFinished()) {
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    }
    pouls.stop();
    // Takes what is still buffered, and opens the file for an empty body, for which readyRead may
    // never come.
    écrit();
    // Qt reports a transfer timeout with the same error as an abort made here; once the three
    // causes of our own are ruled out, the timeout remains.
    const bool délaiDépassé = réponse->error() == QNetworkReply::OperationCanceledError && !r.annulé &&
                              !écritureÉchouée && !réponse->property("redirectionRefusée").toBool();
    CompleteRéponse(*réponse, délaiDépassé, r);
    if (r.annulé) {
        // A cancel is the caller's choice: annulé reports it, without an error text.
        r.erreur.clear();
    }
    const bool complet = r.statut == 200 && réponse->error() == QNetworkReply::NoError && !r.annulé;
    if (écritureÉchouée || (complet && !fichier.isOpen() && !fichier.open(QIODevice::WriteOnly))) {
        r.erreur = "Impossible d'écrire le fichier " + chemin;
    } else if (complet && !fichier.commit()) {
        r.erreur = "Impossible d'écrire le fichier " + chemin;
    } else if (!complet) {
        // The partial data are dropped, and a file already at chemin stays as it was.
        fichier.cancelWriting();
    }
    réponse->deleteLater();
    return r;
}
