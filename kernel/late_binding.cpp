/*
 * Lets callers reach an object's members by name through class descriptions kept in the resources
 * behind Frame. Name2Id turns a name into a dispatch id and fills in member tables on the way;
 * Invoke takes the id apart and calls the function. The rest describes Thandle itself, which
 * tlb_ctor registers and tlb_dtor removes.
 */
#include "late_binding.h"

#include "context.h"
#include "kernel.h"
#include "module.h"
#include "object.h"
#include "seh.h"
#include "text.h"

#include <strings.h>

TvarArgs::~TvarArgs() = default;

namespace {

Tresource* registry()
{
    return query_interface<Tresource>(Frame, Tresource::ID);
}

Tclass* description_of(Tresource& r, int id)
{
    Tclass* cls = nullptr;
    return r.Load(cls, id) ? cls : nullptr;
}

// A level's member table comes from the description registered under its id.
bool resolve(Tresource& r, Tlevel& level)
{
    // The table found is kept in the level, so later look-ups skip the registry.
    if (!level.members)
        if (Tclass* cls = description_of(r, level.id))
            level.members = cls->members;
    return level.members != nullptr;
}

}  // namespace

int Tobject::Name2Id(const Ttext& name)
{
    Tresource* r = registry();
    Tclass* cls = r ? description_of(*r, _guid()) : nullptr;
    if (!cls)
        return 0;
    for (int i = 0; i < cls->levels; ++i) {
        Tlevel& level = cls->level[i];
        if (!resolve(*r, level))
            continue;
        for (int k = 0; k < level.count; ++k)
            if (strcasecmp(level.members[k].name, name) == 0)
                return i << 16 | k;
    }
    // Passed to Invoke, -1 reads as level 0xFFFF, which the range check there turns away.
    return -1;
}

// A dispatch id that names no resolved member answers 0xE0020004.
int Tobject::Invoke(int dispid, TvarArgs& args, unsigned flags)
{
    Tresource* r = registry();
    Tclass* cls = r ? description_of(*r, _guid()) : nullptr;
    if (!cls)
        throw SEH_TYPE {SEH_MISSING};
    unsigned level = static_cast<unsigned>(dispid) >> 16, member = static_cast<unsigned>(dispid) & 0xFFFF;
    if (level >= static_cast<unsigned>(cls->levels))
        return kNoMember;
    const Tlevel& l = cls->level[level];
    // Tables are not resolved here, so a level that Name2Id has not yet reached answers kNoMember.
    if (!l.members || member >= static_cast<unsigned>(l.count) || !l.members[member].function)
        return kNoMember;
    return l.members[member].function(this, args, flags);
}

namespace {

Thandle* as_handle(Tobject* self)
{
    return self ? dynamic_cast<Thandle*>(self->Query(Thandle::ID)) : nullptr;
}

int handle_member(Tobject* self, TvarArgs& args, unsigned)
{
    Thandle* h = as_handle(self);
    if (!h)
        return kNoInterface;
    // Narrowed to 32 bits: the all-ones answer of a Tiobuf without a file arrives as 0xFFFFFFFF.
    args.Result(static_cast<unsigned>(h->Handle()));
    return kMdlSuccess;
}

int close_member(Tobject* self, TvarArgs&, unsigned)
{
    Thandle* h = as_handle(self);
    if (!h)
        return kNoInterface;
    h->Close();
    return kMdlSuccess;
}

Tmember handle_members[] = {{"Handle", 0, &handle_member}, {"Close", 0, &close_member}};
// The count must match handle_members; the null table is filled from handle_class once that is
// registered under the same id.
Tlevel handle_levels[] = {{Thandle::ID, nullptr, 2}};
Tclass handle_class = {"Thandle", Thandle::ID, nullptr, 1, handle_levels, handle_members};

Tcontext* context_of(Tobject* process)
{
    return process ? query_interface<Tcontext>(*process, Tcontext::ID) : nullptr;
}

}  // namespace

void tlb_ctor(Tobject* process)
{
    if (Tcontext* c = context_of(process))
        c->Register(&handle_class);
}

void tlb_dtor(Tobject* process)
{
    if (Tcontext* c = context_of(process))
        c->Unregister(Thandle::ID);
}
