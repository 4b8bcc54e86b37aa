/*
 * Shows the data of a cell in a group box of fields, lists and check boxes, and turns what the
 * user does there into calls on m_panneau, which holds the state and decides. Its answer, a
 * SuiteÉdition, goes through Suite: Applique first copies the state into the controls, then the
 * message and the callbacks in Rappels follow. Typed text is only marked in m_saisieEnCours and
 * reaches the record when the field is left or another cell is shown. The flag m_applique keeps
 * the panel's own filling from being taken for typing.
 */
#include "mainwindow/qt/PanneauWidget.h"

#include "mainwindow/ApercuPiece.h"
#include "mainwindow/qt/ImagesPanneau.h"
#include "plateforme/CouleursQt.h"
#include "plateforme/SurfaceQt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QToolButton>

#include <utility>

namespace {

// The tops of the panel's six rows, in twips; row k of the tube columns is tube k.
constexpr std::array<int, 6> Rangées = {120, 420, 720, 1020, 1320, 1620};
constexpr int HauteurTexte = 285;
constexpr int HauteurListe = 315;
constexpr int ÉcartÉtiquette = 30;  // between a label and the control it heads
constexpr int LargeurListesOrganes = 2600;  // the valve and outlet-fitting lists

// The tooltip of a control of a tube row, with the tube's own number in place of the 1.
QString InfoBulleTube(const char* modèle, int k)
{
    // Only the first 1 is replaced, so a later one in the sentence stays: for k = 3, "tuyauterie
    // 1, 1 seul tube" becomes "tuyauterie 3, 1 seul tube". The model must contain a 1.
    QString t = QString::fromUtf8(modèle);
    return t.replace(t.indexOf(QLatin1Char('1')), 1, QString::number(k));
}

QString InfoBulleText1(int i)
{
    switch (i) {
    case NomLocal: return QStringLiteral("Nom du local");
    case TempératureLocal: return QStringLiteral("Température ambiante dans le local");
    case DéperditionsLocal: return QStringLiteral("Pertes de chaleur du local dans les conditions de base du site.");
    case DébitRadiateur: return QStringLiteral("Débit de fluide dans le radiateur");
    case ConductivitéIsolant: return QStringLiteral("Conductivité thermique de l'isolant éventuel");
    case EpaisseurIsolant: return QStringLiteral("Epaisseur de l'isolant");
    case EmissionTotaleLocal: return QStringLiteral("Total de l'émission de chaleur dans le local, aller + retour.");
    default: break;
    }
    // Each test takes the four tube fields of a kind as consecutive indices, the tube number being
    // the distance from the first plus 1: i = LongueurTube(1) + 2 gives tube 3.
    if (i >= LongueurTube(1) && i <= LongueurTube(4)) {
        return InfoBulleTube("Longueur de la tuyauterie 1, 1 seul tube, (aller).", i - LongueurTube(1) + 1);
    }
    if (i >= DzétaTube(1) && i <= DzétaTube(4)) {
        return QStringLiteral("Dzéta complémentaire");
    }
    if (i >= DébitTube(1) && i <= DébitTube(4)) {
        return InfoBulleTube("Débit massique dans la tuyauterie 1, aller et retour.", i - DébitTube(1) + 1);
    }
    if (i >= TempératureSortieTube(1) && i <= TempératureSortieTube(4)) {
        return InfoBulleTube("Température de sortie du tronçon 1", i - TempératureSortieTube(1) + 1);
    }
    if (i >= EmissionTube(1) && i <= EmissionTube(4)) {
        return InfoBulleTube("Emission de chaleur de la tuyauterie 1, aller + retour.", i - EmissionTube(1) + 1);
    }
    // A field named in none of the cases, such as EquilibrageRadiateur, gets an empty text, which
    // for Qt means no tooltip.
    return {};
}

QString InfoBulleCombo1(int i)
{
    switch (i) {
    case ComboSérie: return QStringLiteral("Catégorie de la tuyauterie.");
    case ComboEmplacement: return QStringLiteral("Emplacement de la tuyauterie.");
    case ComboAspect: return QStringLiteral("Aspect intérieur de la tuyauterie");
    // Any index other than the three above is taken for a tube's size list, so the function must
    // be called with a valid Combo1 index.
    default: return InfoBulleTube("Diamètre nominal de la tuyauterie 1, aller et retour.", i - ComboTaille(1) + 1);
    }
}

// The background of a field, whatever its state (enabled or not).
void Colore(QWidget* w, Couleur couleur)
{
    const QColor c = CouleurQt(couleur);
    QPalette p = w->palette();
    // Applique recolours the controls after every edit; leaving early spares the palette change
    // and the repaint when the colour is already there.
    if (p.color(QPalette::Base) == c && p.color(QPalette::Button) == c) {
        return;
    }
    // Without a colour group, setColor changes the active, inactive and disabled groups together,
    // which is how a disabled field keeps its colour. Both roles are set because the role a style
    // paints with depends on the kind of control.
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
}

std::vector<std::string> Éléments(const QComboBox* liste)
{
    std::vector<std::string> éléments;
    for (int i = 0; i < liste->count(); ++i) {
        éléments.push_back(liste->itemText(i).toStdString());
    }
    return éléments;
}

// `Picture2`: the enlarged piece, drawn in centimetres from its top-left corner.
class ApercuPieceQt : public QWidget {
public:
    // Keeps references, not copies: each repaint draws the state as it is at that moment, and both
    // objects must exist whenever the widget paints.
    ApercuPieceQt(const ÉtatPanneau& état, const VariablesCommunes& vc, QWidget* parent)
        : QWidget(parent), état_(état), vc_(vc)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter peintre(this);
        SurfaceQt s(peintre);
        s.ScaleMode(ModeÉchelle::Centimètres);
        DessineApercuPièce(s, état_.Aperçu, état_.FondAperçu, vc_.EpaisseurTrait);
    }

private:
    const ÉtatPanneau& état_;
    const VariablesCommunes& vc_;
};

}  // namespace

PanneauWidget::PanneauWidget(VariablesCommunes& vc, Dialogues& dialogues, std::filesystem::path dossierSuite, QWidget* parent)
    : QGroupBox(parent), m_vc(vc), m_dialogues(dialogues), m_panneau(vc, std::move(dossierSuite))
{
    setObjectName(QStringLiteral("Frame1"));
    // The font comes before the controls, because they inherit it and Étiquette measures its texts
    // with it.
    QFont police(SurfaceQt::FamilleInstallée("Arial"));
    police.setPointSizeF(8);
    setFont(police);
    // A twip is 1/1440 inch: at 96 dpi the factor is 0.0667, that is 15 twips a pixel. Place and
    // Étiquette use it, so it must be set before CréeContrôles.
    m_pixelsParTwip = logicalDpiX() / 1440.0;
    resize(static_cast<int>(LargeurTwips * m_pixelsParTwip), static_cast<int>(HauteurTwips * m_pixelsParTwip));
    CréeContrôles();
    OrdreTabulation();
    Applique();
}

void PanneauWidget::Place(QWidget* w, int gauche, int haut, int largeur, int hauteur) const
{
    // Adding 0.5 before the cut rounds to the nearest pixel for positive lengths: at 96 dpi, 7090
    // twips are 472.67 pixels and give 473.
    const auto px = [this](int twips) { return static_cast<int>(twips * m_pixelsParTwip + 0.5); };
    w->setGeometry(px(gauche), px(haut), px(largeur), px(hauteur));
}

// Places a label by its right side: `droite` is the left edge of the control it heads, and the
// width follows from the text. A `taillePoints` of 0 or less keeps the panel's font.
QLabel* PanneauWidget::Étiquette(int index, const QString& texte, int droite, int haut, double taillePoints)
{
    auto* étiquette = new QLabel(texte, this);
    étiquette->setObjectName(QStringLiteral("Label1_%1").arg(index));
    if (taillePoints > 0) {
        QFont police = font();
        police.setPointSizeF(taillePoints);
        étiquette->setFont(police);
    }
    étiquette->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Measured after the font is set, in pixels, then turned into twips for Place; the extra pixel
    // makes up for the rounding down. At 96 dpi a hint of 60 pixels gives about 915 twips, so a
    // label heading a control at 1415 starts near 470.
    const int largeur = static_cast<int>((étiquette->sizeHint().width() + 1) / m_pixelsParTwip);
    Place(étiquette, droite - ÉcartÉtiquette - largeur, haut, largeur, HauteurTexte);
    // Each index must be used once: a second label with the same index would replace the first in
    // the table, and Applique finds the balancing label by its number.
    Label1[static_cast<std::size_t>(index)] = étiquette;
    return étiquette;
}

// Controls are created before the labels that head them, since several labels copy the tooltip of
// their control.
void PanneauWidget::CréeContrôles()
{
    for (int i = 0; i < NombreText1; ++i) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("Text1_%1").arg(i));
        t->setAlignment(i == NomLocal ? Qt::AlignLeft : Qt::AlignRight);
        t->setToolTip(InfoBulleText1(i));
        t->setFrame(true);
        // The singular-loss fields and the results show the arrow: they are not typed into as text.
        if (i >= DzétaTube(1)) {
            t->setCursor(Qt::ArrowCursor);
        }
        // Sends the field's events through eventFilter, where leaving the field and clicking on it
        // are handled.
        t->installEventFilter(this);
        // Typed, pasted, or put there by a dialog on the user's behalf (the singular-loss editor
        // writes its list into the field): an input, written into the record when the field is
        // left. The panel's own filling is not.
        connect(t, &QLineEdit::textChanged, this, [this, i](const QString& texte) {
            std::string nouveau = texte.toStdString();
            // The second test drops a change to a text the state already holds, so it does not
            // mark the field as edited.
            if (m_applique || nouveau == m_panneau.état.Text1[static_cast<std::size_t>(i)].texte) {
                return;
            }
            m_saisieEnCours[static_cast<std::size_t>(i)] = true;
            Suite(m_panneau.Text1_Change(i, std::move(nouveau)));
        });
        Text1[static_cast<std::size_t>(i)] = t;
    }
    for (int i = 0; i < NombreCombo1; ++i) {
        auto* l = new QComboBox(this);
        l->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        l->setToolTip(InfoBulleCombo1(i));
        // The signal `activated` comes from a choice by the user and not from setCurrentIndex, so
        // unlike the text fields the lists need no m_applique test.
        connect(l, &QComboBox::activated, this, [this, i](int index) { Suite(m_panneau.Combo1_Click(i, index)); });
        Combo1[static_cast<std::size_t>(i)] = l;
    }
    for (int i = 0; i < NombreCombo2; ++i) {
        auto* l = new QComboBox(this);
        l->setObjectName(QStringLiteral("Combo2_%1").arg(i));
        connect(l, &QComboBox::activated, this, [this, i](int index) { Suite(m_panneau.Combo2_Click(i, index)); });
        Combo2[static_cast<std::size_t>(i)] = l;
    }
    for (int i = 0; i < NombreCheck1; ++i) {
        auto* c = new QCheckBox(this);
        c->setObjectName(QStringLiteral("Check1_%1").arg(i));
        c->setToolTip(QStringLiteral("Cocher pour imposer le diamètre sélectionné à gauche."));
        // As with the lists, `clicked` is not emitted by setChecked, so filling the panel does not
        // come back here as an edit.
        connect(c, &QCheckBox::clicked, this, [this, i](bool cochée) { Suite(m_panneau.Check1_Click(i, cochée)); });
        Check1[static_cast<std::size_t>(i)] = c;
    }

    // Column A: the room, the valve and the outlet fitting.
    constexpr int A = 1415;
    const char* étiquettesA[] = {"Local : ", "Ta (°C) : ", "Sondrivel (W) : ", "Débit (kg/h) : "};
    for (int i = 0; i < 4; ++i) {
        // Text1 indices 0 to 3 serve directly as row numbers; the room name gets a wider field
        // than the three values below it.
        Place(Text1[static_cast<std::size_t>(i)], A, Rangées[static_cast<std::size_t>(i)], i == 0 ? 1680 : 1215, HauteurTexte);
        Étiquette(i, QString::fromUtf8(étiquettesA[i]), A, Rangées[static_cast<std::size_t>(i)]);
    }
    // The valve and outlet-fitting lists show a brand and a model ("Orvanne-Thermostatique RT"):
    // wider than the room's field, into the free room of their rows.
    Place(Combo2[0], A, Rangées[4], LargeurListesOrganes, HauteurListe);
    Place(Combo2[1], A, Rangées[5], LargeurListesOrganes, HauteurListe);
    Étiquette(32, QStringLiteral("Robinet : "), A, Rangées[4]);
    Étiquette(33, QStringLiteral("Rac. sortie : "), A, Rangées[5]);

    // Column B: the pipe type and the insulation.
    constexpr int B = 4280;
    Place(Combo1[ComboSérie], B, Rangées[0], 1335, HauteurListe);
    Place(Combo1[ComboEmplacement], B, Rangées[1], 1335, HauteurListe);
    Place(Text1[ConductivitéIsolant], B, Rangées[2], 1050, HauteurTexte);
    Place(Text1[EpaisseurIsolant], B, Rangées[3], 1050, HauteurTexte);
    // The roughness, on the valve list's row, stands right of that list.
    constexpr int B4 = A + LargeurListesOrganes + 1150;
    // The valve list ends at 1415 + 2600 = 4015 twips and this one starts at 5165, which leaves
    // 1150 twips for its label.
    Place(Combo1[ComboAspect], B4, Rangées[4], 1335, HauteurListe);
    Étiquette(4, QStringLiteral("Tuyauterie : "), B, Rangées[0]);
    Étiquette(5, QStringLiteral("Position : "), B, Rangées[1]);
    // "Isolation λ (W/m.K) : ", the λ in a larger face, as three labels read from the right.
    const auto àGauche = [this](const QLabel* l) { return static_cast<int>(l->x() / m_pixelsParTwip) + ÉcartÉtiquette; };
    // Built from right to left, as each label ends where the one after it begins. àGauche adds
    // back the gap that Étiquette takes off, so that the three pieces touch and read as one text.
    const QLabel* unité = Étiquette(7, QStringLiteral("(W/m.K) : "), B, Rangées[2]);
    const QLabel* lambda = Étiquette(8, QStringLiteral("λ"), àGauche(unité), Rangées[2], 12);
    Étiquette(6, QStringLiteral("Isolation "), àGauche(lambda), Rangées[2]);
    Étiquette(9, QStringLiteral("Isolation ép. (m) : "), B, Rangées[3]);
    Étiquette(10, QStringLiteral("Tube rugosité : "), B4, Rangées[4]);

    // Columns C to I: one row a tube.
    constexpr int C = 6430, D = 7600, E = 8800, F = 11100, G = 12400, H = 13750, I = 15050;
    // The label numbers of these two columns are not consecutive: 22 already belongs to the first
    // heat label and 23 to 30 to the flow and temperature labels, so the tables give the number
    // for each tube.
    constexpr std::array<int, 4> étiquettesPression = {19, 20, 21, 35};
    constexpr std::array<int, 4> étiquettesChaleur = {22, 36, 37, 38};
    for (int k = 1; k <= 4; ++k) {
        const int haut = Rangées[static_cast<std::size_t>(k - 1)];
        const auto r = static_cast<std::size_t>(k - 1);
        Place(Text1[static_cast<std::size_t>(LongueurTube(k))], C, haut, 555, HauteurTexte);
        Étiquette(10 + k, QStringLiteral("Tuy.%1 (m) : ").arg(k), C, haut)
            ->setToolTip(Text1[static_cast<std::size_t>(LongueurTube(k))]->toolTip());
        Place(Text1[static_cast<std::size_t>(DzétaTube(k))], D, haut, 950, HauteurTexte);
        Place(Combo1[static_cast<std::size_t>(ComboTaille(k))], E, haut, 1335, HauteurListe);
        Étiquette(14 + k, QStringLiteral("φ"), E, haut, 9.75)
            ->setToolTip(Combo1[static_cast<std::size_t>(ComboTaille(k))]->toolTip());
        // Set 60 twips below the row's top so that the box is centred on the size list beside it:
        // for tube 1, 180 + 97.5 and 120 + 157.5 both give 277.5.
        Place(Check1[r], 10230, 180 + 300 * (k - 1), 195, 195);
        Place(Text1[static_cast<std::size_t>(DébitTube(k))], F, haut, 615, HauteurTexte);
        Étiquette(22 + k, QStringLiteral("(kg/h) : "), F, haut)
            ->setToolTip(Text1[static_cast<std::size_t>(DébitTube(k))]->toolTip());
        Place(Text1[static_cast<std::size_t>(TempératureSortieTube(k))], G, haut, 615, HauteurTexte);
        // The label has its own tooltip, which adds that the temperature is that of the supply;
        // the other labels of the row, pressure apart, copy their field's.
        Étiquette(26 + k, QStringLiteral("T (°C) : "), G, haut)
            ->setToolTip(QStringLiteral("Température de sortie du tronçon %1, aller.").arg(k));
        Place(Text1[static_cast<std::size_t>(ValeurPanneauTube(k))], H, haut, 615, HauteurTexte);
        Étiquette(étiquettesPression[r], QStringLiteral("(DaPa) : "), H, haut)
            ->setToolTip(QStringLiteral("Pression nécessaire au radiateur."));
        Place(Text1[static_cast<std::size_t>(EmissionTube(k))], I, haut, 615, HauteurTexte);
        Étiquette(étiquettesChaleur[r], QStringLiteral("Q (W) : "), I, haut)
            ->setToolTip(Text1[static_cast<std::size_t>(EmissionTube(k))]->toolTip());
    }
    // The radiator's balancing and the room's total heat.
    Place(Text1[EquilibrageRadiateur], H, Rangées[4], 615, HauteurTexte);
    Place(Text1[EmissionTotaleLocal], I, Rangées[4], 615, HauteurTexte);
    QLabel* équilibrage = Étiquette(31, QStringLiteral("Equilibrage du radiateur (DaPa) : "), H, Rangées[4]);
    // The label is moved to a fixed left edge, so its distance to the field depends on the width
    // of its text; only the position changes, not the size.
    équilibrage->move(static_cast<int>(11390 * m_pixelsParTwip + 0.5), équilibrage->y());
    équilibrage->setToolTip(QStringLiteral("Réglage d'équilibrage du radiateur."));

    // Buttons and pictures.
    const auto bouton = [this](const char* nom, const char* infoBulle, QStyle::StandardPixmap icône, int gauche,
                               int haut) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromUtf8(nom));
        b->setToolTip(QString::fromUtf8(infoBulle));
        b->setIcon(style()->standardIcon(icône));
        b->setAutoRaise(false);
        // Buttons start disabled. Applique then sets Command3 and Command4 from the state, but not
        // Command2.
        b->setEnabled(false);
        Place(b, gauche, haut, 255, 255);
        // Read after Place, which gives the button its size; the icon is 4 pixels smaller each
        // way.
        b->setIconSize(b->size() - QSize(4, 4));
        return b;
    };
    Command2 = bouton("Command2", "Liste de locaux", QStyle::SP_FileDialogListView, 200, 130);
    Command3 = bouton("Command3", "Uniformisation du type de robinetterie.", QStyle::SP_FileDialogDetailedView, 200, 1330);
    Command4 = bouton("Command4", "Uniformisation du type de canalisations.", QStyle::SP_FileDialogDetailedView, 4320, 1650);

    Picture2 = new ApercuPieceQt(m_panneau.état, m_vc, this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setToolTip(QStringLiteral("Codage des tuyauteries"));
    // Its side is the panel's height less 200 twips, as the window layout makes it.
    Place(Picture2, 15720, Rangées[0], HauteurTwips - 200, HauteurTwips - 200);

    Picture3 = new QLabel(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setToolTip(QStringLiteral("Saisie des résistances particulières complémentaires, (Aller +  Retour)."));
    Place(Picture3, 7090, 150, 480, 1155);
    // The picture is drawn at the label's own size, so the label must be placed first.
    Picture3->setPixmap(ImageRésistancesParticulières(Picture3->size()));
    Picture4 = new QLabel(this);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Place(Picture4, 14420, 1400, 585, 195);
    Picture4->setPixmap(ImageTotalChaleur(Picture4->size()));
    PictureAide = new QLabel(this);
    PictureAide->setObjectName(QStringLiteral("PictureAide"));
    Place(PictureAide, 6430, 1620, 1695, 255);
    PictureAide->hide();
    Label2 = new QLabel(QStringLiteral("Label2"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setStyleSheet(QStringLiteral("color: #FF0000"));
    Label2->adjustSize();
    Place(Label2, 6480, 1400, static_cast<int>(Label2->width() / m_pixelsParTwip), HauteurTexte);
    Label2->hide();
}

void PanneauWidget::OrdreTabulation()
{
    // The tab order is collected in a list and then linked pair by pair, from first to last, so
    // that each call extends the chain left by the one before. To move a control in the order,
    // move it in the list.
    std::vector<QWidget*> ordre;
    for (int i = 0; i <= DébitRadiateur; ++i) {
        ordre.push_back(Text1[static_cast<std::size_t>(i)]);
    }
    for (QWidget* w : {static_cast<QWidget*>(Combo2[0]), static_cast<QWidget*>(Combo1[ComboSérie]),
                       static_cast<QWidget*>(Combo1[ComboEmplacement]), static_cast<QWidget*>(Text1[ConductivitéIsolant]),
                       static_cast<QWidget*>(Text1[EpaisseurIsolant]), static_cast<QWidget*>(Combo1[ComboAspect])}) {
        ordre.push_back(w);
    }
    for (int i = LongueurTube(1); i <= DzétaTube(4); ++i) {
        ordre.push_back(Text1[static_cast<std::size_t>(i)]);
    }
    for (int k = 1; k <= 4; ++k) {
        ordre.push_back(Combo1[static_cast<std::size_t>(ComboTaille(k))]);
    }
    for (QCheckBox* c : Check1) {
        ordre.push_back(c);
    }
    for (int i = DébitTube(1); i < NombreText1; ++i) {
        ordre.push_back(Text1[static_cast<std::size_t>(i)]);
    }
    // The outlet-fitting list comes last, after the result fields, although it stands just under
    // the valve list.
    ordre.push_back(Combo2[1]);
    for (std::size_t i = 1; i < ordre.size(); ++i) {
        setTabOrder(ordre[i - 1], ordre[i]);
    }
}

// ---------------------------------------------------------------------------------------------

void PanneauWidget::Applique()
{
    // While this is true, the textChanged handler ignores the texts set below. The former value
    // comes back on every way out, so a nested call does not lower the flag too early.
    const QScopedValueRollback<bool> enCours(m_applique, true);
    const ÉtatPanneau& é = m_panneau.état;
    for (std::size_t i = 0; i < Text1.size(); ++i) {
        QLineEdit* t = Text1[i];
        const QString texte = QString::fromStdString(é.Text1[i].texte);
        // setText moves the cursor to the end and drops the selection. As this runs after each key
        // typed, an unchanged text must be left alone, or typing in the middle of a field would
        // jump.
        if (t->text() != texte) {
            t->setText(texte);
        }
        t->setEnabled(é.Text1[i].actif);
        Colore(t, é.Text1[i].couleur);
    }
    const auto appliqueListe = [](QComboBox* l, const ÉtatListe& e) {
        // Refilled only when the items differ, which spares rebuilding the list at each key typed.
        if (Éléments(l) != e.éléments) {
            l->clear();
            for (const std::string& élément : e.éléments) {
                l->addItem(QString::fromStdString(élément));
            }
        }
        // Compared after the refill, because adding the first item to an empty list makes Qt
        // select it; a state of -1, no selection, is restored here.
        if (l->currentIndex() != e.sélection) {
            l->setCurrentIndex(e.sélection);
        }
        l->setEnabled(e.actif);
        Colore(l, e.couleur);
    };
    for (std::size_t i = 0; i < Combo1.size(); ++i) {
        appliqueListe(Combo1[i], é.Combo1[i]);
    }
    for (std::size_t i = 0; i < Combo2.size(); ++i) {
        appliqueListe(Combo2[i], é.Combo2[i]);
        Combo2[i]->setToolTip(QString::fromStdString(é.InfoBulleCombo2[i]));
    }
    for (std::size_t i = 0; i < Check1.size(); ++i) {
        Check1[i]->setChecked(é.Check1[i].cochée);
        Check1[i]->setEnabled(é.Check1[i].actif);
        Colore(Check1[i], é.Check1[i].couleur);
    }
    Label1[31]->setVisible(é.ÉquilibrageVisible);
    Text1[EquilibrageRadiateur]->setVisible(é.ÉquilibrageVisible);
    Command3->setEnabled(é.Command3Actif);
    Command4->setEnabled(é.Command4Actif);
    // The preview reads the state only when it paints, so it has to be asked to repaint.
    Picture2->update();
}

void PanneauWidget::EcritCellule(int colonne, int ligne)
{
    // Typing still pending belongs to the cell shown until now; it must be written before
    // m_panneau passes to the new one, or it would be taken for the new cell's.
    ValideSaisiesEnCours();
    m_panneau.EcritCellule({colonne, ligne});
    Applique();
}

void PanneauWidget::EcrisLesEnregistrements(int colonne, int ligne)
{
    // Pending typing is committed first, as in EcritCellule. The focus moves last, once Applique
    // has enabled or disabled the name field for this cell.
    ValideSaisiesEnCours();
    m_panneau.EcrisLesEnregistrements({colonne, ligne});
    Applique();
    FocusNomLocal();
}

void PanneauWidget::FocusNomLocal()
{
    QLineEdit* nom = Text1[NomLocal];
    if (!nom->isEnabled() || !nom->isVisible()) {
        return;
    }
    nom->setFocus(Qt::OtherFocusReason);
    // True for an empty name (0 = 0) and for one made only of spaces (3 = 3): the whole is
    // selected so that typing replaces it. With "Salon 2", 1 differs from 7 and the cursor goes to
    // the end.
    if (nom->text().count(QLatin1Char(' ')) == nom->text().size()) {
        nom->selectAll();
    } else {
        nom->end(false);
    }
}

void PanneauWidget::DessinPicture2()
{
    m_panneau.DessinPicture2();
    Applique();
}

void PanneauWidget::Colorise()
{
    m_panneau.Colorise();
    Applique();
    // Called after the controls have their new colours, and only if the owner has set this
    // callback.
    if (Rappels.AffichageVertical) {
        Rappels.AffichageVertical();
    }
}

void PanneauWidget::DéfinitListes(std::vector<std::string> séries, std::vector<std::string> robinets,
                           std::vector<std::string> raccords)
{
    m_panneau.DéfinitSéries(std::move(séries));
    m_panneau.DéfinitRobinets(std::move(robinets));
    m_panneau.DéfinitRaccords(std::move(raccords));
    // One refresh serves the three lists, once all of them are in the state.
    Applique();
}

Résultat PanneauWidget::ChargeTailles(const std::string& élément0)
{
    Résultat r = m_panneau.ChargeTailles(élément0);
    // The controls are refreshed whatever the result, so they match the state even when loading
    // failed.
    Applique();
    return r;
}

// Selects an item from the program's side: the state changes directly, without Combo1_Click, so no
// SuiteÉdition follows and no callback runs. An `i` out of range is ignored; `index` goes to
// Sélectionne as given.
void PanneauWidget::SélectionneCombo1(int i, int index)
{
    if (i >= 0 && i < NombreCombo1) {
        m_panneau.état.Combo1[static_cast<std::size_t>(i)].Sélectionne(index);
        Applique();
    }
}

void PanneauWidget::SélectionneCombo2(int i, int index)
{
    if (i >= 0 && i < NombreCombo2) {
        m_panneau.état.Combo2[static_cast<std::size_t>(i)].Sélectionne(index);
        Applique();
    }
}

// ---------------------------------------------------------------------------------------------

bool PanneauWidget::eventFilter(QObject* objet, QEvent* événement)
{
    for (int i = 0; i < NombreText1; ++i) {
        if (objet != Text1[static_cast<std::size_t>(i)]) {
            continue;
        }
        if (événement->type() == QEvent::FocusOut) {
            // Switching to another program or opening a menu does not leave the field.
            const Qt::FocusReason raison = static_cast<QFocusEvent*>(événement)->reason();
            // For these two reasons the typing stays marked as pending, to be committed at a later
            // exit or by ValideSaisiesEnCours.
            if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason) {
                QuitteTexte(i);
            }
        } else if (événement->type() == QEvent::MouseButtonRelease && m_panneau.Text1_Click(i) && Rappels.SaisieDzéta) {
            // Reached when Text1_Click answers true for this field and the owner has set the
            // callback; Text1_Click runs on every mouse release in a field, even without it.
            Rappels.SaisieDzéta(i);
        }
        break;
    }
    // The filter only observes: the base class does not hold the event back, so the field still
    // handles its own click or loss of focus.
    return QGroupBox::eventFilter(objet, événement);
}

void PanneauWidget::ValideSaisiesEnCours()
{
    // Goes through all the fields and not just the one with the focus, since switching windows can
    // leave a marked field behind; QuitteTexte returns at once for those without pending typing.
    for (int i = 0; i < NombreText1; ++i) {
        QuitteTexte(i);
    }
}

void PanneauWidget::QuitteTexte(int i)
{
    bool& enCours = m_saisieEnCours[static_cast<std::size_t>(i)];
    if (!enCours) {
        return;
    }
    // Cleared before the calls below: these can show a message or move the focus and so come back
    // here, and the same typing would then be committed twice.
    enCours = false;
    // The room is filed before Text1_LostFocus writes the field. Without a current cell this step
    // is skipped, but the field is still processed.
    if (const auto cellule = m_panneau.Cellule(); cellule && Rappels.AjoutePièce) {
        Rappels.AjoutePièce(*cellule);
    }
    Suite(m_panneau.Text1_LostFocus(i));
}

void PanneauWidget::Suite(const SuiteÉdition& suite)
{
    // The controls are brought up to date first, so that the message and the callbacks find the
    // panel already showing the new state.
    Applique();
    if (suite.message) {
        m_dialogues.MsgBox(*suite.message, BoutonsMessage::OK, IcôneMessage::Exclamation,
                           std::string(TitreCaractèresRefusés));
    }
    // Each callback needs both the request in `suite` and a function set by the owner, because
    // calling an empty one would throw. Results are cleared before the vertical display is
    // refreshed.
    if (suite.masqueFeuilleRadiateurs && Rappels.MasqueFeuilleRadiateurs) {
        Rappels.MasqueFeuilleRadiateurs();
    }
    if (suite.effacementDébit && Rappels.EffacementDébit) {
        Rappels.EffacementDébit();
    }
    if (suite.affichageVertical && Rappels.AffichageVertical) {
        Rappels.AffichageVertical();
    }
    // Last: a redraw clears the drawing's mark, which also asks the timer to save the edit.
    if (suite.enregistrementModifié && Rappels.EnregistrementModifié) {
        Rappels.EnregistrementModifié();
    }
}
