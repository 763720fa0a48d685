// The console streams: stream objects that forward to an attached handle,
// exported as cin, cout, cerr (on the standard streams) and clog (unattached
// until the program opens its run log).
#pragma once

#include "kordyn_api.h"
#include "object.h"
#include "stream.h"

class Ttext;

class KORDYN_API Tstdio : public Thandle, public Tstream {
public:
    static constexpr int ID = 0x10F00;

    int _guid() const override;
    void Close() override = 0;
    // Opens a file (StcFile flags) and attaches to it.
    virtual bool Open(const Ttext& name, unsigned flags) = 0;
    // Attaches to a duplicate of h, which stays with its owner.
    virtual bool Attach(Thandle& h) = 0;
};

// In a namespace of their own, so that their symbols do not meet the C
// library's clog (complex logarithm); callers still write cout, clog.
inline namespace kordyn_console {
extern KORDYN_API Tstdio& cin;
extern KORDYN_API Tstdio& cout;
extern KORDYN_API Tstdio& cerr;
extern KORDYN_API Tstdio& clog;
}  // namespace kordyn_console
