#pragma once
// The PDF viewer: the general help and the technical sheets of the radiator series. One window,
// created by the first call of ChargeFichier and reloaded by each later one; it sizes itself from
// the screen's height with the proportion of a portrait A4 page, sits in the top left corner,
// stays above the others without taking the focus, and shows every page of the document fitted
// to its width. No error is ever shown: a missing file leaves the window empty, captioned with
// the file name. Its close box unloads it.
#include "plateforme/FenetreUnique.h"

#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <string>

class QPdfDocument;
class QPdfView;

class Frm_LecteurPDF : public QWidget, public FenetreUnique<Frm_LecteurPDF> {
    Q_OBJECT
    friend class FenetreUnique<Frm_LecteurPDF>;

public:
    // The window that owns the viewer (Hydravex's main window, or the modal catalogue browser
    // that shows a technical sheet): the viewer stays above it, takes input while it is modal,
    // and has no task-bar entry of its own. Taken at the next call of ChargeFichier.
    static void DéfinitPropriétaire(QWidget* propriétaire);
    // An owner going away (the catalogue browser unloaded) hands an open viewer over to `suivant`
    // (none: a window of its own), so that the sheet shown stays on screen.
    static void QuittePropriétaire(QWidget* quittant, QWidget* suivant);

    // Shows the file `fichier` of the folder `dossier` (a folder of the suite, its name found
    // without regard to case, as the file's).
    void ChargeFichier(const std::filesystem::path& dossier, const std::string& fichier);

    QPdfView* PDFReader1 = nullptr;
    QPdfDocument* Document() const { return m_document; }

protected:
    void resizeEvent(QResizeEvent* évènement) override;

private:
    explicit Frm_LecteurPDF(const Ports& ports);
    // Sizes the control and the window from the screen's height, then fits the page to the width.
    void Disposition();

    QPdfDocument* m_document = nullptr;
    bool m_dispositionEnCours = false;
    inline static QPointer<QWidget> s_propriétaire;
};
