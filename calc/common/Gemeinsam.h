// A member that the copies of its object share until one of them changes it: copying and reading never
// copy the value, the first change through Aendern makes it this object's own. A default-made one holds
// nothing and reads a default-made value.
#pragma once

#include "kernel/heap.h"
#include "kernel/seh.h"

#include <atomic>
#include <new>
#include <utility>

template <class T> class Gemeinsam {
public:
    Gemeinsam() = default;
    Gemeinsam(T wert) : p_(Neu(std::move(wert))) { }
    Gemeinsam(const Gemeinsam& andere) noexcept : p_(andere.p_)
    {
        if (p_)
            p_->Halter.fetch_add(1, std::memory_order_relaxed);
    }
    Gemeinsam(Gemeinsam&& andere) noexcept : p_(std::exchange(andere.p_, nullptr)) { }
    Gemeinsam& operator=(const Gemeinsam& andere) noexcept
    {
        Gemeinsam(andere).swap(*this);
        return *this;
    }
    Gemeinsam& operator=(Gemeinsam&& andere) noexcept
    {
        Gemeinsam(std::move(andere)).swap(*this);
        return *this;
    }
    ~Gemeinsam() { Loslassen(p_); }

    // Holds a value (made or copied), not the default.
    explicit operator bool() const { return p_ != nullptr; }
    const T& operator*() const { return p_ ? p_->Wert : Vorgabe(); }
    const T* operator->() const { return &**this; }
    // Whether both hold the one value, not copies of it.
    bool Teilt(const Gemeinsam& andere) const { return p_ != nullptr && p_ == andere.p_; }
    // Whether another object holds this value too.
    bool Geteilt() const { return p_ && p_->Halter.load(std::memory_order_relaxed) > 1; }

    // The value to change: this object's own from here on.
    T& Aendern()
    {
        if (!p_) {
            p_ = Neu();
        } else if (p_->Halter.load(std::memory_order_acquire) > 1) {
            Block* eigener = Neu(p_->Wert);
            Loslassen(std::exchange(p_, eigener));
        }
        // Else the last other holder may have let go on another thread: the acquiring load orders its reads
        // before these writes.
        return p_->Wert;
    }

private:
    // The value with the count of its holders, in one block of the kernel heap: a member is one word.
    struct Block {
        template <class... A> explicit Block(A&&... a) : Wert(std::forward<A>(a)...) { }
        std::atomic<long> Halter {1};
        T Wert;
    };

    template <class... A> static Block* Neu(A&&... a)
    {
        void* platz = Heap.malloc(sizeof(Block));
        if (!platz)
            throw SEH_TYPE {SEH_MISSING};
        try {
            return new (platz) Block(std::forward<A>(a)...);
        } catch (...) {
            Heap.free(platz);
            throw;
        }
    }
    static void Loslassen(Block* b) noexcept
    {
        if (b && b->Halter.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            b->~Block();
            Heap.free(b);
        }
    }
    static const T& Vorgabe()
    {
        static const T vorgabe {};
        return vorgabe;
    }
    void swap(Gemeinsam& andere) noexcept { std::swap(p_, andere.p_); }

    Block* p_ = nullptr;
};
