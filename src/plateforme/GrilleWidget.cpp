#include "plateforme/GrilleWidget.h"

#include "plateforme/CouleursQt.h"
#include "plateforme/SurfaceQt.h"

#include <QAbstractTableModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QWheelEvent>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

Qt::Alignment AlignementQt(int code)
{
    static constexpr Qt::AlignmentFlag horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::AlignmentFlag vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    code = std::clamp(code, AlignementGaucheHaut, AlignementDroiteBas);
    return horizontal[code / 3] | vertical[code % 3];
}

QString TexteQt(std::string_view t)
{
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

int Bouton(Qt::MouseButtons boutons)
{
    return (boutons & Qt::LeftButton ? 1 : 0) | (boutons & Qt::RightButton ? 2 : 0) |
           (boutons & Qt::MiddleButton ? 4 : 0);
}

int Maj(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

}  // namespace

// ---------------------------------------------------------------- the view's three helpers

namespace {

// The window of the grid as a table model: view row i is grid row lignes[i], view column j grid
// column colonnes[j].
class ModèleFenêtre : public QAbstractTableModel {
public:
    explicit ModèleFenêtre(GrilleWidget::Impl& impl) : impl_(impl) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void multiData(const QModelIndex& index, QModelRoleDataSpan rôles) const override;
    bool setData(const QModelIndex& index, const QVariant& valeur, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void Réinitialiser(std::vector<int> lignes, std::vector<int> colonnes);
    void ToutChangé();
    void PlageChangée(const PlageCellules& plage);

    std::vector<int> lignes;
    std::vector<int> colonnes;

private:
    // The roles that come from the cell's look (Grille::Style).
    static bool RôleDeStyle(int role);
    // A role of cell (r, c), s its look (needed for the roles of RôleDeStyle only).
    QVariant Donnée(int r, int c, int role, const StyleCellule* s) const;

    GrilleWidget::Impl& impl_;
};

class DéléguéGrille : public QStyledItemDelegate {
public:
    DéléguéGrille(GrilleWidget::Impl& impl, QObject* parent) : QStyledItemDelegate(parent), impl_(impl) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

    mutable QPointer<QWidget> éditeur;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    GrilleWidget::Impl& impl_;
};

class VueGrille : public QTableView {
public:
    explicit VueGrille(GrilleWidget::Impl& impl) : impl_(impl) {}
    void scrollTo(const QModelIndex&, ScrollHint) override {}  // the grid scrolls by TopRow/LeftCol
    bool Éditer(const QModelIndex& index, EditTrigger déclencheur, QEvent* e)
    {
        return edit(index, déclencheur, e);
    }
    void ValiderÉditeur(QWidget* éditeur)
    {
        commitData(éditeur);
        closeEditor(éditeur, QAbstractItemDelegate::NoHint);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEditor(QWidget* éditeur, QAbstractItemDelegate::EndEditHint indice) override
    {
        // Tab in the editor ends the edit where it is: moving is the grid's business.
        const bool voisin = indice == QAbstractItemDelegate::EditNextItem ||
                            indice == QAbstractItemDelegate::EditPreviousItem;
        QTableView::closeEditor(éditeur, voisin ? QAbstractItemDelegate::NoHint : indice);
    }

private:
    GrilleWidget::Impl& impl_;
};

}  // namespace

// ---------------------------------------------------------------- the widget's state

struct GrilleWidget::Impl {
    GrilleWidget& q;
    Grille grille;
    ModèleFenêtre* modèle = nullptr;
    DéléguéGrille* délégué = nullptr;
    VueGrille* vue = nullptr;
    QScrollBar* barreV = nullptr;
    QScrollBar* barreH = nullptr;
    std::vector<int> hauteurs;  // pixels of the view's rows
    std::vector<int> largeurs;  // pixels of the view's columns
    bool modifiable = false;
    std::function<bool(int, int)> règle;
    bool prévue = false;       // a refresh is queued
    bool remplacée = false;    // the whole grid was replaced: every cell to show again
    bool synchronise = false;  // the widget itself is moving the scroll bars
    bool glisse = false;       // the left button selects cells
    bool aprèsDoubleClic = false;
    int sourisLigne = -1;
    int sourisColonne = -1;
    // The copy a replacement gave up, kept until the new one is on screen (LibèreAbandonnée).
    std::unique_ptr<Grille> abandonnée;
    std::thread libération;  // frees the last long copy given up
    // A copy the worker freed, no row left but the room of its table of rows, which the next copy
    // of a long sheet takes instead of new memory (the worker's own until it is joined).
    std::unique_ptr<Grille> recyclée;

    // The last fitting of the columns to their texts (ÉlargitColonnesÀLeursTextes), valid while the
    // grid's rows hold what it read: any change of a cell or of the grid's structure other than the
    // sizes the widget sets itself ends it, and so does a replacement by a sheet with other rows.
    struct Ajustement {
        bool valide = false;
        int première = 0;
        int dernière = -1;
        int colonnes = 0;       // the grid's column count
        int modeFusion = 0;
        QFont police;           // the cells' font
        double taillePolice = 0;
        int dpi = 0;
        std::vector<bool> masquées;                // the columns première to dernière hidden
        std::vector<std::pair<int, int>> besoins;  // column, pixels of its widest text
        std::vector<std::size_t> longueurs;        // each column's longest text, in bytes (0: none)
    };
    Ajustement ajustement;
    // The changes the widget took from the grid around its own writes of sizes, for the next refresh.
    ChangementsGrille reportés;
    // The widths of the texts measured, by font and text (a sheet calculated again shows mostly
    // the same texts), for the view's font and resolution of the last fitting.
    struct CléMesure {
        std::string texte;
        PoliceCellule police;
        bool operator==(const CléMesure&) const = default;
    };
    struct EmpreinteMesure {
        std::size_t operator()(const CléMesure& c) const
        {
            return std::hash<std::string>{}(c.texte) ^ (std::hash<double>{}(c.police.taille) * 31u) ^
                   (c.police.gras ? 0x9E37u : 0u) ^ (c.police.italique ? 0x7F4Au : 0u);
        }
    };
    std::unordered_map<CléMesure, int, EmpreinteMesure> mesures;
    QFont policeMesures;
    int dpiMesures = 0;

    // The grid's pending changes taken: a change of a cell or of the structure ends the last
    // fitting; they are kept for the next refresh.
    ChangementsGrille ChangementsEnAttente()
    {
        const ChangementsGrille c = grille.PrendreChangements();
        if (c.structure || !c.cellules.Vide()) ajustement.valide = false;
        return c;
    }
    static void Ajoute(ChangementsGrille& à, const ChangementsGrille& c)
    {
        à.structure = à.structure || c.structure;
        à.position = à.position || c.position;
        à.dessin = à.dessin || c.dessin;
        if (!c.cellules.Vide()) à.cellules.Étend(c.cellules);
    }
    // Sizes the widget sets itself (widths and heights fitted to the texts): they change no text,
    // look or merging, so they leave the last fitting valid; the refresh still sees them.
    template <typename Écrire> void ÉcritDesTailles(Écrire écrire)
    {
        Ajoute(reportés, ChangementsEnAttente());
        écrire();
        Ajoute(reportés, grille.PrendreChangements());
        if (!reportés.Aucun() && grille.Redraw()) PrévoirActualisation();
    }

    explicit Impl(GrilleWidget& widget) : q(widget) {}
    ~Impl()
    {
        if (libération.joinable()) libération.join();
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Frees the copy given up. A long sheet's rows are freed on a worker (hundreds of thousands of
    // blocks, tens of milliseconds the user would otherwise wait for): that copy is the worker's
    // alone, and the rows it shares with other grids are only given up through their atomic holder
    // counts, the last holder freeing. Done once the new copy is painted: the worker's frees would
    // slow down the walk of the new copy and the allocations of its paint, which the user waits for.
    static constexpr int LignesLibéréesSurPlace = 4096;
    void LibèreAbandonnée()
    {
        if (!abandonnée) return;
        if (abandonnée->Rows() <= LignesLibéréesSurPlace) {
            abandonnée.reset();
            return;
        }
        if (libération.joinable()) libération.join();
        try {
            libération = std::thread([this, grille = std::move(abandonnée)]() mutable {
                grille->LibèreLignesEnGardantLaPlace();
                recyclée = std::move(grille);
            });
        } catch (const std::system_error&) {
            // No thread to be had: the copy, in the call that could not start, went with it here.
        }
    }

    // Twips and pixels at the screen's logical resolution.
    int PxX(int twips) const { return qRound(twips * vue->logicalDpiX() / 1440.0); }
    int PxY(int twips) const { return qRound(twips * vue->logicalDpiY() / 1440.0); }
    int TwipsX(int px) const { return qRound(px * 1440.0 / vue->logicalDpiX()); }
    int TwipsY(int px) const { return qRound(px * 1440.0 / vue->logicalDpiY()); }
    int PxLigne(int r) const { return PxY(grille.RowHeight(r)); }
    int PxColonne(int c) const { return PxX(grille.ColWidth(c)); }

    int PxLignesFixes() const
    {
        int y = 0;
        for (int r = 0; r < grille.FixedRows(); ++r) y += PxLigne(r);
        return y;
    }
    int PxColonnesFixes() const
    {
        int x = 0;
        for (int c = 0; c < grille.FixedCols(); ++c) x += PxColonne(c);
        return x;
    }

    // The first row that may be shown under the fixed rows while the last rows still fill the
    // view (the scroll bar's maximum).
    int HautMaximal() const
    {
        const int dispo = vue->viewport()->height() - PxLignesFixes();
        int meilleur = grille.FixedRows();
        int y = 0;
        for (int r = grille.Rows() - 1; r >= grille.FixedRows(); --r) {
            const int h = PxLigne(r);
            if (h > 0 && y > 0 && y + h > dispo) break;
            y += h;
            meilleur = r;
        }
        return meilleur;
    }
    int GaucheMaximale() const
    {
        const int dispo = vue->viewport()->width() - PxColonnesFixes();
        int meilleur = grille.FixedCols();
        int x = 0;
        for (int c = grille.Cols() - 1; c >= grille.FixedCols(); --c) {
            const int l = PxColonne(c);
            if (l > 0 && x > 0 && x + l > dispo) break;
            x += l;
            meilleur = c;
        }
        return meilleur;
    }

    // The rows (columns) the view shows: the fixed ones, then from the first scrolling one while
    // there is room, hidden ones left out; at least one scrolling row when there is any.
    static void Fenêtre(int fixes, int total, int premier, int dispo, const std::function<int(int)>& taille,
                        std::vector<int>& indices, std::vector<int>& tailles)
    {
        indices.clear();
        tailles.clear();
        int étendue = 0;
        for (int i = 0; i < fixes; ++i) {
            const int t = taille(i);
            if (t <= 0) continue;
            indices.push_back(i);
            tailles.push_back(t);
            étendue += t;
        }
        bool unDéfilant = false;
        for (int i = std::max(premier, fixes); i < total; ++i) {
            if (unDéfilant && étendue >= dispo) break;
            const int t = taille(i);
            if (t <= 0) continue;
            indices.push_back(i);
            tailles.push_back(t);
            étendue += t;
            unDéfilant = true;
        }
    }

    void PrévoirActualisation()
    {
        if (prévue) return;
        prévue = true;
        QMetaObject::invokeMethod(
            &q,
            [this] {
                prévue = false;
                Actualiser();
            },
            Qt::QueuedConnection);
    }

    void Actualiser();
    void AppliquerApparence();
    void AppliquerBarres();
    void AppliquerFusions();
    void AppliquerCourante();

    int VueLigne(int ligne) const
    {
        const auto it = std::lower_bound(modèle->lignes.begin(), modèle->lignes.end(), ligne);
        return it != modèle->lignes.end() && *it == ligne ? static_cast<int>(it - modèle->lignes.begin()) : -1;
    }
    int VueColonne(int colonne) const
    {
        const auto it = std::lower_bound(modèle->colonnes.begin(), modèle->colonnes.end(), colonne);
        return it != modèle->colonnes.end() && *it == colonne ? static_cast<int>(it - modèle->colonnes.begin())
                                                              : -1;
    }

    bool CelluleModifiable(int ligne, int colonne) const
    {
        if (grille.EstFixe(ligne, colonne)) return false;
        return règle ? règle(ligne, colonne) : modifiable;
    }

    // Pixel positions from the top-left corner of the cells area, at the present scroll.
    int PxPositionColonne(int colonne) const
    {
        if (colonne < grille.FixedCols()) {
            int x = 0;
            for (int c = 0; c < colonne; ++c) x += PxColonne(c);
            return x;
        }
        int x = PxColonnesFixes();
        for (int c = grille.LeftCol(); c < colonne; ++c) x += PxColonne(c);
        for (int c = colonne; c < grille.LeftCol(); ++c) x -= PxColonne(c);
        return x;
    }
    int PxPositionLigne(int ligne) const
    {
        if (ligne < grille.FixedRows()) {
            int y = 0;
            for (int r = 0; r < ligne; ++r) y += PxLigne(r);
            return y;
        }
        int y = PxLignesFixes();
        for (int r = grille.TopRow(); r < ligne; ++r) y += PxLigne(r);
        for (int r = ligne; r < grille.TopRow(); ++r) y -= PxLigne(r);
        return y;
    }

    void ShowCell(int ligne, int colonne);
    void Déplacer(int ligne, int colonne, int ligneSél, int colonneSél);
    void Cellule(QPoint pos, int& ligne, int& colonne) const;

    void SourisAppuyée(QMouseEvent* e);
    void SourisDéplacée(QMouseEvent* e);
    void SourisRelâchée(QMouseEvent* e);
    void DoubleClic(QMouseEvent* e);
    void Touche(QKeyEvent* e);
};

// ---------------------------------------------------------------- model of the window

int ModèleFenêtre::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(lignes.size());
}

int ModèleFenêtre::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(colonnes.size());
}

QVariant ModèleFenêtre::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const int r = lignes[static_cast<std::size_t>(index.row())];
    const int c = colonnes[static_cast<std::size_t>(index.column())];
    if (!RôleDeStyle(role)) return Donnée(r, c, role, nullptr);
    const StyleCellule s = impl_.grille.Style(r, c);
    return Donnée(r, c, role, &s);
}

void ModèleFenêtre::multiData(const QModelIndex& index, QModelRoleDataSpan rôles) const
{
    // The delegate asks for all the roles of a cell at once: the cell's look is read once for them.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        for (QModelRoleData& d : rôles) d.clearData();
        return;
    }
    const int r = lignes[static_cast<std::size_t>(index.row())];
    const int c = colonnes[static_cast<std::size_t>(index.column())];
    std::optional<StyleCellule> s;
    for (QModelRoleData& d : rôles) {
        if (RôleDeStyle(d.role()) && !s) s = impl_.grille.Style(r, c);
        d.setData(Donnée(r, c, d.role(), s ? &*s : nullptr));
    }
}

bool ModèleFenêtre::RôleDeStyle(int role)
{
    return role == Qt::BackgroundRole || role == Qt::ForegroundRole || role == Qt::FontRole ||
           role == Qt::TextAlignmentRole;
}

QVariant ModèleFenêtre::Donnée(int r, int c, int role, const StyleCellule* s) const
{
    const Grille& g = impl_.grille;
    switch (role) {
    case Qt::DisplayRole: {
        QString t = TexteQt(g.TexteVue(r, c));
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        return t;
    }
    case Qt::EditRole:
        return TexteQt(g.TexteVue(r, c));
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        // The selection shows in the selection colours, but for the current cell, which has its
        // focus frame.
        const PlageCellules sél = g.Sélection();
        const bool surligné = !g.EstFixe(r, c) && sél.Contient(r, c) && !(r == g.Row() && c == g.Col()) &&
                              !(sél.ligne1 == sél.ligne2 && sél.colonne1 == sél.colonne2);
        const QPalette& palette = impl_.q.palette();
        if (role == Qt::BackgroundRole) return QBrush(CouleurQt(surligné ? g.BackColorSel() : s->fond, palette));
        return QBrush(CouleurQt(surligné ? g.ForeColorSel() : s->texte, palette));
    }
    case Qt::FontRole: {
        QFont police = impl_.vue->font();
        police.setPointSizeF(s->taille);
        police.setBold(s->gras);
        police.setItalic(s->italique);
        return police;
    }
    case Qt::TextAlignmentRole:
        return AlignementQt(s->alignement).toInt();
    default:
        return {};
    }
}

bool ModèleFenêtre::setData(const QModelIndex& index, const QVariant& valeur, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return false;
    }
    const int r = lignes[static_cast<std::size_t>(index.row())];
    const int c = colonnes[static_cast<std::size_t>(index.column())];
    if (!impl_.CelluleModifiable(r, c)) return false;
    impl_.grille.SetTextMatrix(r, c, valeur.toString().toStdString());
    emit dataChanged(index, index);
    emit impl_.q.AfterEdit(r, c);
    return true;
}

Qt::ItemFlags ModèleFenêtre::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return Qt::NoItemFlags;
    const int r = lignes[static_cast<std::size_t>(index.row())];
    const int c = colonnes[static_cast<std::size_t>(index.column())];
    return Qt::ItemIsEnabled | (impl_.CelluleModifiable(r, c) ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

void ModèleFenêtre::Réinitialiser(std::vector<int> nouvellesLignes, std::vector<int> nouvellesColonnes)
{
    beginResetModel();
    lignes = std::move(nouvellesLignes);
    colonnes = std::move(nouvellesColonnes);
    endResetModel();
}

void ModèleFenêtre::ToutChangé()
{
    if (lignes.empty() || colonnes.empty()) return;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// The view's cells that show grid cells of plage.
void ModèleFenêtre::PlageChangée(const PlageCellules& plage)
{
    const auto l1 = std::lower_bound(lignes.begin(), lignes.end(), plage.ligne1) - lignes.begin();
    const auto l2 = std::upper_bound(lignes.begin(), lignes.end(), plage.ligne2) - lignes.begin();
    const auto c1 = std::lower_bound(colonnes.begin(), colonnes.end(), plage.colonne1) - colonnes.begin();
    const auto c2 = std::upper_bound(colonnes.begin(), colonnes.end(), plage.colonne2) - colonnes.begin();
    if (l1 >= l2 || c1 >= c2) return;
    emit dataChanged(index(static_cast<int>(l1), static_cast<int>(c1)),
                     index(static_cast<int>(l2 - 1), static_cast<int>(c2 - 1)));
}

// ---------------------------------------------------------------- delegate

QWidget* DéléguéGrille::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    QWidget* e = QStyledItemDelegate::createEditor(parent, option, index);
    if (e != nullptr) e->setPalette(impl_.q.palette());  // not the view's empty-area colour
    éditeur = e;
    return e;
}

void DéléguéGrille::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_Selected;
    if (!impl_.grille.FocusRect()) option->state &= ~QStyle::State_HasFocus;
    if (!impl_.grille.WordWrap()) option->features &= ~QStyleOptionViewItem::WrapText;
}

// ---------------------------------------------------------------- view events

void VueGrille::mousePressEvent(QMouseEvent* e) { impl_.SourisAppuyée(e); }
void VueGrille::mouseMoveEvent(QMouseEvent* e) { impl_.SourisDéplacée(e); }
void VueGrille::mouseReleaseEvent(QMouseEvent* e) { impl_.SourisRelâchée(e); }
void VueGrille::mouseDoubleClickEvent(QMouseEvent* e) { impl_.DoubleClic(e); }
void VueGrille::keyPressEvent(QKeyEvent* e) { impl_.Touche(e); }

void VueGrille::keyReleaseEvent(QKeyEvent* e)
{
    emit impl_.q.KeyUp(e);
    e->accept();
}

void VueGrille::wheelEvent(QWheelEvent* e)
{
    const bool horizontal = std::abs(e->angleDelta().x()) > std::abs(e->angleDelta().y());
    QScrollBar* barre = horizontal ? impl_.barreH : impl_.barreV;
    if (barre->isVisible()) {
        const int pas = (horizontal ? e->angleDelta().x() : e->angleDelta().y()) / 120 * 3;
        barre->setValue(barre->value() - pas);
    }
    e->accept();
}

void VueGrille::resizeEvent(QResizeEvent* e)
{
    QTableView::resizeEvent(e);
    impl_.PrévoirActualisation();
}

void VueGrille::paintEvent(QPaintEvent* e)
{
    QTableView::paintEvent(e);
    impl_.LibèreAbandonnée();
}

// ---------------------------------------------------------------- refresh

void GrilleWidget::Impl::Actualiser()
{
    if (!grille.Redraw()) {
        vue->setUpdatesEnabled(false);
        return;
    }
    // Within the scroll range, when the widget knows its size.
    if (q.isVisible()) {
        synchronise = true;
        if (grille.TopRow() > HautMaximal()) grille.SetTopRow(HautMaximal());
        if (grille.LeftCol() > GaucheMaximale()) grille.SetLeftCol(GaucheMaximale());
        synchronise = false;
    }

    std::vector<int> lignes;
    std::vector<int> colonnes;
    std::vector<int> nouvellesHauteurs;
    std::vector<int> nouvellesLargeurs;
    Fenêtre(grille.FixedRows(), grille.Rows(), grille.TopRow(), vue->viewport()->height(),
            [this](int r) { return PxLigne(r); }, lignes, nouvellesHauteurs);
    Fenêtre(grille.FixedCols(), grille.Cols(), grille.LeftCol(), vue->viewport()->width(),
            [this](int c) { return PxColonne(c); }, colonnes, nouvellesLargeurs);
    const bool mêmeFenêtre = lignes == modèle->lignes && colonnes == modèle->colonnes &&
                             nouvellesHauteurs == hauteurs && nouvellesLargeurs == largeurs;
    if (!mêmeFenêtre && délégué->éditeur) vue->ValiderÉditeur(délégué->éditeur);
    ChangementsGrille changements = std::exchange(reportés, {});
    Ajoute(changements, ChangementsEnAttente());

    AppliquerApparence();
    if (mêmeFenêtre) {
        // Only the cells that changed: a change of data also reloads an open editor from the
        // grid. The current cell and the selection need no more than the repaint below.
        if (changements.structure || remplacée) {
            modèle->ToutChangé();
        } else if (!changements.cellules.Vide()) {
            modèle->PlageChangée(changements.cellules);
        }
    } else {
        modèle->Réinitialiser(std::move(lignes), std::move(colonnes));
        hauteurs = std::move(nouvellesHauteurs);
        largeurs = std::move(nouvellesLargeurs);
        for (std::size_t i = 0; i < hauteurs.size(); ++i) vue->setRowHeight(static_cast<int>(i), hauteurs[i]);
        for (std::size_t j = 0; j < largeurs.size(); ++j) vue->setColumnWidth(static_cast<int>(j), largeurs[j]);
    }
    remplacée = false;
    AppliquerFusions();
    AppliquerBarres();
    AppliquerCourante();
    vue->setUpdatesEnabled(true);
    vue->viewport()->update();
    // A copy given up goes once the new one is painted; a grid off screen paints nothing.
    if (!vue->isVisible()) LibèreAbandonnée();
}

void GrilleWidget::Impl::AppliquerApparence()
{
    vue->setShowGrid(grille.GridLines() != LignesGrilleAucunes);
    vue->setWordWrap(grille.WordWrap());
    QFont police = q.font();
    if (!grille.FontName().empty()) police.setFamily(SurfaceQt::FamilleInstallée(grille.FontName()));
    police.setPointSizeF(grille.FontSize());
    if (vue->font() != police) vue->setFont(police);
    const QColor vide = CouleurQt(grille.BackColorBkg(), q.palette());
    QPalette palette = vue->palette();
    if (palette.color(QPalette::Base) != vide) {
        palette.setColor(QPalette::Base, vide);
        vue->setPalette(palette);
    }
}

void GrilleWidget::Impl::AppliquerBarres()
{
    synchronise = true;
    // Whether each bar is needed, judged from the room the cells have without the bars: judged
    // from the view's present size, a bar shown while the widget was still small would take the
    // room that keeps the other one shown, and both would stay.
    const int libreL = q.width() - 2 * vue->frameWidth();
    const int libreH = q.height() - 2 * vue->frameWidth();
    // The cells' extent matters only up to the room with a bar's width taken off: the sum stops
    // past it, so a sheet of half a million rows is not walked at every scroll.
    const int auDelàL = libreL + 1;
    const int auDelàH = libreH + 1;
    int largeurCellules = 0;
    for (int c = 0; c < grille.Cols() && largeurCellules <= auDelàL; ++c) largeurCellules += PxColonne(c);
    int hauteurCellules = 0;
    for (int r = 0; r < grille.Rows() && hauteurCellules <= auDelàH; ++r) hauteurCellules += PxLigne(r);
    bool besoinV = hauteurCellules > libreH;
    bool besoinH = largeurCellules > libreL;
    if (besoinV && !besoinH) besoinH = largeurCellules > libreL - barreV->sizeHint().width();
    if (besoinH && !besoinV) besoinV = hauteurCellules > libreH - barreH->sizeHint().height();

    const int hautMax = std::max(HautMaximal(), grille.FixedRows());
    barreV->setRange(grille.FixedRows(), hautMax);
    barreV->setPageStep(std::max(1, static_cast<int>(modèle->lignes.size()) - grille.FixedRows() - 1));
    barreV->setValue(grille.TopRow());
    barreV->setVisible(besoinV);
    const int gaucheMax = std::max(GaucheMaximale(), grille.FixedCols());
    barreH->setRange(grille.FixedCols(), gaucheMax);
    barreH->setPageStep(std::max(1, static_cast<int>(modèle->colonnes.size()) - grille.FixedCols() - 1));
    barreH->setValue(grille.LeftCol());
    barreH->setVisible(besoinH);
    // The view never scrolls itself: its rows are already the ones to show.
    vue->verticalScrollBar()->setValue(0);
    vue->horizontalScrollBar()->setValue(0);
    synchronise = false;
}

void GrilleWidget::Impl::AppliquerFusions()
{
    vue->clearSpans();
    if (grille.MergeCells() == FusionJamais || modèle->lignes.empty() || modèle->colonnes.empty()) return;
    const int dernièreLigne = modèle->lignes.back();
    const int dernièreColonne = modèle->colonnes.back();
    const PlageCellules zonesLignes[] = {{0, 0, grille.FixedRows() - 1, 0},
                                         {grille.TopRow(), 0, dernièreLigne, 0}};
    const PlageCellules zonesColonnes[] = {{0, 0, 0, grille.FixedCols() - 1},
                                           {0, grille.LeftCol(), 0, dernièreColonne}};
    for (const PlageCellules& zl : zonesLignes) {
        for (const PlageCellules& zc : zonesColonnes) {
            const PlageCellules zone{zl.ligne1, zc.colonne1, zl.ligne2, zc.colonne2};
            if (zone.Vide()) continue;
            for (const PlageCellules& p : grille.PlagesFusionnées(zone)) {
                // The view rows and columns of the range: its shown (not hidden) ones, in a row.
                const auto& L = modèle->lignes;
                const auto& C = modèle->colonnes;
                const auto l1 = std::lower_bound(L.begin(), L.end(), p.ligne1) - L.begin();
                const auto l2 = std::upper_bound(L.begin(), L.end(), p.ligne2) - L.begin();
                const auto c1 = std::lower_bound(C.begin(), C.end(), p.colonne1) - C.begin();
                const auto c2 = std::upper_bound(C.begin(), C.end(), p.colonne2) - C.begin();
                if ((l2 - l1) * (c2 - c1) > 1) {
                    vue->setSpan(static_cast<int>(l1), static_cast<int>(c1), static_cast<int>(l2 - l1),
                                 static_cast<int>(c2 - c1));
                }
            }
        }
    }
}

void GrilleWidget::Impl::AppliquerCourante()
{
    const int r = VueLigne(grille.Row());
    const int c = VueColonne(grille.Col());
    const QModelIndex courant = r >= 0 && c >= 0 ? modèle->index(r, c) : QModelIndex();
    if (vue->currentIndex() != courant) {
        vue->selectionModel()->setCurrentIndex(courant, QItemSelectionModel::NoUpdate);
    }
}

// ---------------------------------------------------------------- moving about

// Scrolls so that the cell is whole in view.
void GrilleWidget::Impl::ShowCell(int ligne, int colonne)
{
    if (ligne >= grille.FixedRows() && ligne < grille.Rows()) {
        int haut = grille.TopRow();
        if (ligne < haut) {
            haut = ligne;
        } else {
            const int dispo = vue->viewport()->height() - PxLignesFixes();
            int y = PxLigne(ligne);
            int premier = ligne;
            while (premier - 1 >= haut && y + PxLigne(premier - 1) <= dispo) y += PxLigne(--premier);
            haut = std::max(haut, premier);
        }
        grille.SetTopRow(haut);
    }
    if (colonne >= grille.FixedCols() && colonne < grille.Cols()) {
        int gauche = grille.LeftCol();
        if (colonne < gauche) {
            gauche = colonne;
        } else {
            const int dispo = vue->viewport()->width() - PxColonnesFixes();
            int x = PxColonne(colonne);
            int premier = colonne;
            while (premier - 1 >= gauche && x + PxColonne(premier - 1) <= dispo) x += PxColonne(--premier);
            gauche = std::max(gauche, premier);
        }
        grille.SetLeftCol(gauche);
    }
}

// Moves the current cell and the selection as the user asked, with the events of the move.
void GrilleWidget::Impl::Déplacer(int ligne, int colonne, int ligneSél, int colonneSél)
{
    const bool celluleChange = ligne != grille.Row() || colonne != grille.Col();
    const bool sélectionChange = celluleChange || ligneSél != grille.RowSel() || colonneSél != grille.ColSel();
    if (celluleChange) emit q.LeaveCell();
    grille.SetRow(ligne);
    grille.SetCol(colonne);
    grille.SetRowSel(ligneSél);
    grille.SetColSel(colonneSél);
    Actualiser();
    if (celluleChange) {
        emit q.EnterCell();
        emit q.RowColChange();
    }
    if (sélectionChange) emit q.SelChange();
}

void GrilleWidget::Impl::Cellule(QPoint pos, int& ligne, int& colonne) const
{
    const int r = vue->rowAt(pos.y());
    const int c = vue->columnAt(pos.x());
    ligne = r >= 0 ? modèle->lignes[static_cast<std::size_t>(r)] : -1;
    colonne = c >= 0 ? modèle->colonnes[static_cast<std::size_t>(c)] : -1;
}

void GrilleWidget::Impl::SourisAppuyée(QMouseEvent* e)
{
    vue->setFocus(Qt::MouseFocusReason);
    aprèsDoubleClic = false;
    const QPoint pos = e->position().toPoint();
    Cellule(pos, sourisLigne, sourisColonne);
    const int r = sourisLigne;
    const int c = sourisColonne;
    const Grille& g = grille;
    if (r >= 0 && c >= 0 && g.Rows() > g.FixedRows() && g.Cols() > g.FixedCols()) {
        const bool ligneFixe = r < g.FixedRows();
        const bool colonneFixe = c < g.FixedCols();
        // A fixed cell selects its column, its row, or everything, from the first scrolling cell.
        if (ligneFixe && colonneFixe) {
            Déplacer(g.FixedRows(), g.FixedCols(), g.Rows() - 1, g.Cols() - 1);
        } else if (ligneFixe) {
            Déplacer(g.FixedRows(), c, g.Rows() - 1, c);
        } else if (colonneFixe) {
            Déplacer(r, g.FixedCols(), r, g.Cols() - 1);
        } else if (e->modifiers() & Qt::ShiftModifier) {
            Déplacer(g.Row(), g.Col(), r, c);
        } else {
            Déplacer(r, c, r, c);
        }
        glisse = e->button() == Qt::LeftButton && !ligneFixe && !colonneFixe;
    }
    emit q.MouseDown(Bouton(e->button()), Maj(e->modifiers()), TwipsX(pos.x()), TwipsY(pos.y()));
}

void GrilleWidget::Impl::SourisDéplacée(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    Cellule(pos, sourisLigne, sourisColonne);
    if (glisse && (e->buttons() & Qt::LeftButton) && sourisLigne >= grille.FixedRows() &&
        sourisColonne >= grille.FixedCols()) {
        Déplacer(grille.Row(), grille.Col(), sourisLigne, sourisColonne);
    }
    emit q.MouseMove(Bouton(e->buttons()), Maj(e->modifiers()), TwipsX(pos.x()), TwipsY(pos.y()));
}

void GrilleWidget::Impl::SourisRelâchée(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    Cellule(pos, sourisLigne, sourisColonne);
    glisse = false;
    emit q.MouseUp(Bouton(e->button()), Maj(e->modifiers()), TwipsX(pos.x()), TwipsY(pos.y()));
    if (e->button() == Qt::LeftButton && !aprèsDoubleClic && vue->viewport()->rect().contains(pos)) emit q.Click();
    aprèsDoubleClic = false;
}

void GrilleWidget::Impl::DoubleClic(QMouseEvent* e)
{
    aprèsDoubleClic = true;
    emit q.DblClick();
    if (e->button() != Qt::LeftButton || !CelluleModifiable(grille.Row(), grille.Col())) return;
    const int r = VueLigne(grille.Row());
    const int c = VueColonne(grille.Col());
    if (r >= 0 && c >= 0) vue->Éditer(modèle->index(r, c), QAbstractItemView::DoubleClicked, e);
}

void GrilleWidget::Impl::Touche(QKeyEvent* e)
{
    e->ignore();
    emit q.KeyDown(e);
    if (e->isAccepted()) return;  // taken by the window
    e->accept();

    const Grille& g = grille;
    const bool étend = e->modifiers() & Qt::ShiftModifier;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    int r = étend ? g.RowSel() : g.Row();
    int c = étend ? g.ColSel() : g.Col();
    const auto visibleLigne = [&g](int i) { return g.RowHeight(i) > 0; };
    const auto visibleColonne = [&g](int j) { return g.ColWidth(j) > 0; };
    // The next shown row or column from i in direction pas, within the scrolling part.
    const auto suivant = [](int i, int pas, int bas, int haut, const auto& visible) {
        for (int j = i + pas; j >= bas && j <= haut; j += pas) {
            if (visible(j)) return j;
        }
        return i;
    };
    const auto extrême = [](int bas, int haut, int pas, const auto& visible) {
        for (int j = pas > 0 ? bas : haut; j >= bas && j <= haut; j += pas) {
            if (visible(j)) return j;
        }
        return -1;
    };
    const int l0 = g.FixedRows();
    const int l1 = g.Rows() - 1;
    const int c0 = g.FixedCols();
    const int c1 = g.Cols() - 1;
    const int page = std::max(1, static_cast<int>(modèle->lignes.size()) - l0 - 1);
    bool navigation = true;
    switch (e->key()) {
    case Qt::Key_Up: r = suivant(r, -1, l0, l1, visibleLigne); break;
    case Qt::Key_Down: r = suivant(r, 1, l0, l1, visibleLigne); break;
    case Qt::Key_Left: c = suivant(c, -1, c0, c1, visibleColonne); break;
    case Qt::Key_Right: c = suivant(c, 1, c0, c1, visibleColonne); break;
    case Qt::Key_PageUp:
        for (int k = 0; k < page; ++k) r = suivant(r, -1, l0, l1, visibleLigne);
        break;
    case Qt::Key_PageDown:
        for (int k = 0; k < page; ++k) r = suivant(r, 1, l0, l1, visibleLigne);
        break;
    case Qt::Key_Home:
        c = std::max(extrême(c0, c1, 1, visibleColonne), c0);
        if (ctrl) r = std::max(extrême(l0, l1, 1, visibleLigne), l0);
        break;
    case Qt::Key_End:
        c = std::max(extrême(c0, c1, -1, visibleColonne), c0);
        if (ctrl) r = std::max(extrême(l0, l1, -1, visibleLigne), l0);
        break;
    default: navigation = false;
    }
    if (navigation) {
        if (r < l0 || r > l1 || c < c0 || c > c1) return;
        const int haut = g.TopRow();
        const int gauche = g.LeftCol();
        ShowCell(r, c);
        if (étend) {
            Déplacer(g.Row(), g.Col(), r, c);
        } else {
            Déplacer(r, c, r, c);
        }
        // A key that brings the cell into view scrolls the grid as the scroll bars do, and the
        // window hears of it the same way (what it keeps over the cells follows).
        if (g.TopRow() != haut || g.LeftCol() != gauche) emit q.Scroll();
        return;
    }

    // Typing into the current cell, where the window allows it.
    const int vr = VueLigne(g.Row());
    const int vc = VueColonne(g.Col());
    if (vr < 0 || vc < 0 || !CelluleModifiable(g.Row(), g.Col())) {
        e->ignore();
        return;
    }
    const QModelIndex index = modèle->index(vr, vc);
    if (e->key() == Qt::Key_F2) {
        vue->Éditer(index, QAbstractItemView::EditKeyPressed, e);
    } else if (!e->text().isEmpty() && e->text().at(0).isPrint() && !ctrl && !(e->modifiers() & Qt::AltModifier)) {
        vue->Éditer(index, QAbstractItemView::AnyKeyPressed, e);
    } else {
        e->ignore();
    }
}

// ---------------------------------------------------------------- the widget

GrilleWidget::GrilleWidget(QWidget* parent) : QWidget(parent), d(std::make_unique<Impl>(*this))
{
    d->modèle = new ModèleFenêtre(*d);
    d->modèle->setParent(this);
    d->vue = new VueGrille(*d);
    d->délégué = new DéléguéGrille(*d, d->vue);
    d->vue->setModel(d->modèle);
    d->vue->setItemDelegate(d->délégué);
    d->vue->horizontalHeader()->hide();
    d->vue->verticalHeader()->hide();
    d->vue->horizontalHeader()->setMinimumSectionSize(0);
    d->vue->verticalHeader()->setMinimumSectionSize(0);
    d->vue->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    d->vue->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    d->vue->setSelectionMode(QAbstractItemView::NoSelection);
    d->vue->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    d->vue->setTabKeyNavigation(false);
    d->vue->setAutoScroll(false);
    d->vue->setTextElideMode(Qt::ElideNone);
    d->vue->setCornerButtonEnabled(false);
    d->vue->viewport()->setMouseTracking(true);

    d->barreV = new QScrollBar(Qt::Vertical, this);
    d->barreH = new QScrollBar(Qt::Horizontal, this);
    d->barreV->hide();
    d->barreH->hide();
    auto* disposition = new QGridLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    disposition->addWidget(d->vue, 0, 0);
    disposition->addWidget(d->barreV, 0, 1);
    disposition->addWidget(d->barreH, 1, 0);
    setFocusProxy(d->vue);

    connect(d->barreV, &QScrollBar::valueChanged, this, [this](int valeur) {
        if (d->synchronise) return;
        d->grille.SetTopRow(valeur);
        d->Actualiser();
        emit Scroll();
    });
    connect(d->barreH, &QScrollBar::valueChanged, this, [this](int valeur) {
        if (d->synchronise) return;
        d->grille.SetLeftCol(valeur);
        d->Actualiser();
        emit Scroll();
    });
    d->grille.SurChangement([this] { d->PrévoirActualisation(); });
    d->Actualiser();
}

GrilleWidget::~GrilleWidget()
{
    d->grille.SurChangement({});
}

Grille& GrilleWidget::grille() { return d->grille; }
const Grille& GrilleWidget::grille() const { return d->grille; }

void GrilleWidget::SetModifiable(bool modifiable)
{
    d->modifiable = modifiable;
}

void GrilleWidget::SetCelluleModifiable(std::function<bool(int, int)> regle)
{
    d->règle = std::move(regle);
}

void GrilleWidget::Actualiser() { d->Actualiser(); }

namespace {

// Whether a row shows the same to the fitting of the columns in both grids: the same texts, fonts
// and merging.
bool MêmeLignePourLAjustement(const Grille& a, const Grille& b, int r)
{
    const VueTextesLigne la = a.TextesDeLaLigne(r);
    const VueTextesLigne lb = b.TextesDeLaLigne(r);
    const int colonnes = std::max(la.Colonnes(), lb.Colonnes());
    for (int c = 0; c < colonnes; ++c)
        if (la.Texte(c) != lb.Texte(c)) return false;
    if (a.MergeRow(r) != b.MergeRow(r)) return false;
    if (a.LigneAvecApparences(r) || b.LigneAvecApparences(r))
        for (int c = 0; c < colonnes; ++c)
            if (a.Police(r, c) != b.Police(r, c)) return false;
    return true;
}

}  // namespace

void GrilleWidget::RemplaceGrille(const Grille& modèle)
{
    // A free still under way is let finish first: the copy would fight it for the holder counts
    // of the rows they share; a copy given up before and never shown goes now.
    d->LibèreAbandonnée();
    if (d->libération.joinable()) d->libération.join();
    // What was written into the grid since its last refresh counts against the last fitting.
    d->ChangementsEnAttente();
    d->reportés = {};
    d->grille.SurChangement({});
    // One pass over the two tables of rows: the rows the copy gives up (those not shared with the
    // new sheet), and whether the new sheet's rows hold what the last fitting read (shared, or a
    // few of them, as the title rows whose heights the widget raised, alike in texts and looks).
    constexpr int LignesLibéréesSurPlace = Impl::LignesLibéréesSurPlace;
    constexpr std::size_t LignesComparées = 64;
    const Grille& ancienne = d->grille;
    bool mêmesLignes = d->ajustement.valide && ancienne.Rows() == modèle.Rows();
    int rendues = 0;
    std::vector<int> àComparer;
    for (int r = 0; r < ancienne.Rows(); ++r) {
        if (ancienne.PartageLaLigne(modèle, r)) continue;
        if (ancienne.LigneÉcrite(r)) ++rendues;
        if (!mêmesLignes) {
            if (rendues > LignesLibéréesSurPlace) break;
        } else if (àComparer.size() < LignesComparées) {
            àComparer.push_back(r);
        } else {
            mêmesLignes = false;
        }
    }
    for (const int r : àComparer) {
        if (!mêmesLignes) break;
        mêmesLignes = MêmeLignePourLAjustement(ancienne, modèle, r);
    }
    d->ajustement.valide = mêmesLignes;
    // A copy that gives up few rows of its own frees them as it is overwritten (a holder count
    // each, in the row the copy touches anyway). One that gives up many (the sheet was written
    // anew) is set aside and freed once the new copy is painted; the new copy then takes the room
    // of the table of rows a copy freed before left, not new memory.
    if (rendues > LignesLibéréesSurPlace) {
        auto abandonnée = std::make_unique<Grille>(std::move(d->grille));
        if (d->recyclée) {
            d->grille = std::move(*d->recyclée);
            d->recyclée.reset();
        }
        d->abandonnée = std::move(abandonnée);
    }
    d->grille = modèle;
    d->grille.SurChangement([this] { d->PrévoirActualisation(); });
    d->remplacée = true;
    d->PrévoirActualisation();
}

namespace {

// The font the view paints a grid's cells with (as AppliquerApparence gives it), before the next
// refresh, and a cell's own size, weight and slant over it.
QFont PoliceDesCellules(QFont police, const Grille& g)
{
    if (!g.FontName().empty()) police.setFamily(SurfaceQt::FamilleInstallée(g.FontName()));
    police.setPointSizeF(g.FontSize());
    return police;
}
QFont PoliceDeLaCellule(QFont police, const StyleCellule& style)
{
    if (style.taille > 0) police.setPointSizeF(style.taille);
    police.setBold(style.gras);
    police.setItalic(style.italique);
    return police;
}

// The texts of a column's cells that may need the most room, each once with each font it shows
// in: only the texts within a few bytes of the column's longest count (a byte count first, with a
// few bytes of slack: an accent takes two, a wide letter may be in a shorter text). An open table
// keyed by the text and its font, so that a value met on a hundred thousand rows is one entry; the
// texts left too short by a longer one are dropped whenever the table grows.
class TextesÀMesurer {
public:
    static constexpr std::size_t Marge = 4;

    std::size_t LongueurMax() const { return longueurMax_; }

    void Ajoute(std::string_view texte, const PoliceCellule& police)
    {
        longueurMax_ = std::max(longueurMax_, texte.size());
        if (cases_.empty()) cases_.resize(16);
        const std::size_t masque = cases_.size() - 1;
        const auto bouts = Bouts(texte);
        for (std::size_t i = Empreinte(texte.size(), bouts, police) & masque;; i = (i + 1) & masque) {
            const Entrée& e = cases_[i];
            if (e.texte.data() == nullptr) break;
            // The bytes kept in the entry first: the row the text was read from is long gone
            // from the processor's cache.
            if (e.texte.size() == texte.size() && e.bouts == bouts && e.police == police &&
                (texte.size() <= 16 || std::memcmp(e.texte.data() + 8, texte.data() + 8, texte.size() - 16) == 0))
                return;
        }
        if (2 * (nombre_ + 1) > cases_.size()) Refait();
        Place({texte, bouts, police});
    }

    // f(texte, police) for each distinct text long enough.
    template <typename F> void PourChacun(F f) const
    {
        for (const Entrée& e : cases_)
            if (e.texte.data() != nullptr && e.texte.size() + Marge >= longueurMax_) f(e.texte, e.police);
    }

private:
    struct Entrée {
        std::string_view texte;  // null: an empty slot (the texts kept are never empty)
        std::pair<std::uint64_t, std::uint64_t> bouts;
        PoliceCellule police;
    };

    // The first and the last word of a text at least a word long (they overlap below two words).
    template <typename Mot>
    static std::pair<std::uint64_t, std::uint64_t> PremierEtDernierMots(const char* o, std::size_t n)
    {
        Mot a;
        Mot b;
        std::memcpy(&a, o, sizeof(Mot));
        std::memcpy(&b, o + n - sizeof(Mot), sizeof(Mot));
        return {a, b};
    }
    // A text's first and last bytes (the whole of a text up to 16 bytes) in two words.
    static std::pair<std::uint64_t, std::uint64_t> Bouts(std::string_view t)
    {
        const std::size_t n = t.size();
        const char* o = t.data();
        if (n >= 8) return PremierEtDernierMots<std::uint64_t>(o, n);
        if (n >= 4) return PremierEtDernierMots<std::uint32_t>(o, n);
        const auto octet = [o](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(o[i])); };
        return {n == 0 ? 0 : octet(0) | octet(n / 2) << 8 | octet(n - 1) << 16, 0};
    }
    static std::size_t Empreinte(std::size_t longueur, std::pair<std::uint64_t, std::uint64_t> bouts,
                                 const PoliceCellule& p)
    {
        const auto [a, b] = bouts;
        std::uint64_t h = a ^ (b * 0x9E3779B97F4A7C15ull) ^ (static_cast<std::uint64_t>(longueur) << 56) ^
                          (static_cast<std::uint64_t>(p.gras) << 48) ^ (static_cast<std::uint64_t>(p.italique) << 49) ^
                          std::bit_cast<std::uint64_t>(p.taille);
        h *= 0xD6E8FEB86659FD93ull;
        return static_cast<std::size_t>(h ^ (h >> 32));
    }
    void Place(const Entrée& entrée)
    {
        const std::size_t masque = cases_.size() - 1;
        std::size_t i = Empreinte(entrée.texte.size(), entrée.bouts, entrée.police) & masque;
        while (cases_[i].texte.data() != nullptr) i = (i + 1) & masque;
        cases_[i] = entrée;
        ++nombre_;
    }
    // The table rebuilt without the texts now too short, twice as large if still half full.
    void Refait()
    {
        std::vector<Entrée> anciennes = std::move(cases_);
        std::size_t gardées = 0;
        for (const Entrée& e : anciennes)
            if (e.texte.data() != nullptr && e.texte.size() + Marge >= longueurMax_) ++gardées;
        std::size_t taille = anciennes.size();
        while (2 * (gardées + 1) > taille) taille *= 2;
        cases_.assign(taille, Entrée{});
        nombre_ = 0;
        for (const Entrée& e : anciennes)
            if (e.texte.data() != nullptr && e.texte.size() + Marge >= longueurMax_) Place(e);
    }

    std::vector<Entrée> cases_;
    std::size_t nombre_ = 0;
    std::size_t longueurMax_ = 0;
};

// The blocks of rows a walk of the sheet has read (Grille::BlocDeLaLigne), in an open table: the
// few thousand distinct rows of a sheet of a hundred thousand stay in the processor's cache.
class BlocsLus {
public:
    // True the first time the block is met.
    bool Nouveau(std::uintptr_t bloc)
    {
        if (2 * (nombre_ + 1) > cases_.size()) Agrandit();
        const std::size_t masque = cases_.size() - 1;
        for (std::size_t i = Empreinte(bloc) & masque;; i = (i + 1) & masque) {
            if (cases_[i] == bloc) return false;
            if (cases_[i] == 0) {
                cases_[i] = bloc;
                ++nombre_;
                return true;
            }
        }
    }

private:
    static std::size_t Empreinte(std::uintptr_t bloc)
    {
        const std::uint64_t h = static_cast<std::uint64_t>(bloc) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
    void Agrandit()
    {
        std::vector<std::uintptr_t> anciennes = std::move(cases_);
        cases_.assign(std::max<std::size_t>(1024, 2 * anciennes.size()), 0);
        const std::size_t masque = cases_.size() - 1;
        for (const std::uintptr_t b : anciennes) {
            if (b == 0) continue;
            std::size_t i = Empreinte(b) & masque;
            while (cases_[i] != 0) i = (i + 1) & masque;
            cases_[i] = b;
        }
    }

    std::vector<std::uintptr_t> cases_;
    std::size_t nombre_ = 0;
};

}  // namespace

void GrilleWidget::ÉlargitColonnesÀLeursTextes(int première, int dernière)
{
    Grille& g = d->grille;
    première = std::max(première, 0);
    dernière = std::min(dernière, g.Cols() - 1);
    if (première > dernière) return;
    const QFont police = PoliceDesCellules(font(), g);
    const QStyle* style = d->vue->style();
    const int marges = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, d->vue) + 1);
    const int trait = d->vue->showGrid() ? 1 : 0;
    const bool fusion = g.MergeCells() != FusionJamais;
    // What the texts' needs depend on beside the rows: when it is as at the last fitting and the
    // rows hold what that fitting read (Impl::Ajustement), its needs stand and no row is read.
    std::vector<bool> masquées;
    for (int c = première; c <= dernière; ++c) masquées.push_back(g.ColonneMasquée(c));
    const int dpi = d->vue->logicalDpiX() * 4096 + d->vue->logicalDpiY();
    Impl::Ajoute(d->reportés, d->ChangementsEnAttente());
    Impl::Ajustement& a = d->ajustement;
    const bool mêmesColonnes = a.première == première && a.dernière == dernière && a.colonnes == g.Cols();
    const bool mêmesRéglages = mêmesColonnes && a.modeFusion == g.MergeCells() && a.police == police &&
                               a.taillePolice == g.FontSize() && a.dpi == dpi && a.masquées == masquées;
    if (!a.valide || !mêmesRéglages) {
        // The longest texts of the last fitting, when it fitted these columns: a sheet calculated
        // again has mostly the same, and the texts too short beside them need not be read.
        const std::vector<std::size_t> indices = mêmesColonnes ? std::move(a.longueurs) : std::vector<std::size_t>{};
        a = {};
        a.première = première;
        a.dernière = dernière;
        a.colonnes = g.Cols();
        a.modeFusion = g.MergeCells();
        a.police = police;
        a.taillePolice = g.FontSize();
        a.dpi = dpi;
        a.masquées = masquées;
        Mesure(première, dernière, police, fusion, indices);
        a.valide = true;
    }
    std::vector<std::pair<int, int>> largeurs;  // set once every need is known
    for (const auto& [colonne, besoin] : a.besoins) {
        // One pixel more than the text for the rounding of the view's layout.
        const int pixels = besoin + marges + trait + 1;
        if (d->PxColonne(colonne) >= pixels) continue;
        int twips = static_cast<int>(std::ceil(pixels * 1440.0 / d->vue->logicalDpiX()));
        while (d->PxX(twips) < pixels) ++twips;
        largeurs.emplace_back(colonne, twips);
    }
    d->ÉcritDesTailles([&] {
        for (const auto& [c, twips] : largeurs) g.SetColWidth(c, twips);
    });
}

void GrilleWidget::Mesure(int première, int dernière, const QFont& police, bool fusion,
                          const std::vector<std::size_t>& indices)
{
    const Grille& g = d->grille;
    Impl::Ajustement& a = d->ajustement;
    // Only the longest texts of a column can need the most room (TextesÀMesurer). The sheet is
    // read once, each distinct stored row in one go, and each distinct text measured once for each
    // font.
    constexpr std::size_t Marge = TextesÀMesurer::Marge;
    struct Colonne {
        int colonne = 0;
        std::size_t indice = 0;  // a length the column's longest text is thought to reach
        TextesÀMesurer textes;
    };
    const auto lit = [&](std::vector<Colonne>& colonnes) {
        if (colonnes.empty()) return;
        const int premièreLue = colonnes.front().colonne;
        // The font of a cell without a look of its own: most rows of a long sheet have none, and
        // theirs need not be looked up cell by cell.
        const PoliceCellule policeGrille{g.FontSize(), false, false};
        // A row that holds a block already read (a section's row laid again on each path through
        // it) holds the same texts, looks and merging: it adds nothing to a column's widest text.
        // The rows of distinct blocks are listed first, from the table of rows alone, then read,
        // each block asked for a few rows ahead (a distinct row is far from the one before; the
        // number that tells a block is its address, and a prefetch of any address is harmless).
        std::vector<int> distinctes;
        {
            BlocsLus lus;
            const int lignes = g.Rows();
            for (int r = 0; r < lignes; ++r) {
                const std::uintptr_t bloc = g.BlocDeLaLigne(r);
                if (bloc != 0 && lus.Nouveau(bloc)) distinctes.push_back(r);
            }
        }
        constexpr std::size_t Avance = 8;
        for (std::size_t i = 0; i < distinctes.size(); ++i) {
            if (i + Avance < distinctes.size())
                __builtin_prefetch(reinterpret_cast<const void*>(g.BlocDeLaLigne(distinctes[i + Avance])));
            const int r = distinctes[i];
            const VueTextesLigne ligne = g.TextesDeLaLigne(r);
            if (ligne.Colonnes() <= premièreLue) continue;  // no text in the columns fitted
            const bool ligneFusionnée = fusion && g.MergeRow(r);
            const bool apparences = g.LigneAvecApparences(r);
            for (Colonne& k : colonnes) {
                const int c = k.colonne;
                if (c >= ligne.Colonnes()) break;
                const std::size_t longueur = ligne.Longueur(c);
                if (longueur == 0 || longueur + Marge < std::max(k.textes.LongueurMax(), k.indice)) continue;
                const std::string_view t = ligne.Texte(c);
                // A cell merged with an equal neighbour of its row (merging judged against both
                // neighbours, shown or not) is one text over several columns.
                if (ligneFusionnée && ((c > 0 && ligne.Texte(c - 1) == t) || (c + 1 < g.Cols() && ligne.Texte(c + 1) == t)))
                    continue;
                k.textes.Ajoute(t, apparences ? g.Police(r, c) : policeGrille);
            }
        }
    };
    std::vector<Colonne> colonnes;  // the shown columns only
    for (int c = première; c <= dernière; ++c) {
        if (g.ColonneMasquée(c)) continue;
        const auto i = static_cast<std::size_t>(c - première);
        colonnes.push_back({c, i < indices.size() ? indices[i] : 0, {}});
    }
    lit(colonnes);
    // A column whose texts all fell short of the length thought (its longest text went) is read
    // again whole: the texts left aside might be its longest now.
    std::vector<Colonne> àRelire;
    for (Colonne& k : colonnes)
        if (k.textes.LongueurMax() < k.indice) àRelire.push_back({k.colonne, 0, {}});
    lit(àRelire);
    for (Colonne& k : àRelire) {
        auto it = std::find_if(colonnes.begin(), colonnes.end(), [&](const Colonne& e) { return e.colonne == k.colonne; });
        it->textes = std::move(k.textes);
    }

    // The widths measured, kept for the next fitting while the view's font and resolution stay.
    if (d->policeMesures != police || d->dpiMesures != a.dpi || d->mesures.size() > 16384) {
        d->mesures.clear();
        d->policeMesures = police;
        d->dpiMesures = a.dpi;
    }
    std::deque<std::pair<PoliceCellule, QFontMetricsF>> métriques;  // stays in place as it grows
    const auto métrique = [&](const PoliceCellule& p) -> const QFontMetricsF& {
        for (const auto& [clé, fm] : métriques)
            if (clé == p) return fm;
        QFont f = police;
        if (p.taille > 0) f.setPointSizeF(p.taille);
        f.setBold(p.gras);
        f.setItalic(p.italique);
        métriques.emplace_back(p, QFontMetricsF(f, d->vue));
        return métriques.back().second;
    };
    a.longueurs.assign(static_cast<std::size_t>(dernière - première + 1), 0);
    for (const Colonne& k : colonnes) {
        a.longueurs[static_cast<std::size_t>(k.colonne - première)] = k.textes.LongueurMax();
        int besoin = 0;
        k.textes.PourChacun([&](std::string_view texte, const PoliceCellule& p) {
            Impl::CléMesure clé{std::string(texte), p};
            const auto trouvée = d->mesures.find(clé);
            if (trouvée != d->mesures.end()) {
                besoin = std::max(besoin, trouvée->second);
                return;
            }
            const QFontMetricsF& fm = métrique(p);
            QString t = TexteQt(texte);
            t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            int largeur = 0;
            for (const QString& l : t.split(QLatin1Char('\n')))
                largeur = std::max(largeur, static_cast<int>(std::ceil(fm.horizontalAdvance(l))));
            d->mesures.emplace(std::move(clé), largeur);
            besoin = std::max(besoin, largeur);
        });
        if (besoin > 0) a.besoins.emplace_back(k.colonne, besoin);
    }
}

void GrilleWidget::AgranditLignesÀLeursTextes(int première, int dernière)
{
    Grille& g = d->grille;
    première = std::max(première, 0);
    dernière = std::min(dernière, g.Rows() - 1);
    const QFont police = PoliceDesCellules(font(), g);
    const int trait = d->vue->showGrid() ? 1 : 0;
    for (int r = première; r <= dernière; ++r) {
        if (g.RowHeight(r) <= 0) continue;
        int besoin = 0;
        for (int c = 0; c < g.Cols(); ++c) {
            const std::string_view t = g.TexteVue(r, c);
            if (t.empty() || g.ColonneMasquée(c)) continue;
            const StyleCellule st = g.Style(r, c);
            const QFontMetricsF fm(PoliceDeLaCellule(police, st), d->vue);
            const auto lignes = static_cast<double>(std::count(t.begin(), t.end(), '\n') + 1);
            besoin = std::max(besoin, static_cast<int>(std::ceil(fm.height() * lignes + fm.leading() * (lignes - 1))));
        }
        if (besoin == 0) continue;
        const int pixels = besoin + trait + 1;
        if (d->PxLigne(r) >= pixels) continue;
        int twips = static_cast<int>(std::ceil(pixels * 1440.0 / d->vue->logicalDpiY()));
        while (d->PxY(twips) < pixels) ++twips;
        d->ÉcritDesTailles([&] { g.SetRowHeight(r, twips); });
    }
}

void GrilleWidget::ShowCell(int ligne, int colonne)
{
    d->ShowCell(ligne, colonne);
    d->Actualiser();
}

int GrilleWidget::CellLeft()
{
    ShowCell(d->grille.Row(), d->grille.Col());
    return ColPos(d->grille.Col());
}

int GrilleWidget::CellTop()
{
    ShowCell(d->grille.Row(), d->grille.Col());
    return RowPos(d->grille.Row());
}

int GrilleWidget::CellWidth()
{
    ShowCell(d->grille.Row(), d->grille.Col());
    return d->TwipsX(d->PxColonne(d->grille.Col()));
}

int GrilleWidget::CellHeight()
{
    ShowCell(d->grille.Row(), d->grille.Col());
    return d->TwipsY(d->PxLigne(d->grille.Row()));
}

int GrilleWidget::ColPos(int colonne) const { return d->TwipsX(d->PxPositionColonne(colonne)); }
int GrilleWidget::RowPos(int ligne) const { return d->TwipsY(d->PxPositionLigne(ligne)); }
int GrilleWidget::MouseRow() const { return d->sourisLigne; }
int GrilleWidget::MouseCol() const { return d->sourisColonne; }

QRect GrilleWidget::RectangleCellule(int ligne, int colonne)
{
    d->Actualiser();
    if (d->VueLigne(ligne) < 0 || d->VueColonne(colonne) < 0) return {};
    const QPoint dansLaVue(d->PxPositionColonne(colonne), d->PxPositionLigne(ligne));
    const QPoint coin = d->vue->viewport()->mapTo(this, dansLaVue);
    return {coin, QSize(d->PxColonne(colonne), d->PxLigne(ligne))};
}

QTableView* GrilleWidget::vue() const { return d->vue; }
QScrollBar* GrilleWidget::barreVerticale() const { return d->barreV; }
QScrollBar* GrilleWidget::barreHorizontale() const { return d->barreH; }

void GrilleWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    d->PrévoirActualisation();
}
