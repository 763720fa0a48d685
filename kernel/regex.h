// The matches of a regular expression in a text: a token over the matched
// part together with every match and group range, selectable one by one.
#pragma once

#include "kordyn_api.h"
#include "token.h"
#include "vector.h"

// Each range holds its start offset in the upper and its end offset in the
// lower 32 bits; for each match the whole match comes first, then its groups
// up to the first one that took no part.
class KORDYN_API Tregex : public Ttoken, public Tvector<unsigned long long> {
public:
    static constexpr int kMostRanges = 64;

    // Empty, at the end of the text, without ranges.
    explicit Tregex(Ttext& text);
    Tregex(const Tregex& r);
    Tregex& operator=(const Tregex& r);
    ~Tregex() override;

    // Matches are read, not written.
    unsigned put(const void* data, unsigned n) override;

    // Views range n; an index out of range gives an empty token.
    Ttoken& operator[](int n);

private:
    friend class Ttext;
    void search(const char* pattern);
    void restore_end();
    void view(unsigned from, unsigned to);
};
