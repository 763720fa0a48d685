// Chunk allocation, release and resizing inside one arena of the kernel heap.
#include "heap_layout.h"

#include <algorithm>
#include <cstring>
#include <new>

using namespace heap_layout;

int heap_layout::bin_index(std::size_t size)
{
    if (size < kSmallLimit)
        return static_cast<int>(size >> 4);
    std::size_t k = size >> 10;
    if (k <= 4)
        return 56 + static_cast<int>(size >> 7);
    if (k <= 20)
        return 91 + static_cast<int>(k);
    if (k <= 84)
        return 110 + static_cast<int>(size >> 13);
    if (k <= 340)
        return 119 + static_cast<int>(size >> 16);
    if (k <= 1364)
        return 124 + static_cast<int>(size >> 19);
    return 126;
}

namespace {

using C = StcHeap;

bool empty(const HeapLink* bin)
{
    return bin->fd == bin;
}

void unlink(HeapChunk* c)
{
    c->link.bk->fd = c->link.fd;
    c->link.fd->bk = c->link.bk;
}

void link_before(HeapLink* pos, HeapChunk* c)
{
    c->link.fd = pos;
    c->link.bk = pos->bk;
    pos->bk->fd = &c->link;
    pos->bk = &c->link;
}

void mark_in_use(HeapChunk* c)
{
    c->next()->size |= kPrevInUse;
}

// Puts c on the ring of sizes just above `smaller`.
void ring_insert(HeapChunk* c, HeapChunk* smaller)
{
    c->sizes.smaller = smaller;
    c->sizes.larger = smaller->sizes.larger;
    smaller->sizes.larger->sizes.smaller = c;
    smaller->sizes.larger = c;
}

// `to` takes the place of `from`, a chunk of the same size, on the ring.
void ring_take_over(HeapChunk* from, HeapChunk* to)
{
    if (from->sizes.smaller == from) {
        to->sizes.smaller = to->sizes.larger = to;
    } else {
        to->sizes = from->sizes;
        to->sizes.smaller->sizes.larger = to;
        to->sizes.larger->sizes.smaller = to;
    }
    from->sizes.smaller = nullptr;
}

// Gives c the size nb and returns the rest as a free chunk.
HeapChunk* split(HeapChunk* c, std::size_t nb)
{
    std::size_t rest = c->csize() - nb;
    HeapChunk* r = c->at(nb);
    r->size = rest | kPrevInUse;
    r->next()->prev_size = rest;
    c->size = nb | (c->size & kPrevInUse);
    return r;
}

}  // namespace

HeapArena* HeapArena::create(StcHeap* owner, std::size_t extra)
{
    constexpr std::size_t arena_at = round_up(sizeof(HeapSegment), 64);
    constexpr std::size_t top_at = round_up(arena_at + sizeof(HeapArena), kAlign);
    HeapSegment* seg = os::reserve_segment(top_at + extra);
    if (!seg)
        return nullptr;
    seg->heap = owner;
    seg->prev = nullptr;
    auto* a = new (reinterpret_cast<char*>(seg) + arena_at) HeapArena;
    seg->arena = a;
    a->heap = owner;
    a->segment = seg;
    for (HeapLink& bin : a->bins)
        bin.fd = bin.bk = &bin;
    a->top = reinterpret_cast<HeapChunk*>(reinterpret_cast<char*>(seg) + top_at);
    a->top->size = (seg->committed - top_at) | kPrevInUse;
    a->next.store(a, std::memory_order_relaxed);
    a->owned.store(1, std::memory_order_relaxed);
    a->count(C::ArenasCreated);
    a->count(C::SegmentsReserved);
    return a;
}

void HeapArena::push_remote(HeapChunk* c)
{
    HeapChunk* head = remote.load(std::memory_order_relaxed);
    do {
        c->link.fd = head ? &head->link : nullptr;
    } while (!remote.compare_exchange_weak(head, c, std::memory_order_release, std::memory_order_relaxed));
}

// Frees the waiting small chunks for real, merging them with their neighbours.
void HeapArena::consolidate()
{
    any_fast = false;
    for (HeapChunk*& list : fast) {
        while (HeapChunk* c = list) {
            list = c->link.fd ? HeapChunk::of_link(c->link.fd) : nullptr;
            count(C::Pool, static_cast<long long>(c->csize()));
            release(c);
        }
    }
}

void HeapArena::drain_remote()
{
    HeapChunk* c = remote.exchange(nullptr, std::memory_order_acquire);
    while (c) {
        HeapChunk* after = c->link.fd ? HeapChunk::of_link(c->link.fd) : nullptr;
        count(C::Pool, static_cast<long long>(c->csize()));  // the pool was lowered when it was pushed
        give_back(c);
        c = after;
    }
}

HeapChunk* HeapArena::last_remainder()
{
    return empty(&bins[0]) ? nullptr : HeapChunk::of_link(bins[0].fd);
}

void HeapArena::set_last_remainder(HeapChunk* c)
{
    bins[0].fd = bins[0].bk = &c->link;
    c->link.fd = c->link.bk = &bins[0];
}

HeapChunk* HeapArena::take(HeapChunk* c, std::size_t nb, int counter)
{
    count(counter);
    count(C::Pool, static_cast<long long>(nb));
    return c;
}

// A large bin is ordered by falling size, a newly freed chunk first among
// its equals.
void HeapArena::place(HeapChunk* c)
{
    std::size_t size = c->csize();
    int idx = bin_index(size);
    HeapLink* bin = &bins[idx];
    binmap |= 1u << (idx / kBlockWidth);
    if (size < kSmallLimit) {
        link_before(bin->fd, c);
        return;
    }
    if (empty(bin)) {
        link_before(bin, c);
        c->sizes.smaller = c->sizes.larger = c;
        return;
    }
    HeapChunk* largest = HeapChunk::of_link(bin->fd);
    HeapChunk* h = largest;
    while (h->csize() > size) {
        h = h->sizes.smaller;
        if (h == largest)
            break;
    }
    if (h->csize() == size) {
        link_before(&h->link, c);
        ring_take_over(h, c);
    } else {
        link_before(h->csize() > size ? bin : &h->link, c);
        ring_insert(c, h);
    }
}

HeapChunk* HeapArena::smallest_fit(int idx, std::size_t nb)
{
    HeapLink* bin = &bins[idx];
    if (empty(bin))
        return nullptr;
    HeapChunk* last = HeapChunk::of_link(bin->bk);
    if (last->csize() >= nb)
        return last;
    if (last->csize() < kSmallLimit)
        return nullptr;  // a small bin holds one size
    HeapChunk* largest = HeapChunk::of_link(bin->fd);
    HeapChunk* h = largest->sizes.larger;  // the smallest size
    while (h->csize() < nb) {
        if (h == largest)
            return nullptr;
        h = h->sizes.larger;
    }
    return HeapChunk::of_link(h->sizes.smaller->link.bk);  // the last of h's run
}

void HeapArena::unbin(HeapChunk* c)
{
    bool sized = c->csize() >= kSmallLimit && c->link.fd != &bins[0];
    if (sized && c->sizes.smaller) {
        HeapLink* after = c->link.fd;
        HeapChunk* n = after == &bins[bin_index(c->csize())] ? nullptr : HeapChunk::of_link(after);
        if (n && n->csize() == c->csize()) {
            ring_take_over(c, n);
        } else if (c->sizes.smaller != c) {
            c->sizes.larger->sizes.smaller = c->sizes.smaller;
            c->sizes.smaller->sizes.larger = c->sizes.larger;
        }
    }
    unlink(c);
}

HeapChunk* HeapArena::cut_top(std::size_t nb)
{
    HeapChunk* c = top;
    top = c->at(nb);  // the top chunk has no boundary tag to write
    top->size = (c->csize() - nb) | kPrevInUse;
    c->size = nb | (c->size & kPrevInUse);
    return take(c, nb, C::FromTop);
}

HeapChunk* HeapArena::allocate(std::size_t nb)
{
    if (nb <= kFastLimit) {
        if (HeapChunk* c = take_fast(nb))
            return c;
    }
    // The waiting small chunks are merged only when the top chunk lacks the room (from_top): merging all
    // of them for every large request cost more than it gave.
    int idx;
    if (nb < kSmallLimit) {
        idx = static_cast<int>(nb >> 4);
        int counter = C::SmallOwnBin;
        HeapLink* bin = &bins[idx];
        if (empty(bin)) {
            bin = &bins[idx + 1];  // its remainder would be below the smallest chunk
            counter = C::SmallNextBin;
        }
        if (!empty(bin)) {
            HeapChunk* c = HeapChunk::of_link(bin->bk);
            unbin(c);
            mark_in_use(c);
            return take(c, c->csize(), counter);
        }
        idx += 2;
    } else {
        idx = bin_index(nb);
        HeapChunk* c = smallest_fit(idx, nb);
        if (c && c->csize() - nb < kMinChunk) {
            unbin(c);
            mark_in_use(c);
            return take(c, c->csize(), C::LargeOwnBin);
        }
        if (!c)
            ++idx;  // else it is split in the block scan
    }

    if (HeapChunk* v = last_remainder()) {
        std::size_t size = v->csize();
        if (size >= nb + kMinChunk) {
            set_last_remainder(split(v, nb));
            return take(v, nb, C::RemainderSplit);
        }
        unbin(v);
        if (size >= nb) {
            mark_in_use(v);
            return take(v, size, C::RemainderWhole);
        }
        place(v);
    }

    // Most requests that come this far are cut from the top: the block scan only runs when a bin from
    // idx's block up may hold a chunk, and a top with the room needs no further call.
    unsigned block = static_cast<unsigned>(idx) / kBlockWidth;
    if (block < 32 && (binmap >> block) != 0) {
        if (HeapChunk* c = scan_blocks(idx, nb))
            return c;
    }
    if (top->csize() >= nb + kTopReserve)
        return cut_top(nb);
    return from_top(nb);
}

HeapChunk* HeapArena::scan_blocks(int idx, std::size_t nb)
{
    unsigned block = static_cast<unsigned>(idx) / kBlockWidth;
    if (!(binmap & (1u << block))) {
        block += static_cast<unsigned>(__builtin_ctz(binmap >> block));
        idx = static_cast<int>(block) * kBlockWidth;
    }
    for (;;) {
        int start = idx;
        for (; idx < static_cast<int>(block + 1) * kBlockWidth; ++idx) {
            if (HeapChunk* c = smallest_fit(idx, nb)) {
                unbin(c);
                if (c->csize() - nb >= kMinChunk) {
                    set_last_remainder(split(c, nb));
                    return take(c, nb, C::ScanSplit);
                }
                mark_in_use(c);
                return take(c, c->csize(), C::ScanWhole);
            }
        }
        // Clear the block's bit when its bins below the scan start are empty too.
        for (int s = start;;) {
            if (s % kBlockWidth == 0) {
                binmap &= ~(1u << block);
                break;
            }
            if (!empty(&bins[--s]))
                break;
        }
        unsigned higher = block + 1 < 32 ? binmap >> (block + 1) : 0;
        if (!higher)
            return nullptr;
        block += 1 + static_cast<unsigned>(__builtin_ctz(higher));
        idx = static_cast<int>(block) * kBlockWidth;
    }
}

HeapChunk* HeapArena::from_top(std::size_t nb)
{
    if (top->csize() < nb + kTopReserve && any_fast) {
        consolidate();  // the waiting chunks may hold the room
        return allocate(nb);
    }
    if (top->csize() < nb + kTopReserve) {
        if (nb > kDirectThreshold) {
            if (HeapChunk* d = direct::map(heap, nb))
                return take(d, d->csize(), C::DirectAllocated);
        }
        grow_segment(nb + kTopReserve - top->csize());
        if (top->csize() < nb + kTopReserve && !add_segment(nb))
            return nullptr;
    }
    return cut_top(nb);
}

bool HeapArena::grow_segment(std::size_t missing)
{
    std::size_t want = round_up(missing, os::page());
    std::size_t room = kSegment - segment->committed;
    if (want > room)
        want = room;
    if (want == 0)
        return false;
    segment->committed += want;
    top->size += want;
    count(C::SegmentsGrown);
    return true;
}

bool HeapArena::add_segment(std::size_t nb)
{
    HeapSegment* seg = os::reserve_segment(offsetof(HeapSegment, committed) + nb + kTopReserve);
    if (!seg)
        return false;
    count(C::SegmentsReserved);
    seg->heap = heap;
    seg->prev = segment;
    seg->arena = this;

    // Retire the old top behind a pair of in-use fence chunks.
    HeapChunk* old = top;
    std::size_t keep = old->csize() - kFencePair;
    old->size = keep | (old->size & kPrevInUse);
    HeapChunk* fence = old->at(keep);
    fence->size = kHeader | kPrevInUse;
    fence->at(kHeader)->size = kHeader | kPrevInUse;

    segment = seg;
    top = seg->first_chunk();
    top->size = (seg->committed - offsetof(HeapSegment, committed)) | kPrevInUse;

    count(C::Pool, static_cast<long long>(keep));
    count(C::InternalFrees);
    release(old);
    return true;
}

void HeapArena::release_segment()
{
    HeapSegment* seg = segment;
    HeapSegment* prev = seg->prev;
    auto* fence = reinterpret_cast<HeapChunk*>(reinterpret_cast<char*>(prev) + prev->committed - kFencePair);
    if (fence->size & kPrevInUse)
        return;
    HeapChunk* front = fence->prev();
    unbin(front);
    front->size += kFencePair;
    top = front;
    segment = prev;
    os::release(seg, kSegment);
    count(C::SegmentsReleased);
}

std::size_t HeapArena::trim_free_pages()
{
    drain();
    // The small chunks that wait unmerged go first: between them lie the freed blocks of a few kilobytes, which
    // span whole pages only once merged.
    if (any_fast)
        consolidate();
    std::size_t given = 0;
    // A free chunk keeps its header and links; the page of the next chunk's header is not whole inside it.
    const auto give = [&](char* from, char* to) {
        auto first = round_up(reinterpret_cast<std::uintptr_t>(from), os::page());
        auto last = reinterpret_cast<std::uintptr_t>(to) & ~(os::page() - 1);
        if (last > first) {
            os::discard(reinterpret_cast<void*>(first), last - first);
            given += last - first;
        }
    };
    // Only a chunk of a page and its header holds a whole page: the bins below hold none, and a large bin,
    // ordered by falling size, none after its first smaller one.
    const std::size_t kleinste = os::page() + sizeof(HeapChunk);
    const auto walk = [&](HeapLink& bin, bool geordnet) {
        for (HeapLink* l = bin.fd; l != &bin; l = l->fd) {
            HeapChunk* c = HeapChunk::of_link(l);
            if (c->csize() < kleinste) {
                if (geordnet)
                    break;
                continue;
            }
            give(reinterpret_cast<char*>(c) + sizeof(HeapChunk), reinterpret_cast<char*>(c) + c->csize());
        }
    };
    walk(bins[0], false);
    for (int i = std::max(1, bin_index(kleinste)); i < kBins; ++i)
        walk(bins[i], kleinste >= kSmallLimit);
    // The whole segment was taken at once: the top's pages up to its end.
    give(reinterpret_cast<char*>(top) + sizeof(HeapChunk), reinterpret_cast<char*>(segment) + kSegment);
    return given;
}

void HeapArena::release(HeapChunk* c)
{
    std::size_t size = c->csize();
    count(C::Pool, -static_cast<long long>(size));
    HeapChunk* next = c->at(size);

    if (next == top) {
        size += top->csize();
        if (!(c->size & kPrevInUse)) {
            c = c->prev();
            size += c->csize();
            unbin(c);
            count(C::FreeMergedPrev);
        }
        c->size = size | kPrevInUse;
        top = c;
        count(C::FreeIntoTop);
        if (segment->prev && c == segment->first_chunk())
            release_segment();
        return;
    }

    bool remainder = false;
    if (!(c->size & kPrevInUse)) {
        c = c->prev();
        size += c->csize();
        if (c == last_remainder())
            remainder = true;
        else
            unbin(c);
        count(C::FreeMergedPrev);
    }
    if (!next->in_use()) {
        size += next->csize();
        bool next_remainder = next == last_remainder();
        unbin(next);
        if (next_remainder && !remainder) {
            set_last_remainder(c);  // the merged chunk takes its place
            remainder = true;
        }
        count(C::FreeMergedNext);
    }
    count(C::FreeNotTop);
    c->size = size | kPrevInUse;
    HeapChunk* after = c->at(size);
    after->prev_size = size;
    after->size &= ~kPrevInUse;
    if (!remainder) {
        place(c);
        count(C::FreeBinned);
    }
}

void HeapArena::trim(HeapChunk* c, std::size_t nb)
{
    if (c->csize() - nb < kMinChunk)
        return;
    HeapChunk* r = c->at(nb);
    r->size = (c->csize() - nb) | kPrevInUse;
    c->size = nb | (c->size & kPrevInUse);
    count(C::InternalFrees);
    release(r);
}

HeapChunk* HeapArena::resize(HeapChunk* c, std::size_t nb)
{
    std::size_t size = c->csize();
    if (size >= nb) {
        count(C::ReallocKept);
        trim(c, nb);
        return c;
    }
    HeapChunk* next = c->at(size);
    if (next == top) {
        if (size + top->csize() < nb + kTopReserve)
            grow_segment(nb + kTopReserve - size - top->csize());
        if (size + top->csize() >= nb + kTopReserve) {
            std::size_t rest = size + top->csize() - nb;
            c->size = nb | (c->size & kPrevInUse);
            top = c->at(nb);
            top->size = rest | kPrevInUse;
            count(C::Pool, static_cast<long long>(nb - size));
            count(C::ReallocIntoTop);
            return c;
        }
    } else if (!next->in_use() && size + next->csize() >= nb) {
        unbin(next);
        count(C::Pool, static_cast<long long>(next->csize()));
        c->size += next->csize();
        mark_in_use(c);
        count(C::ReallocIntoNext);
        trim(c, nb);
        return c;
    }

    count(C::ReallocNewChunk);
    HeapChunk* n = allocate(nb);
    if (!n)
        return nullptr;
    if (n == c->at(size)) {
        c->size += n->csize();
        trim(c, nb);
        return c;
    }
    std::memcpy(n->mem(), c->mem(), size - kWord);
    count(C::ReallocCopied);
    release(c);
    return n;
}
