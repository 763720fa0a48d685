// A growable array whose storage comes from and returns to the kernel heap.
// Elements are plain values (pointers, numbers, records without owners).
#pragma once

#include "heap.h"
#include "kordyn_api.h"
#include "object.h"
#include "seh.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <type_traits>

template <class T> struct Tallocator {
    static T* grow(T* block, std::size_t count) { return static_cast<T*>(Heap.realloc(block, count * sizeof(T))); }
    static void release(T* block) { Heap.free(block); }
};

template <class T> class Tvector {
    static_assert(std::is_trivially_copyable_v<T>, "Tvector holds plain values");

public:
    using iterator = T*;

    Tvector() = default;
    Tvector(const Tvector& v) { Copy(v); }
    Tvector(Tvector&& v) { Copy(v); }
    Tvector& operator=(const Tvector& v)
    {
        if (this != &v)
            Copy(v);
        return *this;
    }
    Tvector& operator=(Tvector&& v) { return *this = static_cast<const Tvector&>(v); }
    ~Tvector() { Tallocator<T>::release(begin_); }

    int Items() const { return static_cast<int>(end_ - begin_); }
    iterator begin() const { return begin_; }
    iterator end() const { return end_; }
    T& operator[](int i) const { return begin_[i]; }

    iterator Add(const T& v) { return Insert(v, Items()); }

    // An index beyond the end appends, a negative one inserts at the front.
    iterator Insert(const T& v, int index)
    {
        T value = v;  // v may live inside this vector
        int n = Items();
        if (index > n)
            index = n;
        if (index < 0)
            index = 0;
        if (end_ == cap_ && !reserve(n + 1))
            throw SEH_TYPE {SEH_MISSING};
        T* at = begin_ + index;
        std::memmove(static_cast<void*>(at + 1), at, (n - index) * sizeof(T));
        *at = value;
        ++end_;
        return at;
    }

    iterator Delete(int index)
    {
        if (index < 0 || index >= Items())
            return end_;
        T* at = begin_ + index;
        std::memmove(static_cast<void*>(at), at + 1, (Items() - index - 1) * sizeof(T));
        --end_;
        return at;
    }

    void Copy(const Tvector& src)
    {
        if (this == &src)
            return;
        Clear();
        int n = src.Items();
        if (n > cap_ - begin_ && !reserve(n))
            throw SEH_TYPE {SEH_MISSING};
        if (n)
            std::memcpy(static_cast<void*>(begin_), src.begin_, n * sizeof(T));
        end_ = begin_ + n;
    }

    void Clear() { end_ = begin_; }

    // The first greatest / smallest element; the vector must not be empty.
    T& Max() const
    {
        return pick([](const T& a, const T& b) { return std::less<T>()(b, a); });
    }
    T& Min() const
    {
        return pick([](const T& a, const T& b) { return std::less<T>()(a, b); });
    }

    void Sort(int (*compare)(const T*, const T*))
    {
        if (!begin_)
            return;
        qsort_r(begin_, Items(), sizeof(T), &by_compare, reinterpret_cast<void*>(compare));
    }

private:
    static int by_compare(const void* a, const void* b, void* compare)
    {
        return reinterpret_cast<int (*)(const T*, const T*)>(compare)(static_cast<const T*>(a),
                                                                      static_cast<const T*>(b));
    }

    template <class Better> T& pick(Better better) const
    {
        T* best = begin_;
        for (T* p = begin_ + 1; p < end_; ++p)
            if (better(*p, *best))
                best = p;
        return *best;
    }

    bool reserve(int count)
    {
        std::size_t cap = static_cast<std::size_t>(cap_ - begin_);
        std::size_t want = cap ? cap * 2 : 4;
        if (want < static_cast<std::size_t>(count))
            want = count;
        T* block = Tallocator<T>::grow(begin_, want);
        if (!block)
            return false;
        end_ = block + (end_ - begin_);
        begin_ = block;
        cap_ = block + want;
        return true;
    }

    T* begin_ = nullptr;
    T* end_ = nullptr;
    T* cap_ = nullptr;
};

extern template class KORDYN_API Tvector<Thandle*>;
extern template class KORDYN_API Tvector<unsigned long long>;
