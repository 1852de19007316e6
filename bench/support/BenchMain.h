#pragma once

#include <benchmark/benchmark.h>

// Runs the benchmarks inside an application object of type App in the main
// thread: the boards and the document start timers, which need the event
// dispatcher that only an application object gives the thread.
template <class App>
int runBenchmarks(int argc, char* argv[])
{
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
