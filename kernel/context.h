// The interfaces of the process object: running, the context that raises,
// prints and keeps modules and classes, the object factory and resources.
#pragma once

#include "interface.h"
#include "kordyn_api.h"

#include <cstdarg>

class Tobject;
class Ttext;
struct Tclass;

class KORDYN_API Trunable : public Tinterface {
public:
    static constexpr int ID = 0x10700;

    int _guid() const override;
    virtual int Run() = 0;
};

class KORDYN_API Tcontext : public Trunable {
public:
    static constexpr int ID = 0x10800;

    int _guid() const override;
    // Throws SEH_TYPE with the code.
    [[noreturn]] virtual void Raise(int code) = 0;
    // Writes the message of `code` to cerr; its conversions take `args`.
    virtual bool PrintMessage(int code, va_list args) = 0;
    virtual void Attach(Tobject* obj) = 0;
    virtual void Detach(Tobject* obj) = 0;
    virtual void Register(Tclass* cls) = 0;
    virtual void Unregister(int id) = 0;
};

class KORDYN_API Tfactory : public Tinterface {
public:
    static constexpr int ID = 0x10500;

    int _guid() const override;
    virtual bool Create(Tobject*& out, const Ttext& className) = 0;
    virtual bool Create(Tobject*& out, int id) = 0;
};

class KORDYN_API Tresource : public Tinterface {
public:
    static constexpr int ID = 0x10C00;

    int _guid() const override;
    // The message text of a code.
    virtual bool Load(int code, Ttext& text) = 0;
    virtual bool Load(Tclass*& cls, const Ttext& name) = 0;
    virtual bool Load(Tclass*& cls, int id) = 0;
    virtual bool Load(int id) = 0;
};
