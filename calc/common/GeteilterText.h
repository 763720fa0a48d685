// A text that the copies of a record share: the check walk copies its records for every instance, and the
// names they carry are read far more often than written. Copying takes a reference; writing gives this
// record a text of its own.
#pragma once

#include "calc/common/Gemeinsam.h"
#include "kernel/text.h"

#include <cstring>
#include <string>

class GeteilterText {
public:
    GeteilterText() = default;
    GeteilterText(const char* s) { *this = s; }

    GeteilterText& operator=(const char* s)
    {
        // A copy given the value it has keeps sharing it; the empty text needs no block: most records leave
        // most names empty.
        if (*this == s)
            return *this;
        text_ = s && *s ? Gemeinsam<Ttext>(Ttext(s)) : Gemeinsam<Ttext>();
        return *this;
    }
    GeteilterText& operator=(const Ttext& t) { return *this = static_cast<const char*>(t); }
    GeteilterText& operator=(const std::string& s) { return *this = s.c_str(); }

    operator const char*() const { return *text_; }
    // For the readers that take a Ttext: no copy is made.
    operator const Ttext&() const { return Text(); }
    const Ttext& Text() const { return *text_; }
    // For a reader that writes into a Ttext where the document gives a value: this text changes only then.
    template <class Leser> void Lesen(Leser&& leser)
    {
        Ttext wert = Text();
        leser(wert);
        if (std::strcmp(wert, *this) != 0)
            *this = wert;
    }
    unsigned Length() const { return text_->Length(); }

    bool operator==(const char* s) const { return std::strcmp(*this, s ? s : "") == 0; }
    bool operator!=(const char* s) const { return !(*this == s); }

private:
    Gemeinsam<Ttext> text_;
};
