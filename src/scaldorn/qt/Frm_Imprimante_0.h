#pragma once
// `Frm_Imprimante_0`, Scaldorn's capture window and the program's start window: the preview of
// the last capture, the printer and paper lists, "Zone" (the selection overlay), "Imprimer",
// "Options" and the help box. It holds the program's state (`État`), which the overlay and the
// options window share.
//
// The crop (`Form_Activate`) runs when the window becomes active and at the end of each
// selection: the window hides, the screen is grabbed once repainted, the area is cut out, shown,
// kept for printing and put on the clipboard, and the window shows again. Its own hiding and
// showing never start it again: only an activation that follows the user's leaving the window
// (for another window, of this program or not) does.
#include "plateforme/FenetreUnique.h"
#include "scaldorn/EtatImprimante.h"
#include "socle/Nombres.h"
#include "socle/Ports.h"

#include <QElapsedTimer>
#include <QWidget>

#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class Frm_Imprimante_0 : public QWidget, public FenetreUnique<Frm_Imprimante_0> {
    Q_OBJECT
    friend class FenetreUnique<Frm_Imprimante_0>;

public:
    static constexpr const char* Titre = " Imprimante";
    static constexpr const char* MessageÉchecCaptureÉcran = "Échec de la capture de l'image de l'écran.";
    static constexpr const char* MessageÉchecCapture = "Échec de la capture de l'image.";

    ~Frm_Imprimante_0() override;

    ÉtatImprimante État;

    // The crop of the selection (see above).
    void Form_Activate();
    // Shows the window again, above the others.
    void MontreFenêtre();
    // The overlay closed by the window system: the selection ends and the window shows again,
    // with no crop.
    void SélectionAbandonnée();

    void Combo1_Click();
    void Combo2_Click();
    void Command1_Click();  // "Zone"
    void Command2_Click();  // "Imprimer"
    void Command3_Click();  // "Options"

    // The picture kept for printing, at full size (in the grabbed picture's own pixels).
    const ImagePixels& ImageGardée() const { return m_image; }

    QLabel* Image1 = nullptr;
    QFrame* Frame1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPlainTextEdit* Text1 = nullptr;

protected:
    bool event(QEvent* évènement) override;
    void closeEvent(QCloseEvent* évènement) override;

private:
    explicit Frm_Imprimante_0(const Ports& ports);
    void Form_Load();
    void LectureFormatsPapier();
    void AjusteAperçu(float rapport);
    void MontreImage();
    // Lets the screen repaint under the window just hidden.
    void AttendRafraîchissement();
    // The primary screen's size in the pixels of the selection (the desktop's logical pixels).
    QSizeF TailleÉcran() const;
    bool OptionsMontrées() const;

    // While a handler that hides the window or shows a message runs, and a moment after, the
    // window's deactivation is its own doing, not the user's.
    class Occupation;
    friend class Occupation;

    Ports m_ports;
    SéparateursNombres m_séparateurs;
    ImagePixels m_image;
    bool m_occupée = false;
    bool m_armée = true;  // the next activation crops
    bool m_fermetureDemandée = false;
    bool m_optionsÀRemonter = false;  // raised again at this window's next activation
    QElapsedTimer m_finOccupation;
};
