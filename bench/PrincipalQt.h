#pragma once
// The main() of a benchmark that paints for real: fonts, pixmaps and the clipboard need a GUI
// application (a QApplication where the benchmark opens widgets); the offscreen platform needs no
// display.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

template <class Application = QGuiApplication>
int ExécuteBancsQt(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
