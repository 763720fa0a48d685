// Address space for the kernel heap: segments are reserved without access
// and committed in steps; direct blocks are mappings of their own.
#include "heap_layout.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace heap_layout {

namespace os {

    namespace {
        // Access up to the step that holds `reach`; the segment's header is writable once this succeeds.
        bool make_accessible(HeapSegment* seg, std::size_t from, std::size_t reach)
        {
            std::size_t to = std::min(round_up(reach, kCommitStep), kSegment);
            char* at = reinterpret_cast<char*>(seg) + from;
            if (mprotect(at, to - from, PROT_READ | PROT_WRITE) != 0)
                return false;
            // The heap cuts from the top upwards, so the step is touched soon: its pages are taken in one
            // call instead of a fault each. Where the system lacks the call they fault in as before.
            madvise(at, to - from, MADV_POPULATE_WRITE);
            seg->accessible = to;
            return true;
        }
    }  // namespace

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
        std::size_t len = round_up(commit_len, page());
        if (!make_accessible(seg, 0, len)) {
            munmap(seg, kSegment);
            return nullptr;
        }
        seg->committed = len;
        return seg;
    }

    bool commit(HeapSegment* seg, std::size_t len)
    {
        if (len > seg->accessible && !make_accessible(seg, seg->accessible, len))
            return false;
        seg->committed = len;
        return true;
    }

    void release(void* at, std::size_t len)
    {
        munmap(at, len);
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
