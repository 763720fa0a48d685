// The root of the kernel's object model: every interface and class is named
// by a 32-bit id (class number in bits 8-15, facility in bits 16-27).
#pragma once

#include "kordyn_api.h"

class KORDYN_API Tinterface {
public:
    static constexpr int ID = 0x10100;

    Tinterface() = default;
    Tinterface(const Tinterface&) = default;
    Tinterface& operator=(const Tinterface&) = default;
    virtual ~Tinterface();
    virtual int _guid() const;
};
