// One redraw of the heating curve's picture painted for real into a 1 920 × 1 080 image: the
// axes, a line a degree, the water grid and their labels, then the curves and the legend of one
// computed curve.
#include "browser/TraceCourbe.h"
#include "plateforme/SurfaceQt.h"

#include "PrincipalQt.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

void BM_TracéCourbeImage(benchmark::State& state)
{
    const ParamètresRégulation p;
    RésultatCourbe courbe;
    courbe.issue = IssueCourbe::Calculée;
    courbe.Étendue = 29;
    for (int i = 0; i <= 29; ++i) courbe.points.push_back({-11.0 + i, 60 - 1.4 * i, 45 - 0.9 * i, true});
    for (std::size_t i = 0; i < courbe.légende.size(); ++i) courbe.légende[i] = "Ligne de légende " + std::to_string(i) + " : 1.30";
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);  // 96 per inch
    image.setDotsPerMeterY(3780);
    for (auto _ : state) {
        QPainter peintre(&image);
        SurfaceQt s(peintre);
        s.BackColor(0x00E1FFFF);
        TracéAxes(s, p);
        TracéCourbe(s, courbe, 0x00E1FFFF);
    }
}
BENCHMARK(BM_TracéCourbeImage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return ExécuteBancsQt(argc, argv); }
