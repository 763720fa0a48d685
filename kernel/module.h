// Module objects: a shared library's static object that registers the
// library's classes with the process and answers its message texts.
#pragma once

#include "context.h"
#include "kordyn_api.h"
#include "object.h"

class KORDYN_API Tmodule : public Thandle, public Tresource {
public:
    static constexpr int ID = 0x10900;
    using Entry = void (*)(Tobject* process);

    // Finds the library that holds the object's own storage.
    Tmodule();
    Tmodule(const Tmodule&) = default;
    Tmodule& operator=(const Tmodule&) = default;

    int _guid() const override;
    Tinterface* Query(int id) override;
    // Unloads the library.
    void Close() override;

    virtual void OnAttach(Tobject& context);
    virtual void OnDetach(Tobject& context);
    // Registers the library's classes ("tlb_ctor") and attaches the module to
    // the process; throws SEH_TYPE with code 1 when there is no process.
    virtual void ctor(unsigned);
    virtual void dtor();

    // The message text of a code, trailing white space removed.
    bool Load(int code, Ttext& text) override;
    bool Load(Tclass*& cls, const Ttext& name) override;
    bool Load(Tclass*& cls, int id) override;
    bool Load(int id) override;

private:
    Entry entry(const char* name) const;

    void* library_;
    Entry tlb_ctor_ = nullptr;
    Entry tlb_dtor_ = nullptr;
};

// The static module object of a library: attached while the library is loaded.
class KORDYN_API Register_Tmodule : public Tmodule {
public:
    Register_Tmodule();
    ~Register_Tmodule() override;
};

extern "C" {
KORDYN_API void tlb_ctor(Tobject* process);
KORDYN_API void tlb_dtor(Tobject* process);
}
