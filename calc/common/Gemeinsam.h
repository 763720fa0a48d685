// A member that the copies of its object share until one of them changes it: copying and reading never
// copy the value, the first change through Aendern makes it this object's own. A default-made one holds
// nothing and reads a default-made value.
#pragma once

#include "calc/common/HeapAllocator.h"

#include <atomic>
#include <memory>
#include <utility>

template <class T> class Gemeinsam {
public:
    Gemeinsam() = default;
    Gemeinsam(T wert) : p_(Neu(std::move(wert))) { }

    const T& operator*() const { return p_ ? *p_ : Vorgabe(); }
    const T* operator->() const { return &**this; }
    // Whether both hold the one value, not copies of it.
    bool Teilt(const Gemeinsam& andere) const { return p_ != nullptr && p_ == andere.p_; }
    // Whether another object holds this value too.
    bool Geteilt() const { return p_.use_count() > 1; }

    // The value to change: this object's own from here on.
    T& Aendern()
    {
        if (!p_)
            p_ = Neu();
        else if (p_.use_count() > 1)
            p_ = Neu(*p_);
        else
            // The last other holder may have let go on another thread: its reads come before these writes.
            std::atomic_thread_fence(std::memory_order_acquire);
        return *p_;
    }

private:
    // On the kernel heap, with the objects that hold them: a stage that lets them go gives their pages back.
    template <class... A> static std::shared_ptr<T> Neu(A&&... a)
    {
        return std::allocate_shared<T>(HeapAllocator<T>(), std::forward<A>(a)...);
    }
    static const T& Vorgabe()
    {
        static const T vorgabe;
        return vorgabe;
    }
    std::shared_ptr<T> p_;
};
