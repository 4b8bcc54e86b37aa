// Page 1 of the launcher: the study browser.
#include "launcher/NavigateurEtudes.h"
#include "launcher/qt/Form1.h"
#include "launcher/qt/ListeRepertoires.h"
#include "launcher/qt/OngletsLanceur.h"
#include "plateforme/Twips.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStorageInfo>

#include <algorithm>
#include <cmath>

namespace {

constexpr int P(int twips) { return PixelsArrondisDepuisTwips(twips); }

// The mounted volumes the drive list offers: "/" first, then by their place.
std::vector<QStorageInfo> Volumes()
{
    std::vector<QStorageInfo> volumes;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        // A volume can be listed yet not be ready to use; such ones are left out.
        if (v.isValid() && v.isReady()) volumes.push_back(v);
    }
    std::sort(volumes.begin(), volumes.end(), [](const QStorageInfo& a, const QStorageInfo& b) {
        const bool racineA = a.isRoot();
        const bool racineB = b.isRoot();
        // When both or neither are the root, the paths decide, which keeps the ordering consistent
        // as std::sort requires.
        if (racineA != racineB) return racineA;
        return a.rootPath() < b.rootPath();
    });
    return volumes;
}

}  // namespace

void Lanceur_Form1::CréeNavigateur()
{
    QWidget* page = SSTab1->page(PageDossiers);
    Drive1 = new QComboBox(page);
    Drive1->setGeometry(P(120), P(480), P(2865), Drive1->sizeHint().height());
    for (const QStorageInfo& v : Volumes()) {
        const QString racine = v.rootPath();
        const QString nom = v.displayName();
        // displayName falls back to the root path when a volume has no name, so the test avoids
        // entries such as "/ [/]". The bare path goes in the item data, where findData and
        // ChangeLecteur read it, as the shown text may carry the name too.
        Drive1->addItem(nom.isEmpty() || nom == racine ? racine : racine + QStringLiteral(" [") + nom + QLatin1Char(']'),
                        racine);
    }
    // activated is sent for a choice by the user and not for setCurrentIndex, so moving the
    // selection from code does not come back into ChangeLecteur.
    connect(Drive1, &QComboBox::activated, this, &Lanceur_Form1::ChangeLecteur);

    Dir1 = new ListeRepertoires(page);
    Dir1->setGeometry(P(120), P(830), P(2895), P(1890));
    // Change comes from an opening by the user in Dir1. The folder must be copied before
    // MontreFichiers reads it; FiltreFichiers then applies the pattern of the checked option
    // again.
    connect(Dir1, &ListeRepertoires::Change, this, [this] {
        dossierFichiers_ = Dir1->chemin();
        MontreFichiers();
        FiltreFichiers();
    });

    File1 = new QListWidget(page);
    File1->setGeometry(P(3120), P(480), P(6100), P(4000));
    connect(File1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* entrée) {
        état_->OuvreÉtude(dossierFichiers_.toStdString(), entrée->text().toStdString());
    });

    Frame1 = new QGroupBox(QStringLiteral("Filtre de sélection :"), page);
    Frame1->setGeometry(P(120), P(2880), P(2895), P(2055));
    for (int i = 0; i < NombreOptionsFiltre; ++i) {
        const std::string_view légende = LégendeOptionFiltre(i);
        auto* option = new QRadioButton(QString::fromUtf8(légende.data(), static_cast<qsizetype>(légende.size())), Frame1);
        // Rows are 300 twips apart from 240 down: option 0 is at 240, option 2 at 840.
        option->setGeometry(P(120), P(240 + 300 * i), Frame1->width() - P(240), P(300));
        // clicked, unlike toggled, is not sent by setChecked, so the initial choice below lists no
        // files before a folder is set.
        connect(option, &QRadioButton::clicked, this, [this] { FiltreFichiers(); });
        Option1[static_cast<std::size_t>(i)] = option;
    }
    Option1[OptionFiltreDépart]->setChecked(true);
    // Falls back to "*" when the starting option has no pattern of its own, so that a pattern is
    // in place for the first listing.
    motifFichiers_ = QString::fromStdString(MotifOption(OptionFiltreDépart).value_or("*"));

    Frame2[2] = new QGroupBox(QStringLiteral("Recherche :"), page);
    Frame2[2]->setGeometry(P(120), P(4900), P(2895), P(615));
    Text2[2] = new QLineEdit(QString::fromUtf8(TexteRecherche), Frame2[2]);
    Text2[2]->setToolTip(QStringLiteral("Entrer le texte à rechercher."));
    Text2[2]->setGeometry(P(120), P(240), Frame2[2]->width() - P(240), P(315));
    Text2[2]->installEventFilter(this);
}

// Needs the widgets made by CréeNavigateur.
void Lanceur_Form1::PlaceNavigateur()
{
    const QString départ = QString::fromStdString(DossierDépartNavigateur(dossier_).string());
    // The drive list shows the volume that holds the start folder.
    const QString racine = QStorageInfo(départ).rootPath();
    const int index = Drive1->findData(racine);
    // findData gives -1 when the volume is not in the list; the drive shown then stays as it is.
    if (index >= 0) Drive1->setCurrentIndex(index);
    MontreDossier(départ);
    FiltreFichiers();
}

void Lanceur_Form1::ChangeLecteur(int index)
{
    const QString racine = Drive1->itemData(index).toString();
    // A refused path leaves Dir1 untouched, so its chemin() still names the former folder and
    // serves below to put the drive list back.
    if (!MontreDossier(racine)) {
        // A volume that cannot be read leaves the browser where it was.
        const int actuel = Drive1->findData(QStorageInfo(Dir1->chemin()).rootPath());
        if (actuel >= 0) Drive1->setCurrentIndex(actuel);
        return;
    }
    FiltreFichiers();
}

bool Lanceur_Form1::MontreDossier(const QString& chemin)
{
    if (!Dir1->DéfinitChemin(chemin)) return false;
    // Read back from Dir1 rather than taken from the argument, because Dir1 keeps the absolute,
    // cleaned form.
    dossierFichiers_ = Dir1->chemin();
    MontreFichiers();
    return true;
}

void Lanceur_Form1::FiltreFichiers()
{
    for (int i = 0; i < NombreOptionsFiltre; ++i) {
        if (!Option1[static_cast<std::size_t>(i)]->isChecked()) continue;
        // An option without a pattern changes neither motifFichiers_ nor the list, so the former
        // pattern stays in force.
        if (const auto motif = MotifOption(i)) {
            motifFichiers_ = QString::fromStdString(*motif);
            MontreFichiers();
        }
        // Radio buttons with the same parent exclude one another, so no other option can be
        // checked.
        return;
    }
}

void Lanceur_Form1::MontreFichiers()
{
    File1->clear();
    if (dossierFichiers_.isEmpty()) return;
    for (const std::string& nom : FichiersFiltrés(dossierFichiers_.toStdString(), motifFichiers_.toStdString()))
        File1->addItem(QString::fromStdString(nom));
}

void Lanceur_Form1::RechercheFichier(Touche touche, const QString& texte)
{
    std::vector<std::string> noms;
    noms.reserve(static_cast<std::size_t>(File1->count()));
    // Names are gathered in row order, so the indices in the result are rows of File1.
    for (int i = 0; i < File1->count(); ++i) noms.push_back(File1->item(i)->text().toStdString());
    // The leading :: is required: inside this method the plain name would find the method itself,
    // not the free function that does the search.
    const SélectionFichier r = ::RechercheFichier(noms, File1->currentRow(), texte.toStdString(), touche);
    if (r.sélection >= 0 && r.sélection != File1->currentRow()) File1->setCurrentRow(r.sélection);
    // Comes after the selection, since changing the current row may scroll the list too; the
    // position asked for here has to win.
    if (r.premièreVisible) File1->scrollToItem(File1->item(*r.premièreVisible), QAbstractItemView::PositionAtTop);
}
