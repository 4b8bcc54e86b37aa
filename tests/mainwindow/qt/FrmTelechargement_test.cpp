/*
 * Runs the update check and its download window against an HTTP server living in the test process.
 * ServeurDuFabricant answers from a table of paths and keeps the requests it receives;
 * MiseAJourLocale fills that table with a version list, an installer and its signature, then swaps
 * the real Qt client into an otherwise fake set of ports. VérifierMiseAJour runs in the same
 * thread as the server, so the server answers while the check lets Qt events run. Hooks called
 * during that wait look at the window or click its button, and the tests afterwards read the
 * dialogs, the requests, the opened documents and the temporary folder.
 */
#include "mainwindow/qt/FrmTelechargement.h"

#include "mainwindow/CleDeTest.h"
#include "plateforme/ClientHttpQt.h"
#include "mainwindow/TmpdirDeTest.h"
#include "socle/PortsFactices.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

// The maker's server, played on 127.0.0.1 by the test: fixed answers by path, every request kept.
class ServeurDuFabricant {
public:
    // With no port given, listen() takes a free one picked by the system, so the address is known
    // only once the constructor has run. A refusal throws, which stops the test before a request
    // can go to port 0.
    ServeurDuFabricant()
    {
        if (!m_serveur.listen(QHostAddress::LocalHost)) throw std::runtime_error("écoute sur 127.0.0.1");
        QObject::connect(&m_serveur, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = m_serveur.nextPendingConnection()) {
                // The socket is also the context object, so this connection goes away with it and
                // Répond is not called for a deleted socket.
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { Répond(*s); });
                // deleteLater and not delete: the signal comes from the socket itself, which must
                // survive until its own handler has returned.
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    std::string Adresse() const { return "http://127.0.0.1:" + std::to_string(m_serveur.serverPort()); }

    std::map<QByteArray, QByteArray> corps;  // by path; any other path is answered 404
    // Paths whose answer stops halfway, the connection left open, and what to do then.
    std::set<QByteArray> muets;
    std::function<void()> quandMuet;
    QList<QByteArray> requêtes;

private:
    // Gathers a socket's bytes until the blank line that ends the request head, then answers once.
    // TCP may cut a request anywhere, so an incomplete head stays in m_reçus and the next
    // readyRead resumes it. The body of a request is not awaited.
    void Répond(QTcpSocket& s)
    {
        QByteArray& reçu = m_reçus[&s];
        reçu += s.readAll();
        if (!reçu.contains("\r\n\r\n")) return;
        requêtes << reçu;
        // "GET /Tarif/Tarif.txt HTTP/1.1" split on spaces has the path at index 1. value(1) gives
        // an empty array when there is no such piece, and that ends in a 404 unless corps has an
        // empty key.
        const auto trouvé = corps.find(reçu.split(' ').value(1));
        const QByteArray statut = trouvé == corps.end() ? "404 Not Found" : "200 OK";
        const QByteArray contenu = trouvé == corps.end() ? QByteArray("absent") : trouvé->second;
        // From here on reçu refers to an erased entry and must not be read; requêtes, statut and
        // contenu already hold what is needed. Erasing also keeps old bytes from a later socket
        // allocated at the same address.
        m_reçus.erase(&s);
        if (trouvé != corps.end() && muets.count(trouvé->first) > 0) {
            // The head announces the full size but half the body follows: for 1,048,576 bytes,
            // 524,288 are sent. The client therefore keeps waiting for the rest.
            s.write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                    QByteArray::number(contenu.size()) + "\r\n\r\n" + contenu.left(contenu.size() / 2));
            if (quandMuet) quandMuet();
            return;
        }
        s.write("HTTP/1.1 " + statut + "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                QByteArray::number(contenu.size()) + "\r\nConnection: close\r\n\r\n" + contenu);
        // Closes after the queued bytes have been written, so the answer is not cut.
        s.disconnectFromHost();
    }

    QTcpServer m_serveur;
    std::map<QTcpSocket*, QByteArray> m_reçus;
};

QByteArray Octets(const std::vector<std::uint8_t>& v) { return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size())); }

// The check creates its window itself, so tests reach it through the application's top-level
// widgets. Gives the first visible one, or null when none is open.
FrmTelechargement* FenêtreOuverte()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* f = qobject_cast<FrmTelechargement*>(w); f != nullptr && f->isVisible()) return f;
    }
    return nullptr;
}

// The whole check against the local server, with the Qt HTTP client and the real window; the
// dialogs and the shell are the fakes. Downloads go to the test's own temporary folder.
class MiseAJourLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        installateur = QByteArray(1 << 20, '\0');
        // Keeps the low byte of i * 7: index 37 gives 259, stored as 3. Since 7 is odd, 256
        // consecutive positions hold 256 different bytes, zero and line ends included, so a
        // transfer that altered binary data would show.
        for (qsizetype i = 0; i < installateur.size(); ++i) installateur[i] = static_cast<char>(i * 7);
        // The literals are split after \xA3 because a hexadecimal escape swallows the hex digits
        // that follow it: "\xA301" would be read as one escape.
        serveur.corps["/Tarif/Tarif.txt"] = "BR\xC2\xA3x\xC2\xA3" "01/01/2031\r\nHY\xC2\xA3Hydravex\xC2\xA3" "01/04/2025\r\n";
        serveur.corps["/Telechargement/Logiciels/Setup_HY.exe"] = installateur;
        // Signs exactly the bytes served above. A test that changes one of the two entries alone
        // breaks the match.
        serveur.corps["/Telechargement/Logiciels/Setup_HY.exe.sig"] =
            Octets(clé.Signe(std::string_view(installateur.constData(), static_cast<std::size_t>(installateur.size()))));
        faux.réglages.Définit("ServeurMiseAJour", serveur.Adresse());
        faux.réglages.Définit("ClePubliqueMiseAJour", clé.Publique());
    }

    // The fakes' own ports with one replacement, the HTTP client in sixth place. The list is
    // positional, so it must follow the order of the members of Ports.
    Ports ports()
    {
        const Ports p = faux.ports();
        return Ports{p.dialogues, p.programmes, p.pressePapiers, p.imprimante, p.captureÉcran, client, p.réglages,
                     p.événements};
    }
    bool TemporaireVide() const { return m_temporaire.EstVide(); }

    // Declared first, hence built before the other members and destroyed after them.
    TmpdirDeTest m_temporaire;
    CléDeTest clé;
    ServeurDuFabricant serveur;
    QByteArray installateur;
    PortsFactices faux;
    ClientHttpQt client;
};

}  // namespace

TEST(FrmTelechargement, MontreLaProgressionEtSAnnule)
{
    AffichageTéléchargementQt affichage;
    affichage.Ouvre();
    // QPointer turns null when the window is deleted, which is how the test observes Ferme without
    // touching a dead object.
    QPointer<FrmTelechargement> fenêtre = affichage.Fenêtre();
    ASSERT_TRUE(fenêtre);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenêtre));
    EXPECT_EQ(fenêtre->windowTitle(), " Calorvane.");
    EXPECT_EQ(fenêtre->Label1->text(), "Téléchargement en cours - Veuillez patienter.");
    EXPECT_EQ(fenêtre->windowModality(), Qt::ApplicationModal);

    // True tells the caller to go on. The bar counts in units of 1024 bytes: 12 << 20 bytes give a
    // maximum of 12,288 and 3 << 20 a value of 3,072.
    EXPECT_TRUE(affichage.Progression(3 << 20, 12 << 20));
    EXPECT_EQ(fenêtre->BarreProgression->maximum(), 12 * 1024);
    EXPECT_EQ(fenêtre->BarreProgression->value(), 3 * 1024);
    EXPECT_TRUE(affichage.Progression(5000, -1));
    EXPECT_EQ(fenêtre->BarreProgression->maximum(), 0);  // busy: the size is unknown

    // The click does not close the window; the download learns of it from the next Progression,
    // which returns false.
    QTest::mouseClick(fenêtre->CommandAnnuler, Qt::LeftButton);
    EXPECT_FALSE(affichage.Progression(6000, -1));
    EXPECT_FALSE(fenêtre->CommandAnnuler->isEnabled());
    affichage.Ferme();
    EXPECT_TRUE(fenêtre.isNull());

    // The close box cancels too, and the window stays until the download has stopped.
    affichage.Ouvre();
    // Ferme deleted the first window, so the pointer has to be taken again after the second Ouvre.
    fenêtre = affichage.Fenêtre();
    // close() returns false when the window refuses the close event.
    EXPECT_FALSE(fenêtre->close());
    EXPECT_FALSE(affichage.Progression(1, 2));
    affichage.Ferme();
    EXPECT_TRUE(fenêtre.isNull());
}

TEST_F(MiseAJourLocale, UnInstallateurSignéVenuDuServeurLocalEstOuvert)
{
    // This value comes back in the question as the local version, beside the date that the HY line
    // of the list carries.
    faux.réglages.Définit("id71", "25-03-07");
    faux.dialogues.réponsesMessages.push_back(RéponseMessage::Oui);
    bool fenêtreMontrée = false;
    // Runs while the check is under way. A later call overwrites the flag, so the window must
    // still be open at the last one.
    faux.événements.pendant = [&] {
        const FrmTelechargement* f = FenêtreOuverte();
        fenêtreMontrée = f != nullptr && f->windowTitle() == " Calorvane.";
    };
    VérifierMiseAJour("HY", ports());

    EXPECT_TRUE(fenêtreMontrée);
    EXPECT_EQ(FenêtreOuverte(), nullptr);
    ASSERT_EQ(faux.dialogues.messages.size(), 3u);
    EXPECT_EQ(faux.dialogues.messages[0].texte,
              "Une mise à jour du logiciel est disponible.\nVersion locale : 25-03-07\nVersion serveur : 01/04/2025"
              "\n\nSouhaitez-vous la télécharger et l'installer ?");
    EXPECT_EQ(faux.dialogues.messages[1].texte, "Téléchargement terminé. L'Installation va démarrer.");
    ASSERT_EQ(serveur.requêtes.size(), 3);
    // The space after the path matters: without it, the installer's path would also match the
    // request for its .sig file.
    EXPECT_TRUE(serveur.requêtes[0].startsWith("GET /Tarif/Tarif.txt "));
    EXPECT_FALSE(serveur.requêtes[0].contains("ZR4-UpdateChecker"));
    EXPECT_TRUE(serveur.requêtes[1].startsWith("GET /Telechargement/Logiciels/Setup_HY.exe "));
    EXPECT_TRUE(serveur.requêtes[1].contains("User-Agent: ZR4-UpdateChecker/1.0\r\n"));
    EXPECT_TRUE(serveur.requêtes[2].startsWith("GET /Telechargement/Logiciels/Setup_HY.exe.sig "));

    ASSERT_EQ(faux.programmes.documentsOuverts.size(), 1u);
    const std::filesystem::path ouvert = faux.programmes.documentsOuverts[0];
    EXPECT_EQ(ContenuFichier(ouvert), installateur.toStdString());
    // Exact equality: the owner has full rights on the folder, and group and others have none.
    EXPECT_EQ(std::filesystem::status(ouvert.parent_path()).permissions(), std::filesystem::perms::owner_all);
    EXPECT_TRUE(faux.Erreurs().empty());
}

TEST_F(MiseAJourLocale, UneSignatureFausseOuUnClicSurAnnulerNeLaissentRien)
{
    // The server's signature is of other bytes: deleted, reported.
    serveur.corps["/Telechargement/Logiciels/Setup_HY.exe.sig"] = Octets(clé.Signe("autre chose"));
    faux.dialogues.réponsesMessages.push_back(RéponseMessage::Oui);
    VérifierMiseAJour("HY", ports());
    ASSERT_EQ(faux.dialogues.messages.size(), 2u);
    EXPECT_EQ(faux.dialogues.messages[1].texte, "Erreur lors du téléchargement.");
    EXPECT_TRUE(TemporaireVide());

    // The user cancels as soon as the window shows: nothing more is said, nothing is left.
    faux.dialogues.messages.clear();
    faux.dialogues.réponsesMessages.push_back(RéponseMessage::Oui);
    // May run several times: the button is disabled after a cancel, and with no window open there
    // is nothing to click.
    faux.événements.pendant = [] {
        if (FrmTelechargement* f = FenêtreOuverte()) QTest::mouseClick(f->CommandAnnuler, Qt::LeftButton);
    };
    VérifierMiseAJour("HY", ports());
    EXPECT_EQ(faux.dialogues.messages.size(), 1u);
    EXPECT_TRUE(faux.programmes.documentsOuverts.empty());
    EXPECT_TRUE(TemporaireVide());
    EXPECT_EQ(FenêtreOuverte(), nullptr);
    EXPECT_TRUE(faux.Erreurs().empty());
}

// The server goes silent in the middle of the installer: "Annuler" ends the download at once, not
// at the 30 s silence limit, and leaves nothing (the half file removed, nothing opened, no message).
TEST_F(MiseAJourLocale, AnnulerArrêteAussitôtUnServeurDevenuMuet)
{
    serveur.muets.insert("/Telechargement/Logiciels/Setup_HY.exe");
    bool cliqué = false;
    bool encoreOuverteAprèsLeClic = false;
    // Looks again well before the silence limit (and well after any sound cancel).
    QTimer regard;
    regard.setSingleShot(true);
    QObject::connect(&regard, &QTimer::timeout, [&] { encoreOuverteAprèsLeClic = FenêtreOuverte() != nullptr; });
    // Called from inside the server's Répond. The 300 ms delay lets that function return and the
    // half body reach the client, so the click falls during the wait for the missing bytes. The
    // timers use regard as context and die with it, before the flags they write to.
    serveur.quandMuet = [&] {
        QTimer::singleShot(300, &regard, [&] {
            if (FrmTelechargement* f = FenêtreOuverte()) {
                QTest::mouseClick(f->CommandAnnuler, Qt::LeftButton);
                cliqué = true;
                regard.start(5000);
            }
        });
    };
    faux.dialogues.réponsesMessages.push_back(RéponseMessage::Oui);
    VérifierMiseAJour("HY", ports());
    // Still active means that the check returned less than 5 s after the click, so the second look
    // is no longer needed and the flag stays false.
    if (regard.isActive()) {
        regard.stop();
    }

    EXPECT_TRUE(cliqué);
    EXPECT_FALSE(encoreOuverteAprèsLeClic);
    EXPECT_EQ(FenêtreOuverte(), nullptr);
    EXPECT_EQ(faux.dialogues.messages.size(), 1u);  // the question only
    // The list and the installer: the signature is not asked for once the installer has been
    // cancelled.
    ASSERT_EQ(serveur.requêtes.size(), 2);
    EXPECT_TRUE(serveur.requêtes[1].startsWith("GET /Telechargement/Logiciels/Setup_HY.exe "));
    EXPECT_TRUE(faux.programmes.documentsOuverts.empty());
    EXPECT_TRUE(TemporaireVide());
    EXPECT_TRUE(faux.Erreurs().empty());
}
