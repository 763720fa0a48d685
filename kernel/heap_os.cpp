// Address space for the kernel heap: aligned segments, each made accessible
// whole; direct blocks are mappings of their own.
#include "heap_layout.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace heap_layout {

namespace os {

    std::size_t page()
    {
        static const std::size_t size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        return size;
    }

    HeapSegment* reserve_segment(std::size_t commit_len)
    {
        if (commit_len > kSegment)
            return nullptr;
        // Reserve twice the size and trim it to one aligned segment.
        void* raw = mmap(nullptr, 2 * kSegment, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (raw == MAP_FAILED)
            return nullptr;
        auto base = reinterpret_cast<std::uintptr_t>(raw);
        std::uintptr_t aligned = (base + kSegment - 1) & ~(kSegment - 1);
        if (aligned > base)
            munmap(raw, aligned - base);
        std::uintptr_t tail = aligned + kSegment;
        if (base + 2 * kSegment > tail)
            munmap(reinterpret_cast<void*>(tail), base + 2 * kSegment - tail);
        auto* seg = reinterpret_cast<HeapSegment*>(aligned);
        if (mprotect(seg, kSegment, PROT_READ | PROT_WRITE) != 0) {
            munmap(seg, kSegment);
            return nullptr;
        }
        // A segment is one huge page where the system gives them on request, else its pages are taken in one
        // call: the top is cut upwards through the whole segment, and a fault per 4 KB page cost a run with
        // many instances a tenth of its time. Where the system has neither, the pages fault in as touched.
        madvise(seg, kSegment, MADV_HUGEPAGE);
        madvise(seg, kSegment, MADV_POPULATE_WRITE);
        seg->committed = round_up(commit_len, page());
        return seg;
    }

    void release(void* at, std::size_t len)
    {
        munmap(at, len);
    }

    void discard(void* at, std::size_t len)
    {
        madvise(at, len, MADV_DONTNEED);
    }

    void* map(std::size_t len)
    {
        void* p = mmap(nullptr, len, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return p == MAP_FAILED ? nullptr : p;
    }

}  // namespace os

namespace direct {

    HeapChunk* map(StcHeap* owner, std::size_t nb)
    {
        std::size_t len = round_up(nb + kHeader, os::page());
        auto* c = static_cast<HeapChunk*>(os::map(len));
        if (!c)
            return nullptr;
        c->prev_size = reinterpret_cast<std::size_t>(owner);
        c->size = len | kIsDirect;
        return c;
    }

    HeapChunk* resize(HeapChunk* c, std::size_t n)
    {
        std::size_t len = round_up(request_size(n) + kHeader, os::page());
        void* m = mremap(c, c->csize(), len, MREMAP_MAYMOVE);
        if (m == MAP_FAILED)
            return nullptr;
        auto* moved = static_cast<HeapChunk*>(m);
        moved->size = len | kIsDirect;
        return moved;
    }

    void unmap(HeapChunk* c)
    {
        os::release(c, c->csize());
    }

}  // namespace direct

}  // namespace heap_layout
