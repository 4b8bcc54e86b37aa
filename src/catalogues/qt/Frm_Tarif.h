#pragma once
// `Frm_Tarif` (" Tarif"), the tariff sub-grid of a radiator model, shown modally by the catalogue
// editor when its box lands on a price or availability row; its logic is catalogues/EditeurTarif.h.
// It exists while it is open; its closing gives the list to write back.
#include "catalogues/EditeurTarif.h"
#include "plateforme/FenetreUnique.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <string>

class EditeurGrille;
class QPlainTextEdit;

class Frm_Tarif : public QDialog, public FenetreUnique<Frm_Tarif> {
    Q_OBJECT
    friend class FenetreUnique<Frm_Tarif>;

public:
    // Loads the window from the source, at the top-left corner of `éditeur`, and shows it
    // modally; the list its closing gives back. The window is destroyed before this returns.
    std::string Affiche(const SourceTarif& source, const QWidget* éditeur);
    // Loads without showing (the tests), and the closing's list without closing.
    void Charge(const SourceTarif& source, const QWidget* éditeur);
    std::string Liste() const { return liste_.value_or(std::string()); }

    ÉditeurTarif& Logique() { return *logique_; }

    EditeurGrille* Éditeur = nullptr;
    QPlainTextEdit* Text2 = nullptr;

protected:
    void closeEvent(QCloseEvent* événement) override;
    void keyPressEvent(QKeyEvent* événement) override;

private:
    explicit Frm_Tarif(const Ports& ports);
    // The grid as wide as its two columns and 1280 twips more, the help line under it.
    void Form_Resize();
    void AideEnBasDePage();

    Ports ports_;
    std::unique_ptr<ÉditeurTarif> logique_;
    std::optional<std::string> liste_;
};
