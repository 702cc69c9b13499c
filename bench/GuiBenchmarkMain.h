#pragma once
// main() of a benchmark program that draws: fonts and painters need a
// QGuiApplication, which runs without a display on the offscreen platform.
// Included once, at the end of the program's source, in place of BENCHMARK_MAIN().

#include <benchmark/benchmark.h>

#include <QGuiApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
