// Heap growth over repeated check leaves: the bar of the class-4 benchmarks that a run keeps nothing per leaf.
#pragma once

#include "kernel/heap.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

// Bytes in use on the kernel heap and in the C library's.
inline double Belegt()
{
    return static_cast<double>(Heap.Count(StcHeap::Pool)) + static_cast<double>(mallinfo2().uordblks);
}

// Runs the leaf once to fill what a run keeps (the section lent from place to place, the messages written once),
// then once per iteration, and reports the bytes the iterations left in use as "Zuwachs_B".
template <class Blatt> void Blattzuwachs(benchmark::State& state, const Blatt& blatt)
{
    blatt();
    const double vorher = Belegt();
    for (auto _ : state)
        blatt();
    state.counters["Zuwachs_B"] = Belegt() - vorher;
}
