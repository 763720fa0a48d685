// The kernel heap's public operations: arena choice per thread, direct
// blocks and the statistics counters.
#include "heap_layout.h"
#include "seh.h"

#include <pthread.h>

#include <cstring>

using namespace heap_layout;

// Built before every other static object of the library.
[[gnu::init_priority(101)]] StcHeap Heap;

namespace {

struct HeapStart {
    HeapStart() { Heap.Reset(); }
};
[[gnu::init_priority(101)]] HeapStart heap_start;

HeapArena* arena_of(HeapChunk* c)
{
    return HeapSegment::of(c)->arena;
}

// Each heap gets its own number, so that a heap made where an older one
// stood never meets that one's cached arena.
std::atomic<unsigned long long> heap_numbers {0};

// The arena of the heap this thread used last, saving the slot look-up.
struct ArenaCache {
    unsigned long long heap = 0;
    HeapArena* arena = nullptr;
};
[[gnu::tls_model("initial-exec")]] thread_local ArenaCache arena_cache;

// Null when this thread last used another heap.
HeapArena* cached_arena(unsigned long long heap)
{
    return arena_cache.heap == heap ? arena_cache.arena : nullptr;
}

// A thread that ends gives its arena back for others to adopt.
void leave_arena(void* arena)
{
    if (arena_cache.arena == arena)
        arena_cache = {};
    static_cast<HeapArena*>(arena)->disown();
}
}  // namespace

StcHeap::StcHeap()
{
    for (int i = 0; i < CounterCount; ++i) {
        shared_[i].store(0, std::memory_order_relaxed);
        base_[i].store(0, std::memory_order_relaxed);
    }
    pthread_key_t key;
    if (pthread_key_create(&key, leave_arena) != 0)
        throw SEH_TYPE {SEH_MISSING};
    slot_ = key;
    number_ = ++heap_numbers;
    main_ = HeapArena::create(this, os::page());
    if (!main_)
        throw SEH_TYPE {SEH_MISSING};
    main_->disown();
}

StcHeap::~StcHeap() = default;

int StcHeap::_guid() const
{
    return ID;
}

void StcHeap::add(int index, long long delta)
{
    shared_[index].fetch_add(delta, std::memory_order_relaxed);
}

HeapArena* StcHeap::own_arena() const
{
    if (HeapArena* a = cached_arena(number_))
        return a;
    auto* a = static_cast<HeapArena*>(pthread_getspecific(slot_));
    if (a)
        arena_cache = {number_, a};
    return a;
}

// The calling thread's arena: the main arena when it is free, else the first
// free one after it, else a new one; kept until the thread ends.
HeapArena* StcHeap::adopt_arena(std::size_t nb)
{
    HeapArena* a = main_;
    if (!a->try_own()) {
        add(ArenaBusy, 1);
        HeapArena* found = nullptr;
        for (HeapArena* b = a->next.load(std::memory_order_acquire); b != a && !found;
             b = b->next.load(std::memory_order_acquire))
            if (b->try_own())
                found = b;
        if (!found) {
            found = HeapArena::create(this, nb);
            if (!found)
                return nullptr;
            HeapArena* after = a->next.load(std::memory_order_acquire);
            do {
                found->next.store(after, std::memory_order_relaxed);
            } while (
                !a->next.compare_exchange_weak(after, found, std::memory_order_release, std::memory_order_acquire));
        }
        a = found;
    }
    pthread_setspecific(slot_, a);
    arena_cache = {number_, a};
    return a;
}

void StcHeap::FailAllocation(long long n)
{
    fail_in_.store(n, std::memory_order_relaxed);
    failing_.store(n > 0, std::memory_order_release);
}

bool StcHeap::FailurePending() const
{
    return failing_.load(std::memory_order_acquire);
}

bool StcHeap::injected_failure()
{
    if (fail_in_.fetch_sub(1, std::memory_order_relaxed) != 1)
        return false;
    failing_.store(false, std::memory_order_release);
    return true;
}

// Most requests find a waiting chunk of their size in the thread's own arena: that path saves no register,
// the rest goes on in allocate_in.
void* StcHeap::malloc(std::size_t n)
{
    HeapArena* a = cached_arena(number_);
    if (n <= kFastLimit - kWord && a && !failing_.load(std::memory_order_relaxed) &&
        !a->remote.load(std::memory_order_relaxed)) {
        if (HeapChunk* c = a->take_fast(request_size(n))) {
            a->count(MallocCalls);
            return c->mem();
        }
    }
    return allocate_in(a, n);
}

[[gnu::noinline]] void* StcHeap::allocate_in(HeapArena* a, std::size_t n)
{
    if (!a)
        a = own_arena();
    if (failing_.load(std::memory_order_relaxed) && injected_failure()) {
        add(MallocCalls, 1);
        return nullptr;
    }
    if (n >= kMaxRequest || (!a && !(a = adopt_arena(request_size(n))))) {
        add(MallocCalls, 1);
        return nullptr;
    }
    a->drain();
    a->count(MallocCalls);
    HeapChunk* c = a->allocate(request_size(n));
    return c ? c->mem() : nullptr;
}

void* StcHeap::calloc(std::size_t count, std::size_t size)
{
    std::size_t n;
    if (__builtin_mul_overflow(count, size, &n))
        return nullptr;
    void* p = malloc(n);
    if (p)
        std::memset(p, 0, n);
    return p;
}

void* StcHeap::realloc(void* p, std::size_t n)
{
    if (!p)
        return malloc(n);
    if (failing_.load(std::memory_order_relaxed) && n > msize(p) && injected_failure()) {
        add(ReallocCalls, 1);
        return nullptr;
    }
    HeapChunk* c = HeapChunk::of_mem(p);
    if (c->size & kIsDirect)
        return realloc_direct(p, n);
    HeapArena* a = arena_of(c);
    bool borrowed = a != own_arena();
    if (borrowed && !a->try_own()) {
        // Its owner is at work: move the data into this thread's arena.
        add(ReallocCalls, 1);
        if (msize(p) >= n)
            return p;
        void* q = malloc(n);
        if (!q)
            return nullptr;
        std::memcpy(q, p, msize(p));
        free(p);
        return q;
    }
    a->drain();
    a->count(ReallocCalls);
    HeapChunk* r = n < kMaxRequest ? a->resize(c, request_size(n)) : nullptr;
    if (borrowed)
        a->disown();
    return r ? r->mem() : nullptr;
}

void* StcHeap::realloc_direct(void* p, std::size_t n)
{
    HeapChunk* c = HeapChunk::of_mem(p);
    add(ReallocCalls, 1);
    if (n >= kMaxRequest)
        return nullptr;
    if (c->csize() >= n + kHeader)
        return p;
    std::size_t before = c->csize();
    HeapChunk* grown = direct::resize(c, n);
    if (!grown)
        return nullptr;
    if (grown == c) {
        add(DirectGrown, 1);
    } else {  // a new mapping took the data over
        add(DirectAllocated, 1);
        add(DirectReleased, 1);
    }
    add(Pool, static_cast<long long>(grown->csize() - before));
    return grown->mem();
}

// A small block of the thread's own arena waits in its fast list; the rest goes on in release_in.
void StcHeap::free(void* p)
{
    if (!p)
        return;
    HeapChunk* c = HeapChunk::of_mem(p);
    if (c->csize() <= kFastLimit) {  // never a direct block, which has no segment to find its arena by
        HeapArena* a = arena_of(c);
        if (a == cached_arena(number_) && !a->remote.load(std::memory_order_relaxed)) {
            a->count(FreeCalls);
            a->give_back(c);
            return;
        }
    }
    release_in(c);
}

[[gnu::noinline]] void StcHeap::release_in(HeapChunk* c)
{
    void* p = c->mem();
    if (c->size & kIsDirect) {
        add(FreeCalls, 1);
        unmap_direct(p);
        return;
    }
    HeapArena* a = arena_of(c);
    bool borrowed = a != own_arena();
    if (borrowed && !a->try_own()) {
        add(FreeCalls, 1);
        add(Pool, -static_cast<long long>(c->csize()));
        a->push_remote(c);
        return;
    }
    a->drain();
    a->count(FreeCalls);
    a->give_back(c);
    if (borrowed)
        a->disown();
}

void StcHeap::unmap_direct(void* p)
{
    HeapChunk* c = HeapChunk::of_mem(p);
    add(Pool, -static_cast<long long>(c->csize()));
    add(DirectReleased, 1);
    direct::unmap(c);
}

std::size_t StcHeap::Trim()
{
    HeapArena* a = own_arena();
    return a ? a->trim_free_pages() : 0;
}

void StcHeap::MakeSegmentsAhead()
{
    os::make_segments_ahead();
}

std::size_t StcHeap::msize(const void* p) const
{
    if (!p)
        return 0;
    HeapChunk* c = HeapChunk::of_mem(p);
    return c->csize() - ((c->size & kIsDirect) ? kHeader : kWord);
}

namespace {
long long raw_count(const std::atomic<long long>& shared, HeapArena* main, int index)
{
    long long sum = shared.load(std::memory_order_relaxed);
    HeapArena* a = main;
    do {
        sum += a->counts[index].load(std::memory_order_relaxed);
        a = a->next.load(std::memory_order_acquire);
    } while (a != main);
    return sum;
}
}  // namespace

long long StcHeap::Count(int index) const
{
    if (index < 0 || index >= CounterCount)
        return 0;
    return raw_count(shared_[index], main_, index) - base_[index].load(std::memory_order_relaxed);
}

void StcHeap::Reset()
{
    for (int i = 0; i < CounterCount; ++i)
        base_[i].exchange(raw_count(shared_[i], main_, i));
}
