/*
 * Lists a sheet's videos with check boxes and passes each tick to the state object, which is also
 * handed the player. Affiche creates and loads the window, or brings back the open one. After a
 * tick the state is the reference: the list is rewritten from it with signals blocked. Places are
 * computed in twips from the outer window size and converted to pixels last.
 */
#include "browser/qt/Frm_AideVideo.h"

#include "browser/DispositionFenetresAide.h"
#include "browser/qt/LecteurMediaQt.h"
#include "plateforme/CouleursQt.h"
#include "plateforme/IconeAide.h"
#include "plateforme/PremierPlan.h"
#include "plateforme/Twips.h"
#include "socle/DossierSuite.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <cmath>

namespace {

// Rounds to the nearest pixel: at 15 twips a pixel, 100 twips (6.67) become 7.
int Pixels(double twips) { return static_cast<int>(std::lround(twips / TwipsParPixel)); }
QRect Place(const PlaceTwips& p)
{
    return {Pixels(p.Left), Pixels(p.Top), Pixels(p.Width), Pixels(p.Height)};
}

// The frame a desktop draws around a sizable window, in twips, as the window's design counts it
// (its outer size less its client area), used until the desktop tells the real one.
constexpr double CadreLargeur = 120;
constexpr double CadreHauteur = 465;

}  // namespace

void Frm_AideVideo::DéfinitPropriétaire(QWidget* propriétaire) { s_propriétaire = propriétaire; }

// Whether the window exists is asked before instance(), since afterwards it does in either case.
// An open window ignores `feuille` and keeps its list.
Frm_AideVideo& Frm_AideVideo::Affiche(int feuille)
{
    const bool nouvelle = !existe();
    Frm_AideVideo& fenêtre = instance();
    if (nouvelle) {
        fenêtre.Form_Load(feuille);
    } else {
        fenêtre.showNormal();
    }
    return fenêtre;
}

// The owner is read here only, so DéfinitPropriétaire has to come before the window is created.
// Closing deletes the window, which is why the next opening starts with a fresh state.
Frm_AideVideo::Frm_AideVideo(const Ports&) : QWidget(s_propriétaire, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QString::fromUtf8(TitreAideVidéo));
    setWindowIcon(IcôneAide());
    resize(TailleDepuisTwips(4710, 9255));
    // Qt's minimum applies to the client area, while the two limits count the frame, hence the
    // subtraction.
    setMinimumSize(TailleDepuisTwips(static_cast<int>(LargeurMinimaleAideVidéo - CadreLargeur),
                                     static_cast<int>(HauteurMinimaleAideVidéo - CadreHauteur)));

    MP1 = new LecteurMediaQt(this);
    ListView1 = new QTreeWidget(this);
    ListView1->setRootIsDecorated(false);
    ListView1->setColumnCount(1);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->header()->setStretchLastSection(false);
    ListView1->setHeaderHidden(true);
    Command2 = new QPushButton(QString::fromUtf8(TexteFermerAideVidéo), this);
    Command2->setCursor(Qt::PointingHandCursor);

    setTabOrder(MP1, Command2);
    setTabOrder(Command2, ListView1);

    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    // Qt emits itemChanged for a change of text, font or colour too, not just a tick, so code that
    // writes to items must block the list's signals. Rows count from 0 and ItemCheck from 1.
    connect(ListView1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* élément, int colonne) {
        if (colonne != 0) return;
        ListView1_ItemCheck(ListView1->indexOfTopLevelItem(élément) + 1);
    });
}

void Frm_AideVideo::Form_Load(int feuille)
{
    // Stays above the others from here, shown without taking the focus.
    MetAuPremierPlan(*this);
    if (!isVisible()) show();
    Form_Resize();

    m_état.Charge(DossierSuite(), feuille);
    {
        // Setting the data and check state of an item already in the list would otherwise reach
        // ListView1_ItemCheck during the filling.
        const QSignalBlocker bloque(ListView1);
        ListView1->clear();
        // Items are added in the state's order; MontreÉléments relies on row i being element i.
        for (const ÉlémentVidéo& é : m_état.Éléments()) {
            auto* élément = new QTreeWidgetItem(ListView1, QStringList{QString::fromStdString(é.Texte)});
            élément->setFlags(élément->flags() | Qt::ItemIsUserCheckable);
            élément->setData(0, Qt::UserRole, QString::fromStdString(é.Clé));
            élément->setCheckState(0, Qt::Unchecked);
        }
    }
    if (const auto enTête = m_état.EnTête()) {
        // Nothing highlighted; one column headed, as wide as the list less 70 twips.
        ListView1->setCurrentItem(nullptr);
        ListView1->clearSelection();
        ListView1->setHeaderLabels({QString::fromStdString(*enTête)});
        ListView1->setHeaderHidden(false);
        // The column width is set only while the header is visible, so the layout is run again now
        // that it is.
        Form_Resize();
    }
}

void Frm_AideVideo::ListView1_ItemCheck(int index)
{
    if (!m_état.ItemCheck(index, *MP1)) return;
    MontreÉléments();
}

// Without the blocker, each check state changed here would come back through itemChanged as a new
// tick. The font starts from the list's own each time, so an item that is no longer bold returns
// to normal weight.
void Frm_AideVideo::MontreÉléments()
{
    const QSignalBlocker bloque(ListView1);
    const auto& éléments = m_état.Éléments();
    for (int i = 0; i < ListView1->topLevelItemCount() && i < static_cast<int>(éléments.size()); ++i) {
        QTreeWidgetItem* élément = ListView1->topLevelItem(i);
        const ÉlémentVidéo& é = éléments[static_cast<std::size_t>(i)];
        élément->setCheckState(0, é.Coché ? Qt::Checked : Qt::Unchecked);
        if (é.CouleurTexte) élément->setForeground(0, CouleurQt(*é.CouleurTexte));
        QFont police = ListView1->font();
        police.setBold(é.Gras);
        élément->setFont(0, police);
    }
}

// Before the window is shown the frame measures zero and the design's constants stand in: a client
// width of 314 pixels gives 314 * 15 + 120 = 4830 twips.
void Frm_AideVideo::Form_Resize()
{
    // The outer size, frame included: the desktop's own frame once the window is shown.
    const QSize cadre = frameGeometry().size() - geometry().size();
    const double largeur = width() * double(TwipsParPixel) + (cadre.width() > 0 ? cadre.width() * double(TwipsParPixel) : CadreLargeur);
    const double hauteur =
        height() * double(TwipsParPixel) + (cadre.height() > 0 ? cadre.height() * double(TwipsParPixel) : CadreHauteur);
    const PlacesAideVidéo d = DispositionAideVidéo(largeur, hauteur);
    MP1->setGeometry(Place(d.MP1));
    ListView1->setGeometry(Place(d.ListView1));
    Command2->setGeometry(Place(d.Command2));
    Command2->raise();
    if (!ListView1->isHeaderHidden()) ListView1->setColumnWidth(0, Pixels(d.ListView1.Width - 70));
}

// Qt holds back a hidden widget's resize event until it is shown, so the constructor's resize()
// does not get here before the three children exist.
void Frm_AideVideo::resizeEvent(QResizeEvent* évènement)
{
    QWidget::resizeEvent(évènement);
    Form_Resize();
}
