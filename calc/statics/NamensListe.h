// The name registry of a statics run: every name once, followed by "|", in
// registration order; a name's id is the position where it is found.
#pragma once

#include "kernel/text.h"

class NamensListe {
public:
    // Registers the name when it is new.
    int Id(const char* name);
    Ttext Name(int id) const;

private:
    Ttext m_text;
};
