// Class descriptions for calling objects by member name, and the argument
// list of such a call.
#pragma once

#include "kordyn_api.h"

class Tobject;

// The argument list of a late-bound call; the kernel only stores results.
class KORDYN_API TvarArgs {
public:
    virtual ~TvarArgs();
    virtual void Result(unsigned value) = 0;
};

// A member answers a message code: 0x60020000 on success.
using Tmethod = int (*)(Tobject* self, TvarArgs& args, unsigned flags);

struct Tmember {
    const char* name;
    unsigned reserved;
    Tmethod function;
};

// One interface whose members a class answers to; members is null until a
// look-up resolves it from the description registered under id.
struct Tlevel {
    int id;
    Tmember* members;
    int count;
};

struct Tclass {
    const char* name;  // compared case-insensitively
    int id;
    Tobject* (*create)(Tclass* cls);  // null when the factory cannot make one
    int levels;
    Tlevel* level;
    Tmember* members;  // the class's own member table
};

inline constexpr int kMdlSuccess = 0x60020000;
inline constexpr int kNoInterface = static_cast<int>(0xE0020001);
inline constexpr int kNoMember = static_cast<int>(0xE0020004);
