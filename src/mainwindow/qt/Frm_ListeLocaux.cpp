/*
 * Shows a list of rooms in a modal dialog and lets a click assign one to the current cell of the
 * drawing panel. The data lives in liste_ and the measured sizes in tailles_; the grid is a copy
 * of both, rebuilt by AfficheListe after a change. Dimensionnement measures first and then
 * rebuilds, and each showing goes through it. Files, messages and external programs are reached
 * through ports_, while panneau_ may be null, in which case the exchanges with the panel are
 * skipped.
 */
#include "mainwindow/qt/Frm_ListeLocaux.h"

#include "mainwindow/ImportEtudes.h"
#include "plateforme/CouleursQt.h"
#include "plateforme/DansLEcran.h"
#include "plateforme/GrilleWidget.h"

#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <new>

namespace {

QString Texte(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

void Colore(QWidget* w, Couleur fond)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, CouleurQt(fond));
    w->setPalette(p);
}

}  // namespace

Frm_ListeLocaux::Frm_ListeLocaux(const Ports& ports) : ports_(ports)
{
    setWindowTitle(QString::fromUtf8(Titre));
    setAttribute(Qt::WA_QuitOnClose, false);

    FlexGrid1 = new GrilleWidget(this);
    FlexGrid1->setObjectName(QStringLiteral("FlexGrid1"));
    Grille& g = FlexGrid1->grille();
    g.SetCols(NombreColonnesListe);
    g.SetRows(2);
    g.SetFixedRows(1);
    g.SetFixedCols(0);

    Frame1 = new QGroupBox(QStringLiteral("Fichier de locaux : "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Command1 = new QPushButton(QStringLiteral("Ouvrir une liste"), Frame1);
    Command1->setToolTip(QStringLiteral("Ouvrir un fichier pertes de chaleur."));
    Command2 = new QPushButton(QStringLiteral("Effacer la liste"), Frame1);
    Command2->setToolTip(QStringLiteral("Effacer la liste affichée."));
    Command3 = new QPushButton(Frame1);
    Command3->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    Command3->setToolTip(QStringLiteral("Calcul des pertes de chaleur tableur."));
    Command4 = new QPushButton(Frame1);
    Command4->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Command4->setToolTip(QStringLiteral("Calcul des pertes de chaleur graphique."));
    const std::array<QPushButton*, 4> boutons = {Command1, Command2, Command3, Command4};
    auto* rangée = new QHBoxLayout(Frame1);
    for (std::size_t i = 0; i < boutons.size(); ++i) {
        boutons[i]->setObjectName(QStringLiteral("Command%1").arg(i + 1));
        boutons[i]->setAutoDefault(false);
        rangée->addWidget(boutons[i]);
    }

    Text1 = new QLineEdit(QStringLiteral("Clic gauche dans une cellule pour sélectionner un radiateur."), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setCursorPosition(0);
    Text1->setMinimumWidth(Text1->fontMetrics().horizontalAdvance(Text1->text()) + 16);

    auto* colonne = new QVBoxLayout(this);
    // The window takes the size its layout asks for, so fixing the grid's size in AfficheListe
    // resizes the whole dialog, and the user cannot stretch it.
    colonne->setSizeConstraint(QLayout::SetFixedSize);
    colonne->addWidget(FlexGrid1);
    colonne->addWidget(Text1);
    colonne->addWidget(Frame1);

    // Form_Load: the list's and the hint's background, the link column hidden.
    g.SetBackColor(CouleurSystèmeInfoFond);
    Colore(Text1, CouleurSystèmeInfoFond);
    g.SetColWidth(ColonneLien, 0);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { LanceProgrammePertes("Ventrabel"); });
    connect(Command4, &QPushButton::clicked, this, [this] { LanceProgrammePertes("Pomerast"); });
    connect(FlexGrid1, &GrilleWidget::Click, this, [this] { FlexGrid1_Click(); });
    AfficheListe();
}

// There are 1440 twips to the inch: at 96 dpi, 1500 twips make 100 pixels.
int Frm_ListeLocaux::Pixels(int twips) const { return qRound(twips * logicalDpiX() / 1440.0); }

// Inverse of Pixels, measured with the grid's own font, so that the widths computed from it fit
// the text the grid draws: 100 pixels at 96 dpi give 1500 twips.
int Frm_ListeLocaux::MesureTwips(std::string_view texte, bool gras) const
{
    QFont police = FlexGrid1->vue()->font();
    police.setBold(gras);
    return qRound(QFontMetrics(police).horizontalAdvance(Texte(texte)) * 1440.0 / logicalDpiX());
}

// Rebuilds the grid from liste_ and tailles_ without measuring anything: when the texts call for
// new sizes, tailles_ has to be updated first. Redrawing stays off until the contents and the
// formats are in place.
void Frm_ListeLocaux::AfficheListe()
{
    Grille& g = FlexGrid1->grille();
    g.SetRedraw(false);
    g.Clear();
    g.SetRows(liste_.Rows());
    for (int r = 0; r < liste_.Rows(); ++r) {
        for (int c = 0; c < NombreColonnesListe; ++c) g.SetTextMatrix(r, c, liste_.TextMatrix(r, c));
        // A masked room keeps its row at height zero instead of being left out, so that a grid row
        // number is also the list's row number, as FlexGrid1_Click needs. The header, row 0, is
        // not masked.
        g.SetRowHeight(r, r > 0 && liste_.LigneMasquée(r) ? 0 : -1);
    }
    for (int c = 0; c < NombreColonnesListe; ++c) {
        g.SetColAlignment(c, AlignementGaucheCentre);
        g.SetColWidth(c, tailles_.largeurColonnes[static_cast<std::size_t>(c)]);
    }
    // Alignment and bold apply to the grid's current cell, so the loop moves that cell along the
    // header; the list's current column is put back afterwards.
    g.SetRow(0);
    for (int c = ColonneLocal; c <= ColonneDéperditions; ++c) {
        g.SetCol(c);
        g.SetCellAlignment(AlignementCentreCentre);
        g.SetCellFontBold(true);
    }
    g.SetCol(liste_.ColonneCourante());
    g.SetRedraw(true);
    // Never wider than the screen leaves room for: the grid scrolls sideways inside.
    const int margesLargeur = layout() != nullptr ? layout()->contentsMargins().left() + layout()->contentsMargins().right() : 0;
    // The floor of 1500 twips keeps the grid usable when the margins take nearly all the room.
    const int largeurMaxi = std::max(Pixels(1500), TailleClienteMaxi(*this).width() - margesLargeur);
    FlexGrid1->setFixedSize(std::min(Pixels(tailles_.largeurGrille), largeurMaxi), Pixels(tailles_.hauteurGrille));
    FlexGrid1->Actualiser();
}

void Frm_ListeLocaux::Dimensionnement()
{
    // A list taller than the screen scrolls in its grid, below which the window keeps its hint
    // and its buttons, the whole window, frame included, within the screen's available area.
    const int autres = layout() != nullptr ? std::max(0, layout()->sizeHint().height() - FlexGrid1->height()) : 0;
    // Pixels left for the grid, turned into twips: 1000 available less 100 for the rest, at 96
    // dpi, give 900 * 1440 / 96 = 13500. The floor is again 1500 twips.
    const int hauteurMax = std::max(1500, (TailleClienteMaxi(*this).height() - autres) * 1440 / std::max(1, logicalDpiY()));
    ::Dimensionnement(liste_, [this](std::string_view t, bool gras) { return MesureTwips(t, gras); },
                      FlexGrid1->grille().HauteurLigneDéfaut(), hauteurMax, tailles_);
    AfficheListe();
}

void Frm_ListeLocaux::Affiche() { exec(); }

void Frm_ListeLocaux::showEvent(QShowEvent* événement)
{
    // Runs before the base class handles the event, so that the list is filled and measured when
    // the dialog appears.
    Form_Activate();
    QDialog::showEvent(événement);
    // The dialog placed itself for its size before the list was measured: placed again at its
    // new size, and once more when the desktop has given it its frame.
    if (layout() != nullptr) layout()->activate();
    PlaceDansLÉcran(*this);
    // A zero delay runs this once control is back in the event loop. With this dialog as context
    // object, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // A frame larger than foreseen: the list measured again for the room left.
        const QRect zone = ZoneDisponible(*this);
        if (frameGeometry().height() > zone.height() || frameGeometry().width() > zone.width()) {
            Dimensionnement();
            if (layout() != nullptr) layout()->activate();
        }
        PlaceDansLÉcran(*this);
    });
}

// Passes the panel's texts and the current cell's link to the list before measuring, so that the
// sizes suit the list as it will be shown.
void Frm_ListeLocaux::Form_Activate()
{
    if (panneau_ != nullptr) {
        const CelluleDessin c = panneau_->CelluleCourante();
        liste_.MontreLocalDeCellule(panneau_->TextesPanneau(), LienCellule(c.colonne, c.ligne));
    }
    Dimensionnement();
}

// Imports a study without showing the dialog; false, after a message, tells the caller that no
// list was loaded. Only the step for widths after an import runs here, as the next showing
// measures everything through Form_Activate.
bool Frm_ListeLocaux::OuvrirFichierSdv(const std::string& chemin)
{
    const Résultat r = ::OuvrirFichierSdv(liste_, chemin);
    if (!r) {
        ports_.dialogues.MsgBox(r.message, BoutonsMessage::OK, IcôneMessage::Critique);
        return false;
    }
    // Measuring and filling the grid allocate memory too, so a list that was read successfully can
    // still fail here.
    try {
        LargeursAprèsImport(liste_, [this](std::string_view t, bool gras) { return MesureTwips(t, gras); }, tailles_);
        AfficheListe();
    } catch (const std::bad_alloc&) {
        ListeTropGrande(chemin);
        return false;
    }
    return true;
}

// Empties the list and the grid before the message, which releases their rows and leaves no
// half-filled grid behind it. The message gives the file name without its folder.
void Frm_ListeLocaux::ListeTropGrande(const std::string& chemin)
{
    liste_.Efface();
    AfficheListe();
    const std::string nom = std::filesystem::path(chemin).filename().string();
    ports_.dialogues.MsgBox(std::string(MessageMémoireInsuffisante) + nom, BoutonsMessage::OK, IcôneMessage::Critique);
}

void Frm_ListeLocaux::AjoutePièce()
{
    if (panneau_ == nullptr) return;
    const CelluleDessin c = panneau_->CelluleCourante();
    // The grid is rebuilt only when the list reports that it took the room; the column widths stay
    // as last measured.
    if (liste_.AjoutePièce(panneau_->TextesPanneau(), LienCellule(c.colonne, c.ligne))) AfficheListe();
}

void Frm_ListeLocaux::Command1_Click()
{
    DemandeFichier demande;
    demande.filtre = std::string(FiltrePertesChaleur);
    const auto chemin = ports_.dialogues.ShowOpen(demande);
    // A cancelled choice leaves the current list as it is.
    if (!chemin) return;
    const Résultat r = OuvrirFichierPc1(liste_, *chemin);
    if (!r) {
        ports_.dialogues.MsgBox(r.message, BoutonsMessage::OK, IcôneMessage::Critique);
        return;
    }
    try {
        // The dialog is already on screen, so no showing will follow to measure the new list: it
        // is done here.
        Dimensionnement();
    } catch (const std::bad_alloc&) {
        ListeTropGrande(*chemin);
    }
}

void Frm_ListeLocaux::Command2_Click()
{
    liste_.Efface();
    FlexGrid1->grille().SetBackColor(CouleurSystèmeInfoFond);
    Dimensionnement();
}

void Frm_ListeLocaux::LanceProgrammePertes(const char* programme)
{
    // The message below appears only when the launch fails; the site it names comes from the
    // settings, or from the default when none is stored.
    if (ports_.programmes.LanceProgramme(std::string(programme) + ".exe")) return;
    const std::string site = ports_.réglages.LitOuDéfaut(RéglageSiteFabricant, SiteFabricantParDéfaut);
    ports_.dialogues.MsgBox("L'application \"" + std::string(programme) + "\" n'est pas installée.\r\nVeuillez consulter " +
                                site,
                            BoutonsMessage::OK, IcôneMessage::Critique, "Calorvane");
}

void Frm_ListeLocaux::FlexGrid1_Click()
{
    // A click on the header makes its column the one the panel's rooms are sorted by; only a click
    // on a room row (or the empty last row) gives a room.
    liste_.ChoisitColonneCourante(FlexGrid1->grille().Col());
    // The row comes from the mouse position, not from the grid's current cell, which AfficheListe
    // leaves on the header.
    const int ligne = FlexGrid1->MouseRow();
    if (panneau_ == nullptr || !liste_.EstLigneDeLocal(ligne) || liste_.LigneMasquée(ligne)) return;

    // One reading of the panel serves both the question and the assignment, so both work on the
    // same texts.
    const Local panneau = panneau_->TextesPanneau();
    if (DemandeAvantAttribution(panneau) &&
        ports_.dialogues.MsgBox(std::string(QuestionAttributionLocal), BoutonsMessage::OuiNon, IcôneMessage::Aucune,
                                std::string(TitreQuestionAttributionLocal)) != RéponseMessage::Oui) {
        // Any answer but yes leaves the room unassigned and the dialog open; the column chosen
        // above is kept.
        return;
    }
    const auto attribution = AttribueLocal(liste_, ligne, panneau, panneau_->CelluleCourante(), panneau_->Variables());
    // Without an assignment the dialog stays open and the panel is not notified.
    if (!attribution) return;
    AfficheListe();
    accept();  // hides the list, which ends its modal showing
    // accept only hides the dialog and asks exec to end, so this line still runs; the panel is
    // told last, once the list is off the screen.
    panneau_->LocalAttribué(*attribution);
}
