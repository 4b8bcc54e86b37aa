/*
 * Lets the user edit the text list of a pipe run's singular losses as three boxes and a check box.
 * OuvreÉditeur takes the text from a panel field and writes the result back; between the two,
 * Édite runs the modal dialog and returns the list with the way it was closed. The list is split
 * and joined by the functions of PertesParticulieres.h, so the boxes hold plain text and no value
 * is checked here.
 */
#include "mainwindow/qt/Frm_PertesParticulieres.h"

#include "mainwindow/PertesParticulieres.h"
#include "mainwindow/qt/Frm_CalculKV.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Texte(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

}  // namespace

Frm_PertesParticulières::Frm_PertesParticulières(const std::string& liste, Couleur couleurInactive, QWidget* parent)
    : QDialog(parent), couleurInactive_(couleurInactive)
{
    setWindowTitle(QStringLiteral(" Calorvane"));
    // Closing this dialog does not count for Qt as closing the application's last window.
    setAttribute(Qt::WA_QuitOnClose, false);

    struct Boîte {
        const char* libellé;
        const char* infoBulle;
    };
    const std::array<Boîte, 3> boîtes = {{
        {"Nb coude(s) grand rayon supplémentaire(s)",
         "Nombre de coudes à grand rayon, LR, (R=1.5 D), à 90°, existant sur chacun des tubes."},
        {"Nb coude(s) petit rayon supplémentaire(s)",
         "Nombre de coudes à petit rayon, SR, (R=1.0 D), à 90°, existant surchacun des tubes."},
        {"Valeur KV d'un accessoire quelconque :", "Valeur de la documentation constructeur."},
    }};
    auto* grille = new QGridLayout;
    for (std::size_t i = 0; i < boîtes.size(); ++i) {
        Label1[i] = new QLabel(QString::fromUtf8(boîtes[i].libellé), this);
        Text1[i] = new QLineEdit(this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setToolTip(QString::fromUtf8(boîtes[i].infoBulle));
        Label1[i]->setToolTip(Text1[i]->toolTip());
        Label1[i]->setBuddy(Text1[i]);
        grille->addWidget(Label1[i], static_cast<int>(i), 0);
        grille->addWidget(Text1[i], static_cast<int>(i), 1);
    }
    Option1 = new QCheckBox(QStringLiteral("Présence d'une vanne d'équilibrage de réseau"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Command2 = new QPushButton(QStringLiteral("Calcul KV"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    // A push button in a dialog is auto-default and would take over Enter while it has the focus;
    // this leaves Enter to OK.
    Command2->setAutoDefault(false);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1_0"));
    Command1->setDefault(true);

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(Command2);
    boutons->addStretch();
    boutons->addWidget(Command1);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(grille);
    colonne->addWidget(Option1);
    colonne->addLayout(boutons);

    // Form_Load: the list split into the boxes.
    const ListeDzéta d = DécoupeListeDzéta(liste);
    Text1[0]->setText(Texte(d.coudesGrandRayon));
    Text1[1]->setText(Texte(d.coudesPetitRayon));
    Text1[2]->setText(Texte(d.kv));
    Option1->setChecked(d.vanneÉquilibrage);

    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

std::string Frm_PertesParticulières::Liste() const
{
    // The order is long-radius elbows, short-radius elbows, Kv, then the valve; it mirrors the
    // split made in the constructor.
    return JoinsListeDzéta({Text1[0]->text().toStdString(), Text1[1]->text().toStdString(),
                            Text1[2]->text().toStdString(), Option1->isChecked()});
}

void Frm_PertesParticulières::Command2_Click()
{
    // When the calculator returns no value, the Kv box keeps its text.
    if (const auto kv = Frm_CalculKV::Affiche(this, couleurInactive_)) Text1[2]->setText(Texte(*kv));
}

Frm_PertesParticulières::Retour Frm_PertesParticulières::Édite(QWidget* parent, const std::string& textePanneau,
                                                                const std::function<void()>& effacementDébit,
                                                                Couleur couleurInactive)
{
    const std::string liste = ListeÀÉditer(textePanneau);
    Frm_PertesParticulières éditeur(liste, couleurInactive, parent);
    // Taken before exec, since the boxes may hold abandoned typing by the time the close box ends
    // the dialog.
    const std::string ouverture = éditeur.Liste();
    if (éditeur.exec() != QDialog::Accepted) return {ouverture, false};
    // The results are cleared before the caller receives the new list. Calling an empty function
    // would throw, hence the test.
    if (effacementDébit) effacementDébit();
    return {éditeur.Liste(), true};
}

void Frm_PertesParticulières::OuvreÉditeur(QLineEdit& champPanneau, const std::function<void()>& effacementDébit,
                                            Couleur couleurInactive)
{
    const Retour r = Édite(champPanneau.window(), champPanneau.text().toStdString(), effacementDébit, couleurInactive);
    const QString liste = Texte(r.liste);
    // Written after the close box too: a blank field then becomes 0;0;0;0, since the opening list
    // comes back in its four-value form. The change reaches the field's textChanged handlers as
    // typed text does.
    champPanneau.setText(liste);
    champPanneau.setToolTip(Texte(InfoBulleDzéta(champPanneau.toolTip().toStdString(), r.liste)));
}
