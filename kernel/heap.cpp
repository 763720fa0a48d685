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

HeapArena* arena_of(HeapChunk* c) { return HeapSegment::of(c)->arena; }

}  // namespace

StcHeap::StcHeap() {
  for (int i = 0; i < CounterCount; ++i) {
    m_shared[i].store(0, std::memory_order_relaxed);
    m_base[i].store(0, std::memory_order_relaxed);
  }
  pthread_key_t key;
  if (pthread_key_create(&key, nullptr) != 0) throw SEH_TYPE{SEH_MISSING};
  m_slot = key;
  m_main = HeapArena::create(this, os::page());
  if (!m_main) throw SEH_TYPE{SEH_MISSING};
}

StcHeap::~StcHeap() = default;

int StcHeap::_guid() const { return ID; }

void StcHeap::add(int index, long long delta) { m_shared[index].fetch_add(delta, std::memory_order_relaxed); }

void* StcHeap::malloc(std::size_t n) {
  if (n >= kMaxRequest) {
    add(MallocCalls, 1);
    return nullptr;
  }
  std::size_t nb = request_size(n);
  auto* a = static_cast<HeapArena*>(pthread_getspecific(m_slot));
  if (!a) {
    a = m_main;
    pthread_setspecific(m_slot, a);
  }
  if (!a->try_lock()) {
    add(ArenaBusy, 1);
    HeapArena* chosen = nullptr;
    for (HeapArena* b = a->next.load(std::memory_order_acquire); b != a; b = b->next.load(std::memory_order_acquire)) {
      if (b->try_lock()) {
        chosen = b;
        break;
      }
    }
    if (!chosen) {
      chosen = HeapArena::create(this, nb);
      if (chosen) {
        chosen->lock_wait();
        a->lock_wait();
        chosen->next.store(a->next.load(std::memory_order_relaxed), std::memory_order_relaxed);
        a->next.store(chosen, std::memory_order_release);
        a->unlock();
      } else {
        a->lock_wait();
        chosen = a;
      }
    }
    a = chosen;
    pthread_setspecific(m_slot, a);
  }
  a->count(MallocCalls);
  HeapChunk* c = a->allocate(nb);
  a->unlock();
  return c ? c->mem() : nullptr;
}

void* StcHeap::calloc(std::size_t count, std::size_t size) {
  std::size_t n;
  if (__builtin_mul_overflow(count, size, &n)) return nullptr;
  void* p = malloc(n);
  if (p) std::memset(p, 0, n);
  return p;
}

void* StcHeap::realloc(void* p, std::size_t n) {
  if (!p) return malloc(n);
  HeapChunk* c = HeapChunk::of_mem(p);
  if (c->size & kIsDirect) {
    add(ReallocCalls, 1);
    if (n >= kMaxRequest) return nullptr;
    if (c->csize() >= n + kHeader) return p;
    std::size_t before = c->csize();
    if (direct::grow(c, n)) {
      add(DirectGrown, 1);
      add(Pool, static_cast<long long>(c->csize() - before));
      return p;
    }
    void* q = malloc(n);
    if (!q) return nullptr;
    std::memcpy(q, p, before - kHeader);
    unmap_direct(p);
    return q;
  }
  HeapArena* a = arena_of(c);
  a->lock_wait();
  a->count(ReallocCalls);
  HeapChunk* r = n < kMaxRequest ? a->resize(c, request_size(n)) : nullptr;
  a->unlock();
  return r ? r->mem() : nullptr;
}

void StcHeap::free(void* p) {
  if (!p) return;
  HeapChunk* c = HeapChunk::of_mem(p);
  if (c->size & kIsDirect) {
    add(FreeCalls, 1);
    unmap_direct(p);
    return;
  }
  HeapArena* a = arena_of(c);
  a->lock_wait();
  a->count(FreeCalls);
  a->release(c);
  a->unlock();
}

void StcHeap::unmap_direct(void* p) {
  HeapChunk* c = HeapChunk::of_mem(p);
  add(Pool, -static_cast<long long>(c->csize()));
  add(DirectReleased, 1);
  add(ExtraReleases, static_cast<long long>(direct::unmap(c)));
}

std::size_t StcHeap::msize(const void* p) const {
  if (!p) return 0;
  HeapChunk* c = HeapChunk::of_mem(p);
  return c->csize() - ((c->size & kIsDirect) ? kHeader : kWord);
}

namespace {
long long raw_count(const std::atomic<long long>& shared, HeapArena* main, int index) {
  long long sum = shared.load(std::memory_order_relaxed);
  HeapArena* a = main;
  do {
    sum += a->counts[index].load(std::memory_order_relaxed);
    a = a->next.load(std::memory_order_acquire);
  } while (a != main);
  return sum;
}
}  // namespace

long long StcHeap::Count(int index) const {
  if (index < 0 || index >= CounterCount) return 0;
  return raw_count(m_shared[index], m_main, index) - m_base[index].load(std::memory_order_relaxed);
}

void StcHeap::Reset() {
  for (int i = 0; i < CounterCount; ++i) m_base[i].exchange(raw_count(m_shared[i], m_main, i));
}
