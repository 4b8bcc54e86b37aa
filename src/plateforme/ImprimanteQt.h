#pragma once
// The printer (QPrinter): the system's default printer at first use, or a PDF file when one is
// named (tests). The page surface is a SurfaceQt over the document's painter, in twips at the
// printer's resolution.
#include "socle/Ports.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QString>

#include <memory>

class SurfaceQt;
class SurfaceEnregistrée;

class ImprimanteQt : public Imprimante {
public:
    // `fichierPdf` empty: the installed printers.
    explicit ImprimanteQt(QString fichierPdf = {});
    ~ImprimanteQt() override;

    std::vector<std::string> Imprimantes() override;
    std::string ImprimanteCourante() override;
    bool ChoisitImprimante(const std::string& nom) override;
    int PapierCourant() override;
    bool ChoisitPapier(int numéroPapier) override;
    bool ChoisitFormatIsoA(int numéroA) override;
    void ChoisitOrientation(OrientationPapier orientation) override;
    bool DialogueImpression() override;
    PageImprimable Page() override;
    Résultat DébutDocument(const std::string& titre) override;
    Résultat DessineImage(const ImagePixels& image, double xTwips, double yTwips, double largeurTwips,
                          double hauteurTwips) override;
    Résultat NouvellePage() override;
    Résultat FinDocument() override;
    void AbandonneDocument() override;
    Surface& SurfacePage() override;

    // For what paints itself straight on the page (its texts kept as texts): the document's
    // painter while a document is open, nullptr otherwise, in the printer's pixels; and how many
    // of those pixels make a twip.
    QPainter* PeintreDocument();
    double PixelsParTwip();

private:
    bool EnPdf() const { return !m_fichierPdf.isEmpty(); }
    // The printer, set up at first use: asking the system for its printers can take a while.
    QPrinter& Périphérique();
    double PointsDepuisTwips(double twips);
    // The size given to the printer when it knows it; false, size unchanged, otherwise.
    bool ChoisitTaille(QPageSize::PageSizeId id);

    QString m_fichierPdf;
    std::unique_ptr<QPrinter> m_imprimante;
    QPainter m_peintre;
    std::unique_ptr<SurfaceQt> m_surface;  // while a document is open
    std::unique_ptr<SurfaceEnregistrée> m_horsDocument;  // draws nothing, forgets what it is given
};
