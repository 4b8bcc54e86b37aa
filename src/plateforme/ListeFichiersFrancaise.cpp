/*
 * Puts a proxy model between a file dialog's file system model and its views, to rewrite the size,
 * type and date texts in French. It then sizes the columns for the longest expected texts and
 * widens the dialog to hold them beside the side bar. The proxy is installed first, because the
 * column headers are read through the view's model.
 */
#include "plateforme/ListeFichiersFrancaise.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace {

// Same order as the columns of QFileSystemModel; the width loop below also needs the values to be
// consecutive.
enum Colonne { ColonneNom, ColonneTaille, ColonneType, ColonneDate };

const QLocale& Français()
{
    static const QLocale français(QLocale::French, QLocale::France);
    return français;
}

QString TypeFrançais(const QFileInfo& info)
{
    // Tested before the suffix, so a folder named "a.b" is still a folder. For a file only the
    // last suffix counts: "x.tar.gz" gives "Fichier GZ".
    if (info.isDir()) return QStringLiteral("Dossier de fichiers");
    const QString extension = info.suffix();
    return extension.isEmpty() ? QStringLiteral("Fichier") : QStringLiteral("Fichier ") + extension.toUpper();
}

class ModèleFichiersFrançais : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int rôle) const override
    {
        const auto* fichiers = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Only displayed text changes: icons, alignment and other roles pass through, as does
        // everything when the source is not a QFileSystemModel.
        if (rôle != Qt::DisplayRole || fichiers == nullptr || index.column() == ColonneNom) {
            return QIdentityProxyModel::data(index, rôle);
        }
        const QModelIndex source = mapToSource(index);
        const QFileInfo info = fichiers->fileInfo(source);
        switch (index.column()) {
        case ColonneTaille:
            // Units step by 1024 with one decimal: 2458 bytes show as 2,4 in the next unit up.
            // Folders show nothing.
            return info.isDir() ? QString() : Français().formattedDataSize(info.size(), 1, QLocale::DataSizeTraditionalFormat);
        case ColonneType: return TypeFrançais(info);
        case ColonneDate: return Français().toString(fichiers->lastModified(source), QStringLiteral("dd/MM/yyyy HH:mm"));
        default: return QIdentityProxyModel::data(index, rôle);
        }
    }
};

// The width a column needs for its header and for the longest text it shows.
int Largeur(const QFontMetrics& mesures, const QString& entête, const QString& plusLong)
{
    return std::max(mesures.horizontalAdvance(entête), mesures.horizontalAdvance(plusLong)) + 24;
}

}  // namespace

void ListeFichiersEnFrançais(QFileDialog& dialogue)
{
    dialogue.setProxyModel(new ModèleFichiersFrançais(&dialogue));
    int largeurListe = 0;
    // Found by the object name Qt gives it; without it, the list width stays 0.
    if (auto* vue = dialogue.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* entêtes = vue->header();
        const QFontMetrics mesures(vue->font());
        const auto entête = [&](int c) { return vue->model()->headerData(c, Qt::Horizontal).toString(); };
        entêtes->resizeSection(ColonneNom, mesures.horizontalAdvance(QStringLiteral("Exemple maison individuelle.hvx")) + 40);
        entêtes->resizeSection(ColonneTaille, Largeur(mesures, entête(ColonneTaille), QStringLiteral("999,9 Mo")));
        entêtes->resizeSection(ColonneType, Largeur(mesures, entête(ColonneType), QStringLiteral("Dossier de fichiers")));
        entêtes->resizeSection(ColonneDate, Largeur(mesures, entête(ColonneDate), QStringLiteral("31/12/2025 23:59")));
        // Adds up the sizes the header really kept, which may differ from those requested.
        for (int c = ColonneNom; c <= ColonneDate; ++c) largeurListe += entêtes->sectionSize(c);
    }
    // The side bar shows "Ordinateur" and the user's folders in full.
    if (auto* séparation = dialogue.findChild<QSplitter*>(QStringLiteral("splitter")); séparation && séparation->count() == 2) {
        const int côté = QFontMetrics(séparation->font()).horizontalAdvance(QStringLiteral("Ordinateur")) + 60;
        // The dialog wide enough for the side bar and every column of the detail view.
        // (The dialog is not laid out yet: its margins, frames, splitter handle and scroll bar are
        // counted as a fixed allowance.)
        const int marges = 2 * dialogue.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 60;
        // Only ever widens: needing 792 pixels, a dialog of 640 grows to 792 and one of 900 stays.
        dialogue.resize(std::max(dialogue.width(), côté + largeurListe + marges), dialogue.height());
        // The splitter may not have its final width yet, so the list is given at least as much as
        // the side bar.
        séparation->setSizes({côté, std::max(séparation->width() - côté, côté)});
    }
}
