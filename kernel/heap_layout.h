// Internal layout of the kernel heap (64-bit forms): chunks with two 8-byte
// header words and 16-byte alignment, 2 MiB segments (a huge page each) and arenas with 128 bins.
#pragma once

#include "heap.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace heap_layout {

constexpr std::size_t kWord = sizeof(std::size_t);
constexpr std::size_t kHeader = 2 * kWord;  // prev size + size
constexpr std::size_t kAlign = 2 * kWord;
constexpr std::size_t kMinChunk = 4 * kWord;  // header + two links
constexpr std::size_t kFencePair = 2 * kHeader;  // two header-only chunks
constexpr std::size_t kTopReserve = kMinChunk + kFencePair;
constexpr std::size_t kSmallLimit = 126 * kWord;  // below: one size per bin
constexpr std::size_t kFastLimit = 512;  // freed chunks up to here wait unmerged
constexpr std::size_t kDirectThreshold = 0x40000;
constexpr std::size_t kSegment = std::size_t(1) << 21;
constexpr std::size_t kMaxRequest = std::size_t(1) << 62;
constexpr std::size_t kPrevInUse = 1;
constexpr std::size_t kIsDirect = 2;
constexpr std::size_t kFlags = kPrevInUse | kIsDirect;
constexpr int kBins = 128;
constexpr int kBlockWidth = 4;

constexpr std::size_t round_up(std::size_t n, std::size_t unit)
{
    return (n + unit - 1) / unit * unit;
}

// Chunk size for a request of n bytes (n below kMaxRequest).
inline std::size_t request_size(std::size_t n)
{
    std::size_t nb = (n + kWord + kAlign - 1) & ~(kAlign - 1);
    return nb < kMinChunk ? kMinChunk : nb;
}

int bin_index(std::size_t size);

struct HeapLink {
    HeapLink* fd;
    HeapLink* bk;
};

struct HeapChunk;

// In a large bin the first chunk of each size is on a ring of sizes, so that
// a search walks sizes, not chunks. `smaller` is null on the other chunks.
struct HeapSizeLink {
    HeapChunk* smaller;  // the smallest size wraps to the largest
    HeapChunk* larger;
};

struct HeapChunk {
    std::size_t prev_size;  // boundary tag of a free predecessor; owner heap of a direct block
    std::size_t size;  // multiple of 16 with kPrevInUse / kIsDirect
    HeapLink link;  // only while free
    HeapSizeLink sizes;  // only while free in a large bin

    std::size_t csize() const { return size & ~kFlags; }
    HeapChunk* at(std::size_t offset) { return reinterpret_cast<HeapChunk*>(reinterpret_cast<char*>(this) + offset); }
    HeapChunk* next() { return at(csize()); }
    HeapChunk* prev() { return reinterpret_cast<HeapChunk*>(reinterpret_cast<char*>(this) - prev_size); }
    bool in_use() { return next()->size & kPrevInUse; }
    void* mem() { return reinterpret_cast<char*>(this) + kHeader; }
    static HeapChunk* of_mem(const void* p)
    {
        return reinterpret_cast<HeapChunk*>(const_cast<char*>(static_cast<const char*>(p)) - kHeader);
    }
    static HeapChunk* of_link(HeapLink* l)
    {
        return reinterpret_cast<HeapChunk*>(reinterpret_cast<char*>(l) - offsetof(HeapChunk, link));
    }
};

// Header at the start of every segment. For a segment that is not an
// arena's first, the top chunk starts at `committed`, that word being its
// first header word.
struct HeapSegment {
    StcHeap* heap;
    HeapSegment* prev;
    HeapArena* arena;
    // The arena's reach; the top grows page by page, so placement is the same whatever the system gives at
    // once. Aligned: it is the first header word of a chunk.
    alignas(kAlign) std::size_t committed;

    HeapChunk* first_chunk() { return reinterpret_cast<HeapChunk*>(&committed); }
    static HeapSegment* of(const void* p)
    {
        return reinterpret_cast<HeapSegment*>(reinterpret_cast<std::uintptr_t>(p) & ~(kSegment - 1));
    }
};
static_assert(offsetof(HeapSegment, committed) % kAlign == 0);

// Address space and pages from the operating system.
namespace os {
    std::size_t page();
    HeapSegment* reserve_segment(std::size_t commit);  // kSegment aligned, null on failure
    // From now on segments are made ahead, beside the threads that take them.
    void make_segments_ahead();
    void release(void* at, std::size_t len);
    // The pages stay mapped and read as zero when touched again.
    void discard(void* at, std::size_t len);
    void* map(std::size_t len);
}  // namespace os

}  // namespace heap_layout

// An arena is worked in by one thread at a time, its owner, so that the
// common paths need no atomic operation. Blocks that other threads free
// wait in a lock-free list until the owner merges them.
struct HeapArena {
    std::atomic<int> owned {0};
    std::atomic<heap_layout::HeapChunk*> remote {nullptr};
    unsigned binmap = 0;
    heap_layout::HeapLink bins[heap_layout::kBins];  // bin 0: the last remainder
    // Freed small chunks by size, still marked in use, merged on demand.
    heap_layout::HeapChunk* fast[heap_layout::kFastLimit / 16 + 1] = {};
    bool any_fast = false;
    heap_layout::HeapChunk* top = nullptr;
    heap_layout::HeapSegment* segment = nullptr;
    std::atomic<HeapArena*> next {nullptr};
    StcHeap* heap = nullptr;
    // Written only by the owner; read by any thread.
    std::atomic<long long> counts[StcHeap::CounterCount] = {};

    // A new arena, already owned, in a fresh segment committed for itself
    // plus `extra` bytes.
    static HeapArena* create(StcHeap* owner, std::size_t extra);

    bool try_own()
    {
        int expected = 0;
        return owned.compare_exchange_strong(expected, 1, std::memory_order_acquire);
    }
    void disown() { owned.store(0, std::memory_order_release); }
    void count(int index, long long delta = 1)
    {
        counts[index].store(counts[index].load(std::memory_order_relaxed) + delta, std::memory_order_relaxed);
    }

    // Any thread: hands a freed block to the owner.
    void push_remote(heap_layout::HeapChunk* c);
    // The owner: merges the blocks other threads freed.
    void drain()
    {
        if (remote.load(std::memory_order_relaxed))
            drain_remote();
    }

    // The owner only.
    heap_layout::HeapChunk* allocate(std::size_t nb);
    // The small chunk of exactly nb (at most kFastLimit) freed last, allocate's first choice; null when none
    // waits. Inline, so that the common small request and release make no further call.
    heap_layout::HeapChunk* take_fast(std::size_t nb)
    {
        heap_layout::HeapChunk*& list = fast[nb >> 4];
        heap_layout::HeapChunk* c = list;
        if (!c)
            return nullptr;
        list = c->link.fd ? heap_layout::HeapChunk::of_link(c->link.fd) : nullptr;
        count(StcHeap::SmallOwnBin);
        count(StcHeap::Pool, static_cast<long long>(nb));
        return c;
    }
    // A block given back: small ones wait in their fast list.
    void give_back(heap_layout::HeapChunk* c)
    {
        std::size_t size = c->csize();
        if (size > heap_layout::kFastLimit) {
            release(c);
            return;
        }
        count(StcHeap::Pool, -static_cast<long long>(size));
        heap_layout::HeapChunk*& list = fast[size >> 4];
        c->link.fd = list ? &list->link : nullptr;
        list = c;
        any_fast = true;
    }
    void release(heap_layout::HeapChunk* c);
    heap_layout::HeapChunk* resize(heap_layout::HeapChunk* c, std::size_t nb);
    // The pages inside the free chunks and the top given back; the bytes given.
    std::size_t trim_free_pages();

private:
    void drain_remote();
    void consolidate();
    heap_layout::HeapChunk* take(heap_layout::HeapChunk* c, std::size_t nb, int counter);
    // The top grown or consolidated until it has room for nb.
    heap_layout::HeapChunk* from_top(std::size_t nb);
    // nb bytes from the start of a top with the room.
    heap_layout::HeapChunk* cut_top(std::size_t nb);
    // A bin from idx's block up may hold a chunk (binmap).
    heap_layout::HeapChunk* scan_blocks(int idx, std::size_t nb);
    // The chunk of bin idx that the bin's order hands out for nb: the first
    // freed of the smallest size that fits.
    heap_layout::HeapChunk* smallest_fit(int idx, std::size_t nb);
    // Takes a free chunk out of whatever bin holds it.
    void unbin(heap_layout::HeapChunk* c);
    bool grow_segment(std::size_t missing);
    bool add_segment(std::size_t nb);
    void release_segment();
    void place(heap_layout::HeapChunk* c);
    void trim(heap_layout::HeapChunk* c, std::size_t nb);
    heap_layout::HeapChunk* last_remainder();
    void set_last_remainder(heap_layout::HeapChunk* c);
};

// Direct blocks: one mapping each, the chunk at its start. A mapping grows
// as a whole (in place when the address space after it is free).
namespace heap_layout::direct {
HeapChunk* map(StcHeap* owner, std::size_t nb);
// The block with room for n bytes, moved when it cannot grow in place; null
// when there is no memory (the block is unchanged then).
HeapChunk* resize(HeapChunk* c, std::size_t n);
void unmap(HeapChunk* c);
}  // namespace heap_layout::direct
