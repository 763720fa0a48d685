// Standard containers of the section classes keep their storage on the kernel heap.
#pragma once
#include "kernel/heap.h"
#include "kernel/seh.h"
#include <cstddef>
#include <vector>

template <class T> struct HeapAllocator {
    using value_type = T;
    HeapAllocator() = default;
    template <class U> HeapAllocator(const HeapAllocator<U>&) noexcept { }
    T* allocate(std::size_t n)
    {
        void* p = Heap.malloc(n * sizeof(T));
        if (!p)
            throw SEH_TYPE {SEH_MISSING};
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t) noexcept { Heap.free(p); }
    template <class U> bool operator==(const HeapAllocator<U>&) const noexcept { return true; }
};

template <class T> using HeapVector = std::vector<T, HeapAllocator<T>>;
