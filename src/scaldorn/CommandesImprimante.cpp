/*
 * Joins the paper list and the kept capture to the `Imprimante` port. The paper functions share
 * one rule: `FormatIsoA` is asked first, and the file's own number counts only when the name is
 * not an ISO one. Printing takes its orientation and source size from `ÉtatImprimante` and its
 * placement from `PlacementImage`.
 */
#include "scaldorn/CommandesImprimante.h"

#include "scaldorn/Recadrage.h"

std::string ChoixPapier(Imprimante& imprimante, const std::vector<FormatPapier>& formats, int k,
                        const SéparateursNombres& séparateurs)
{
    // Tested while k is still signed: -1 cast to `std::size_t` would become a huge index.
    if (k < 0 || k >= static_cast<int>(formats.size())) return std::string(TexteFormatRefusé);
    const FormatPapier& papier = formats[static_cast<std::size_t>(k)];
    const std::optional<int> iso = FormatIsoA(papier.NomPapier);
    const bool accepté = iso ? imprimante.ChoisitFormatIsoA(*iso) : imprimante.ChoisitPapier(papier.CodePapier);
    return accepté ? DescriptionPapier(papier, séparateurs) : std::string(TexteFormatRefusé);
}

int PapierDeLImprimante(const std::vector<FormatPapier>& formats, int papierCourant)
{
    for (std::size_t k = 0; k < formats.size(); ++k) {
        const std::optional<int> iso = FormatIsoA(formats[k].NomPapier);
        const int numéro = iso ? Imprimante::NumérosPapierIsoA[*iso] : formats[k].CodePapier;
        // A number of 0 matches nothing, even when `papierCourant` is 0, so an ISO size without a
        // Windows number is passed over.
        if (numéro != 0 && numéro == papierCourant) return static_cast<int>(k);
    }
    return 0;
}

std::optional<MessageImprimante> ImprimeCapture(Imprimante& imprimante, const ÉtatImprimante& état,
                                                const ImagePixels& image, const InfosÉcran& écran,
                                                const SéparateursNombres& séparateurs)
{
    const MessageImprimante échec{std::string(MessageÉchecImpression), IcôneMessage::Critique,
                                  std::string(TitreÉchecImpression)};
    // Set before `Page()` is read below, so that the placement is computed on the page as turned.
    imprimante.ChoisitOrientation(état.Orientation == Portrait ? OrientationPapier::Portrait
                                                               : OrientationPapier::Paysage);
    const RésultatPlacement r = PlacementImage(état.SourceWidth, état.SourceHeight, imprimante.Page(),
                                               écran.pixelsParPouceX, écran.pixelsParPouceY, séparateurs);
    if (!r.placement) return MessageImprimante{r.message, r.icône, r.titre};
    if (image.estVide() || !imprimante.DébutDocument(std::string(TitreDocumentCapture))) return échec;
    const PlacementImpression& p = *r.placement;
    // A failed drawing skips `FinDocument`; either failure leads to the abandon, since the
    // document is already begun here.
    if (!imprimante.DessineImage(image, p.x, p.y, p.largeur, p.hauteur) || !imprimante.FinDocument()) {
        imprimante.AbandonneDocument();
        return échec;
    }
    return std::nullopt;
}
