/*
 * Draws the catalogue's lists, boxes, photograph and buttons, and keeps them equal to the state of
 * the model. The constructor builds the controls at their design places and connects them, but
 * leaves the contents to Applique, which the owner calls once the model is loaded. After that a
 * user's choice goes through Action: the model's handler runs, Applique copies the whole state
 * back, then an optional hook is told. The size boxes write straight into the model, and three
 * buttons are passed on to hooks set by the window.
 */
#include "browser/qt/PanneauCatalogue.h"

#include "plateforme/CouleursQt.h"
#include "plateforme/SurfaceQt.h"
#include "plateforme/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <cmath>

namespace {

// Design places are whole twips; placements computed in twips are rounded first.
int Px(double twips) { return PixelsArrondisDepuisTwips(static_cast<int>(std::lround(twips))); }
// Position and size are each rounded on their own, so a right edge can differ by a pixel from the
// rounded sum.
QRect Place(double l, double t, double w, double h) { return {Px(l), Px(t), Px(w), Px(h)}; }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Where the boxes begin: the labels end before it.
constexpr double BordBoîtes = 2355;

QFont PoliceMS(double points, bool gras = false)
{
    // The design's "MS Sans Serif" is drawn with the Arial-metric face the suite installs.
    QFont f(SurfaceQt::FamilleInstallée("Arial"));
    // The fractional setter is needed for sizes such as 8.25, which the integer one cannot hold.
    f.setPointSizeF(points);
    f.setBold(gras);
    return f;
}

}  // namespace

PanneauCatalogue::PanneauCatalogue(CatalogueBrowserModel& modèle, Options options, QWidget* parent)
    : QWidget(parent), modèle_(modèle), options_(options)
{
    setFont(PoliceMS(8.25));
    Frame1 = new QGroupBox(QStringLiteral("Catalogues :"), this);
    Frame1->setFont(PoliceMS(9.75, true));
    Frame1->setGeometry(Place(60, 0, 4365, 2700));
    Frame2 = new QGroupBox(QStringLiteral("Radiateurs : "), this);
    Frame2->setFont(PoliceMS(9.75, true));
    Frame2->setGeometry(Place(60, 2760, 4365, 6135));

    // Makes a caption and files it under its index; a negative index leaves it out of the array.
    // The font is set before adjustSize, which measures the text with it.
    const auto étiquette = [this](QWidget* cadre, int index, const QString& texte, double left, double top) {
        auto* l = new QLabel(texte, cadre);
        l->setFont(PoliceMS(8.25));
        l->adjustSize();
        // Auto-sized from its design place, but never over the box beside it.
        const int droite = Px(BordBoîtes) - 3;
        // If the boxes begin at pixel 157, the limit is 154: a caption 60 wide meant for 110 would
        // end at 170, so it is moved to 94. One that fits keeps its design place.
        l->move(std::min(Px(left), droite - l->width()), Px(top));
        if (index >= 0) Label1[static_cast<std::size_t>(index)] = l;
        return l;
    };
    // Makes a read-only box, files it under its index and returns it so that a caller can adjust
    // it.
    const auto boîte = [this](QWidget* cadre, int index, double left, double top, double width, const char* bulle) {
        auto* b = new QLineEdit(cadre);
        b->setFont(PoliceMS(8.25));
        b->setGeometry(Place(left, top, width, 285));
        b->setReadOnly(true);
        if (bulle != nullptr) b->setToolTip(QString::fromUtf8(bulle));
        Text1[static_cast<std::size_t>(index)] = b;
        return b;
    };
    const auto liste = [](QWidget* cadre, double left, double top, double width, const char* bulle) {
        auto* c = new QComboBox(cadre);
        c->setFont(PoliceMS(8.25));
        c->setGeometry(Place(left, top, width, 315));
        c->setToolTip(QString::fromUtf8(bulle));
        return c;
    };

    // ---- "Catalogues :" ----
    étiquette(Frame1, 0, QStringLiteral("Marque : "), 1650, 420);
    boîte(Frame1, 0, 2355, 330, 1500, "Marque de fabrication.");
    // Same place as the box made just before, but wider and created later: Qt stacks later
    // siblings on top, so the list covers the box. The type's box and list below are laid out the
    // same way.
    Combo2 = liste(Frame1, 2355, 330, 1900, "Marque de fabrication.");
    étiquette(Frame1, 1, QStringLiteral("Type : "), 1830, 795);
    boîte(Frame1, 1, 2355, 735, 1500, "Type du radiateur dans la marque de fabrication.");
    Combo3 = liste(Frame1, 2355, 735, 1900, "Type du radiateur dans la marque de fabrication.");
    étiquette(Frame1, 2, QStringLiteral("Longueur / élément (m) : "), 540, 1170);
    boîte(Frame1, 2, 2355, 1110, 1650, "longueur d'un élément en mètre.");
    étiquette(Frame1, 12, QStringLiteral("Longueur partie fixe (m) : "), 540, 1530);
    boîte(Frame1, 3, 2355, 1485, 1650, "Longueur de la partie fixe éventuelle en mètre.");
    QLabel* référence = étiquette(Frame1, 19, QStringLiteral("  de référence (K) : "), 960, 1920);
    Label2 = new QLabel(QStringLiteral("ΔT"), Frame1);
    Label2->setFont(PoliceMS(11.25));
    Label2->adjustSize();
    // The larger symbol has to end where the caption beside it begins, so it is placed after that
    // caption, whose own place may have been shifted.
    Label2->move(std::min(Px(780), référence->x() - Label2->width()), Px(1860));
    boîte(Frame1, 4, 2355, 1860, 1650, "Ecart de température de référence, catalogue fabricant.");
    étiquette(Frame1, 16, QStringLiteral("Date du tarif : "), 1320, 2280);
    boîte(Frame1, 5, 2355, 2235, 1650, nullptr);
    Command7 = new QPushButton(QStringLiteral("Image"), Frame1);
    Command7->setGeometry(Place(150, 360, 975, 315));
    Command8 = new QPushButton(QStringLiteral("Doc. pdf"), Frame1);
    Command8->setGeometry(Place(150, 720, 975, 315));
    Picture1 = new QLabel(Frame1);
    // Covers both buttons at the left of the frame while it is shown, being created after them.
    Picture1->setGeometry(Place(120, 360, 2150, 2145));
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->setToolTip(QStringLiteral("Clique sur l'image pour la fermer."));
    Picture1->setFrameShape(QFrame::StyledPanel);
    // Shown, it hides the labels under it.
    Picture1->setAutoFillBackground(true);
    // A QLabel has no clicked signal; eventFilter catches the mouse release instead.
    Picture1->installEventFilter(this);
    Picture1->hide();
    VScroll1 = new QScrollBar(Qt::Vertical, Frame1);
    VScroll1->setGeometry(Place(3960, 330, 285, 2175));
    VScroll1->hide();

    // ---- "Radiateurs : " ----
    étiquette(Frame2, 4, QStringLiteral("Modèle : "), 1650, 390);
    // The helper gives a height of 285 twips; the returned box is then reduced to 195 for this
    // place.
    boîte(Frame2, 6, 2355, 360, 1500, "Modèle du radiateur dans le type du catalogue en cours.")->setGeometry(Place(2355, 360, 1500, 195));
    Text1[6]->hide();
    Combo1 = liste(Frame2, 2355, 360, 1575, "Modèle du radiateur dans le type du catalogue en cours.");
    // One row of the radiator's data: the caption's index in Label1, the box's index in Text1, and
    // places in twips. The two indices are unrelated, so both are written out.
    struct Ligne {
        int label;
        const char* texte;
        double left, top;
        int boîte;
        double topBoîte;
        const char* bulle;
    };
    // These rows give boxes 7 to 18, following 0 to 6 made above. Loops over Text1 use each entry
    // without a test, so an index without its box would break them. Row 17 has no text here:
    // Applique takes it from the model.
    static constexpr Ligne lignes[] = {
        {14, "Haut. (m) : ", 1530, 780, 7, 720, "Hauteur du radiateur dans le type du catalogue en cours."},
        {15, "Epais. (m) : ", 1485, 1170, 8, 1125, "Epaisseur du radiateur dans le type du catalogue en cours."},
        {5, "Emission référence / élé. (W) : ", 120, 1605, 9, 1530,
         "Emission d'un élément du radiateur dans le type du catalogue en cours."},
        // No exponent calculation exists: the tooltip keeps its first sentence.
        {6, "Exposant (m) : ", 1260, 1980, 10, 1920, "Exposant caractéristique du  radiateur dans le type du catalogue en cours."},
        {7, "Capacité en eau / élément (l) : ", 120, 2400, 11, 2325,
         "Capacité en eau d'un élément du radiateur dans le type du catalogue en cours."},
        {8, "Nombre maxi d'éléments : ", 465, 2790, 12, 2715,
         "Nombre maxi d'éléments fabriqués pour le modèle du radiateur dans le type du catalogue en cours."},
        {9, "Nombre mini d'éléments : ", 510, 3195, 13, 3120,
         "Nombre mini d'éléments fabriqués pour le modèle du radiateur dans le type du catalogue en cours."},
        {10, "Pas de fabrication : ", 900, 3570, 14, 3540,
         "Pas de fabrication ou nombre de d'éléments indissociables à la fabrication."},
        {11, "Prix par élément (€ HT) : ", 555, 3990, 15, 3960, "Prix d'un élément en € HT"},
        {13, "Prix partie fixe (€ HT) : ", 705, 4430, 16, 4380, "Prix de la partie fixe éventuelle en € HT."},
        {17, "", 220, 4870, 17, 4800, nullptr},
        {18, "Poids à vide (kg) : ", 970, 5310, 18, 5220, nullptr},
    };
    for (const Ligne& l : lignes) {
        étiquette(Frame2, l.label, QString::fromUtf8(l.texte), l.left, l.top);
        boîte(Frame2, l.boîte, 2355, l.topBoîte, 1500, l.bulle);
    }
    VScroll2 = new QScrollBar(Qt::Vertical, Frame2);
    VScroll2->setGeometry(Place(3960, 280, 285, 5235));

    Frame3 = new QGroupBox(QStringLiteral("L x H maxi :"), Frame2);
    Frame3->setFont(PoliceMS(8.25, true));
    Frame3->setGeometry(Place(80, 360, 1335, 1130));
    Frame3->setToolTip(QStringLiteral("Dimensions maxi du radiateur (m)"));
    const char* bullesTaille[] = {"Longueur maxi du radiateur (m)", "Hauteur maxi du radiateur (m)"};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(i == 0 ? QStringLiteral("Long") : QStringLiteral("Haut"), Frame3);
        l->setFont(PoliceMS(8.25));
        l->setGeometry(Place(120, i == 0 ? 390 : 780, 375, 255));
        l->setToolTip(Frame3->toolTip());
        auto* t = new QLineEdit(Frame3);
        t->setFont(PoliceMS(8.25));
        t->setGeometry(Place(600, i == 0 ? 360 : 750, 615, 285));
        t->setToolTip(QString::fromUtf8(bullesTaille[i]));
        t->setContextMenuPolicy(Qt::NoContextMenu);
        t->installEventFilter(this);
        Text2[static_cast<std::size_t>(i)] = t;
        // Typing is stored without going through Action, so the panel is not refreshed at each
        // key. The index is captured by value, as the loop variable does not last.
        connect(t, &QLineEdit::textEdited, this, [this, i](const QString& texte) {
            modèle_.Text2[static_cast<std::size_t>(i)] = texte.toStdString();
        });
    }
    CommandSelectionner = new QPushButton(QStringLiteral("Sélectionner"), Frame2);
    CommandSelectionner->setGeometry(Place(120, 5640, 2000, 315));
    CommandSelectionner->setToolTip(QStringLiteral("Sélectionne le radiateur en cours."));
    Command6 = new QPushButton(QStringLiteral("Annuler"), Frame2);
    Command6->setGeometry(Place(2200, 5640, 2000, 315));
    Command6->setToolTip(QStringLiteral("Ferme la feuille de sélection."));
    // The controls are hidden, not left out, so their pointers stay valid for the code below and
    // for Applique.
    if (!options_.AvecChoix) {
        Frame3->hide();
        CommandSelectionner->hide();
        Command6->hide();
    }
    for (QPushButton* b : {Command7, Command8, CommandSelectionner, Command6}) b->setCursor(Qt::PointingHandCursor);
    // A right click on a box opens no menu and keeps its text.
    for (QLineEdit* b : Text1) b->setContextMenuPolicy(Qt::NoContextMenu);
    // Needs the lists and boxes to exist already, as it goes through them all. The two size boxes
    // keep their normal background.
    Colorise(options_.CouleurInactive);
    // The frames' left or top edge, their extent and a small margin: 60 + 4365 + 45 = 4470 and
    // 2760 + 6135 + 30 = 8925 twips, the fixed size the browser window gives itself.
    setFixedSize(Px(60 + 4365 + 45), Px(2760 + 6135 + 30));

    // activated comes from the user's choice and not from setCurrentIndex, so Applique cannot set
    // off these handlers. It also comes when the current item is chosen again.
    connect(Combo2, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        Action([this, i] { modèle_.ChoisitCombo2(i); });
    });
    connect(Combo3, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        Action([this, i] { modèle_.ChoisitCombo3(i); });
    });
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        Action([this, i] { modèle_.ChoisitCombo1(i); });
    });
    // valueChanged also fires when code moves the bar, which is why Applique blocks the bars'
    // signals while setting them. Only the value is passed on, the two other arguments staying
    // empty.
    connect(VScroll2, &QScrollBar::valueChanged, this, [this](int v) {
        Action([this, v] { modèle_.RègleVScroll2(std::nullopt, std::nullopt, v); });
    });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        Action([this, v] { modèle_.RègleVScroll1(std::nullopt, std::nullopt, v); });
    });
    connect(Command7, &QPushButton::clicked, this, [this] { Action([this] { modèle_.Command7_Click(); }); });
    // This button and the next two skip Action, so no refresh follows their hooks; a window whose
    // hook changes the model has to call Applique itself. With no hook set the click does nothing.
    connect(Command8, &QPushButton::clicked, this, [this] {
        if (SurCommand8) SurCommand8();
    });
    connect(CommandSelectionner, &QPushButton::clicked, this, [this] {
        if (SurSélectionner) SurSélectionner();
    });
    connect(Command6, &QPushButton::clicked, this, [this] {
        if (SurAnnuler) SurAnnuler();
    });
}

// The order matters: the controls are refreshed from what the handler left in the model, and the
// hook runs last, when model and panel agree.
void PanneauCatalogue::Action(const std::function<void()>& gestionnaire)
{
    gestionnaire();
    Applique();
    if (AprèsAction) AprèsAction();
}

// Some styles paint a closed list with the Button colour and others with Base, so the lists get
// both. Each palette is copied from its own widget to keep the other colours.
void PanneauCatalogue::Colorise(Couleur inactive)
{
    const QColor fond = CouleurQt(inactive);
    for (QWidget* w : std::initializer_list<QWidget*>{Combo1, Combo2, Combo3}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, fond);
        p.setColor(QPalette::Button, fond);
        w->setPalette(p);
    }
    for (QLineEdit* b : Text1) {
        QPalette p = b->palette();
        p.setColor(QPalette::Base, fond);
        b->setPalette(p);
    }
}

// Copies the model's state into the controls, and never the other way. It may be called at any
// time after construction: unchanged lists and texts are left as they are, and signals that would
// lead back to the model are blocked.
void PanneauCatalogue::Applique()
{
    const CatalogueBrowserModel& m = modèle_;
    const auto remplit = [](QComboBox* c, const std::vector<std::string>& éléments, int index) {
        const QSignalBlocker bloque(c);
        QStringList textes;
        for (const std::string& é : éléments) textes << Q(é);
        // The items are rebuilt only when the count or a text differs; the comparison stops at the
        // first difference. This spares the usual case, where only the chosen index has changed.
        bool pareils = c->count() == textes.size();
        for (int i = 0; pareils && i < c->count(); ++i) pareils = c->itemText(i) == textes[i];
        if (!pareils) {
            c->clear();
            c->addItems(textes);
        }
        // Set even when the items are unchanged. An index of -1 leaves the list with nothing
        // chosen.
        c->setCurrentIndex(index);
    };
    remplit(Combo2, m.Combo2, m.Combo2Index);
    remplit(Combo3, m.Combo3, m.Combo3Index);
    remplit(Combo1, m.Combo1, m.Combo1Index);
    const auto règle = [](QScrollBar* b, const DéfilementCatalogue& d) {
        const QSignalBlocker bloque(b);
        // The model's bounds may come in either order: Min 10 and Max 1 give the range 1 to 10.
        // The range goes before the value, which would otherwise be clamped to the old bounds.
        b->setRange(std::min(d.Min, d.Max), std::max(d.Min, d.Max));
        b->setValue(d.Value);
    };
    règle(VScroll1, m.VScroll1);
    règle(VScroll2, m.VScroll2);
    for (std::size_t i = 0; i < Text1.size(); ++i) {
        if (Text1[i]->text() != Q(m.Text1[i])) {
            Text1[i]->setText(Q(m.Text1[i]));
            // setText leaves the cursor at the end; back at 0, a text longer than its box shows
            // its beginning.
            Text1[i]->setCursorPosition(0);
        }
    }
    for (std::size_t i = 0; i < Text2.size(); ++i) {
        const QSignalBlocker bloque(Text2[i]);
        // After typing, the model already holds the same text, so the box is not rewritten and the
        // cursor stays where the user is working.
        if (Text2[i]->text() != Q(m.Text2[i])) Text2[i]->setText(Q(m.Text2[i]));
    }
    // An empty text leaves the former caption. A new one changes the width, so the label is
    // measured again and kept clear of the box by the constructor's rule.
    if (!m.Label1_17.empty()) {
        Label1[17]->setText(Q(m.Label1_17));
        Label1[17]->adjustSize();
        Label1[17]->move(std::min(Px(220), Px(BordBoîtes) - 3 - Label1[17]->width()), Px(4870));
    }
    // Without the test, the model's flag would bring back the frame hidden for a panel without
    // choice.
    if (options_.AvecChoix) Frame3->setVisible(m.Frame3Visible);
    // Loaded before the visibility is set, so the picture does not appear with the former
    // photograph first.
    MontrePhoto();
    Picture1->setVisible(m.Picture1Visible);
    Command7->setVisible(m.Command7Visible);
    Command8->setVisible(m.Command8Visible);
}

void PanneauCatalogue::MontrePhoto()
{
    // Requests are compared by number, not by path. Applique runs after each action, so with 3
    // requests made and 3 shown the file is not decoded again; a fourth loads it, even for the
    // same photograph.
    if (modèle_.DemandesPhoto == demandesPhotoMontrées_) return;
    // Recorded before reading, so a file that fails is not tried again until the next request.
    demandesPhotoMontrées_ = modèle_.DemandesPhoto;
    QImage image;
    // With no path the image stays null and takes the same way as an unreadable file.
    if (modèle_.PhotoDemandée) {
        QImageReader lecteur(Q(modèle_.PhotoDemandée->string()));
        image = lecteur.read();
    }
    if (image.isNull()) {
        // A missing or unreadable photograph: no picture, or the former one for "Image".
        if (!modèle_.GardePhotoSiIllisible) Picture1->clear();
        return;
    }
    // Leaves 2 pixels free on each side and keeps the proportions: in a 144 by 104 label the room
    // is 140 by 100, and a 1000 by 500 photograph becomes 140 by 70. Smaller pictures are enlarged
    // to fit.
    Picture1->setPixmap(QPixmap::fromImage(
        image.scaled(Picture1->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Receives the events of the photograph and the two size boxes before they do. Returning true ends
// an event here; what is not handled goes on to the base class, so ordinary typing still reaches
// the boxes.
bool PanneauCatalogue::eventFilter(QObject* objet, QEvent* évènement)
{
    // The release of any mouse button counts as the click. The model decides what becomes of the
    // picture, and Action then shows the result.
    if (objet == Picture1 && évènement->type() == QEvent::MouseButtonRelease) {
        Action([this] { modèle_.Picture1_Click(); });
        return true;
    }
    if (évènement->type() == QEvent::KeyPress && (objet == Text2[0] || objet == Text2[1])) {
        const int touche = static_cast<QKeyEvent*>(évènement)->key();
        // Enter in a size box is swallowed: no default button, no sound.
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) return true;
    }
    return QWidget::eventFilter(objet, évènement);
}
