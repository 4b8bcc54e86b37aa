/*
 * Runs ClientHttpQt against a real HTTP server on the loopback address and checks the status,
 * body, error text or file that each call gives. Server and test share one thread, so the server
 * answers only while the client's blocking call lets Qt process events. The path asked for decides
 * the answer: a body, a redirection, a 404 or silence. The last whole request is kept, so a test
 * can also check what was sent.
 */
#include "plateforme/ClientHttpQt.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A small HTTP server on the loopback address, answering by path.
class ServeurLocal : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 307,200 bytes, compared below with both the saved file and the progress counts.
        gros = QByteArray(300 * 1024, 'x');
        // With no port given the system picks a free one, which Adresse() reads back.
        ASSERT_TRUE(serveur.listen(QHostAddress::LocalHost));
        QObject::connect(&serveur, &QTcpServer::newConnection, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* s = serveur.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { Répond(s); });
            }
        });
    }

    std::string Adresse(const char* chemin) const
    {
        return "http://127.0.0.1:" + std::to_string(serveur.serverPort()) + chemin;
    }

    void Répond(QTcpSocket* s)
    {
        // The headers may come in several pieces: they pile up here until the blank line that ends
        // them. The buffer is shared by all sockets, so requests must come one after the other.
        reçu += s->readAll();
        if (!reçu.contains("\r\n\r\n")) {
            return;
        }
        // "GET /ok HTTP/1.1" split at the spaces gives "/ok" at index 1. Without a second word,
        // value() gives an empty path, which ends as a 404.
        const QByteArray chemin = reçu.split(' ').value(1);
        dernièreRequête = reçu;
        reçu.clear();
        // The socket stays open, so the client sees neither data nor a close and only its own
        // delay can end the call.
        if (chemin == "/lent") {
            return;  // never answers
        }
        QByteArray statut = "200 OK", corps, entêtes;
        if (chemin == "/ok") {
            // The pound sign in UTF-8 (C2 A3). The literal is cut after it because the digits 01
            // would otherwise be read as part of the hexadecimal escape.
            corps = "HY\xC2\xA3x\xC2\xA3" "01/04/2025\r\n";
        } else if (chemin == "/gros") {
            corps = gros;
        } else if (chemin == "/redirige-local") {
            statut = "302 Found";
            entêtes = "Location: /ok\r\n";
        } else if (chemin == "/redirige-externe") {
            statut = "302 Found";
            entêtes = "Location: http://exemple.test/Tarif.txt\r\n";
        } else {
            statut = "404 Not Found";
            corps = "absent";
        }
        s->write("HTTP/1.1 " + statut + "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                 QByteArray::number(corps.size()) + "\r\n" + entêtes + "Connection: close\r\n\r\n" + corps);
        // Closes only once the bytes written above have been sent.
        s->disconnectFromHost();
    }

    // The marker tells a missing file from an empty one.
    static QByteArray Contenu(const QString& chemin)
    {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }

    QTcpServer serveur;
    QByteArray reçu, dernièreRequête, gros;
    ClientHttpQt client;
};

}  // namespace

TEST_F(ServeurLocal, GetRendStatutCorpsEtTypeEtEnvoieLesEntêtes)
{
    const RéponseHttp r = client.Get({Adresse("/ok"), {{"User-Agent", "ZR4-UpdateChecker/1.0"}}, 5000});
    EXPECT_TRUE(r.réussi()) << r.erreur;
    EXPECT_EQ(r.statut, 200);
    EXPECT_EQ(std::string(r.corps.begin(), r.corps.end()), "HY\xC2\xA3x\xC2\xA3" "01/04/2025\r\n");
    EXPECT_EQ(r.typeContenu, "text/plain; charset=utf-8");
    EXPECT_TRUE(dernièreRequête.contains("User-Agent: ZR4-UpdateChecker/1.0\r\n"));

    const RéponseHttp absent = client.Get({Adresse("/absent"), {}, 5000});
    EXPECT_EQ(absent.statut, 404);
    // A 404 is an answer from the server, not a failure to reach it: the error text stays empty,
    // yet réussi() is false.
    EXPECT_EQ(absent.erreur, "");
    EXPECT_FALSE(absent.réussi());
}

TEST_F(ServeurLocal, LesRedirectionsSontVérifiéesCommeLAdresse)
{
    const RéponseHttp locale = client.Get({Adresse("/redirige-local"), {}, 5000});
    // The status is that of /ok, the end of the redirection, not the 302.
    EXPECT_EQ(locale.statut, 200) << locale.erreur;
    EXPECT_EQ(std::string(locale.corps.begin(), locale.corps.end()), "HY\xC2\xA3x\xC2\xA3" "01/04/2025\r\n");

    const RéponseHttp externe = client.Get({Adresse("/redirige-externe"), {}, 5000});
    EXPECT_FALSE(externe.réussi());
    EXPECT_EQ(externe.erreur.rfind("Redirection refusée : ", 0), 0u) << externe.erreur;
}

TEST_F(ServeurLocal, UnServeurMuetDépasseLeDélai)
{
    const RéponseHttp r = client.Get({Adresse("/lent"), {}, 300});
    // No status line ever came, so the status keeps 0.
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(r.erreur, "Le serveur n'a pas répondu à temps : " + Adresse("/lent"));
}

TEST_F(ServeurLocal, HttpEnClairHorsDeLaMachineEstRefuséSansRequête)
{
    const RéponseHttp r = client.Get({"http://exemple.test/Tarif/Tarif.txt", {}, 300});
    EXPECT_EQ(r.erreur, "Adresse refusée (seul https est permis) : http://exemple.test/Tarif/Tarif.txt");
    EXPECT_TRUE(dernièreRequête.isEmpty());
}

// The three failures (cancelled, 404, too late) run in a row on the same file, which must hold
// "ancien" after each one. Only the last, complete download may replace it.
TEST_F(ServeurLocal, UnTéléchargementRemplaceLeFichierSeulementQuandIlEstComplet)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("Setup_HY.exe");
    const auto écritAncien = [&] {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ancien");
    };
    const std::string cible = chemin.toStdString();

    écritAncien();
    // A progress callback that returns false cancels the download.
    const RéponseHttp annulé = client.Télécharge({Adresse("/gros"), {}, 5000}, cible,
                                                 [](std::int64_t, std::int64_t) { return false; });
    EXPECT_TRUE(annulé.annulé);
    EXPECT_EQ(Contenu(chemin), "ancien");

    const RéponseHttp absent = client.Télécharge({Adresse("/absent"), {}, 5000}, cible, {});
    EXPECT_EQ(absent.statut, 404);
    EXPECT_EQ(Contenu(chemin), "ancien");

    const RéponseHttp muet = client.Télécharge({Adresse("/lent"), {}, 300}, cible, {});
    EXPECT_FALSE(muet.erreur.empty());
    EXPECT_EQ(Contenu(chemin), "ancien");

    std::int64_t dernierReçu = 0, total = 0;
    const RéponseHttp complet = client.Télécharge({Adresse("/gros"), {}, 5000}, cible,
                                                  [&](std::int64_t reçus, std::int64_t t) {
                                                      dernierReçu = reçus;
                                                      total = t;
                                                      return true;
                                                  });
    EXPECT_TRUE(complet.réussi()) << complet.erreur;
    // The bytes went to the file, so the answer carries no body.
    EXPECT_TRUE(complet.corps.empty());
    EXPECT_EQ(Contenu(chemin), gros);
    // Each progress call overwrites both values, so these are the last ones reported: 307,200
    // received out of the 307,200 announced by Content-Length.
    EXPECT_EQ(dernierReçu, gros.size());
    EXPECT_EQ(total, gros.size());
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{"Setup_HY.exe"});  // no leftover
}
