// The process object's implementation on POSIX.
#pragma once

#include "class_registry.h"
#include "iobuf.h"
#include "process.h"
#include "vector.h"

// A standard stream of the C runtime, never closed.
class TiobInit : public Tiobuf {
public:
    TiobInit(std::FILE* file, int id) : Tiobuf(file), id_(id) { }
    Tinterface* Query(int id) override;
    void Close() override;

private:
    // Query answers this id with the stream itself and leaves other ids to Tiobuf.
    int id_;
};

// Holds the state behind the process interface. Callers reach the streams through Query with the
// ids CIN, COUT and CERR, so they need not know this class.
class PsxProcess : public Tprocess {
public:
    // Query answers this id and Tprocess::ID with the same pointer.
    static constexpr int CLASS = 0x100A00;

    PsxProcess();

    int _guid() const override;
    int Type() const override;
    Tinterface* Query(int id) override;
    std::uintptr_t Handle() const override;
    bool Dup(Thandle*& out) const override;
    void Close() override;

    Ttext CurrentDirectory() override;
    bool ChangeDirectory(const Ttext& dir) override;
    Ttext GetEnv(const Ttext& name) override;
    bool SetEnv(const Ttext& name, const Ttext& value) override;
    Ttext CommandLine() override;
    Ttext Argument(int n) override;
    [[noreturn]] void Exit(int code) override;

    int Run() override;
    [[noreturn]] void Raise(int code) override;
    bool PrintMessage(int code, va_list args) override;
    void Attach(Tobject* obj) override;
    void Detach(Tobject* obj) override;
    void Register(Tclass* cls) override;
    void Unregister(int id) override;

    bool Create(Tobject*& out, const Ttext& className) override;
    bool Create(Tobject*& out, int id) override;

    bool Load(int code, Ttext& text) override;
    bool Load(Tclass*& cls, const Ttext& name) override;
    bool Load(Tclass*& cls, int id) override;
    bool Load(int id) override;

private:
    bool create_from(Tobject*& out, bool found, Tclass* cls);
    // The body is in process.cpp, so calls from other source files would not link.
    template <class Call> void each_module(Call call);

    ClassRegistry classes_;
    // Not owned. Attach adds a module and Detach removes it; the order of the list decides which
    // module is asked first.
    Tvector<Tobject*> modules_;
    // The three streams are members, so pointers that Query returns to them are valid only while
    // the process object lives.
    TiobInit in_;
    TiobInit out_;
    TiobInit err_;
};
