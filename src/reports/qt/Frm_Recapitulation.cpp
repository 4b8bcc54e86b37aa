/*
 * Puts the overview model `ÉtatRécapitulation` on screen, with at most one window for radiators
 * and one for pipes. The constructor gives the model its callbacks into the main window, runs its
 * initialisation, then builds the controls from the lists, texts and places it computed. User
 * events go to the model first, and `Actualise` then copies its grid, widths and list choices back
 * to the widgets. Clicks on the drawing arrive through `SélectionLigne1`. Closing lets the model
 * finish its work before the window is destroyed.
 */
#include "reports/qt/Frm_Recapitulation.h"

#include "mainwindow/qt/Form1.h"
#include "mainwindow/qt/PanneauWidget.h"
#include "plateforme/CouleursQt.h"
#include "plateforme/DansLEcran.h"
#include "plateforme/GrilleWidget.h"
#include "plateforme/Twips.h"
#include "reports/qt/FenetresRapports.h"
#include "socle/Ports.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>

namespace {

// Both pointers clear themselves when their window is deleted on closing, so a null one means that
// this overview is not open.
QPointer<FenetreRecapitulation> s_robinets;
QPointer<FenetreRecapitulation> s_tuyaux;

// Returned by reference, so that `Affiche` can store the new window in it.
QPointer<FenetreRecapitulation>& Instance(Récapitulation genre)
{
    return genre == Récapitulation::Robinets ? s_robinets : s_tuyaux;
}

QString Q(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

// The designed places, twips: grid height, frame top, help box top and height, inside height,
// controls' top in the frame.
struct Gabarit {
    int hauteurGrille, hautCadre, hautAide, hauteurAide, hauteurFenêtre, hautContrôles;
};
// The frame is 975 high in both layouts. For radiators the grid ends at 5775 and the frame starts
// 105 lower, at 5880; it ends at 6855 and the help box starts at 6960, again 105 lower, ending at
// 7815 inside a height of 7905.
constexpr Gabarit GabaritRobinets{5775, 5880, 6960, 855, 7905, 530};
constexpr Gabarit GabaritTuyaux{6495, 6600, 7680, 735, 8475, 480};

// The boxes: Enter applies the box (its key swallowed); every other key is the box's.
class BoîteEntrée final : public QLineEdit {
public:
    BoîteEntrée(QWidget* parent, std::function<void()> entrée) : QLineEdit(parent), m_entrée(std::move(entrée)) {}

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // Accepted without reaching QLineEdit, so the press neither emits `returnPressed` nor
        // travels on to the parent. The release does the work.
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return e->accept();
        QLineEdit::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            e->accept();
            m_entrée();
            return;
        }
        QLineEdit::keyReleaseEvent(e);
    }

private:
    std::function<void()> m_entrée;
};

}  // namespace

FenetreRecapitulation* FenetreRecapitulation::Existante(Récapitulation genre) { return Instance(genre).data(); }

FenetreRecapitulation& FenetreRecapitulation::Affiche(Form1& fenêtre, Récapitulation genre)
{
    QPointer<FenetreRecapitulation>& i = Instance(genre);
    if (!i) i = new FenetreRecapitulation(fenêtre, genre);
    i->show();
    i->raise();
    i->activateWindow();
    return *i;
}

FenetreRecapitulation::FenetreRecapitulation(Form1& fenêtre, Récapitulation genre)
    : QWidget(&fenêtre, Qt::Tool), m_f(fenêtre), m_genre(genre)
{
    const bool robinets = genre == Récapitulation::Robinets;
    const Gabarit& g = robinets ? GabaritRobinets : GabaritTuyaux;
    setObjectName(robinets ? QStringLiteral("Frm_Récapitulation_Robinets") : QStringLiteral("Frm_RécapitulationTuyaux"));
    setWindowTitle(Q(TitreRécapitulation(genre)));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    VariablesCommunes& v = fenêtre.Variables();

    MSHFlexGrid1 = new GrilleWidget(this);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    Frame1 = new QGroupBox(Q(TitreCadreRécapitulation(genre)), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Aide = new QPlainTextEdit(this);
    Aide->setObjectName(robinets ? QStringLiteral("Text1") : QStringLiteral("Text3"));
    Aide->setReadOnly(true);
    QPalette fond = Aide->palette();
    fond.setColor(QPalette::Base, CouleurQt(v.CouleurInactive));
    Aide->setPalette(fond);

    // The callbacks capture `this`; the window owns the model that holds them. They must all be
    // set before `Initialisation`, which may already need them.
    ActionsRécap a;
    a.CelluleCourante = [this] { return m_f.Vue().CelluleCurseur(m_f.Variables()); };
    a.SélectionneCellule = [this](int x, int y) {
        // A line's cell out of the drawing's view is scrolled into it first: the click that
        // selects it must fall on it.
        const VueDessin& vue = m_f.Vue();
        // At least 1, because the cast drops fractions and could leave 0, and then no cell would
        // count as visible.
        const int colonnes = std::max(1, static_cast<int>(vue.ColonnesVisibles));
        const int lignes = std::max(1, static_cast<int>(vue.LignesVisibles));
        // With 12 columns visible from column 1, cell 30 is outside: the bar goes to 30 - 6 = 24,
        // which shows columns 24 to 35. Near the left edge the result is held at 1.
        if (x < vue.HScroll1.Value || x >= vue.HScroll1.Value + colonnes)
            m_f.HScroll1->setValue(std::max(1, x - colonnes / 2));
        if (y < vue.VScroll1.Value || y >= vue.VScroll1.Value + lignes)
            m_f.VScroll1->setValue(std::max(1, y - lignes / 2));
        // The main window can answer by calling `SélectionLigne1` on this same window, so the
        // model may be entered again before this call returns.
        m_f.SélectionneCellule(x, y);
    };
    a.EffacementDébit = [this] {
        // Tested first, since calling an empty std::function throws.
        if (m_f.Frame1->Rappels.EffacementDébit) m_f.Frame1->Rappels.EffacementDébit();
    };
    a.EnregistrementModifié = [this] {
        if (m_f.Frame1->Rappels.EnregistrementModifié) m_f.Frame1->Rappels.EnregistrementModifié();
    };
    a.PanneauModifié = [this] { m_f.Frame1->Applique(); };
    const QFontMetrics mesure(font());
    // The metrics are captured by copy, so the measure does not depend on the local variable.
    // Pixels become twips here, the unit of the model's widths.
    a.MesureTexte = [mesure](const std::string& t) {
        return static_cast<double>(mesure.horizontalAdvance(QString::fromStdString(t)) * TwipsParPixel);
    };
    m_état = std::make_unique<ÉtatRécapitulation>(genre, v, fenêtre.Frame1->Logique(), std::move(a));
    ÉtatRécapitulation& é = *m_état;
    // Must run before the controls are made: they take their items, choices, texts and places from
    // its result.
    é.Initialisation(fenêtre.HScroll1->maximum(), fenêtre.VScroll1->maximum());

    // The zone's controls and their labels, in the frame.
    const std::vector<std::string_view> étiquettes = ÉtiquettesZone(genre);
    std::vector<QWidget*> contrôles;
    const auto liste = [&](const ÉtatListe& source, int numéro) {
        auto* c = new QComboBox(Frame1);
        c->setObjectName(QStringLiteral("Combo%1").arg(numéro));
        for (const std::string& t : source.éléments) c->addItem(QString::fromStdString(t));
        c->setCurrentIndex(source.sélection);
        // `activated` fires only for a user's choice. When `Actualise` sets the index from the
        // code, nothing is sent back to the model, which would otherwise apply the value again.
        connect(c, &QComboBox::activated, this, [this, numéro](int index) {
            m_état->Combo_Click(numéro, index);
            Actualise();
        });
        contrôles.push_back(c);
        return c;
    };
    Combo1 = liste(é.Combo1, 1);
    Combo2 = liste(é.Combo2, 2);
    if (!robinets) {
        const auto boîte = [&](int numéro, const std::string& texte) {
            auto* b = new BoîteEntrée(Frame1, [this, numéro] { Entrée(numéro); });
            b->setObjectName(QStringLiteral("Text%1").arg(numéro));
            b->setText(QString::fromStdString(texte));
            // Connected after `setText`, so filling the box for the first time is not reported to
            // the model as a change.
            connect(b, &QLineEdit::textChanged, this,
                    [this, numéro](const QString& t) { m_état->ChangeTexte(numéro, t.toStdString()); });
            contrôles.push_back(b);
            return b;
        };
        // The order of creation matters: `contrôles` is matched by index with `PlacesZone` and the
        // labels, where the two boxes come before the third list.
        Text1 = boîte(1, é.Text1);
        Text2 = boîte(2, é.Text2);
        Combo3 = liste(é.Combo3, 3);
    }
    // The designed places, each control widened where the desktop's font would clip its label.
    int décalage = 0;
    // `décalage` adds up the extra widths. If a control planned at 1500 needs 1800, it gets 1800
    // and those after it move right by 300, which keeps the gaps between them.
    for (std::size_t i = 0; i < contrôles.size() && i < é.PlacesZone.size(); ++i) {
        const PlaceZone& p = é.PlacesZone[i];
        auto* l = new QLabel(Q(étiquettes[i]), Frame1);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 2));
        const auto* liste = qobject_cast<QComboBox*>(contrôles[i]);
        const int texte = std::max(l->sizeHint().width(), liste ? liste->sizeHint().width() : 0) * TwipsParPixel + 60;
        const int largeur = std::max(p.largeur, texte);
        contrôles[i]->setGeometry(RectangleDepuisTwips(p.gauche + décalage, g.hautContrôles, largeur, 315));
        l->setGeometry(RectangleDepuisTwips(p.gauche + décalage + 20, 240, largeur, 240));
        décalage += largeur - p.largeur;
    }
    const int largeurZone = (é.PlacesZone.empty() ? 0 : contrôles.back()->geometry().right() * TwipsParPixel) + 200;

    MSHFlexGrid1->setGeometry(RectangleDepuisTwips(0, 0, é.LargeurGrille, g.hauteurGrille));
    // The frame takes the model's width unless the widened controls need more. The value is kept
    // because `Actualise` needs it to size the window again.
    m_largeurZone = std::max(é.LargeurCadre, largeurZone);
    Frame1->setGeometry(RectangleDepuisTwips(0, g.hautCadre, m_largeurZone, 975));
    Aide->setGeometry(RectangleDepuisTwips(0, g.hautAide, m_largeurZone, g.hauteurAide));
    Aide->setPlainText(QString::fromStdString(é.TexteAide()));
    resize(PixelsDepuisTwips(std::max(é.LargeurFenêtre, m_largeurZone + 130)), PixelsDepuisTwips(g.hauteurFenêtre));
    TientDansLÉcran();

    connect(MSHFlexGrid1, &GrilleWidget::MouseUp, this, [this](int, int, int x, int y) {
        // Twips from the grid's own left edge, whatever its horizontal scroll.
        m_état->MouseUp(x - MSHFlexGrid1->ColPos(0), y);
    });
    connect(MSHFlexGrid1, &GrilleWidget::Click, this, [this] {
        const int ligne = MSHFlexGrid1->MouseRow();
        // A row of 0 or below is passed as 0, which the model takes as the title row.
        m_état->Click(ligne >= 1 ? ligne : 0);
        Actualise();
    });
    Actualise();
}

void FenetreRecapitulation::TientDansLÉcran()
{
    // A grid wider than the screen scrolls sideways inside a window that fits it.
    const QSize maxi = TailleClienteMaxi(*this);
    if (width() > maxi.width() || height() > maxi.height()) resize(std::min(width(), maxi.width()), std::min(height(), maxi.height()));
    // Done after the window has its final width, since the grid is cut to it. The placing comes
    // last because it depends on the final size.
    if (MSHFlexGrid1->width() > width()) MSHFlexGrid1->setGeometry(0, 0, width(), MSHFlexGrid1->height());
    PlaceDansLÉcran(*this);
}

void FenetreRecapitulation::showEvent(QShowEvent* évènement)
{
    QWidget::showEvent(évènement);
    // Repeated here because Qt does not know the size of the window's title bar and borders until
    // it has been shown.
    PlaceDansLÉcran(*this);
}

void FenetreRecapitulation::Actualise()
{
    const ÉtatRécapitulation& é = *m_état;
    // The grid is copied only when its version or row count differs, so a refresh that changed
    // nothing leaves the widget's copy alone.
    if (é.grille.Version() != m_version || MSHFlexGrid1->grille().Rows() != é.grille.Rows()) {
        m_version = é.grille.Version();
        // Read before the replacement and set again after it, so that the user keeps their place
        // in a long list.
        const int haut = MSHFlexGrid1->grille().TopRow();
        MSHFlexGrid1->RemplaceGrille(é.grille);
        MSHFlexGrid1->grille().SetTopRow(haut);
    }
    const bool robinets = m_genre == Récapitulation::Robinets;
    const Gabarit& g = robinets ? GabaritRobinets : GabaritTuyaux;
    // A grid narrowed to fit the screen also differs from `LargeurGrille`: it is set to full width
    // here, then `TientDansLÉcran` narrows it again.
    if (MSHFlexGrid1->width() != PixelsDepuisTwips(é.LargeurGrille)) {
        MSHFlexGrid1->setGeometry(RectangleDepuisTwips(0, 0, é.LargeurGrille, g.hauteurGrille));
        resize(PixelsDepuisTwips(std::max(é.LargeurFenêtre, m_largeurZone + 130)), height());
        TientDansLÉcran();
    }
    const auto montre = [](QComboBox* c, const ÉtatListe& l) {
        // `c` is null for the third list of the radiator window, which has none.
        if (c && c->currentIndex() != l.sélection) c->setCurrentIndex(l.sélection);
    };
    montre(Combo1, é.Combo1);
    montre(Combo2, é.Combo2);
    montre(Combo3, é.Combo3);
}

void FenetreRecapitulation::Entrée(int boîte)
{
    if (const std::optional<std::string> refus = m_état->Texte_Entrée(boîte)) {
        PortsInstallés().dialogues.MsgBox(*refus, BoutonsMessage::OK, IcôneMessage::Exclamation,
                                         std::string(TitreCaractèresRefusés));
    }
    // Runs after a refusal too, so the widgets show the model's state in both cases.
    Actualise();
}

void FenetreRecapitulation::SélectionLigne1()
{
    m_état->SélectionLigne1();
    Actualise();
}

void FenetreRecapitulation::closeEvent(QCloseEvent* événement)
{
    const RappelsFeuilleRadiateurs& feuille = FeuilleRadiateurs();
    // Null when no callback is set or the sheet has no window; `Fermeture` then leaves the sheet
    // out, but still enables the panel again.
    Grille* g = feuille.Feuille ? feuille.Feuille() : nullptr;
    m_état->Fermeture(g);
    // Only after `Fermeture` has written into the grid, so that the sheet shows the new values.
    if (g && feuille.FeuilleModifiée) feuille.FeuilleModifiée();
    // Accepting the close lets WA_DeleteOnClose destroy the window, and its model with it.
    événement->accept();
}
