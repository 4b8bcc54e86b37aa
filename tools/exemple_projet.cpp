// Writes the example project shipped in the folder "Dossiers": a small two-storey house heated by
// five radiators on one riser, drawn where a new project puts its origin, with its rooms, heat
// losses and pipe lengths, saved through the program's own project writer.
//
//   exemple_projet <file.hvx>
//
//          c94        c95  c96  c97             c98  c99  c100
//   r87                         Salle de bains
//   r88    Chambre 1  ──   ──   ┼               ──   ──   Chambre 2
//   r89                         │
//   r90    Séjour     ──   ──   ┼               ──   ──   Cuisine
//   r91                         │
//   r92                         │  (boiler room)
//   r93                         origin
#include "mainwindow/FichierProjet.h"

#include "shared/ChampsCellule.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

// A pipe cell: its piece, the air temperature around it and the length of each of its tubes
// (one pipe, m; "" for a tube the piece does not have).
void Tuyau(VariablesCommunes& v, int colonne, int ligne, Pièce pièce, const char* ambiance,
           std::initializer_list<std::pair<int, const char*>> longueurs)
{
    v.Dessin.PoseDessin(colonne, ligne, pièce);
    EcritChamp(v.DonnéesCellule, colonne, ligne, TempératureLocal, ambiance);
    for (const auto& [tube, longueur] : longueurs) EcritChamp(v.DonnéesCellule, colonne, ligne, LongueurTube(tube), longueur);
}

// A radiator: its room, the room temperature and heat loss, the length of its branch, and the
// radiator chosen in the shipped catalogue "Ardental-Acier Tubulaire" (its element count and
// model), a few elements above what the room needs at 60 °C supply and a 15 K drop.
void Radiateur(VariablesCommunes& v, int colonne, int ligne, Pièce pièce, int tube, const char* local,
               const char* température, const char* déperditions, const char* branche, const char* modèle)
{
    v.Dessin.PoseDessin(colonne, ligne, pièce);
    auto& d = v.DonnéesCellule;
    EcritChamp(d, colonne, ligne, NomLocal, local);
    EcritChamp(d, colonne, ligne, TempératureLocal, température);
    EcritChamp(d, colonne, ligne, DéperditionsLocal, déperditions);
    EcritChamp(d, colonne, ligne, LongueurTube(tube), branche);
    EcritChamp(d, colonne, ligne, RobinetChoisi, "01");
    EcritChamp(d, colonne, ligne, RaccordChoisi, "01");
    EcritChamp(d, colonne, ligne, RadiateurChoisi, std::string("Ardental £ Acier Tubulaire £ ") + modèle);
}

// One side of a floor: the lengths of its two pipes, the riser's first, and the room of the
// radiator at their end.
struct Aile {
    const char* tubes[2];
    const char* local;
    const char* déperditions;
    const char* modèle;
};

// A floor, all at one temperature: the riser's cross at column 97 and, on each side, two pipes
// out to a radiator on a 0.4 m branch, at column 94 on the left and 100 on the right.
void Étage(VariablesCommunes& v, int ligne, const char* température, const Aile& gauche, const Aile& droite)
{
    Tuyau(v, 97, ligne, Pièce::DeuxTubesVerticauxCroix, température, {{1, "0.3"}, {2, "0.3"}, {3, "0.3"}, {4, "0.3"}});
    Tuyau(v, 96, ligne, Pièce::TubesHorizontaux, température, {{1, gauche.tubes[0]}});
    Tuyau(v, 95, ligne, Pièce::TubesHorizontaux, température, {{1, gauche.tubes[1]}});
    Radiateur(v, 94, ligne, Pièce::RadiateurGauche, 2, gauche.local, température, gauche.déperditions, "0.4", gauche.modèle);
    Tuyau(v, 98, ligne, Pièce::TubesHorizontaux, température, {{1, droite.tubes[0]}});
    Tuyau(v, 99, ligne, Pièce::TubesHorizontaux, température, {{1, droite.tubes[1]}});
    Radiateur(v, 100, ligne, Pièce::RadiateurDroit, 4, droite.local, température, droite.déperditions, "0.4", droite.modèle);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage : exemple_projet <fichier.hvx>\n");
        return 2;
    }
    VariablesCommunes v;

    // The origin, where a new drawing puts it; the boiler room's riser, insulated.
    v.Dessin.PoseDessin(97, 93, Pièce::DeuxTubesVerticauxOrigine);
    Tuyau(v, 97, 92, Pièce::TubesVerticaux, "12", {{1, "4.5"}});
    EcritChamp(v.DonnéesCellule, 97, 92, ConductivitéIsolant, "0.04");
    EcritChamp(v.DonnéesCellule, 97, 92, EpaisseurIsolant, "0.02");
    Tuyau(v, 97, 91, Pièce::TubesVerticaux, "20", {{1, "0.5"}});

    // Ground floor.
    Étage(v, 90, "20", {{"2.5", "3"}, "Séjour", "1850", "36 - 4C900"}, {{"1.8", "2.2"}, "Cuisine", "930", "20 - 4C900"});

    // Up to the first floor.
    Tuyau(v, 97, 89, Pièce::TubesVerticaux, "20", {{1, "2.8"}});
    Étage(v, 88, "18", {{"2", "2.5"}, "Chambre 1", "820", "18 - 4C750"}, {{"1.5", "2"}, "Chambre 2", "690", "16 - 4C750"});
    Radiateur(v, 97, 87, Pièce::RadiateurHaut, 3, "Salle de bains", "24", "610", "0.6", "16 - 4C900");

    // The window of a new drawing (scroll range 177, a picture of 100 000 twips in centimetres),
    // scrolled so that the whole house shows; the default calculation settings.
    const double largeur = 100000.0 * 2.54 / 1440.0;
    const VueProjet vue{177, 177, largeur, largeur, 88, 84};
    const RéglagesCalcul réglages{"60", "15", "7", "0.7"};

    const Résultat r = EnregistreFichierProjet(argv[1], v, vue, réglages);
    if (!r) {
        std::fprintf(stderr, "%s\n", r.message.c_str());
        return 1;
    }
    return 0;
}
