#pragma once
// What the capture window's paper list and "Imprimer" button do with the printer, without the
// window: the paper given to the printer (and the help box's text), and the print of the kept
// picture.
#include "scaldorn/EtatImprimante.h"
#include "socle/Nombres.h"
#include "socle/Ports.h"

#include <optional>
#include <string>

// Gives the printer the paper of entry k of `formats`: "A0" to "A6" as those ISO sizes, any other
// by its paper number. The help box's text: the paper's description, or the refusal text when
// the printer refuses it or k names no entry (the printer keeps its paper then).
std::string ChoixPapier(Imprimante& imprimante, const std::vector<FormatPapier>& formats, int k,
                        const SéparateursNombres& séparateurs);

// The paper the list shows at start-up: the first whose paper is the printer's current one ("A2"
// to "A6" by their ISO size's number, the others by their own), else the first of the list.
int PapierDeLImprimante(const std::vector<FormatPapier>& formats, int papierCourant);

// A message for the user.
struct MessageImprimante {
    std::string texte;
    IcôneMessage icône = IcôneMessage::Aucune;
    std::string titre;  // empty: the program's own
};

// Prints the kept picture of the last crop (`SourceWidth` × `SourceHeight` screen pixels, in
// `état.Orientation`) centred on one page, as large as the printable area less 2 cm allows. The
// message to show when nothing was printed (the area refused, or the print failure); a document
// begun and then failing is abandoned.
std::optional<MessageImprimante> ImprimeCapture(Imprimante& imprimante, const ÉtatImprimante& état,
                                                const ImagePixels& image, const InfosÉcran& écran,
                                                const SéparateursNombres& séparateurs);

// The title of the printed document.
inline constexpr std::string_view TitreDocumentCapture = "Capture d'écran";
