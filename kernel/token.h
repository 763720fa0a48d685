// A stream over a range of a text: reading moves through the view, writing
// replaces the rest of the view and makes the text grow or shrink.
#pragma once

#include "formatted_stream.h"
#include "kordyn_api.h"
#include "stream.h"

class Ttext;

class KORDYN_API Ttoken : public TformattedStream<Tstream> {
public:
    static constexpr unsigned kToEnd = 0xFFFFFFFFu;

    explicit Ttoken(Ttext& text);
    Ttoken(Ttext& text, unsigned from, unsigned n);
    Ttoken(const Ttoken& t);
    ~Ttoken() override;

    int _guid() const override;

    unsigned put(const void* data, unsigned n) override;
    // Returns the count actually copied, so a used-up view reads as the end.
    unsigned get(void* buf, unsigned n) override;
    char unget(char c) override;
    unsigned tell() override;
    bool seek(unsigned pos) override;

    unsigned operator<<(const char* s) override;

    unsigned operator>>(Ttext& t) override;
    using TformattedStream<Tstream>::operator<<;
    using TformattedStream<Tstream>::operator>>;

    Ttoken& operator=(const char* s);
    Ttoken& operator=(const Ttoken& t);

    // The rest of the view as a C string: the text stays cut at the view's
    // end until the token is destroyed.
    operator const char*() const;
    unsigned Length() const;
    int strcmp(const char* s, unsigned n) const;
    bool operator==(const char* s) const { return strcmp(s, kToEnd) == 0; }
    bool operator!=(const char* s) const { return strcmp(s, kToEnd) != 0; }
    bool operator<(const char* s) const { return strcmp(s, kToEnd) < 0; }
    bool operator<=(const char* s) const { return strcmp(s, kToEnd) <= 0; }
    bool operator>(const char* s) const { return strcmp(s, kToEnd) > 0; }
    bool operator>=(const char* s) const { return strcmp(s, kToEnd) >= 0; }
    unsigned strcpy(const char* s, unsigned n);
    void tolower();
    void toupper();

protected:
    char* buffer() const;

    unsigned pos_;
    unsigned end_;
    unsigned size_;
    char saved_;
    Ttext& text_;
};
