/*
 * Gives the byte stream interface its default typed operators and formatted calls. A value written
 * with << goes to the virtual put as the bytes it has in memory, and >> fills a value the same way
 * through get, so a derived class that supplies those byte calls gets working number operators
 * with them. putf and getf hand the stream itself to the formatting engines and return their
 * result.
 */
#include "stream.h"

#include "format_in.h"
#include "format_out.h"

int Tbuffer::_guid() const
{
    return ID;
}
int Tstream::_guid() const
{
    return ID;
}

namespace {
template <class T> bool put_raw(Tstream& s, const T& v)
{
    return s.put(&v, sizeof v) == sizeof v;
}
// False means that get delivered fewer bytes than the type has; bytes it already stored stay in v,
// so v is of use after true alone.
template <class T> bool get_raw(Tstream& s, T& v)
{
    return s.get(&v, sizeof v) == sizeof v;
}
}  // namespace

// The terminating zero is not written, so a reader cannot tell from the bytes where the string
// ended. Null writes nothing and gives 0.
unsigned Tstream::operator<<(const char* s)
{
    return s ? put(s, static_cast<unsigned>(__builtin_strlen(s))) : 0;
}
bool Tstream::operator<<(unsigned long v)
{
    return put_raw(*this, v);
}
bool Tstream::operator<<(unsigned long long v)
{
    return put_raw(*this, v);
}
bool Tstream::operator<<(unsigned int v)
{
    return put_raw(*this, v);
}
bool Tstream::operator<<(unsigned short v)
{
    return put_raw(*this, v);
}
bool Tstream::operator<<(double v)
{
    return put_raw(*this, v);
}
bool Tstream::operator<<(long v)
{
    return put_raw(*this, v);
}
bool Tstream::operator<<(long long v)
{
    return put_raw(*this, v);
}
bool Tstream::operator<<(int v)
{
    return put_raw(*this, v);
}
bool Tstream::operator<<(short v)
{
    return put_raw(*this, v);
}
bool Tstream::operator<<(char v)
{
    return put_raw(*this, v);
}
bool Tstream::operator<<(unsigned char v)
{
    return put_raw(*this, v);
}

// The base reads nothing and leaves the text as it is.
unsigned Tstream::operator>>(Ttext&)
{
    return 0;
}
bool Tstream::operator>>(unsigned long& v)
{
    return get_raw(*this, v);
}
bool Tstream::operator>>(unsigned long long& v)
{
    return get_raw(*this, v);
}
bool Tstream::operator>>(unsigned int& v)
{
    return get_raw(*this, v);
}
bool Tstream::operator>>(unsigned short& v)
{
    return get_raw(*this, v);
}
bool Tstream::operator>>(double& v)
{
    return get_raw(*this, v);
}
bool Tstream::operator>>(long& v)
{
    return get_raw(*this, v);
}
bool Tstream::operator>>(long long& v)
{
    return get_raw(*this, v);
}
bool Tstream::operator>>(int& v)
{
    return get_raw(*this, v);
}
bool Tstream::operator>>(short& v)
{
    return get_raw(*this, v);
}
bool Tstream::operator>>(char& v)
{
    return get_raw(*this, v);
}
bool Tstream::operator>>(unsigned char& v)
{
    return get_raw(*this, v);
}

unsigned Tstream::putf(const char* format, va_list& args)
{
    return format_output(*this, format, args);
}

unsigned Tstream::putf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // args is an lvalue of type va_list, which matches the reference overload better than the
    // ellipsis; otherwise this call would run into itself.
    unsigned n = putf(format, args);
    va_end(args);
    return n;
}

unsigned Tstream::getf(const char* format, va_list& args)
{
    return format_input(*this, format, args);
}

unsigned Tstream::getf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    unsigned n = getf(format, args);
    va_end(args);
    return n;
}
