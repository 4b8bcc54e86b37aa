// The Edition menu of the main window: copy and paste of a cell, insertion of a row or a column
// at the cursor, shift of the whole drawing one column right or one row down.
#include "editor/AffichageDessin.h"
#include "editor/Collage.h"
#include "editor/DessinPieces.h"
#include "editor/Insertion.h"
#include "editor/qt/DessinWidget.h"
#include "editor/qt/Frm_Coller.h"
#include "mainwindow/qt/EditionForm1.h"
#include "mainwindow/qt/Form1.h"
#include "mainwindow/qt/PanneauWidget.h"

#include <QPushButton>
#include <QScrollBar>

namespace {

// The paste button of the bar.
constexpr int BoutonColler = 7;

}  // namespace

void Form1::MnuCopier_Click()
{
    m_copiée = m_vue.CelluleCurseur(m_variables);
    if (QPushButton* coller = Command1[BoutonColler]) coller->setEnabled(true);
}

void Form1::MnuColler_Click()
{
    // The calculation walks the drawing until its end: no paste, insertion or shift meanwhile.
    if (CalculEnCours()) return;
    const ChoixCollage choix = Frm_Coller::instance().Affiche();
    CollerAuCurseur(*m_édition, m_copiée, choix);
}

void Form1::MnuInsérerLigne_Click()
{
    const CelluleDessin curseur = m_vue.CelluleCurseur(m_variables);
    CommandeInsertion([&](ÉtatDéfilement& d) { return InsérerLigne(m_variables, curseur, d); }, true);
}

void Form1::MnuInsérerColonne_Click()
{
    const CelluleDessin curseur = m_vue.CelluleCurseur(m_variables);
    CommandeInsertion([&](ÉtatDéfilement& d) { return InsérerColonne(m_variables, curseur, d); }, true);
}

void Form1::MnuDécalageDroite_Click()
{
    CommandeInsertion([&](ÉtatDéfilement& d) { return DécalageDroite(m_variables, d); }, false);
}

void Form1::MnuDécalageBas_Click()
{
    CommandeInsertion([&](ÉtatDéfilement& d) { return DécalageBas(m_variables, d); }, false);
}

void Form1::CommandeInsertion(const std::function<RésultatInsertion(ÉtatDéfilement&)>& commande, bool insertion)
{
    if (CalculEnCours()) return;
    ÉtatDéfilement d{HScroll1->value(),    HScroll1->maximum(),  VScroll1->value(),    VScroll1->maximum(),
                     m_vue.HScrollDépart, m_vue.VScrollDépart, m_vue.HScrollAffiché, m_vue.VScrollAffiché};
    const RésultatInsertion r = commande(d);
    if (!r.résultat) {
        m_ports.dialogues.MsgBox(r.résultat.message, BoutonsMessage::OK, IcôneMessage::Critique,
                                 std::string(TitreRefusInsertion));
        return;
    }
    m_vue.HScrollDépart = d.HScrollDépart;
    m_vue.VScrollDépart = d.VScrollDépart;
    m_vue.HScrollAffiché = d.HScrollAffiché;
    m_vue.VScrollAffiché = d.VScrollAffiché;
    AffichageVertical();
    AffichageHorizontal();
    VariablesCommunes& v = m_variables;
    const CelluleDessin curseur = m_vue.CelluleCurseur(v);
    if (insertion) {
        // The cursor stays on the cell it was on, now the new row or column.
        Picture1->Peint([&](Surface& s) { PeintCurseur(s, v, m_vue); });
    }
    // The panel shows the record now under the cursor, where its edits go.
    Frame1->EcritCellule(curseur.colonne, curseur.ligne);
    Frame1->DessinPicture2();
    if (!r.cellules.empty()) v.DessinModifié = true;
}
