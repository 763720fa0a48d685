// The kernel heap: a boundary-tag allocator with size bins and per-thread
// arenas. Every object, text and container of the calculation code lives on
// the single instance `Heap`.
#pragma once

#include "interface.h"
#include "kordyn_api.h"

#include <atomic>
#include <cstddef>

struct HeapArena;
namespace heap_layout {
struct HeapChunk;
}

class KORDYN_API StcHeap : public Tinterface {
public:
    static constexpr int ID = 0x10600;

    // Statistics counters, by index. Each counts events since start or since
    // the last Reset; Pool is the byte balance of live chunks.
    enum Counter : int {
        Pool = 0,
        MallocCalls = 1,
        ArenasCreated = 2,
        ArenaBusy = 3,
        SegmentsGrown = 4,
        SegmentsReleased = 5,
        SegmentsReserved = 6,
        SmallOwnBin = 7,
        SmallNextBin = 8,
        LargeOwnBin = 9,
        RemainderSplit = 10,
        RemainderWhole = 11,
        ScanSplit = 12,
        ScanWhole = 13,
        FromTop = 14,
        ReallocCalls = 15,
        ReallocKept = 16,
        ReallocNewChunk = 17,
        ReallocIntoTop = 18,
        ReallocIntoNext = 19,
        ReallocCopied = 20,
        FreeCalls = 21,
        FreeMergedNext = 22,
        FreeMergedPrev = 23,
        FreeIntoTop = 24,
        FreeNotTop = 25,
        FreeBinned = 26,
        InternalFrees = 27,
        DirectAllocated = 28,
        DirectGrown = 29,
        ExtraReleases = 30,
        DirectReleased = 31,
        CounterCount = 32
    };

    // Throws SEH_TYPE with code 1 when no thread-local slot or first segment
    // can be had.
    StcHeap();
    ~StcHeap() override;
    // A heap owns address space that its segments point back to: not copyable.
    StcHeap(const StcHeap&) = delete;
    StcHeap& operator=(const StcHeap&) = delete;

    int _guid() const override;

    void* malloc(std::size_t n);
    void* calloc(std::size_t count, std::size_t size);
    void* realloc(void* p, std::size_t n);
    void free(void* p);
    // Usable bytes of a block of this heap; 0 for null.
    std::size_t msize(const void* p) const;
    // Gives the whole pages inside the calling thread's free blocks back to the system, for a step that has
    // freed much and goes on to need memory elsewhere; they come back zeroed when used again. The bytes given.
    std::size_t Trim();
    // From now on, once two more segments have been made where they were needed, new ones are made ahead by a
    // thread of the heap's own, so that a thread that grows the heap does not wait for their pages: for a process
    // that may take much memory, and nothing for one that takes little.
    void MakeSegmentsAhead();

    void Reset();
    long long Count(int index) const;

    // For tests: the n-th allocation from now (malloc, calloc or a realloc
    // that grows) fails as if the memory were used up; 0 switches it off.
    void FailAllocation(long long n);
    // Whether a failure was asked for and has not happened yet.
    bool FailurePending() const;

private:
    void add(int index, long long delta);
    HeapArena* own_arena() const;
    HeapArena* adopt_arena(std::size_t nb);
    // malloc and free beyond their common paths.
    void* allocate_in(HeapArena* a, std::size_t n);
    void release_in(heap_layout::HeapChunk* c);
    void* realloc_direct(void* p, std::size_t n);
    void unmap_direct(void* p);
    bool injected_failure();

    std::atomic<long long> shared_[CounterCount];
    std::atomic<long long> base_[CounterCount];
    HeapArena* main_;
    unsigned slot_;
    unsigned long long number_;
    // Checked first on every allocation: one load that is almost always false.
    std::atomic<bool> failing_ {false};
    std::atomic<long long> fail_in_ {0};
};

extern KORDYN_API StcHeap Heap;
