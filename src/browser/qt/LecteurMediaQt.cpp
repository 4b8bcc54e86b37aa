/*
 * Plays one video file with a picture, a play/pause button, a position bar and a time label.
 * Commands go from the controls to the player, and the display is refreshed only from the player's
 * signals, so it follows changes from any source. Joue starts a file and enables the controls. A
 * flag shared by the slider and MontrePosition keeps playback from moving the handle while it is
 * dragged.
 */
#include "browser/qt/LecteurMediaQt.h"

#include <QAudioOutput>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaPlayer>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace {

// Minutes and two-digit seconds, fractions dropped: 125900 ms gives 125 s, shown as 2:05. Minutes
// run past 59, as there is no hours field.
QString Durée(qint64 ms)
{
    const qint64 s = ms / 1000;
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

LecteurMediaQt::LecteurMediaQt(QWidget* parent) : QWidget(parent)
{
    m_lecteur = new QMediaPlayer(this);
    m_sortieSon = new QAudioOutput(this);
    m_sortieSon->setVolume(0.5f);
    // In Qt 6 a player without an audio output plays silently.
    m_lecteur->setAudioOutput(m_sortieSon);

    m_image = new QVideoWidget(this);
    m_lecteur->setVideoOutput(m_image);

    m_lecture = new QToolButton(this);
    m_lecture->setAutoRaise(true);
    // Off until Joue has given the player a source.
    m_lecture->setEnabled(false);
    m_position = new QSlider(Qt::Horizontal, this);
    m_position->setEnabled(false);
    m_position->setToolTip(QStringLiteral("Position dans la vidéo"));
    m_temps = new QLabel(Durée(0) + QStringLiteral(" / ") + Durée(0), this);

    auto* barre = new QHBoxLayout;
    barre->setContentsMargins(2, 2, 2, 2);
    barre->addWidget(m_lecture);
    barre->addWidget(m_position, 1);
    barre->addWidget(m_temps);
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    colonne->addWidget(m_image, 1);
    colonne->addLayout(barre);

    connect(m_lecture, &QToolButton::clicked, this, [this] {
        // Any state other than playing, paused or stopped, leads to play().
        if (m_lecteur->playbackState() == QMediaPlayer::PlayingState) {
            m_lecteur->pause();
        } else {
            m_lecteur->play();
        }
    });
    connect(m_position, &QSlider::sliderPressed, this, [this] { m_glissement = true; });
    connect(m_position, &QSlider::sliderReleased, this, [this] {
        // Cleared before the seek, so the position signal that follows may move the handle again.
        // The slider counts milliseconds, so its value passes unconverted.
        m_glissement = false;
        m_lecteur->setPosition(m_position->value());
    });
    connect(m_lecteur, &QMediaPlayer::playbackStateChanged, this, [this] { MontreÉtat(); });
    connect(m_lecteur, &QMediaPlayer::durationChanged, this, [this] { MontrePosition(); });
    connect(m_lecteur, &QMediaPlayer::positionChanged, this, [this] { MontrePosition(); });
    MontreÉtat();
}

LecteurMediaQt::~LecteurMediaQt()
{
    // The player goes with the window, and what it plays with it.
    m_lecteur->stop();
}

void LecteurMediaQt::Joue(const std::filesystem::path& fichier)
{
    m_lecteur->stop();
    m_lecteur->setSource(QUrl::fromLocalFile(QString::fromStdString(fichier.string())));
    m_lecteur->play();
    m_lecture->setEnabled(true);
    m_position->setEnabled(true);
}

void LecteurMediaQt::MontreÉtat()
{
    const bool enLecture = m_lecteur->playbackState() == QMediaPlayer::PlayingState;
    m_lecture->setIcon(style()->standardIcon(enLecture ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    m_lecture->setToolTip(enLecture ? QStringLiteral("Pause") : QStringLiteral("Lecture"));
}

void LecteurMediaQt::MontrePosition()
{
    const qint64 durée = m_lecteur->duration();
    // The range comes before the value, which the slider clamps to it. An int of milliseconds
    // holds about 24 days.
    m_position->setRange(0, static_cast<int>(durée));
    if (!m_glissement) m_position->setValue(static_cast<int>(m_lecteur->position()));
    m_temps->setText(Durée(m_lecteur->position()) + QStringLiteral(" / ") + Durée(durée));
}
