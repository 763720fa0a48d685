// Byte streams and the kernel's formatting stream interface. The typed
// operators of the base move raw value bytes; text streams override them
// with formatted text.
#pragma once

#include "interface.h"
#include "kordyn_api.h"

#include <cstdarg>

class Ttext;

// The byte calls that the typed layer rests on. put and get return the number of bytes moved, and
// a number smaller than asked for is how a caller learns of the end or of a failure.
class KORDYN_API Tbuffer : public Tinterface {
public:
    static constexpr int ID = 0x10D00;

    int _guid() const override;
    virtual unsigned put(const void* data, unsigned n) = 0;
    virtual unsigned get(void* buf, unsigned n) = 0;
    virtual char unget(char c) = 0;
    virtual unsigned tell() = 0;
    virtual bool seek(unsigned pos) = 0;
};

// The overloads share one name, so a derived class that overrides just some of them hides the rest
// unless it brings them in with a using declaration.
class KORDYN_API Tstream : public Tbuffer {
public:
    static constexpr int ID = 0x10E00;

    int _guid() const override;

    virtual unsigned operator<<(const char* s);
    // The static type of the argument decides how many bytes the base writes: 7 takes sizeof(int),
    // 'a' takes one. The reading side must use the same type.
    virtual bool operator<<(unsigned long v);
    virtual bool operator<<(unsigned long long v);
    virtual bool operator<<(unsigned int v);
    virtual bool operator<<(unsigned short v);
    virtual bool operator<<(double v);
    virtual bool operator<<(long v);
    virtual bool operator<<(long long v);
    virtual bool operator<<(int v);
    virtual bool operator<<(short v);
    virtual bool operator<<(char v);
    virtual bool operator<<(unsigned char v);

    virtual unsigned operator>>(Ttext& t);
    virtual bool operator>>(unsigned long& v);
    virtual bool operator>>(unsigned long long& v);
    virtual bool operator>>(unsigned int& v);
    virtual bool operator>>(unsigned short& v);
    virtual bool operator>>(double& v);
    virtual bool operator>>(long& v);
    virtual bool operator>>(long long& v);
    virtual bool operator>>(int& v);
    virtual bool operator>>(short& v);
    virtual bool operator>>(char& v);
    virtual bool operator>>(unsigned char& v);

    // The cursor forms consume the arguments they use from `args`.
    virtual unsigned putf(const char* format, va_list& args);
    // The base version ends in the cursor form through a virtual call, so overriding that form
    // changes both.
    virtual unsigned putf(const char* format, ...);
    virtual unsigned getf(const char* format, va_list& args);
    virtual unsigned getf(const char* format, ...);
};
