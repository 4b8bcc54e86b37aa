/*
 * Shows a window with a progress bar during a download and tells the caller after each step
 * whether to go on. There is no loop here: a call to Progression updates the bar, then lets
 * pending events run, so a click on the button or the close box sets the cancel flag in time for
 * that same call to return it. The adapter owns the window between Ouvre and Ferme.
 */
#include "mainwindow/qt/FrmTelechargement.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

FrmTelechargement::FrmTelechargement() : QWidget(nullptr, Qt::Dialog)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QString::fromUtf8(Titre));

    Label1 = new QLabel(QString::fromUtf8(TexteAttente), this);
    BarreProgression = new QProgressBar(this);
    BarreProgression->setRange(0, 0);
    CommandAnnuler = new QPushButton(QStringLiteral("Annuler"), this);

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(Label1);
    disposition->addWidget(BarreProgression);
    disposition->addWidget(CommandAnnuler, 0, Qt::AlignRight);

    connect(CommandAnnuler, &QPushButton::clicked, this, [this] {
        m_annulé = true;
        CommandAnnuler->setEnabled(false);
    });
}

bool FrmTelechargement::Progression(std::int64_t reçus, std::int64_t total)
{
    if (total > 0) {
        // The bar counts in kibibytes, so that a large installer stays within its int range.
        const auto enKio = [](std::int64_t octets) {
            return static_cast<int>(std::min<std::int64_t>(octets / 1024, std::numeric_limits<int>::max()));
        };
        // At least 1, because a total under 1024 bytes gives 0 and a 0 to 0 range would show the
        // busy bar: 500 bytes gives 0 to 1.
        BarreProgression->setRange(0, std::max(1, enKio(total)));
        BarreProgression->setValue(std::min(enKio(reçus), BarreProgression->maximum()));
    } else {
        BarreProgression->setRange(0, 0);
    }
    QCoreApplication::processEvents();
    return !m_annulé;
}

void FrmTelechargement::closeEvent(QCloseEvent* événement)
{
    m_annulé = true;
    CommandAnnuler->setEnabled(false);
    // Refusing the close keeps the window up until Ferme destroys it.
    événement->ignore();
}

void AffichageTéléchargementQt::Ouvre()
{
    m_fenêtre = std::make_unique<FrmTelechargement>();
    m_fenêtre->show();
}

bool AffichageTéléchargementQt::Progression(std::int64_t reçus, std::int64_t total)
{
    // With no window open there is nobody to cancel, so the download goes on.
    return m_fenêtre == nullptr || m_fenêtre->Progression(reçus, total);
}

void AffichageTéléchargementQt::Ferme() { m_fenêtre.reset(); }

void VérifierMiseAJour(const std::string& code, const Ports& ports)
{
    AffichageTéléchargementQt affichage;
    VérifierMiseAJour(code, ports, affichage);
}
