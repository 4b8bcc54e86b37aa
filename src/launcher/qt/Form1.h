#pragma once
// The launcher's window, `Form1` of the launcher. Its C++ name carries the program's name so that
// it never meets Hydravex's `Form1` in one build.
//
// Four pages under the tab control `SSTab1`: the picture menu, the study browser, the register of
// studies and the links; below, the help line `Text1`. What the pages do beyond one control lives
// in `ÉtatLanceur` (launcher/Lanceur.h), which this window drives and answers.
// Spread by concern: Form1.cpp (controls, layout pass, start and close), Form1_Menu.cpp (page 0),
// Form1_Navigateur.cpp (page 1), Form1_Listes.cpp (pages 2 and 3).
#include "launcher/Lanceur.h"
#include "plateforme/FenetreUnique.h"
#include "socle/Ports.h"

#include <QColor>
#include <QSize>
#include <QWidget>

#include <array>
#include <filesystem>
#include <memory>

class GrilleWidget;
class ListeRepertoires;
class OngletsLanceur;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;

class Lanceur_Form1 : public QWidget, public FenetreUnique<Lanceur_Form1> {
    Q_OBJECT
    friend class FenetreUnique<Lanceur_Form1>;

public:
    static constexpr const char* Titre =
        "Calorvane 2025, Calcul et mise au point des installations de chauffage à eau chaude.";
    static constexpr const char* TexteRecherche = "Texte à rechercher";

    ~Lanceur_Form1() override;

    ÉtatLanceur& État() { return *état_; }

    // `Form_Resize`: the layout pass.
    void MiseEnPage();
    // `FiltreFichiers`: the file list takes the pattern of the selected filter option.
    void FiltreFichiers();
    // The folder the file list shows.
    const QString& DossierFichiers() const { return dossierFichiers_; }
    // The help line's text, its CR LF as line breaks.
    void ÉcritAide(const std::string& texte, bool copieDansLabel2);

    OngletsLanceur* SSTab1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    // Page 0
    QWidget* Picture1 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QGroupBox* Frame5 = nullptr;
    std::array<QLabel*, 12> Image1{};
    std::array<QLabel*, 12> Label1{};
    // Page 1
    QComboBox* Drive1 = nullptr;
    ListeRepertoires* Dir1 = nullptr;
    QListWidget* File1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 6> Option1{};
    // Search frames and boxes: index 2 page 1, 1 page 2, 3 page 3 (0 unused).
    std::array<QGroupBox*, 4> Frame2{};
    std::array<QLineEdit*, 4> Text2{};
    // Pages 2 and 3
    std::array<GrilleWidget*, 2> MSHFlexGrid1{};
    std::array<QLineEdit*, 2> Text3{};
    std::array<QToolButton*, 2> Command2{};
    QToolButton* Command3 = nullptr;

protected:
    void showEvent(QShowEvent* événement) override;
    void resizeEvent(QResizeEvent* événement) override;
    void changeEvent(QEvent* événement) override;
    void closeEvent(QCloseEvent* événement) override;
    bool eventFilter(QObject* objet, QEvent* événement) override;

private:
    explicit Lanceur_Form1(const Ports& ports);

    class Liaison;  // what ÉtatLanceur asks of the window

    void CréeMenu();
    void CréeNavigateur();
    void CréeListes();
    void ArrêtePropagationSouris(QWidget* racine);

    // Page 0 events.
    bool ÉvénementMenu(QObject* objet, QEvent* événement);
    // Page 1.
    void PlaceNavigateur();
    void ChangeLecteur(int index);
    bool MontreDossier(const QString& chemin);
    void MontreFichiers();
    void RechercheFichier(Touche touche, const QString& texte);
    // Pages 2 and 3.
    void PlaceÉditeur(int i);
    bool ÉvénementÉditeur(int i, QEvent* événement);
    bool ToucheRecherche(int index, QEvent* événement);
    // The register's Date column wide enough for a date, the room taken from Affaire.
    void ÉlargitColonneDate();
    // The whole text of a cell its column cuts, as a tooltip over the cell.
    bool BulleCellule(int i, QEvent* événement);

    Ports ports_;
    std::filesystem::path dossier_;
    std::unique_ptr<Liaison> liaison_;
    std::unique_ptr<ÉtatLanceur> état_;
    QColor couleur_;
    QString dossierFichiers_;
    QString motifFichiers_;
    bool centrée_ = false;
    QSize tailleFixée_;  // the size the last layout pass gave the window
};

// Touche of a key code (arrows; any other key is Autre).
Touche ToucheDepuisQt(int touche);
