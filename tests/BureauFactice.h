#pragma once
// A desktop of the test's own for opening documents: an `xdg-open` that only writes down what it
// was asked to open, and an `xdg-mime` that answers "query default <type>" as the test says (a
// program, none, a failure, or no xdg-mime at all), in a folder that is the whole PATH while the
// object lives. The real desktop tools, installed or not, are never reached.
//
// Qt opens documents through xdg-open only on a real display (the offscreen platform opens
// nothing), so the tests that use it run under xvfb-run.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <optional>
#include <string>

class BureauFactice {
public:
    // What `xdg-mime query default` does.
    enum class Association { Programme, Aucune, Échec, SansXdgMime };

    BureauFactice() : m_ancienChemin(qgetenv("PATH")) { qputenv("PATH", m_dossier.path().toLocal8Bit()); }
    ~BureauFactice() { qputenv("PATH", m_ancienChemin); }
    BureauFactice(const BureauFactice&) = delete;
    BureauFactice& operator=(const BureauFactice&) = delete;

    bool Valide() const { return m_dossier.isValid(); }

    // Writes both tools again for the next case and forgets what they were asked.
    void Prépare(Association association)
    {
        QFile::remove(Fichier("ouvert.txt"));
        QFile::remove(Fichier("question.txt"));
        // Shell built-ins only: nothing else is on the PATH.
        Écrit("xdg-open", "printf '%s\\n' \"$@\" >> '" + Fichier("ouvert.txt") + "'\n");
        const QString note = "printf '%s\\n' \"$*\" >> '" + Fichier("question.txt") + "'\n";
        switch (association) {
        case Association::Programme: Écrit("xdg-mime", note + "printf 'tableur-exemple.desktop\\n'\n"); break;
        case Association::Aucune: Écrit("xdg-mime", note); break;
        case Association::Échec: Écrit("xdg-mime", note + "exit 4\n"); break;
        case Association::SansXdgMime: QFile::remove(Fichier("xdg-mime")); break;
        }
    }

    // What xdg-open was given (a line per argument), once it has run; nothing when it was not
    // started within the wait.
    std::optional<QString> Ouvert(int attenteMs = 5000) const
    {
        if (!QTest::qWaitFor([&] { return !Lu("ouvert.txt").isEmpty(); }, attenteMs)) return std::nullopt;
        return Lu("ouvert.txt");
    }
    // The question xdg-mime was asked ("query default <type>"), empty when it was not asked.
    QString Question() const { return Lu("question.txt").trimmed(); }

private:
    QString Fichier(const char* nom) const { return QDir(m_dossier.path()).filePath(QString::fromUtf8(nom)); }
    void Écrit(const char* nom, const QString& corps)
    {
        QFile f(Fichier(nom));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        f.write(("#!/bin/sh\n" + corps).toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString Lu(const char* nom) const
    {
        QFile f(Fichier(nom));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir m_dossier;
    QByteArray m_ancienChemin;
};
