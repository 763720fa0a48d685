// A module library as LoadModule finds it: its static module object
// registers a class and answers the id it exports.
#include "kernel/context.h"
#include "kernel/late_binding.h"
#include "kernel/module.h"

namespace {
struct Thing : Tobject {
    int _guid() const override { return 0x7D0200; }
};
Tobject* make_thing(Tclass*)
{
    return new Thing;
}
Tclass thing {"TestThing", 0x7D0200, &make_thing, 0, nullptr, nullptr};

struct TestModule : Register_Tmodule {
    Tinterface* Query(int id) override
    {
        if (id == 0x7D0100)
            return static_cast<Thandle*>(this);
        return Register_Tmodule::Query(id);
    }
    int _guid() const override { return 0x7D0100; }
};
TestModule module;
}  // namespace

extern "C" {
__attribute__((visibility("default"))) extern const int kor_module_guid = 0x7D0100;

__attribute__((visibility("default"))) void tlb_ctor(Tobject* process)
{
    if (auto* c = process ? dynamic_cast<Tcontext*>(process->Query(Tcontext::ID)) : nullptr)
        c->Register(&thing);
}
__attribute__((visibility("default"))) void tlb_dtor(Tobject* process)
{
    if (auto* c = process ? dynamic_cast<Tcontext*>(process->Query(Tcontext::ID)) : nullptr)
        c->Unregister(0x7D0200);
}
}
