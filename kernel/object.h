// The base object of the kernel and of the calculation classes: interface
// query by id, late-bound invocation and allocation on the kernel heap.
#pragma once

#include "interface.h"
#include "kordyn_api.h"

#include <cstddef>
#include <cstdint>
#include <new>

class Ttext;
class TvarArgs;

class KORDYN_API Tobject : public Tinterface {
public:
    static constexpr int ID = 0x10300;

    Tobject() = default;
    Tobject(const Tobject&) = default;
    Tobject& operator=(const Tobject&) = default;
    ~Tobject() override;

    int _guid() const override;
    virtual int Type() const;
    virtual int Invoke(int dispid, TvarArgs& args, unsigned flags);
    virtual int Name2Id(const Ttext& name);
    virtual Tinterface* Query(int id);
    virtual void unref();
    virtual int ref();

    // Objects live on Heap; an exhausted heap throws SEH_TYPE with code 1.
    static void* operator new(std::size_t size);
    static void* operator new[](std::size_t size);
    static void operator delete(void* p);
    static void operator delete[](void* p);
    static void* operator new(std::size_t, void* at) noexcept { return at; }
    static void* operator new[](std::size_t, void* at) noexcept { return at; }
    static void operator delete(void*, void*) noexcept { }
    static void operator delete[](void*, void*) noexcept { }
};

class KORDYN_API Thandle : public Tobject {
public:
    static constexpr int ID = 0x10400;

    Thandle() = default;
    Thandle(const Thandle&) = default;
    Thandle& operator=(const Thandle&) = default;
    ~Thandle() override;

    int _guid() const override;
    Tinterface* Query(int id) override;
    // The system handle (a descriptor or thread id); 0 in the base.
    virtual std::uintptr_t Handle() const;
    virtual bool Dup(Thandle*& out) const;
    virtual void Close();
};

// The interface `id` of `o` as an I, or null when `o` answers none of that type.
template <class I> I* query_interface(Tobject& o, int id)
{
    return dynamic_cast<I*>(o.Query(id));
}

// The plain object that locks nothing when passed to a lock scope.
extern KORDYN_API Tobject noLock;
