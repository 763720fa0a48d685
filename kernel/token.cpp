#include "token.h"

#include "heap.h"
#include "text.h"

#include <cstring>
#include <functional>

namespace {
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
}  // namespace

Ttoken::Ttoken(Ttext& text) : pos_(0), end_(text.Length()), size_(end_), saved_(0), text_(text) { }

Ttoken::Ttoken(Ttext& text, unsigned from, unsigned n) : text_(text)
{
    size_ = text.Length();
    pos_ = from < size_ ? from : size_;
    end_ = n == kToEnd || n > size_ - pos_ ? size_ : pos_ + n;
    char* b = buffer();
    saved_ = b ? b[end_] : 0;
}

Ttoken::Ttoken(const Ttoken& t)
    : TformattedStream<Tstream>(t), pos_(t.pos_), end_(t.end_), size_(t.size_), saved_(0), text_(t.text_)
{
    if (char* b = buffer())
        saved_ = b[end_];
}

Ttoken::~Ttoken()
{
    char* b = buffer();
    // A stale token (its text changed behind it) must not write outside the block.
    if (b && end_ < Heap.msize(b) && b[end_] != saved_) {
        b[end_] = saved_;
        text_.forget_length();
    }
}

char* Ttoken::buffer() const
{
    return text_.text_;
}

int Ttoken::_guid() const
{
    return Tstream::ID;
}

unsigned Ttoken::put(const void* data, unsigned n)
{
    char* b = buffer();
    auto* bytes = static_cast<const char*>(data);
    if (b && n && !std::less<const char*>()(bytes, b) && std::less<const char*>()(bytes, b + size_ + 1)) {
        // Bytes of this very text: the moves below would overwrite them.
        void* copy = Heap.malloc(n);
        if (!copy)
            return 0;
        std::memcpy(copy, data, n);
        unsigned written = put(copy, n);
        Heap.free(copy);
        return written;
    }
    long long delta = static_cast<long long>(n) - (end_ - pos_);
    if (delta > 0 || !b) {
        b = text_.make_room(size_ + delta + 1);
        if (!b)
            return 0;  // nothing written, the text unchanged
    }
    if (end_ < size_)
        std::memmove(b + end_ + delta, b + end_, size_ - end_);
    size_ = static_cast<unsigned>(size_ + delta);
    std::memcpy(b + pos_, data, n);
    end_ = pos_ + n;
    pos_ = end_;
    b[size_] = 0;
    bool cut = end_ < size_ && b[end_] == 0;
    if (cut || std::memchr(data, 0, n))
        text_.forget_length();
    else
        text_.length_ = size_;
    return n;
}

unsigned Ttoken::get(void* buf, unsigned n)
{
    unsigned k = end_ - pos_;
    if (n < k)
        k = n;
    if (k)
        std::memcpy(buf, buffer() + pos_, k);
    pos_ += k;
    return k;
}

char Ttoken::unget(char c)
{
    if (pos_ == 0)
        return 0;
    buffer()[--pos_] = c;
    if (!c)
        text_.forget_length();
    return c;
}

unsigned Ttoken::tell()
{
    return 0;
}
bool Ttoken::seek(unsigned)
{
    return false;
}

unsigned Ttoken::operator<<(const char* s)
{
    return s ? put(s, static_cast<unsigned>(std::strlen(s))) : 0;
}

unsigned Ttoken::operator>>(Ttext& t)
{
    unsigned n = end_ - pos_;
    return n ? t.strcpy(buffer() + pos_, n) : 0;
}

Ttoken& Ttoken::operator=(const char* s)
{
    if (!s)
        s = "";
    put(s, static_cast<unsigned>(std::strlen(s)));
    return *this;
}

Ttoken& Ttoken::operator=(const Ttoken& t)
{
    Ttext rest(t);  // t may view this token's own text
    put(static_cast<const char*>(rest), rest.Length());
    return *this;
}

Ttoken::operator const char*() const
{
    char* b = buffer();
    if (!b)
        return "";
    if (saved_) {
        b[end_] = 0;
        text_.forget_length();
    }
    return b + pos_;
}

unsigned Ttoken::Length() const
{
    return end_ - pos_;
}

int Ttoken::strcmp(const char* s, unsigned n) const
{
    if (!s)
        return 1;
    unsigned k = static_cast<unsigned>(strnlen(s, n));
    unsigned m = end_ - pos_;
    if (k != m)
        return k > m ? -1 : 1;
    return k ? std::strncmp(buffer() + pos_, s, k) : 0;
}

unsigned Ttoken::strcpy(const char* s, unsigned n)
{
    if (!s)
        s = "";
    unsigned count = static_cast<unsigned>(strnlen(s, n));
    put(s, count);
    return count;
}

void Ttoken::tolower()
{
    char* b = buffer();
    for (unsigned i = pos_; i < end_; ++i)
        b[i] = lower(b[i]);
}

void Ttoken::toupper()
{
    char* b = buffer();
    for (unsigned i = pos_; i < end_; ++i)
        b[i] = upper(b[i]);
}
