// Address space for the kernel heap: aligned segments, each made accessible
// whole; direct blocks are mappings of their own.
#include "heap_layout.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <system_error>
#include <thread>

namespace heap_layout {

namespace os {

    std::size_t page()
    {
        static const std::size_t size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        return size;
    }

    namespace {

        // An aligned segment, accessible whole, its pages taken; null when the system has no room.
        void* make_segment()
        {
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
            void* seg = reinterpret_cast<void*>(aligned);
            if (mprotect(seg, kSegment, PROT_READ | PROT_WRITE) != 0) {
                munmap(seg, kSegment);
                return nullptr;
            }
            // A segment is one huge page where the system gives them on request, and its pages are taken at once:
            // the top is cut upwards through the whole segment, and a fault per 4 KB page cost a run with many
            // instances a tenth of its time. A system that cannot take them in one call has each page touched.
            madvise(seg, kSegment, MADV_HUGEPAGE);
            if (madvise(seg, kSegment, MADV_POPULATE_WRITE) != 0)
                for (std::size_t at = 0; at < kSegment; at += page())
                    static_cast<volatile char*>(seg)[at] = 0;
            return seg;
        }

        // Segments made ahead by a thread of their own. Taking a segment's pages costs a fault for each, and a
        // host that backs a guest's memory page by page takes milliseconds for a segment: a large run grew by
        // seventy segments and spent a third of a second on them. Made ahead, that time passes beside the
        // calculation. Two are kept, more than a run takes in the time one is made, and only once a run has
        // made two itself: a small run needs no more, and none are made for it. Without locks, so that a child
        // forked at any moment takes and makes segments as before.
        class SegmentStock {
        public:
            // A segment made ahead, or null when none is ready.
            void* take();
            // From now on the second segment the callers make themselves starts the thread.
            void arm() { until_start_.store(kMadeByCallers, std::memory_order_relaxed); }
            void made_by_caller()
            {
                if (until_start_.load(std::memory_order_relaxed) > 0 &&
                    until_start_.fetch_sub(1, std::memory_order_acq_rel) == 1)
                    start();
            }
            // The forked child has the segments made but not the thread.
            void forget_thread() { started_.store(false, std::memory_order_relaxed); }

        private:
            static constexpr int kMadeByCallers = 2;
            void start();
            void fill();

            std::atomic<void*> slots_[2] {};
            std::atomic<int> until_start_ {0};
            std::atomic<unsigned> taken_ {0};
            std::atomic<bool> started_ {false};
        };

        constinit SegmentStock stock;

        void* SegmentStock::take()
        {
            for (std::atomic<void*>& slot : slots_)
                if (void* seg = slot.exchange(nullptr, std::memory_order_acquire)) {
                    taken_.fetch_add(1, std::memory_order_release);
                    taken_.notify_one();
                    return seg;
                }
            return nullptr;
        }

        void SegmentStock::start()
        {
            static const bool forks_handled = pthread_atfork(nullptr, nullptr, [] { stock.forget_thread(); }) == 0;
            if (!forks_handled || started_.exchange(true, std::memory_order_acq_rel))
                return;
            try {
                std::thread([this] { fill(); }).detach();
            } catch (const std::system_error&) {
                // Without the thread every segment is made when it is taken.
            }
        }

        void SegmentStock::fill()
        {
            for (;;) {
                const unsigned seen = taken_.load(std::memory_order_acquire);
                for (std::atomic<void*>& slot : slots_) {
                    if (slot.load(std::memory_order_relaxed))
                        continue;
                    void* seg = make_segment();
                    if (!seg)
                        return;
                    slot.store(seg, std::memory_order_release);
                }
                // A segment taken since seen was read wakes it at once.
                taken_.wait(seen, std::memory_order_acquire);
            }
        }

    }  // namespace

    void make_segments_ahead()
    {
        stock.arm();
    }

    HeapSegment* reserve_segment(std::size_t commit_len)
    {
        if (commit_len > kSegment)
            return nullptr;
        void* made = stock.take();
        if (!made) {
            made = make_segment();
            if (!made)
                return nullptr;
            stock.made_by_caller();
        }
        auto* seg = static_cast<HeapSegment*>(made);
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
