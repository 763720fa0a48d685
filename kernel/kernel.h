// The kernel frame: interface look-up (kernel, process, the calling thread's
// attached objects), message reports, the process environment, threads and
// modules. Reached through the exported reference Frame.
#pragma once

#include "context.h"
#include "kordyn_api.h"
#include "object.h"
#include "text.h"

class TwntThread;

class KORDYN_API Tkernel : public Tobject, public Tfactory {
public:
    static constexpr int ID = 0x10000;

    int _guid() const override;
    // Throws SEH_TYPE with the code, or with 1 when no context is reachable.
    [[noreturn]] virtual void Raise(int code) = 0;
    [[noreturn]] virtual void RaiseLastError() = 0;
    // Prints the message of a code to cerr; a code of 0 prints nothing.
    virtual bool Report(int code, ...) = 0;
    virtual bool ReportLastError() = 0;
    virtual int LastError() = 0;
    virtual Ttext CurrentDirectory() = 0;
    virtual bool ChangeDirectory(const Ttext& dir) = 0;
    virtual Ttext GetEnv(const Ttext& name) = 0;
    virtual bool SetEnv(const Ttext& name, const Ttext& value) = 0;
    virtual Ttext Argument(int n) = 0;
    // Runs a Trunable on the calling thread with it on top of the thread's stack.
    virtual int ThreadBody(Thandle* runnable) = 0;
    virtual bool StartThread(Thandle* runnable, TwntThread*& thread) = 0;
    // Loads a module library, an absolute path inside the program's own
    // folder, and finds its module object by its "kor_module_guid".
    virtual bool LoadModule(const Ttext& file, Tinterface*& module) = 0;
    virtual bool CanLoad(const Ttext& file) = 0;
    // Ends the current thread's body by throwing SEH_EXIT.
    [[noreturn]] virtual void Exit(int code) = 0;
};

extern KORDYN_API Tkernel& Frame;
