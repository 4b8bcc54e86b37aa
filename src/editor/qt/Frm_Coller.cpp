/*
 * Builds the paste dialog from the tables GroupesCollage and CasesCollage, and keeps the ticks
 * between two pastes. Affiche copies choix_ into the boxes, runs the dialog and returns choix_,
 * which by then holds the confirmed ticks or none. Until "Valider", a click changes the boxes
 * alone. Check1, the ticks in ChoixCollage and CasesCollage share one index, so their order must
 * agree.
 */
#include "editor/qt/Frm_Coller.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <string_view>
#include <utility>

namespace {

QString Texte(std::string_view texte) { return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())); }

// A frame that answers a click on itself (not on the boxes inside it) by toggling its group. A
// plain group box passes such clicks on to the frame around it, which would toggle both groups.
class CadreCollage : public QGroupBox {
public:
    CadreCollage(const QString& titre, std::function<void()> clic, QWidget* parent)
        : QGroupBox(titre, parent), clic_(std::move(clic))
    {
    }

protected:
    // Accepting the left press makes this frame the one that receives the release; other buttons
    // are left to the parent.
    void mousePressEvent(QMouseEvent* événement) override { événement->setAccepted(événement->button() == Qt::LeftButton); }
    void mouseReleaseEvent(QMouseEvent* événement) override
    {
        if (événement->button() != Qt::LeftButton) {
            événement->ignore();
            return;
        }
        événement->accept();
        // A press dragged out of the frame and released there toggles nothing, as with a button.
        if (rect().contains(événement->position().toPoint())) {
            clic_();
        }
    }

private:
    std::function<void()> clic_;
};

}  // namespace

Frm_Coller::Frm_Coller(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Calorvane : Coller"));

    for (std::size_t i = 0; i < Cadres.size(); ++i) {
        const GroupeCollage& groupe = GroupesCollage[i];
        // The lambda refers to the table's entry, not to the loop's local name, so it stays valid
        // once the loop ends.
        Cadres[i] = new CadreCollage(Texte(groupe.légende), [this, &groupe] { Cadre_Click(groupe); }, this);
        Cadres[i]->setObjectName(Texte(groupe.nom));
    }
    for (std::size_t i = 0; i < Check1.size(); ++i) {
        // Created without a parent; the layout it joins below hands it to its frame, which then
        // owns it.
        Check1[i] = new QCheckBox(Texte(CasesCollage[i].légende));
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        // No wider than its caption: a click beside it is a click on its frame.
        Check1[i]->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }

    // Frame1 holds "Dessin" and the four groups of fields; each group lists its boxes downward.
    QGroupBox* frame1 = Cadres[0];
    auto* grille = new QGridLayout(frame1);
    grille->addWidget(Check1[CaseDessin], 0, 0, 1, 2);
    for (std::size_t g = 1; g < Cadres.size(); ++g) {
        auto* colonne = new QVBoxLayout(Cadres[g]);
        for (int i = GroupesCollage[g].première; i <= GroupesCollage[g].dernière; ++i) {
            colonne->addWidget(Check1[static_cast<std::size_t>(i)]);
        }
        colonne->addStretch();
        // Two groups to a row under "Dessin": group 1 goes to row 1, column 0, and group 4, with
        // rang 3, to row 2, column 1.
        const int rang = static_cast<int>(g) - 1;
        grille->addWidget(Cadres[g], 1 + rang / 2, rang % 2);
    }

    Command1 = new QPushButton(QStringLiteral("Valider"), this);
    Command2 = new QPushButton(QStringLiteral("Annuler"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { reject(); });

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(Command1);
    boutons->addWidget(Command2);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(frame1);
    principal->addLayout(boutons);
}

Frm_Coller& Frm_Coller::instance()
{
    // Held by pointer and not deleted at exit, so this widget is not destroyed after the
    // QApplication has gone. The first call needs a QApplication.
    static Frm_Coller* fenêtre = new Frm_Coller;
    return *fenêtre;
}

ChoixCollage Frm_Coller::Affiche()
{
    CocheCases(choix_);
    // The result of exec() is not needed: both buttons write choix_ before the dialog closes.
    exec();
    return choix_;
}

void Frm_Coller::Command1_Click()
{
    choix_ = CasesCochées();
    accept();
}

void Frm_Coller::reject()
{
    choix_ = ChoixCollage{};
    CocheCases(choix_);
    QDialog::reject();
}

void Frm_Coller::Cadre_Click(const GroupeCollage& groupe)
{
    // Starts from the boxes as they stand, not from choix_, so ticks changed since the dialog
    // opened count.
    ChoixCollage choix = CasesCochées();
    BasculeGroupe(choix, groupe);
    CocheCases(choix);
}

ChoixCollage Frm_Coller::CasesCochées() const
{
    ChoixCollage choix;
    for (std::size_t i = 0; i < Check1.size(); ++i) {
        choix.Check1[i] = Check1[i]->isChecked();
    }
    return choix;
}

void Frm_Coller::CocheCases(const ChoixCollage& choix)
{
    for (std::size_t i = 0; i < Check1.size(); ++i) {
        Check1[i]->setChecked(choix.Check1[i]);
    }
}
