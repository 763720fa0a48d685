// The typed operators of the text streams: numbers and characters are
// written and read as formatted text instead of raw bytes.
#pragma once

#include "kordyn_api.h"

template <class Base> class KORDYN_API TformattedStream : public Base {
public:
    using Base::Base;
    using Base::operator<<;
    using Base::operator>>;

    bool operator<<(unsigned long v) override;
    bool operator<<(unsigned long long v) override;
    bool operator<<(unsigned int v) override;
    bool operator<<(unsigned short v) override;
    bool operator<<(double v) override;
    bool operator<<(long v) override;
    bool operator<<(long long v) override;
    bool operator<<(int v) override;
    bool operator<<(short v) override;
    bool operator<<(char v) override;
    bool operator<<(unsigned char v) override;

    bool operator>>(unsigned long& v) override;
    bool operator>>(unsigned long long& v) override;
    bool operator>>(unsigned int& v) override;
    bool operator>>(unsigned short& v) override;
    bool operator>>(double& v) override;
    bool operator>>(long& v) override;
    bool operator>>(long long& v) override;
    bool operator>>(int& v) override;
    bool operator>>(short& v) override;
    bool operator>>(char& v) override;
    // Reads an unsigned number and keeps its low 8 bits.
    bool operator>>(unsigned char& v) override;
};
