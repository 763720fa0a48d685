// Speed of the kernel heap against the C library's allocator, and of
// building a long text by appending.
#include "kernel/heap.h"
#include "kernel/tests/bench_vergleich.h"
#include "kernel/text.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

// One text from 100 000 appends of 40 characters.
void TextAppendLiteral(benchmark::State& state)
{
    const char* piece = "<Stab Nr=\"1\" Typ=\"Balken\" Laenge=\"5\"/>\n";  // 40 characters
    for (auto _ : state) {
        Ttext t;
        for (int i = 0; i < 100000; ++i)
            t.fmtcat("%s", piece);
        benchmark::DoNotOptimize(t.Length());
    }
}
BENCHMARK(TextAppendLiteral)->Unit(benchmark::kMillisecond);

void TextAppendFormatted(benchmark::State& state)
{
    for (auto _ : state) {
        Ttext t;
        for (int i = 0; i < 100000; ++i)
            t.fmtcat("<P Nr=\"%06d\" y=\"%8.3f\" z=\"%8.3f\"/>", i, i * 0.25, -i * 0.5);
        benchmark::DoNotOptimize(t.Length());
    }
}
BENCHMARK(TextAppendFormatted)->Unit(benchmark::kMillisecond);

// A batch of small blocks of mixed sizes taken and given back.
template <class Alloc, class Free> void small_blocks(benchmark::State& state, Alloc alloc, Free release)
{
    constexpr int kBatch = 64;
    void* blocks[kBatch];
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i)
            blocks[i] = alloc(16 + (i * 37) % 480);
        benchmark::DoNotOptimize(blocks);
        for (int i = 0; i < kBatch; ++i)
            release(blocks[(i * 7) % kBatch]);
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

// A steady population of small blocks: each step gives one back and takes
// a new one of another size.
template <class Alloc, class Free> void small_churn(benchmark::State& state, Alloc alloc, Free release)
{
    constexpr unsigned kLive = 1024;
    void* blocks[kLive];
    for (unsigned i = 0; i < kLive; ++i)
        blocks[i] = alloc(16 + (i * 37) % 480);
    unsigned step = 0;
    for (auto _ : state) {
        unsigned i = (step * 613) % kLive;
        release(blocks[i]);
        blocks[i] = alloc(16 + (step * 53) % 480);
        ++step;
    }
    for (void* p : blocks)
        release(p);
    state.SetItemsProcessed(state.iterations());
}

void KernelHeapSmall(benchmark::State& state)
{
    small_blocks(
        state, [](std::size_t n) { return Heap.malloc(n); }, [](void* p) { Heap.free(p); });
}
BENCHMARK(KernelHeapSmall)->Threads(1)->Threads(2)->UseRealTime();

void KernelHeapChurn(benchmark::State& state)
{
    small_churn(
        state, [](std::size_t n) { return Heap.malloc(n); }, [](void* p) { Heap.free(p); });
}
BENCHMARK(KernelHeapChurn)->Threads(1)->Threads(2)->UseRealTime();

// One large request beside n free chunks of its bin, all too small for it.
void KernelHeapLargeBin(benchmark::State& state)
{
    std::vector<void*> blocks, guards;
    for (long long i = 0; i < state.range(0); ++i) {
        blocks.push_back(Heap.malloc(1032));
        guards.push_back(Heap.malloc(16));  // keeps the freed chunks apart
    }
    for (void* p : blocks)
        Heap.free(p);
    for (auto _ : state) {
        void* p = Heap.malloc(1120);  // the same bin, above every free chunk
        benchmark::DoNotOptimize(p);
        Heap.free(p);
    }
    for (void* p : guards)
        Heap.free(p);
}
BENCHMARK(KernelHeapLargeBin)->Arg(1000)->Arg(10000)->Arg(100000);

void LibcMallocChurn(benchmark::State& state)
{
    small_churn(
        state, [](std::size_t n) { return std::malloc(n); }, [](void* p) { std::free(p); });
}
BENCHMARK(LibcMallocChurn)->Threads(1)->Threads(2)->UseRealTime();

void LibcMallocSmall(benchmark::State& state)
{
    small_blocks(
        state, [](std::size_t n) { return std::malloc(n); }, [](void* p) { std::free(p); });
}
BENCHMARK(LibcMallocSmall)->Threads(1)->Threads(2)->UseRealTime();

const bench::Vergleich vergleiche[] = {
    {"KernelHeapSmall/real_time/threads:1", "LibcMallocSmall/real_time/threads:1"},
    {"KernelHeapSmall/real_time/threads:2", "LibcMallocSmall/real_time/threads:2"},
    {"KernelHeapChurn/real_time/threads:1", "LibcMallocChurn/real_time/threads:1"},
    {"KernelHeapChurn/real_time/threads:2", "LibcMallocChurn/real_time/threads:2"},
};

}  // namespace
