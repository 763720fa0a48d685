#include "text.h"

#include "heap.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <functional>
#include <utility>

namespace {

// Where out-of-range element access lands.
thread_local char scratch;

// A block more than this many times its need is given back, once it is past
// the size below which reallocating costs more than the bytes held.
constexpr std::size_t kOversize = 4;
constexpr std::size_t kKeptAlways = 256;

unsigned bounded_length(const char* s, unsigned n)
{
    return static_cast<unsigned>(strnlen(s, n));
}

bool inside(const char* p, const char* block, unsigned length)
{
    return block && !std::less<const char*>()(p, block) && !std::less<const char*>()(block + length, p);
}

// Collects formatted output on the stack, spilling into a text, so that
// arguments pointing into the target text stay valid while formatting.
class Collector : public Tstream {
public:
    unsigned put(const void* data, unsigned n) override
    {
        if (n == 1 && used_ < sizeof buf_) {  // paddings come one character at a time
            buf_[used_++] = *static_cast<const char*>(data);
            return 1;
        }
        if (used_ + n > sizeof buf_)
            flush();
        if (n > sizeof buf_) {
            spill_.strcat(static_cast<const char*>(data), n);
            return n;
        }
        std::memcpy(buf_ + used_, data, n);
        used_ += n;
        return n;
    }
    unsigned get(void*, unsigned) override { return 0; }
    char unget(char) override { return 0; }
    unsigned tell() override { return 0; }
    bool seek(unsigned) override { return false; }

    // Hands the collected text to `emit` in at most two pieces.
    template <class Emit> void deliver(Emit emit)
    {
        if (spill_.Length())
            emit(static_cast<const char*>(spill_), spill_.Length());
        emit(buf_, used_);
    }

private:
    void flush()
    {
        spill_.strcat(buf_, used_);
        used_ = 0;
    }

    char buf_[480];
    unsigned used_ = 0;
    Ttext spill_;
};

// The block of a text that has none, holding count bytes of s: none for no bytes, null when there is no
// memory.
char* first_block(const char* s, unsigned count)
{
    if (count == 0)
        return nullptr;
    auto* block = static_cast<char*>(Heap.malloc(static_cast<std::size_t>(count) + 1));
    if (block) {
        std::memcpy(block, s, count);
        block[count] = 0;
    }
    return block;
}

}  // namespace

// The empty text has no block: a slab's results copy millions of empty texts.
Ttext::Ttext() : text_(nullptr), length_(0) { }

Ttext::Ttext(const char* s) : text_(nullptr), length_(0)
{
    if (!s)
        s = "";
    replace(s, static_cast<unsigned>(std::strlen(s)));
}

Ttext::Ttext(const char* s, unsigned n) : text_(nullptr), length_(0)
{
    if (!s)
        s = "";
    replace(s, bounded_length(s, n));
}

Ttext::Ttext(const Ttext& t) : text_(nullptr), length_(0)
{
    unsigned count = t.Length();
    text_ = first_block(t.text_, count);
    if (text_)
        length_ = count;
}

Ttext::Ttext(const Ttoken& t) : text_(nullptr), length_(0)
{
    const char* s = t;
    replace(s, static_cast<unsigned>(std::strlen(s)));
}

Ttext::Ttext(Ttext&& t) noexcept : text_(std::exchange(t.text_, nullptr)), length_(std::exchange(t.length_, 0)) { }

Ttext::~Ttext()
{
    Heap.free(text_);
}

Ttext& Ttext::operator=(const Ttext& t)
{
    if (this != &t)
        replace(t.text_ ? t.text_ : "", t.Length());
    return *this;
}

Ttext& Ttext::operator=(Ttext&& t) noexcept
{
    if (this != &t) {
        Heap.free(text_);
        text_ = std::exchange(t.text_, nullptr);
        length_ = std::exchange(t.length_, 0);
    }
    return *this;
}

Ttext& Ttext::operator=(const char* s)
{
    if (s)
        replace(s, static_cast<unsigned>(std::strlen(s)));
    return *this;
}

int Ttext::compare(const char* s) const
{
    return std::strcmp(text_ ? text_ : "", s ? s : "");
}

int Ttext::strcmp(const char* s, unsigned n) const
{
    return std::strncmp(text_ ? text_ : "", s ? s : "", n);
}

unsigned Ttext::Length() const
{
    if (!text_)
        return 0;
    if (length_ == kUnknown)
        length_ = static_cast<unsigned>(std::strlen(text_));
    return length_;
}

char& Ttext::operator[](int i)
{
    if (i < 0)
        return scratch;
    if (static_cast<std::size_t>(i) >= Heap.msize(text_)) {
        bool fresh = !text_;
        char* block = make_room(static_cast<std::size_t>(i) + 1);
        if (!block)
            return scratch;
        if (fresh)
            block[0] = 0;
    }
    forget_length();
    return text_[i];
}

char& Ttext::operator[](int i) const
{
    if (i >= 0 && static_cast<unsigned>(i) < Length())
        return text_[i];
    return scratch;
}

Ttoken Ttext::operator()()
{
    return Ttoken(*this);
}

Ttoken Ttext::operator()(unsigned from)
{
    unsigned length = Length();
    return Ttoken(*this, from < length ? from : length, Ttoken::kToEnd);
}

Ttoken Ttext::operator()(unsigned from, unsigned n)
{
    unsigned length = Length();
    unsigned start = from < length ? from : length;
    return Ttoken(*this, start, n < length - start ? n : length - start);
}

unsigned Ttext::replace(const char* s, unsigned count)
{
    if (!text_) {
        text_ = first_block(s, count);
        length_ = text_ ? count : 0;
        return length_;
    }
    if (inside(s, text_, Length())) {  // a piece of this text: move it first
        std::memmove(text_, s, count);
        text_[count] = 0;
        make_room(static_cast<std::size_t>(count) + 1);  // on failure the larger block stays
    } else {
        char* block = grow(static_cast<std::size_t>(count) + 1);
        if (!block)
            return 0;
        std::memcpy(block, s, count);
        block[count] = 0;
    }
    length_ = count;
    return count;
}

char* Ttext::make_room(std::size_t bytes)
{
    if (!text_)
        return text_ = static_cast<char*>(Heap.malloc(bytes));
    std::size_t have = Heap.msize(text_);
    if (have >= bytes && (have <= kKeptAlways || have / kOversize <= bytes))
        return text_;
    std::size_t want = have < bytes ? std::max(bytes, have + have / 2) : bytes;
    auto* block = static_cast<char*>(Heap.realloc(text_, want));
    if (!block)
        return have >= bytes ? text_ : nullptr;  // a failed shrink keeps the block
    text_ = block;
    return block;
}

char* Ttext::grow(std::size_t bytes)
{
    char* block = make_room(bytes);
    if (!block) {  // the failure state: no buffer, read as ""
        Heap.free(text_);
        text_ = nullptr;
        length_ = 0;
        return nullptr;
    }
    return block;
}

unsigned Ttext::append(const char* s, unsigned count)
{
    unsigned length = Length();
    std::ptrdiff_t offset = inside(s, text_, length) ? s - text_ : -1;
    char* block = grow(static_cast<std::size_t>(length) + count + 1);
    if (!block)
        return 0;
    if (offset >= 0)
        s = block + offset;
    std::memmove(block + length, s, count);
    block[length + count] = 0;
    length_ = length + count;
    return count;
}

unsigned Ttext::strcpy(const char* s, unsigned n)
{
    return s ? replace(s, bounded_length(s, n)) : 0;
}

unsigned Ttext::strcat(const char* s, unsigned n)
{
    return s ? append(s, bounded_length(s, n)) : 0;
}

Ttext Ttext::operator+(const char* s) const
{
    Ttext sum(*this);
    sum.strcat(s, kUnknown);
    return sum;
}

unsigned Ttext::format_into(bool append_to, const char* format, va_list& args)
{
    Collector out;
    unsigned n = out.putf(format, args);
    if (!append_to)
        replace("", 0);
    out.deliver([this](const char* s, unsigned count) {
        append(s, count);
        if (std::memchr(s, 0, count))
            forget_length();  // a "%c" of 0 ends the text there
    });
    return n;
}

unsigned Ttext::fmtcpy(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    unsigned n = format_into(false, format, args);
    va_end(args);
    return n;
}

unsigned Ttext::fmtcat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    unsigned n = format_into(true, format, args);
    va_end(args);
    return n;
}

// Resumes after each inserted text, so that the scan always ends.
void Ttext::strrep(const char* from, const char* to)
{
    if (!from || !*from || !text_)
        return;
    if (!to)
        to = "";
    std::size_t len = std::strlen(from);
    unsigned tolen = static_cast<unsigned>(std::strlen(to));
    const char* text = text_;
    const char* end = text + Length();
    const char* hit = static_cast<const char*>(memmem(text, end - text, from, len));
    if (!hit)
        return;
    Ttext result("");
    while (hit) {
        result.append(text, static_cast<unsigned>(hit - text));
        result.append(to, tolen);
        text = hit + len;
        hit = static_cast<const char*>(memmem(text, end - text, from, len));
    }
    result.append(text, static_cast<unsigned>(end - text));
    std::swap(text_, result.text_);
    std::swap(length_, result.length_);
}

bool Ttext::Resize(unsigned n)
{
    if (n == 0)
        n = 1;
    unsigned length = Length();
    bool fresh = !text_;
    char* block = grow(n);
    if (!block)
        return false;
    if (fresh)
        block[0] = 0;
    if (length >= n) {  // too small for the text: cut it to fit its terminator
        block[n - 1] = 0;
        length_ = n - 1;
    }
    return true;
}

unsigned Ttext::wcs2str(const wchar_t* ws, unsigned n)
{
    if (!ws)
        return 0;
    unsigned count = static_cast<unsigned>(wcsnlen(ws, n));
    for (unsigned i = 0; i < count; ++i)
        if (ws[i] < 0 || ws[i] > 0xFF) {
            replace("", 0);
            return count;
        }
    char* block = grow(static_cast<std::size_t>(count) + 1);
    if (!block)
        return 0;
    for (unsigned i = 0; i < count; ++i)
        block[i] = static_cast<char>(ws[i]);
    block[count] = 0;
    length_ = count;
    return count;
}

unsigned Ttext::mbs2str(const char*, unsigned)
{
    return 0;
}
unsigned Ttext::str2mbs(char*, unsigned)
{
    return 0;
}
unsigned Ttext::str2wcs(wchar_t*, unsigned)
{
    return 0;
}
