#include "module.h"

#include "kernel.h"
#include "messages.h"
#include "seh.h"
#include "text.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace {
// The loader's entry for the object that holds `address`, found by its address ranges: dladdr would also
// search the object's symbols for the nearest one, which no caller here wants.
bool find_object(const void* address, dl_find_object& found)
{
    return _dl_find_object(const_cast<void*>(address), &found) == 0;
}

// The base address of the library that holds `address`; null when none does.
void* library_base(const void* address)
{
    dl_find_object found;
    return find_object(address, found) ? found.dlfo_map_start : nullptr;
}

void* library_of(const void* address)
{
    dl_find_object found;
    if (!find_object(address, found))
        return nullptr;
    // The program's own entry has no name; dladdr gives it the name the program was started by.
    const char* name = found.dlfo_link_map->l_name;
    Dl_info info;
    if (!*name)
        name = dladdr(address, &info) ? info.dli_fname : nullptr;
    return name ? dlopen(name, RTLD_NOW | RTLD_NOLOAD) : nullptr;
}

// Texts of the operating system for its own error numbers.
bool system_text(int code, Ttext& text)
{
    if (code <= 0 || code >= 4096)
        return false;
    const char* s = strerrordesc_np(code);
    if (!s)
        return false;
    text = s;
    return true;
}

Tobject* process_or_throw()
{
    auto* process = query_interface<Tobject>(Frame, 0x10A00);
    if (!process)
        throw SEH_TYPE {SEH_MISSING};
    return process;
}
}  // namespace

Tmodule::Tmodule() : library_(library_of(this)) { }

int Tmodule::_guid() const
{
    return ID;
}

Tinterface* Tmodule::Query(int id)
{
    if (id == ID)
        return static_cast<Thandle*>(this);
    if (id == Tresource::ID)
        return static_cast<Tresource*>(this);
    return Tobject::Query(id);
}

void Tmodule::Close()
{
    if (library_)
        dlclose(library_);
    library_ = nullptr;
}

// An entry of this very library: a look-up by handle also finds the exports
// of the libraries it depends on, the kernel's own among them.
Tmodule::Entry Tmodule::entry(const char* name) const
{
    if (!library_)
        return nullptr;
    void* found = dlsym(library_, name);
    if (!found || library_base(found) != library_base(this))
        return nullptr;
    return reinterpret_cast<Entry>(found);
}

void Tmodule::ctor(unsigned)
{
    Tobject* process = process_or_throw();
    tlb_ctor_ = entry("tlb_ctor");
    tlb_dtor_ = entry("tlb_dtor");
    if (tlb_ctor_)
        tlb_ctor_(process);
    OnAttach(*process);
}

void Tmodule::dtor()
{
    Tobject* process = process_or_throw();
    if (tlb_dtor_)
        tlb_dtor_(process);
    OnDetach(*process);
}

void Tmodule::OnAttach(Tobject& context)
{
    if (context.Type() != 0x10A00)
        return;
    if (auto* c = query_interface<Tcontext>(context, Tcontext::ID))
        c->Attach(this);
}

void Tmodule::OnDetach(Tobject& context)
{
    if (context.Type() != 0x10A00)
        return;
    if (auto* c = query_interface<Tcontext>(context, Tcontext::ID))
        c->Detach(this);
}

// The kernel library carries the message table; every module falls back to
// the operating system's texts.
bool Tmodule::Load(int code, Ttext& text)
{
    Ttext found;
    bool own = library_base(this) == library_base(reinterpret_cast<const void*>(&message_table_text)) &&
        message_table_text(code, found);
    if (!own && !system_text(code, found))
        return false;
    unsigned n = found.Length();
    while (n && std::strchr(" \t\r\n\v\f", found[static_cast<int>(n) - 1]))
        --n;
    text = Ttext(found, n);
    return true;
}

bool Tmodule::Load(Tclass*&, const Ttext&)
{
    return false;
}
bool Tmodule::Load(Tclass*&, int)
{
    return false;
}
bool Tmodule::Load(int)
{
    return false;
}

Register_Tmodule::Register_Tmodule()
{
    ctor(0);
}
Register_Tmodule::~Register_Tmodule()
{
    dtor();
}

namespace {
// After the kernel and the console streams: the kernel's own classes and
// message texts.
[[gnu::init_priority(104)]] Register_Tmodule kernel_module;
}  // namespace
