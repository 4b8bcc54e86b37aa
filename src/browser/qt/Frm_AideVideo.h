#pragma once
// The video help (`Frm_AideVidéo`): the videos of a sheet's folder in a check list, the ticked one
// playing at once in the player above it. It stays above the others from its load and is owned
// by Hydravex's main window; "Fermer la fenêtre" or the close box unloads it with what it plays,
// and the next opening loads it afresh (nothing ticked).
#include "browser/AideVideo.h"
#include "plateforme/FenetreUnique.h"

#include <QPointer>
#include <QWidget>

class LecteurMediaQt;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class Frm_AideVideo : public QWidget, public FenetreUnique<Frm_AideVideo> {
    Q_OBJECT
    friend class FenetreUnique<Frm_AideVideo>;

public:
    // The window that owns the video help (Hydravex's main window).
    static void DéfinitPropriétaire(QWidget* propriétaire);
    // Opens the window on the videos of sheet `feuille` (0 to 3; any other lists nothing); an
    // open window is only brought back.
    static Frm_AideVideo& Affiche(int feuille = 0);

    LecteurMediaQt* MP1 = nullptr;
    QTreeWidget* ListView1 = nullptr;
    QPushButton* Command2 = nullptr;

    const ÉtatAideVidéo& État() const { return m_état; }
    // The engineer changed the check box of item `index` (from 1).
    void ListView1_ItemCheck(int index);

protected:
    void resizeEvent(QResizeEvent* évènement) override;

private:
    explicit Frm_AideVideo(const Ports& ports);
    void Form_Load(int feuille);
    void Form_Resize();
    // Gives the list's items the ticks, colours and weights of the state, signals blocked.
    void MontreÉléments();

    ÉtatAideVidéo m_état;
    inline static QPointer<QWidget> s_propriétaire;
};
