#include "platform/Heapvorlauf.h"

#include "platform/OhneCHeap.h"

#if !defined(MAVROST_OHNE_C_HEAP)

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <system_error>
#include <thread>

namespace {

// A huge page, the step in which the room is taken.
constexpr std::uintptr_t kBlock = std::uintptr_t {2} << 20;
// How far ahead of the top the pages are taken: more than a run allocates while one block is taken (a host
// that backs a guest's memory page by page takes some milliseconds for one).
constexpr std::uintptr_t kVorlauf = 2 * kBlock;
// What a run's heap grows by before its pages are taken ahead: a small run needs no more, and none are taken for it.
constexpr std::uintptr_t kAnlauf = 4 * kBlock;
constexpr std::uintptr_t kNie = UINTPTR_MAX;

std::uintptr_t Abrunden(std::uintptr_t a)
{
    return a & ~(kBlock - 1);
}

std::uintptr_t Aufrunden(std::uintptr_t a)
{
    return (a + kBlock - 1) & ~(kBlock - 1);
}

// Written by the run that sets the room and by allocations; the taking thread alone sets the threshold.
struct Vorlauf {
    std::atomic<std::uintptr_t> von {0};
    std::atomic<std::uintptr_t> bis {0};
    // An allocation in the room that ends here or beyond wakes the thread: the top is near the pages taken.
    std::atomic<std::uintptr_t> schwelle {kNie};
    // The highest end of such an allocation.
    std::atomic<std::uintptr_t> gesehen {0};
    std::atomic<unsigned> weckrufe {0};
    std::atomic<unsigned> raum {0};
    std::atomic<bool> gestartet {false};
};

constinit Vorlauf vorlauf;

// What is left of the room asked for, taken from its front. Without a lock: a child forked while the thread took
// a piece must still be able to start a run.
struct Raumauftrag {
    std::atomic<std::uintptr_t> von {0};
    std::atomic<std::uintptr_t> bis {0};
};

constinit Raumauftrag raumauftrag;

// The next piece of the room asked for taken; false when none is left.
bool RaumStueck()
{
    std::uintptr_t von = raumauftrag.von.load(std::memory_order_acquire);
    const std::uintptr_t bis = std::min(raumauftrag.bis.load(std::memory_order_acquire), von + kVorlauf);
    if (von >= bis)
        return false;
    // A room asked for meanwhile moved the front: the piece is not taken, the new room is looked at again.
    if (raumauftrag.von.compare_exchange_strong(von, bis, std::memory_order_acq_rel))
        madvise(reinterpret_cast<void*>(von), bis - von, MADV_POPULATE_WRITE);
    return true;
}

// The room from von to bis; its end is cleared first, so that no piece runs from the new front to the old end.
void RaumSetzen(std::uintptr_t von, std::uintptr_t bis)
{
    raumauftrag.bis.store(0, std::memory_order_release);
    raumauftrag.von.store(von, std::memory_order_release);
    raumauftrag.bis.store(bis, std::memory_order_release);
}

void Wecken()
{
    vorlauf.weckrufe.fetch_add(1, std::memory_order_release);
    vorlauf.weckrufe.notify_one();
}

void Vorlaufen()
{
    unsigned meinRaum = ~0u;
    std::uintptr_t genommen = 0;
    for (;;) {
        const unsigned rufe = vorlauf.weckrufe.load(std::memory_order_acquire);
        // While it takes pages, the allocations near the top wake it no more.
        vorlauf.schwelle.store(kNie, std::memory_order_relaxed);
        const unsigned raum = vorlauf.raum.load(std::memory_order_acquire);
        const std::uintptr_t von = vorlauf.von.load(std::memory_order_relaxed);
        const std::uintptr_t bis = vorlauf.bis.load(std::memory_order_relaxed);
        if (raum != meinRaum) {
            meinRaum = raum;
            genommen = von + kAnlauf;
        }
        const std::uintptr_t ende = vorlauf.gesehen.load(std::memory_order_relaxed);
        if (ende >= genommen - kBlock && ende <= bis) {
            // Room below the block of the top is not taken: a large block keeps its pages untouched.
            const std::uintptr_t ab = std::max(genommen, Abrunden(ende));
            const std::uintptr_t ziel = std::min(bis, Aufrunden(ende + kVorlauf));
            if (ab < ziel)
                madvise(reinterpret_cast<void*>(ab), ziel - ab, MADV_POPULATE_WRITE);
            genommen = std::max(genommen, ziel);
        }
        // Woken again once the top is less than a block from the end of the pages taken.
        vorlauf.schwelle.store(genommen - kBlock, std::memory_order_relaxed);
        if (!RaumStueck())
            vorlauf.weckrufe.wait(rufe, std::memory_order_acquire);
    }
}

void Gesehen(const void* p, std::size_t n)
{
    const std::uintptr_t ende = reinterpret_cast<std::uintptr_t>(p) + n;
    if (ende < vorlauf.schwelle.load(std::memory_order_relaxed) || ende > vorlauf.bis.load(std::memory_order_relaxed))
        return;
    std::uintptr_t bisher = vorlauf.gesehen.load(std::memory_order_relaxed);
    while (bisher < ende && !vorlauf.gesehen.compare_exchange_weak(bisher, ende, std::memory_order_relaxed)) { }
    Wecken();
}

void Starten()
{
    if (!vorlauf.gestartet.exchange(true, std::memory_order_acq_rel)) {
        try {
            std::thread(Vorlaufen).detach();
        } catch (const std::system_error&) {
            // Without the thread the pages are taken where they are first written.
        }
    }
}

}  // namespace

// Every allocation of the program comes here, so that the pages ahead of the heap's top are taken as it grows.
void* operator new(std::size_t n)
{
    for (;;) {
        if (void* p = std::malloc(n != 0 ? n : 1)) {
            Gesehen(p, n);
            return p;
        }
        const std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}

namespace platform {

void HeapVorlaufen(std::uintptr_t von, std::uintptr_t bis)
{
    const auto seite = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t anfang = (von + seite - 1) & ~(seite - 1);
    vorlauf.gesehen.store(0, std::memory_order_relaxed);
    vorlauf.von.store(anfang, std::memory_order_relaxed);
    vorlauf.bis.store(bis, std::memory_order_relaxed);
    vorlauf.raum.fetch_add(1, std::memory_order_release);
    // The thread learns of the room when the heap first reaches the threshold: woken at every run's start, it
    // cost a small run a fifth of a millisecond.
    vorlauf.schwelle.store(anfang + kAnlauf - kBlock, std::memory_order_relaxed);
    // A room the run before asked for may be gone.
    RaumSetzen(0, 0);
    Starten();
}

void RaumVorausnehmen(const void* anfang, std::size_t laenge)
{
    if (laenge < kAnlauf)
        return;
    const auto seite = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto von = reinterpret_cast<std::uintptr_t>(anfang);
    RaumSetzen(von & ~(seite - 1), von + laenge);
    Starten();
    Wecken();
}

}  // namespace platform

#else

namespace platform {

void HeapVorlaufen(std::uintptr_t, std::uintptr_t) { }

void RaumVorausnehmen(const void*, std::size_t) { }

}  // namespace platform

#endif
