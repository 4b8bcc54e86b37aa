// The editing of the radiator sheet on screen: the grid's and the edit box's events given to the
// sheet's Qt-free handlers (radiators/EditionFeuille.h), the model brought up to date before each
// and shown again after it; the catalogue browser opened by a right click; the change of tab.
#include "calculation/qt/CalculsHydravex.h"
#include "plateforme/GrilleWidget.h"
#include "radiators/CommandesFeuille.h"
#include "radiators/EditionFeuille.h"
#include "radiators/qt/Frm_RadiateursCalculs.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabBar>

bool Frm_RadiateursCalculs::Occupée() const
{
    // The calculation lets events through at its steps: the sheet it is working on takes none.
    CalculsHydravex& calculs = CalculsHydravex::instance();
    return !calculs.Attachée() || calculs.CalculEnCours() || calculs.État().PassageEnCours || m_traitement;
}

void Frm_RadiateursCalculs::Traite(const std::function<void(ContexteRadiateurs&)>& traitement)
{
    if (Occupée()) return;
    m_traitement = true;
    VersModèle();
    {
        Contexte c(*this);
        traitement(c.r);
    }
    m_traitement = false;
    Actualise();
}

void Frm_RadiateursCalculs::CâbleÉdition()
{
    GrilleWidget* feuille = FlexGrid[0];
    connect(feuille, &GrilleWidget::Click, this, [this] {
        Traite([](ContexteRadiateurs& r) { FlexGrid_Click(r); });
        if (m_état.Text1.Visible) Text1->setFocus(Qt::MouseFocusReason);
    });
    connect(feuille, &GrilleWidget::RowColChange, this, [this] {
        // A box left open is written back; the box itself moving (a click) is the click's.
        if (m_état.Text1.Visible) Traite([](ContexteRadiateurs& r) { FlexGrid_RowColChange(r); });
    });
    connect(feuille, &GrilleWidget::Scroll, this, [this] {
        if (m_état.Text1.Visible) Traite([](ContexteRadiateurs& r) { FlexGrid_Scroll(r); });
        else PlaceBoîteÉdition();
    });
    connect(feuille, &GrilleWidget::KeyUp, this, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return;
        e->accept();
        Traite([](ContexteRadiateurs& r) { FlexGrid_KeyUp(r, ToucheEntrée); });
    });
    connect(feuille, &GrilleWidget::MouseDown, this, [this](int bouton, int shift, int, int) {
        if (bouton != 2) return;
        ClicDroit issue = ClicDroit::Aucun;
        // The browser filling its lists refuses the click (a hook of the browser's folder).
        const bool chargement = s_rappels.ChargementCatalogue && s_rappels.ChargementCatalogue();
        Traite([&](ContexteRadiateurs& r) { issue = FlexGrid_MouseDown(r, bouton, shift, chargement); });
        if (issue != ClicDroit::Catalogue) return;
        // The browser beside the sheet, modal, the sheet kept on top; then the column sized.
        if (!s_rappels.Catalogue) {
            ApplicationAbsente();
            return;
        }
        PremierPlan(true);
        s_rappels.Catalogue(ModeCatalogue::ClicDroit);
        FlexGrid[0]->setFocus(Qt::OtherFocusReason);
        Traite([](ContexteRadiateurs& r) { ClicDroitAprèsCatalogue(r); });
    });

    connect(Text1, &QLineEdit::textEdited, this, [this](const QString& texte) { m_état.Text1.Texte = texte.toStdString(); });
    Text1->installEventFilter(this);
}

bool Frm_RadiateursCalculs::eventFilter(QObject* objet, QEvent* évènement)
{
    if (objet != Text1) return QWidget::eventFilter(objet, évènement);
    switch (évènement->type()) {
    case QEvent::KeyPress: {
        auto* touche = static_cast<QKeyEvent*>(évènement);
        if (touche->key() != Qt::Key_Return && touche->key() != Qt::Key_Enter) break;
        // Enter is swallowed: the box's text goes into the cell and the column is sized.
        m_état.Text1.Texte = Text1->text().toStdString();
        Traite([](ContexteRadiateurs& r) { Text1_Entrée(r); });
        Text1->setFocus(Qt::OtherFocusReason);
        return true;
    }
    case QEvent::FocusOut: {
        // Only the engineer's leaving the box for another control of the sheet writes it back:
        // not the window hiding it or disabling it, nor another window taking the keyboard.
        const Qt::FocusReason raison = static_cast<QFocusEvent*>(évènement)->reason();
        if (raison == Qt::ActiveWindowFocusReason || raison == Qt::PopupFocusReason) break;
        if (m_état.Text1.Visible && !m_traitement && !m_boîteRetenue && Text1->isVisible()) {
            m_état.Text1.Texte = Text1->text().toStdString();
            Traite([](ContexteRadiateurs& r) { Text1_LostFocus(r); });
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(évènement)->button() == Qt::RightButton) {
            // The browser without modality, the box out of use while it opens.
            if (!s_rappels.Catalogue) {
                ApplicationAbsente();
                return true;
            }
            m_état.Text1.Texte = Text1->text().toStdString();
            m_boîteRetenue = true;
            Text1->setEnabled(false);
            QApplication::processEvents();
            s_rappels.Catalogue(ModeCatalogue::SansModalité);
            Text1->setEnabled(true);
            m_boîteRetenue = false;
            return true;
        }
        break;
    default: break;
    }
    return QWidget::eventFilter(objet, évènement);
}

void Frm_RadiateursCalculs::SSTab3_Click(int onglet)
{
    Traite([this, onglet](ContexteRadiateurs& r) {
        ::SSTab3_Click(r, onglet, [this] {
            // The waiting text shows while the summary is built.
            TextAide->setPlainText(QString::fromStdString(m_état.TextAide));
            TextAide->viewport()->repaint();
        });
    });
}
