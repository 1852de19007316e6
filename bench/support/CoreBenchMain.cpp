/*
 * Runs the registered benchmarks under a QCoreApplication, which loads no GUI platform.
 */
#include "BenchMain.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
