/*
 * Computes a Kv from two typed values and returns it as text to the caller. A change in a box runs
 * the calculation again and rewrites the third box; the OK button then copies that box into
 * copie_, which stays empty on the other ways out. Affiche wraps the whole exchange: it builds the
 * dialog, runs it modally and returns copie_.
 */
#include "mainwindow/qt/Frm_CalculKV.h"

#include "mainwindow/PertesParticulieres.h"
#include "plateforme/CouleursQt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The length is passed because a string_view need not end with a null character.
QString Texte(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

constexpr const char* Explication =
    "La valeur Kv est aussi désignée sous le nom de facteur de débit ou\n"
    "coefficient de débit.\n"
    "Le KV d'une robinetterie représente le débit d'eau (m³/h), pour une\n"
    "perte de charge de 1 bar, (précisément 0.98 bar et une température\n"
    "d'eau entre 5 et 40°C).\n"
    "Le KV est une donnée constructeur.\n"
    "Il peut être déterminé si l'on connait la perte de charge pour un débit\n"
    "donné.\n"
    "Dans ce calcul, la valeur KV déterminée est répartie en deux parties\n"
    "égales, l'une sur la canalisation de départ, l'autre sur la canalisation\n"
    "de retour, après transformation en perte singulière (dzêta).\n"
    "\n"
    "La valeur dzêta est un nombre sans unité qui sert au calcul des pertes\n"
    "de pression relatives aux résistances individuelles, à des vitesses\n"
    "d'écoulement différentes.\n"
    "La détermination des valeurs dzêta s'effectue sur la base d'une vitesse\n"
    "d'écoulement donnée pour les types de tuyau correspondants.";

}  // namespace

Frm_CalculKV::Frm_CalculKV(Couleur couleurInactive, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Calcul KV"));
    setAttribute(Qt::WA_QuitOnClose, false);

    struct Boîte {
        const char* libellé;
        const char* infoBulle;
        std::string_view initial;
    };
    // The order fixes the indices that the rest of the class uses: 0 and 1 are the inputs of the
    // calculation, 2 receives its result.
    const std::array<Boîte, 3> boîtes = {{
        {"Débit (kg/h) :", "Débit d'eau de la référence constructeur.", DébitKVInitial},
        {"Perte de charge (DaPa) :", "Perte de charge au débit de la référence de débit du constructeur.",
         PerteChargeKVInitiale},
        {"KV :", "Valeur KV déterminée par l'application.", KVInitial},
    }};
    auto* grille = new QGridLayout;
    for (std::size_t i = 0; i < boîtes.size(); ++i) {
        Label1[i] = new QLabel(QString::fromUtf8(boîtes[i].libellé), this);
        Text2[i] = new QLineEdit(Texte(boîtes[i].initial), this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Text2[i]->setObjectName(QStringLiteral("Text2_%1").arg(i));
        Text2[i]->setToolTip(QString::fromUtf8(boîtes[i].infoBulle));
        Label1[i]->setBuddy(Text2[i]);
        grille->addWidget(Label1[i], static_cast<int>(i), 0);
        grille->addWidget(Text2[i], static_cast<int>(i), 1);
    }
    // Form_Load: the Kv box takes the colour of the fields the user does not type into.
    QPalette palette = Text2[2]->palette();
    palette.setColor(QPalette::Base, CouleurQt(couleurInactive));
    Text2[2]->setPalette(palette);

    Command1[0] = new QPushButton(QStringLiteral("OK (Copier et Coller)"), this);
    Command1[1] = new QPushButton(QStringLiteral("Annuler (sans copie)"), this);
    auto* boutons = new QHBoxLayout;
    for (std::size_t i = 0; i < Command1.size(); ++i) {
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        // Without this, Enter typed in a field would press one of the buttons and close the
        // dialog.
        Command1[i]->setAutoDefault(false);
        boutons->addWidget(Command1[i]);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(static_cast<int>(i)); });
    }

    Text1 = new QPlainTextEdit(QString::fromUtf8(Explication), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Half the width of 72 letters m plus 40 pixels: with an m of 10 pixels, 720 / 2 + 40 = 400.
    Text1->setMinimumWidth(Text1->fontMetrics().horizontalAdvance(QString(72, QChar('m'))) / 2 + 40);

    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(grille);
    colonne->addLayout(boutons);
    colonne->addWidget(Text1);

    // Connected last, so that filling in the initial texts starts no calculation. The Kv box is
    // connected too: a text typed there is replaced at once by the computed one.
    for (QLineEdit* boîte : Text2) connect(boîte, &QLineEdit::textChanged, this, [this] { Text2_Change(); });
}

void Frm_CalculKV::Text2_Change()
{
    const QString kv = Texte(CalculKV(Text2[0]->text().toStdString(), Text2[1]->text().toStdString()));
    // setText emits textChanged and so calls this method again; that second pass finds the same
    // text, and the comparison ends the recursion.
    if (Text2[2]->text() != kv) Text2[2]->setText(kv);
}

void Frm_CalculKV::Command1_Click(int index)
{
    if (index == 0) {
        // Copied before the dialog closes, and even when empty: an optional holding an empty
        // string still means OK, unlike an optional without a value.
        copie_ = Text2[2]->text().toStdString();
        accept();
    } else {
        reject();
    }
}

std::optional<std::string> Frm_CalculKV::Affiche(QWidget* parent, Couleur couleurInactive)
{
    Frm_CalculKV fenêtre(couleurInactive, parent);
    // The result of exec is not needed, since copie_ is set on the OK path alone. It is returned
    // by value because the dialog is destroyed on return.
    fenêtre.exec();
    return fenêtre.Copie();
}
