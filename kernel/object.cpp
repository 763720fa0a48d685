/*
 * Supplies the base behaviour of the object hierarchy: identity by number, interface queries and
 * allocation on Heap. A query tries a class's own ids and passes the rest to its base, down to
 * Tobject, which answers null. ref and unref keep no count here, so they do not govern an object's
 * lifetime.
 */
#include "object.h"

#include "heap.h"
#include "seh.h"

Tinterface::~Tinterface() = default;
int Tinterface::_guid() const
{
    return ID;
}

Tobject::~Tobject() = default;
int Tobject::_guid() const
{
    return ID;
}
int Tobject::Type() const
{
    return _guid();
}

Tinterface* Tobject::Query(int id)
{
    // _guid() is virtual, so a derived class answers to its own id even without overriding Query.
    if (id == _guid() || id == Tobject::ID || id == Tinterface::ID)
        return this;
    return nullptr;
}

void Tobject::unref() { }
int Tobject::ref()
{
    return 1;
}

namespace {
void* heap_block(std::size_t size)
{
    void* p = Heap.malloc(size);
    if (!p)
        throw SEH_TYPE {SEH_MISSING};
    return p;
}
}  // namespace

void* Tobject::operator new(std::size_t size)
{
    return heap_block(size);
}
void* Tobject::operator new[](std::size_t size)
{
    return heap_block(size);
}
void Tobject::operator delete(void* p)
{
    Heap.free(p);
}
void Tobject::operator delete[](void* p)
{
    Heap.free(p);
}

Thandle::~Thandle() = default;
int Thandle::_guid() const
{
    return ID;
}

Tinterface* Thandle::Query(int id)
{
    if (id == Thandle::ID)
        return this;
    return Tobject::Query(id);
}

std::uintptr_t Thandle::Handle() const
{
    return 0;
}
bool Thandle::Dup(Thandle*&) const
{
    return false;
}
void Thandle::Close()
{
    // Requires an object made with new; one that is not must override Close.
    delete this;
}

Tobject noLock;
