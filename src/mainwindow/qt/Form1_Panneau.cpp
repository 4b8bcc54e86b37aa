// The cell data panel's links to the windows it opens: the room list (button `Command2`, the room
// kept linked when a room field is left) and the singular-loss editor (a click in `Text1(10)` to
// `Text1(13)`).
#include "mainwindow/AttributionLocal.h"
#include "mainwindow/qt/EditionForm1.h"
#include "mainwindow/qt/Form1.h"
#include "mainwindow/qt/Frm_ListeLocaux.h"
#include "mainwindow/qt/Frm_PertesParticulieres.h"
#include "mainwindow/qt/PanneauWidget.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

// What the room list needs of the main window.
class LocauxDeForm1 final : public PanneauLocaux {
public:
    explicit LocauxDeForm1(Form1& fenêtre) : fenêtre_(fenêtre) {}

    VariablesCommunes& Variables() override { return fenêtre_.Variables(); }

    Local TextesPanneau() override
    {
        const auto texte = [this](int i) { return fenêtre_.Frame1->Text1[static_cast<std::size_t>(i)]->text().toStdString(); };
        return {texte(0), texte(1), texte(2)};
    }

    CelluleDessin CelluleCourante() override { return fenêtre_.Vue().CelluleCurseur(fenêtre_.Variables()); }

    void LocalAttribué(const AttributionLocal& attribution) override
    {
        if (attribution.cellules.empty()) return;
        const CelluleDessin c = CelluleCourante();
        fenêtre_.Frame1->EcrisLesEnregistrements(c.colonne, c.ligne);
        fenêtre_.Frame1->Command2->setEnabled(false);
        // The cell's texts show the room; cleared results disappear from the drawing.
        fenêtre_.AffichageVertical();
        fenêtre_.Variables().DessinModifié = true;
    }

private:
    Form1& fenêtre_;
};

}  // namespace

Form1::~Form1()
{
    // The room list reaches back into this window: it ends with it.
    Frm_ListeLocaux::détruitInstance();
}

// The room list, created on first use (with the ports in force then), linked to this window.
Frm_ListeLocaux& Form1::ListeDesLocaux()
{
    Frm_ListeLocaux& liste = Frm_ListeLocaux::instance();
    liste.DéfinitPanneau(m_panneauLocaux.get());
    return liste;
}

void Form1::CâblePanneau()
{
    m_panneauLocaux = std::make_unique<LocauxDeForm1>(*this);

    Frame1->Rappels.EffacementDébit = [this] { EffacementDébitSaisie(); };
    Frame1->Rappels.AffichageVertical = [this] { AffichageVertical(); };
    Frame1->Rappels.MasqueFeuilleRadiateurs = [] { MasqueFeuilleRadiateurs(); };
    Frame1->Rappels.AjoutePièce = [this](CelluleDessin) { ListeDesLocaux().AjoutePièce(); };
    Frame1->Rappels.SaisieDzéta = [this](int i) {
        Frm_PertesParticulières::OuvreÉditeur(*Frame1->Text1[static_cast<std::size_t>(i)],
                                              [this] { EffacementDébitSaisie(); }, m_variables.CouleurInactive);
    };
    connect(Frame1->Command2, &QToolButton::clicked, this, [this] { ListeDesLocaux().Affiche(); });
    connect(Frame1->Command3, &QToolButton::clicked, this, [this] {
        if (s_rapports.MontreRécapitulation) s_rapports.MontreRécapitulation(*this, Récapitulation::Robinets);
    });
    connect(Frame1->Command4, &QToolButton::clicked, this, [this] {
        if (s_rapports.MontreRécapitulation) s_rapports.MontreRécapitulation(*this, Récapitulation::Tuyaux);
    });
}
