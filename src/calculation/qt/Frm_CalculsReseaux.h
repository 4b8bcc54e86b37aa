#pragma once
// `Frm_CalculsRéseaux`, the results window (" Calorvane : Calcul des canalisations."): the results
// sheet in `FlexGrid1`, a copy of the calculation's sheet taken whenever that sheet has changed,
// the button "Export Excel" over the empty title cell (0, 1), shown while the sheet is not scrolled
// sideways, and over the two "Isolation" columns a tooltip with the insulation class of the
// section under the pointer. It hides instead of closing, so the sheet and its scroll stay.
#include "plateforme/FenetreUnique.h"

#include <QWidget>

#include <cstdint>

class GrilleWidget;
class QPushButton;

class Frm_CalculsReseaux : public QWidget, public FenetreUnique<Frm_CalculsReseaux> {
    Q_OBJECT
    friend class FenetreUnique<Frm_CalculsReseaux>;

public:
    static constexpr const char* Titre = " Calorvane : Calcul des canalisations.";

    // The window's copy of the sheet follows the calculation's, when that one has changed.
    void Actualise();
    // The export of the sheet as it stands in the window (refused while a Calculer runs).
    void Command1_Click();
    // The tooltip for the pointer at (x, y), twips inside the grid's cells.
    void FlexGrid1_MouseMove(int x, int y);
    // Shows or hides the export button for the sideways scroll.
    void FlexGrid1_Scroll();

    GrilleWidget* FlexGrid1 = nullptr;
    QPushButton* Command1 = nullptr;  // "Export Excel"

protected:
    void resizeEvent(QResizeEvent* évènement) override;
    void showEvent(QShowEvent* évènement) override;
    void closeEvent(QCloseEvent* évènement) override;

private:
    explicit Frm_CalculsReseaux(const Ports& ports);
    void Form_Load();
    void PlaceBouton();

    const Ports& m_ports;
    std::uint64_t m_versionCopiée = 0;
    bool m_copiée = false;
};
