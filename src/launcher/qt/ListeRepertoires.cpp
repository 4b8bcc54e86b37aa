/*
 * Fills a flat list that reads as a folder tree by indenting its entries. DéfinitChemin rebuilds
 * the list for a folder and stays silent; Ouvre, reached by a double click or Enter, calls it and
 * emits Change if it succeeds. A caller that sets the path itself must therefore refresh what
 * depends on it.
 */
#include "launcher/qt/ListeRepertoires.h"

#include "socle/DossierSuite.h"

#include <QDir>
#include <QKeyEvent>
#include <QStyle>

namespace {
// The full path is kept apart from the text, which carries indentation and a single folder name.
constexpr int RoleChemin = Qt::UserRole;
}

ListeRepertoires::ListeRepertoires(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemDoubleClicked, this, &ListeRepertoires::Ouvre);
}

bool ListeRepertoires::DéfinitChemin(const QString& chemin)
{
    const QDir dossier(chemin);
    if (!dossier.exists() || !dossier.isReadable()) return false;
    const QString absolu = QDir::cleanPath(dossier.absolutePath());
    chemin_ = absolu;
    clear();
    const QIcon ouvert = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon fermé = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The path from the root, one entry a level.
    QStringList niveaux = absolu.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString courant = QStringLiteral("/");
    auto ajoute = [&](const QString& nom, const QString& chemin, int profondeur, const QIcon& icône) {
        // Giving the list as parent appends the entry and makes the list its owner.
        auto* entrée = new QListWidgetItem(icône, QString(profondeur * 2, QLatin1Char(' ')) + nom, this);
        entrée->setData(RoleChemin, chemin);
        return entrée;
    };
    QListWidgetItem* actuel = ajoute(QStringLiteral("/"), courant, 0, ouvert);
    for (int i = 0; i < niveaux.size(); ++i) {
        // For /home/etudes this gives /home, then /home/etudes, at depths 1 and 2 below "/"; the
        // sub-folders follow at depth 3.
        courant = QDir(courant).filePath(niveaux[i]);
        actuel = ajoute(niveaux[i], courant, i + 1, ouvert);
    }
    for (const std::string& nom : ListeDossiers(absolu.toStdString())) {
        const QString sous = QString::fromStdString(nom);
        ajoute(sous, QDir(absolu).filePath(sous), static_cast<int>(niveaux.size()) + 1, fermé);
    }
    setCurrentItem(actuel);
    return true;
}

void ListeRepertoires::Ouvre(QListWidgetItem* entrée)
{
    if (entrée == nullptr) return;
    // A copy is needed, as DéfinitChemin clears the list and so deletes the entry.
    const QString chemin = entrée->data(RoleChemin).toString();
    if (chemin == chemin_) return;
    if (DéfinitChemin(chemin)) emit Change();
}

void ListeRepertoires::keyPressEvent(QKeyEvent* événement)
{
    if (événement->key() == Qt::Key_Return || événement->key() == Qt::Key_Enter) {
        Ouvre(currentItem());
        return;
    }
    QListWidget::keyPressEvent(événement);
}
