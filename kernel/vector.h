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
    ~Tvector() { Tallocator<T>::release(m_begin); }

    int Items() const { return static_cast<int>(m_end - m_begin); }
    iterator begin() const { return m_begin; }
    iterator end() const { return m_end; }
    T& operator[](int i) const { return m_begin[i]; }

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
        if (m_end == m_cap && !reserve(n + 1))
            throw SEH_TYPE {SEH_MISSING};
        T* at = m_begin + index;
        std::memmove(static_cast<void*>(at + 1), at, (n - index) * sizeof(T));
        *at = value;
        ++m_end;
        return at;
    }

    iterator Delete(int index)
    {
        if (index < 0 || index >= Items())
            return m_end;
        T* at = m_begin + index;
        std::memmove(static_cast<void*>(at), at + 1, (Items() - index - 1) * sizeof(T));
        --m_end;
        return at;
    }

    void Copy(const Tvector& src)
    {
        if (this == &src)
            return;
        Clear();
        int n = src.Items();
        if (n > m_cap - m_begin && !reserve(n))
            throw SEH_TYPE {SEH_MISSING};
        if (n)
            std::memcpy(static_cast<void*>(m_begin), src.m_begin, n * sizeof(T));
        m_end = m_begin + n;
    }

    void Clear() { m_end = m_begin; }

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
        if (!m_begin)
            return;
        qsort_r(m_begin, Items(), sizeof(T), &by_compare, reinterpret_cast<void*>(compare));
    }

private:
    static int by_compare(const void* a, const void* b, void* compare)
    {
        return reinterpret_cast<int (*)(const T*, const T*)>(compare)(static_cast<const T*>(a),
                                                                      static_cast<const T*>(b));
    }

    template <class Better> T& pick(Better better) const
    {
        T* best = m_begin;
        for (T* p = m_begin + 1; p < m_end; ++p)
            if (better(*p, *best))
                best = p;
        return *best;
    }

    bool reserve(int count)
    {
        std::size_t cap = static_cast<std::size_t>(m_cap - m_begin);
        std::size_t want = cap ? cap * 2 : 4;
        if (want < static_cast<std::size_t>(count))
            want = count;
        T* block = Tallocator<T>::grow(m_begin, want);
        if (!block)
            return false;
        m_end = block + (m_end - m_begin);
        m_begin = block;
        m_cap = block + want;
        return true;
    }

    T* m_begin = nullptr;
    T* m_end = nullptr;
    T* m_cap = nullptr;
};

extern template class KORDYN_API Tvector<Thandle*>;
extern template class KORDYN_API Tvector<unsigned long long>;
