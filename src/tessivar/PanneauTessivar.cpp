#include "tessivar/PanneauTessivar.h"

#include "socle/DossierSuite.h"

#include <algorithm>

namespace {

constexpr const char* DossierCahiersTessivar = "CahiersTechniques";

}  // namespace

PanneauTessivar::PanneauTessivar(std::filesystem::path dossierSuite, ÉtatTessivar& état)
    : dossierSuite_(dossierSuite), état_(état), tampon_(état.FlexGridRadiateurs),
      modèle_(dossierSuite, tampon_, mémoire_, [this] {
          CatalogueBrowserModel::Options options;
          options.VScroll1Actif = true;
          options.MarqueSansTiret = true;
          options.ModèlesEntiers = true;
          options.DossierCahiers = DossierCahiersTessivar;
          options.AprèsChoixModèle = [this] { CalculChoixCourant(); };
          return options;
      }())
{
}

void PanneauTessivar::CopieVersÉtat()
{
    état_.Combo2 = modèle_.Marque();
    const int i = modèle_.Combo1Index;
    état_.Combo1 = i >= 0 && i < static_cast<int>(modèle_.Combo1.size()) ? modèle_.Combo1[static_cast<std::size_t>(i)]
                                                                         : std::string();
    état_.Text1 = modèle_.Text1;
}

void PanneauTessivar::CalculChoixCourant()
{
    CopieVersÉtat();
    if (démarrage_) return;
    if (état_.Option2 == 0)
        état_.CalculNbEléments();
    else if (état_.Option2 == 1)
        état_.CalculTa();
}

void PanneauTessivar::Form_Load()
{
    CatalogueBrowserModel& m = modèle_;
    // While the panel fills, a model shown calculates nothing: the one calculation comes at the end.
    démarrage_ = true;
    m.Picture1Visible = false;
    m.Command7Visible = m.Command8Visible = true;

    // The files and the brands, then the first file read by the file scroll bar.
    m.ListeMarques();
    const int fichiers = static_cast<int>(m.File1.size());
    m.RègleVScroll1(1, std::max(fichiers, 1), 1);
    if (fichiers > 0) m.VScroll1_Change();

    m.Combo1.clear();
    m.Combo1Index = -1;
    m.Combo3.clear();
    m.Combo3Index = -1;
    m.ListeMarques();

    // The second brand, the first when there is only one; its types listed, the first chosen,
    // read below.
    m.ChargementCatalogue = 1;
    m.Combo2Index = m.Combo2.size() >= 2 ? 1 : (m.Combo2.empty() ? -1 : 0);
    m.Combo3 = m.SériesDe(m.Marque());
    m.Combo3Index = m.Combo3.empty() ? -1 : 0;
    m.Text1[0] = m.Marque();
    m.Text1[1] = m.Série();
    m.Label1_17 = "Surface de chauffe (m²) :";

    état_.ChargementCatalogue = true;
    état_.Option3 = {true, false};
    état_.Option3_Click(0);
    état_.ChargementCatalogue = false;
    m.ChargementCatalogue = 0;
    démarrage_ = false;

    if (m.Combo2.empty()) {
        // Nothing to read: no figure of a former catalogue may stay beside an empty panel.
        état_.FlexGridRadiateurs.clear();
        m.Text1 = {};
        CopieVersÉtat();
        état_.CalculNbEléments();
        état_.Text2 = std::string(MessageAucunCatalogue);
        return;
    }
    CopieVersÉtat();
    état_.CalculNbEléments();
    // The selected type read, its first model shown and counted (through the model choice).
    m.Combo3_Click();
    if (m.Combo1.empty()) CopieVersÉtat();
}

std::optional<std::filesystem::path> PanneauTessivar::CahierTechnique() const
{
    const auto document = modèle_.CahierTechnique();
    if (!document) return std::nullopt;
    return TrouveChemin(dossierSuite_, std::string(DossierCahiersTessivar) + "/" + document->fichier);
}
