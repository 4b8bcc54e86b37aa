/*
 * Shows a modal dialog with a colour wheel above a help text whose background previews the chosen
 * colour. Affiche hands over the shared variables and a repaint callback, loads the form and
 * blocks until it closes. Each colour change goes straight into CouleurInactive and calls the
 * callback; only the wheel's save-and-close request also writes the colour to its file. Closing
 * from the title bar therefore keeps the new colour in memory without writing it.
 */
#include "colourwheel/qt/Frm_CouleurSelection.h"

#include "colourwheel/qt/RoueCouleur.h"
#include "plateforme/CouleursQt.h"
#include "plateforme/Twips.h"
#include "shared/VariablesCommunes.h"
#include "socle/DossierSuite.h"
#include "socle/FichierCouleur.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

// The help, four lines; the first and the third end with a blank.
constexpr const char* Aide =
    "Déplacer le pointeur de la souris sur la cible pour choisir \n"
    "une couleur, puis clic gauche pour la sélectionner.\n"
    "La barre de droite permet de régler la lumière de claire, \n"
    "haut, à sombre, en bas.";

}  // namespace

Frm_CouleurSelection::Frm_CouleurSelection(const Ports& ports)
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ports(ports)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing this parentless window must not count as closing the application's last one.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QString::fromUtf8(Titre));
    setFont(PoliceTahoma(8.25));
    setFixedSize(TailleDepuisTwips(5445, 5460));

    ColorWheel1 = new RoueCouleur(5400, 4680, this);
    ColorWheel1->move(TailleDepuisTwips(15, 0).width(), 0);
    Text1 = new QPlainTextEdit(this);
    // At 15 twips a pixel the text starts at y = 320.
    Text1->setGeometry(QRect(QPoint(0, TailleDepuisTwips(0, 4800).height()), TailleDepuisTwips(5415, 615)));
    Text1->setFont(PoliceTahoma(9.75));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setPlainText(QString::fromUtf8(Aide));
    // Two whole lines in its height, the rest by its scroll bar.
    Text1->document()->setDocumentMargin(1);
    setTabOrder(ColorWheel1, Text1);

    ColorWheel1->Roue().Événements.ColorChange = [this] { ColorWheel1_ColorChange(); };
    ColorWheel1->Interaction().Rappels.EnregistreEtFerme = [this] { EnregistreEtFerme(); };
}

void Frm_CouleurSelection::Affiche(VariablesCommunes& variables, std::function<void()> colorise, QWidget* fenêtrePrincipale)
{
    Frm_CouleurSelection& f = instance();
    // Set before Form_Load, which reads through the pointer without a test. The variables must
    // outlive the modal loop.
    f.m_variables = &variables;
    f.m_colorise = std::move(colorise);
    f.Form_Load();
    if (fenêtrePrincipale != nullptr) {
        const QRect cadre = fenêtrePrincipale->frameGeometry();
        f.move(cadre.center() - QPoint(f.width() / 2, f.height() / 2));
    }
    // With WA_DeleteOnClose the dialog is deleted as exec returns, so f must not be used after
    // this.
    f.exec();
}

void Frm_CouleurSelection::Form_Load()
{
    Colore(m_variables->CouleurInactive);
    ColorWheel1->ChargementFormulaire();
    ColorWheel1->setFocus();
}

void Frm_CouleurSelection::Colore(Couleur couleur)
{
    QPalette p = Text1->palette();
    p.setColor(QPalette::Base, CouleurQt(couleur));
    Text1->setPalette(p);
}

void Frm_CouleurSelection::ColorWheel1_ColorChange()
{
    Colore(ColorWheel1->Roue().Color());
    // Without variables the preview still follows the wheel, but nothing is stored or repainted.
    if (m_variables == nullptr) return;
    m_variables->CouleurInactive = ColorWheel1->Roue().Color();
    if (m_colorise) m_colorise();
}

void Frm_CouleurSelection::EnregistreEtFerme()
{
    ColorWheel1->LibèrePointeur();
    // A failed write is reported, then the dialog closes all the same and the colour stays in
    // memory.
    if (m_variables != nullptr && !ÉcritFichierCouleur(DossierSuite(), m_variables->CouleurInactive))
        m_ports.dialogues.MsgBox(MessageÉchec, BoutonsMessage::OK, IcôneMessage::Critique, "Calorvane.");
    accept();
}

void Frm_CouleurSelection::closeEvent(QCloseEvent* évènement)
{
    // The title bar's close button does not go through EnregistreEtFerme, so the pointer is
    // released here as well.
    ColorWheel1->LibèrePointeur();
    QDialog::closeEvent(évènement);
}
