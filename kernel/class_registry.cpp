#include "class_registry.h"

#include "heap.h"
#include "seh.h"
#include "text.h"

#include <strings.h>

namespace {
int facility_of(int id)
{
    return (id >> 16) & 0xFFF;
}
int number_of(int id)
{
    return (id >> 8) & 0xFF;
}
constexpr int kPageSize = 256;
}  // namespace

ClassRegistry::~ClassRegistry()
{
    for (Tclass** p : pages_)
        Heap.free(p);
}

Tclass** ClassRegistry::page(int id) const
{
    int f = facility_of(id);
    return f < pages_.Items() ? pages_[f] : nullptr;
}

void ClassRegistry::Register(Tclass* cls)
{
    int f = facility_of(cls->id);
    while (pages_.Items() <= f)
        pages_.Add(nullptr);
    if (!pages_[f]) {
        pages_[f] = static_cast<Tclass**>(Heap.calloc(kPageSize, sizeof(Tclass*)));
        if (!pages_[f])
            throw SEH_TYPE {SEH_MISSING};
    }
    pages_[f][number_of(cls->id)] = cls;
}

void ClassRegistry::Unregister(int id)
{
    if (Tclass** p = page(id))
        p[number_of(id)] = nullptr;
}

bool ClassRegistry::Load(Tclass*& out, int id) const
{
    Tclass** p = page(id);
    if (!p)
        return false;
    out = p[number_of(id)];
    return out != nullptr;
}

bool ClassRegistry::Load(Tclass*& out, const Ttext& name) const
{
    for (Tclass** p : pages_) {
        if (!p)
            continue;
        for (int n = 1; n < kPageSize - 1; ++n)
            if (p[n] && strcasecmp(p[n]->name, name) == 0) {
                out = p[n];
                return true;
            }
    }
    return false;
}
