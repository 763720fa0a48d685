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

Ttoken::Ttoken(Ttext& text) : m_pos(0), m_end(text.Length()), m_size(m_end), m_saved(0), m_text(text) { }

Ttoken::Ttoken(Ttext& text, unsigned from, unsigned n) : m_text(text)
{
    m_size = text.Length();
    m_pos = from < m_size ? from : m_size;
    m_end = n == kToEnd || n > m_size - m_pos ? m_size : m_pos + n;
    char* b = buffer();
    m_saved = b ? b[m_end] : 0;
}

Ttoken::Ttoken(const Ttoken& t)
    : TformattedStream<Tstream>(t), m_pos(t.m_pos), m_end(t.m_end), m_size(t.m_size), m_saved(0), m_text(t.m_text)
{
    if (char* b = buffer())
        m_saved = b[m_end];
}

Ttoken::~Ttoken()
{
    char* b = buffer();
    // A stale token (its text changed behind it) must not write outside the block.
    if (b && m_end < Heap.msize(b) && b[m_end] != m_saved) {
        b[m_end] = m_saved;
        m_text.forget_length();
    }
}

char* Ttoken::buffer() const
{
    return m_text.m_text;
}

int Ttoken::_guid() const
{
    return Tstream::ID;
}

unsigned Ttoken::put(const void* data, unsigned n)
{
    char* b = buffer();
    auto* bytes = static_cast<const char*>(data);
    if (b && n && !std::less<const char*>()(bytes, b) && std::less<const char*>()(bytes, b + m_size + 1)) {
        // Bytes of this very text: the moves below would overwrite them.
        void* copy = Heap.malloc(n);
        if (!copy)
            return 0;
        std::memcpy(copy, data, n);
        unsigned written = put(copy, n);
        Heap.free(copy);
        return written;
    }
    long long delta = static_cast<long long>(n) - (m_end - m_pos);
    if (delta > 0 || !b) {
        auto* block = static_cast<char*>(Heap.realloc(b, m_size + delta + 1));
        if (!block)
            return 0;  // nothing written, the text unchanged
        m_text.m_text = b = block;
    }
    if (m_end < m_size)
        std::memmove(b + m_end + delta, b + m_end, m_size - m_end);
    m_size = static_cast<unsigned>(m_size + delta);
    std::memcpy(b + m_pos, data, n);
    m_end = m_pos + n;
    m_pos = m_end;
    b[m_size] = 0;
    bool cut = m_end < m_size && b[m_end] == 0;
    if (cut || std::memchr(data, 0, n))
        m_text.forget_length();
    else
        m_text.m_length = m_size;
    return n;
}

unsigned Ttoken::get(void* buf, unsigned n)
{
    unsigned k = m_end - m_pos;
    if (n < k)
        k = n;
    if (k)
        std::memcpy(buf, buffer() + m_pos, k);
    m_pos += k;
    return k;
}

char Ttoken::unget(char c)
{
    if (m_pos == 0)
        return 0;
    buffer()[--m_pos] = c;
    if (!c)
        m_text.forget_length();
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
    unsigned n = m_end - m_pos;
    return n ? t.strcpy(buffer() + m_pos, n) : 0;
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
    if (m_saved) {
        b[m_end] = 0;
        m_text.forget_length();
    }
    return b + m_pos;
}

unsigned Ttoken::Length() const
{
    return m_end - m_pos;
}

int Ttoken::strcmp(const char* s, unsigned n) const
{
    if (!s)
        return 1;
    unsigned k = static_cast<unsigned>(strnlen(s, n));
    unsigned m = m_end - m_pos;
    if (k != m)
        return k > m ? -1 : 1;
    return k ? std::strncmp(buffer() + m_pos, s, k) : 0;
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
    for (unsigned i = m_pos; i < m_end; ++i)
        b[i] = lower(b[i]);
}

void Ttoken::toupper()
{
    char* b = buffer();
    for (unsigned i = m_pos; i < m_end; ++i)
        b[i] = upper(b[i]);
}
