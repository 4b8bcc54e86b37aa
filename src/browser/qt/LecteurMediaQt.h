#pragma once
// The video help's player on Qt Multimedia: a QMediaPlayer whose picture goes to a video widget
// and whose sound goes to the default output at half volume, with its own play/pause button and
// position bar under the picture (the player shows its controls, as the engineer expects of one).
// Qt's backend needs the GStreamer plug-ins that scripts/deps.sh installs.
#include "browser/AideVideo.h"

#include <QWidget>

class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QSlider;
class QToolButton;
class QVideoWidget;

class LecteurMediaQt : public QWidget, public LecteurMedia {
    Q_OBJECT

public:
    explicit LecteurMediaQt(QWidget* parent = nullptr);
    ~LecteurMediaQt() override;

    void Joue(const std::filesystem::path& fichier) override;

    QMediaPlayer* Lecteur() const { return m_lecteur; }
    QVideoWidget* Image() const { return m_image; }
    QToolButton* BoutonLecture() const { return m_lecture; }
    QSlider* Position() const { return m_position; }

private:
    void MontreÉtat();
    void MontrePosition();

    QMediaPlayer* m_lecteur = nullptr;
    QAudioOutput* m_sortieSon = nullptr;
    QVideoWidget* m_image = nullptr;
    QToolButton* m_lecture = nullptr;
    QSlider* m_position = nullptr;
    QLabel* m_temps = nullptr;
    bool m_glissement = false;
};
