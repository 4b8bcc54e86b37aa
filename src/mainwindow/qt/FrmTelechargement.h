#pragma once
// The download window of the update check: its label, the progress of the download and a button
// that cancels it. It exists only while the installer downloads, and keeps the rest of the
// program out of reach meanwhile (application-modal), so that nothing else runs while the user's
// click on "Annuler" is let through.
#include "mainwindow/Mod_MiseAJour.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;

class FrmTelechargement : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* Titre = " Calorvane.";
    static constexpr const char* TexteAttente = "Téléchargement en cours - Veuillez patienter.";

    FrmTelechargement();

    // Shows the bytes received (a busy bar while the total is unknown) and lets pending events
    // through, the user's click included; false once the user has cancelled.
    bool Progression(std::int64_t reçus, std::int64_t total);
    bool Annulé() const { return m_annulé; }

    QLabel* Label1 = nullptr;
    QProgressBar* BarreProgression = nullptr;
    QPushButton* CommandAnnuler = nullptr;

protected:
    // The close box cancels the download; the window itself goes when the download has stopped.
    void closeEvent(QCloseEvent* événement) override;

private:
    bool m_annulé = false;
};

// The window as the update check drives it: created when the download starts, destroyed when it
// ends.
class AffichageTéléchargementQt : public AffichageTéléchargement {
public:
    void Ouvre() override;
    bool Progression(std::int64_t reçus, std::int64_t total) override;
    void Ferme() override;
    FrmTelechargement* Fenêtre() const { return m_fenêtre.get(); }

private:
    std::unique_ptr<FrmTelechargement> m_fenêtre;
};

// The update check of the main window's start-up, with this window: `VérifierMiseAJour("HY", ports)`.
void VérifierMiseAJour(const std::string& code, const Ports& ports);
