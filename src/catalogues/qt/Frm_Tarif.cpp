/*
 * Runs the tariff sub-grid as a modal dialog and returns the edited list as a string. Affiche
 * loads a source into a new logic object, waits for the window to go, takes the list once and
 * destroys the instance. The list is stored in an optional so that the closing event and Affiche
 * can both ask for it without unloading the logic twice. Help text from the logic is shown in a
 * read-only field under the grid.
 */
#include "catalogues/qt/Frm_Tarif.h"

#include "catalogues/qt/EditeurGrille.h"
#include "plateforme/CouleursQt.h"
#include "plateforme/GrilleWidget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

constexpr int HauteurText2 = 1700;  // twips: the help of the price rows, wrapped to the window's width

}  // namespace

Frm_Tarif::Frm_Tarif(const Ports& ports) : ports_(ports)
{
    // WA_DeleteOnClose is not set here, since Affiche still reads the logic and the list after
    // exec() returns.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QString::fromUtf8(TitreTarif.data(), TitreTarif.size()));
    Éditeur = new EditeurGrille(this);
    Éditeur->FlexGrid1->setToolTip(QString::fromUtf8(InfoBulleTarif.data(), InfoBulleTarif.size()));
    Éditeur->Text1->setFrame(false);
    Éditeur->SurAide = [this] { AideEnBasDePage(); };
    Text2 = new QPlainTextEdit(this);
    Text2->setReadOnly(true);
    Text2->setFrameShape(QFrame::NoFrame);
    // Without a focus policy the help field cannot take the keyboard away from the grid and its
    // box.
    Text2->setFocusPolicy(Qt::NoFocus);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void Frm_Tarif::Charge(const SourceTarif& source, const QWidget* éditeur)
{
    if (éditeur != nullptr) move(éditeur->frameGeometry().topLeft());
    // The logic is made for one source and given the grid of Éditeur; Relie must follow so that
    // events reach this editing.
    logique_ = std::make_unique<ÉditeurTarif>(Éditeur->grille(), *Éditeur, ports_.dialogues, source);
    Éditeur->Relie(logique_->Édition);
    QPalette palette = Text2->palette();
    palette.setColor(QPalette::Base, CouleurQt(Éditeur->grille().BackColorBkg()));
    Text2->setPalette(palette);
    Form_Resize();
    logique_->Form_Load();
    AideEnBasDePage();
    // The layout reads the widths of columns 0 and 1, so it is run again once Form_Load has worked
    // on the grid.
    Form_Resize();
}

std::string Frm_Tarif::Affiche(const SourceTarif& source, const QWidget* éditeur)
{
    Charge(source, éditeur);
    exec();
    // However the window went away, its list is taken.
    if (!liste_) liste_ = logique_->Form_QueryUnload();
    // The window exists only while it is open: the next opening loads it afresh.
    std::string liste = Liste();
    détruitInstance();
    return liste;
}

void Frm_Tarif::AideEnBasDePage()
{
    // Without a logic object there is no help to show, as is the case before Charge.
    if (!logique_) return;
    QString aide = QString::fromStdString(logique_->Aide());
    aide.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Text2->setPlainText(aide);
}

void Frm_Tarif::Form_Resize()
{
    const auto pxX = [this](int twips) { return qRound(twips * logicalDpiX() / 1440.0); };
    const auto pxY = [this](int twips) { return qRound(twips * logicalDpiY() / 1440.0); };
    const Grille& g = Éditeur->grille();
    const int largeur = pxX(g.ColWidth(0) + g.ColWidth(1) + 1280);
    // Grid and help share 5100 twips: 3400 for the grid and 1700 for the help, 227 and 113 pixels
    // at 96 dpi.
    const int hauteurGrille = pxY(5100 - HauteurText2);
    Éditeur->setGeometry(0, 0, largeur, hauteurGrille);
    Text2->setGeometry(0, hauteurGrille, largeur, pxY(HauteurText2));
    // 5600 twips in all with the title bar, which the desktop draws around the client area.
    setFixedSize(largeur + pxX(80) - pxX(60), hauteurGrille + pxY(HauteurText2) + pxY(500) - pxY(400));
}

void Frm_Tarif::keyPressEvent(QKeyEvent* événement)
{
    if (événement->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(événement);
}

void Frm_Tarif::closeEvent(QCloseEvent* événement)
{
    // An unloaded window has nothing to give, and a list already taken is kept as it is.
    if (logique_ && !liste_) liste_ = logique_->Form_QueryUnload();
    QDialog::closeEvent(événement);
}
