/*
 * Builds the options window, fills it from the options file and writes the fields back when it
 * closes. The constructor places the widgets, puts a watch on the text boxes and only then calls
 * `Form_Load`, which reads the file and passes the values to `MontreOptions`. The widgets
 * themselves hold the state: `Options`, `SélectionProportionnelle` and `RapportSélection` read
 * them at each call, so an edit counts before it is saved. `closeEvent` goes through `Enregistre`,
 * and a failed write keeps the window open.
 */
#include "scaldorn/qt/Frm_Imprimante_2.h"

#include "plateforme/CouleursQt.h"
#include "plateforme/SurfaceQt.h"
#include "plateforme/Twips.h"
#include "scaldorn/GeometrieSelection.h"
#include "scaldorn/qt/IconesScaldorn.h"
#include "socle/CaracteresRefuses.h"
#include "socle/DossierSuite.h"
#include "socle/FichierCouleur.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <memory>

namespace {

QFont PoliceFenêtre(double points, bool gras = false)
{
    QFont police(SurfaceQt::FamilleInstallée("Arial"));
    police.setPointSizeF(points);
    // Set even when false: Qt hands a parent's font down for whatever a child leaves unset, so the
    // widgets inside the bold `Frame2` would otherwise turn bold too.
    police.setBold(gras);
    return police;
}

// A check box whose greyed state (2) comes only from the options file: a click checks a box
// that is not checked and clears one that is, as the user's clicks never grey it.
class CaseOptions : public QCheckBox {
public:
    CaseOptions(const QString& texte, QWidget* parent) : QCheckBox(texte, parent) {}

protected:
    // A greyed box becomes checked at the first click. Setting a box to partially checked turns on
    // Qt's tristate mode, whose own cycle would bring the grey back.
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

int ValeurCase(const QCheckBox& c)
{
    switch (c.checkState()) {
    case Qt::Checked: return CaseCochée;
    case Qt::PartiallyChecked: return CaseGrisée;
    default: return CaseNonCochée;
    }
}

// Any value other than these two shows as unchecked, and `ValeurCase` then gives it back as
// `CaseNonCochée`.
Qt::CheckState ÉtatCase(int valeur)
{
    return valeur == CaseCochée ? Qt::Checked : valeur == CaseGrisée ? Qt::PartiallyChecked : Qt::Unchecked;
}

}  // namespace

Frm_Imprimante_2::Frm_Imprimante_2(const Ports& ports)
    // A window of its own in the task bar, not a tool window: the user reaches it there whatever
    // covers it.
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                           Qt::WindowStaysOnTopHint),
      m_ports(ports)
{
    // Qt deletes the window only when the close is accepted, so `closeEvent` keeps it alive by
    // ignoring the event.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QString::fromUtf8(Titre));
    setWindowIcon(IcôneOptions());
    setFont(PoliceFenêtre(8.25));
    setFixedSize(TailleDepuisTwips(5400, 3885));

    Frame2 = new QGroupBox(QStringLiteral("Sélections :"), this);
    Frame2->setGeometry(RectangleDepuisTwips(120, 0, 5175, 2535));
    Frame2->setFont(PoliceFenêtre(9.75, true));
    const char* titres[] = {"Ecran :", "Presse Papier :"};
    QLineEdit* champs[4] = {};
    for (int i = 0; i < 2; ++i) {
        Frame3[i] = new QGroupBox(QString::fromUtf8(titres[i]), Frame2);
        Frame3[i]->setGeometry(RectangleDepuisTwips(i == 0 ? 120 : 2640, 240, 2415, 1335));
        Frame3[i]->setFont(PoliceFenêtre(9.75));
        for (int ligne = 0; ligne < 2; ++ligne) {
            // Label1(0) and (1) in the screen frame, (3) and (2) in the clipboard's.
            const int indice = i == 0 ? ligne : 3 - ligne;
            Label1[indice] = new QLabel(ligne == 0 ? QStringLiteral("Largeur (mm) :") : QStringLiteral("Hauteur (mm) :"),
                                        Frame3[i]);
            Label1[indice]->setFont(PoliceFenêtre(8.25));
            Label1[indice]->move(RectangleDepuisTwips(360, ligne == 0 ? 480 : 840, 0, 0).topLeft());
            // The rectangle gave only a position; the size comes from the text and font, so the
            // font must be set before.
            Label1[indice]->adjustSize();
            QLineEdit* champ = new QLineEdit(Frame3[i]);
            champ->setFont(PoliceFenêtre(8.25));
            champ->setAlignment(Qt::AlignRight);
            champ->setGeometry(RectangleDepuisTwips(1560, ligne == 0 ? 480 : 840, 615, 285));
            // Screen width and height go to 0 and 1, the clipboard's to 2 and 3: i = 1, ligne = 0
            // gives 2, `Presse_Largeur` below.
            champs[2 * i + ligne] = champ;
        }
    }
    Ecran_Largeur = champs[0];
    Ecran_Hauteur = champs[1];
    Presse_Largeur = champs[2];
    Presse_Hauteur = champs[3];

    const char* cases[] = {"Sélection proportionnelle :", "Enregistrement automatique :"};
    const QRect placesCases[] = {RectangleDepuisTwips(360, 1680, 2175, 255), RectangleDepuisTwips(120, 2040, 2415, 255)};
    for (int i = 0; i < 2; ++i) {
        Check1[i] = new CaseOptions(QString::fromUtf8(cases[i]), Frame2);
        Check1[i]->setFont(PoliceFenêtre(8.25));
        // The caption stands left of the box; the box keeps its place at the right and the caption
        // takes the room it needs leftwards, the desktop's font being wider than the design's.
        Check1[i]->setLayoutDirection(Qt::RightToLeft);
        const QRect place = placesCases[i];
        const int largeur = std::max(place.width(), Check1[i]->sizeHint().width());
        // `QRect::right()` is x + width - 1, hence the + 1. For a place at x = 24, 145 wide, and a
        // caption needing 160, the box starts at 168 + 1 - 160 = 9 and keeps its right edge. A
        // caption too long for that starts at 2 and runs past the edge.
        Check1[i]->setGeometry(std::max(2, place.right() + 1 - largeur), place.y(), largeur, place.height());
    }
    Txt_Chemin = new QLineEdit(Frame2);
    Txt_Chemin->setFont(PoliceFenêtre(8.25));
    Txt_Chemin->setGeometry(RectangleDepuisTwips(2640, 2040, 2415, 285));

    // Watched before `Form_Load` fills them, so that texts from the file pass the same test as
    // typed ones.
    for (QLineEdit* boîte : {Ecran_Largeur, Ecran_Hauteur, Presse_Largeur, Presse_Hauteur, Txt_Chemin})
        SurveilleSaisie(boîte);

    Txt_Aide = new QPlainTextEdit(this);
    Txt_Aide->setGeometry(RectangleDepuisTwips(120, 2640, 5175, 1095));
    Txt_Aide->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Form_Load();
}

void Frm_Imprimante_2::SurveilleSaisie(QLineEdit* boîte)
{
    // Held by pointer because the lambda's captures are const, while the last accepted text must
    // change and last from one call to the next.
    auto accepté = std::make_shared<QString>(boîte->text());
    connect(boîte, &QLineEdit::textChanged, this, [this, boîte, accepté](const QString& texte) {
        if (!RefuséSurUneLigne(texte.toStdString())) {
            *accepté = texte;
            return;
        }
        // Read before `setText`, which moves the cursor to the end. `setText` also emits
        // `textChanged` again, so the lambda runs nested on the restored text.
        const int curseur = boîte->cursorPosition();
        boîte->setText(*accepté);
        // Steps back by the number of characters added: with "120" accepted and two characters
        // pasted after the "1", the cursor stands at 3 and returns to 3 - (5 - 3) = 1. The clamp
        // keeps it inside the restored text.
        boîte->setCursorPosition(
            std::clamp(curseur - static_cast<int>(texte.size() - accepté->size()), 0, static_cast<int>(accepté->size())));
        m_ports.dialogues.MsgBox(std::string(MessageCaractèresRefusés), BoutonsMessage::OK, IcôneMessage::Exclamation,
                                 std::string(TitreCaractèresRefusés));
    });
}

void Frm_Imprimante_2::Form_Load()
{
    MontreOptions(LectureOptionsImprimante(DossierSuite()));
    Txt_Aide->setPlainText(QString::fromStdString(TexteAideOptions()));
    QPalette palette = Txt_Aide->palette();
    palette.setColor(QPalette::Base, CouleurQt(LitFichierCouleur(DossierSuite())));
    Txt_Aide->setPalette(palette);
}

void Frm_Imprimante_2::MontreOptions(const OptionsImprimante& options)
{
    Ecran_Largeur->setText(QString::fromStdString(options.Ecran_Largeur));
    Ecran_Hauteur->setText(QString::fromStdString(options.Ecran_Hauteur));
    Presse_Largeur->setText(QString::fromStdString(options.Presse_Largeur));
    Presse_Hauteur->setText(QString::fromStdString(options.Presse_Hauteur));
    Check1[0]->setCheckState(ÉtatCase(options.SélectionProportionnelle));
    Check1[1]->setCheckState(ÉtatCase(options.EnregistrementAutomatique));
    Txt_Chemin->setText(QString::fromStdString(options.Txt_Chemin));
}

OptionsImprimante Frm_Imprimante_2::Options() const
{
    OptionsImprimante options;
    options.Ecran_Largeur = Ecran_Largeur->text().toStdString();
    options.Ecran_Hauteur = Ecran_Hauteur->text().toStdString();
    options.Presse_Largeur = Presse_Largeur->text().toStdString();
    options.Presse_Hauteur = Presse_Hauteur->text().toStdString();
    options.SélectionProportionnelle = ValeurCase(*Check1[0]);
    options.EnregistrementAutomatique = ValeurCase(*Check1[1]);
    options.Txt_Chemin = Txt_Chemin->text().toStdString();
    return options;
}

bool Frm_Imprimante_2::Enregistre()
{
    if (ÉcritOptionsImprimante(DossierSuite(), Options())) return true;
    m_ports.dialogues.MsgBox(std::string(MessageOptionsNonEnregistrées), BoutonsMessage::OK, IcôneMessage::Critique,
                             "Calorvane");
    return false;
}

int Frm_Imprimante_2::SélectionProportionnelle() const { return ValeurCase(*Check1[0]); }

float Frm_Imprimante_2::RapportSélection() const
{
    return RapportPressePapiers(Presse_Largeur->text().toStdString(), Presse_Hauteur->text().toStdString());
}

void Frm_Imprimante_2::closeEvent(QCloseEvent* évènement)
{
    // Options that could not be saved stay on screen, and in effect, rather than being lost.
    if (!Enregistre()) {
        évènement->ignore();
        return;
    }
    QWidget::closeEvent(évènement);
}
