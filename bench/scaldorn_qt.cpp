// Scaldorn's crop once the screen is grabbed: the area cut out of the screen's picture, the
// preview made from it and the picture put on the clipboard, for the whole screen (the start-up's
// crop, the largest) of 1920 × 1080 and 3840 × 2160 pixels.
#include "plateforme/ImagesQt.h"
#include "plateforme/PressePapiersQt.h"
#include "scaldorn/Recadrage.h"

#include "PrincipalQt.h"

#include <QImage>
#include <QPixmap>

#include <benchmark/benchmark.h>

namespace {

ImagePixels Écran(int largeur, int hauteur)
{
    ImagePixels image{largeur, hauteur, {}};
    image.pixels.resize(static_cast<std::size_t>(largeur) * hauteur);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u);
    return image;
}

void BM_RecadrageÉcranEntier(benchmark::State& state)
{
    const int largeur = static_cast<int>(state.range(0));
    const int hauteur = largeur * 9 / 16;
    const ImagePixels écran = Écran(largeur, hauteur);
    // The selection in logical pixels: the screen at scale 1 for 1920, at scale 2 for 3840.
    const float largeurLogique = 1920;
    const float hauteurLogique = 1080;
    const ZoneSource zone{0, 0, largeurLogique, hauteurLogique};
    PressePapiersQt pressePapiers;
    for (auto _ : state) {
        const ImagePixels découpe = DécoupeZone(écran, zone, largeurLogique, hauteurLogique);
        // The preview box of a 16:9 picture: 421 × 237 pixels.
        const QPixmap aperçu = QPixmap::fromImage(QImageDepuis(découpe));
        benchmark::DoNotOptimize(aperçu.scaled(421, 237, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        pressePapiers.MetImage(découpe);
    }
    state.counters["pixels"] = static_cast<double>(largeur) * hauteur;
}
BENCHMARK(BM_RecadrageÉcranEntier)->Arg(1920)->Arg(3840)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return ExécuteBancsQt(argc, argv); }
