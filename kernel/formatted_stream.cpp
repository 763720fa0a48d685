#include "formatted_stream.h"

#include "console.h"
#include "stream.h"

template <class B> bool TformattedStream<B>::operator<<(unsigned long v)
{
    return this->putf("%lu", v) != 0;
}
template <class B> bool TformattedStream<B>::operator<<(unsigned long long v)
{
    return this->putf("%I64u", v) != 0;
}
template <class B> bool TformattedStream<B>::operator<<(unsigned int v)
{
    return this->putf("%u", v) != 0;
}
template <class B> bool TformattedStream<B>::operator<<(unsigned short v)
{
    return this->putf("%hu", v) != 0;
}
template <class B> bool TformattedStream<B>::operator<<(double v)
{
    return this->putf("%lg", v) != 0;
}
template <class B> bool TformattedStream<B>::operator<<(long v)
{
    return this->putf("%ld", v) != 0;
}
template <class B> bool TformattedStream<B>::operator<<(long long v)
{
    return this->putf("%I64d", v) != 0;
}
template <class B> bool TformattedStream<B>::operator<<(int v)
{
    return this->putf("%d", v) != 0;
}
template <class B> bool TformattedStream<B>::operator<<(short v)
{
    return this->putf("%hd", v) != 0;
}
template <class B> bool TformattedStream<B>::operator<<(char v)
{
    return this->putf("%c", v) != 0;
}
template <class B> bool TformattedStream<B>::operator<<(unsigned char v)
{
    return this->putf("%u", static_cast<unsigned>(v)) != 0;
}

template <class B> bool TformattedStream<B>::operator>>(unsigned long& v)
{
    return this->getf("%lu", &v) != 0;
}
template <class B> bool TformattedStream<B>::operator>>(unsigned long long& v)
{
    return this->getf("%I64u", &v) != 0;
}
template <class B> bool TformattedStream<B>::operator>>(unsigned int& v)
{
    return this->getf("%u", &v) != 0;
}
template <class B> bool TformattedStream<B>::operator>>(unsigned short& v)
{
    return this->getf("%hu", &v) != 0;
}
template <class B> bool TformattedStream<B>::operator>>(double& v)
{
    return this->getf("%lf", &v) != 0;
}
template <class B> bool TformattedStream<B>::operator>>(long& v)
{
    return this->getf("%ld", &v) != 0;
}
template <class B> bool TformattedStream<B>::operator>>(long long& v)
{
    return this->getf("%I64d", &v) != 0;
}
template <class B> bool TformattedStream<B>::operator>>(int& v)
{
    return this->getf("%d", &v) != 0;
}
template <class B> bool TformattedStream<B>::operator>>(short& v)
{
    return this->getf("%hd", &v) != 0;
}
template <class B> bool TformattedStream<B>::operator>>(char& v)
{
    return this->getf("%c", &v) != 0;
}
template <class B> bool TformattedStream<B>::operator>>(unsigned char& v)
{
    unsigned wide = 0;
    bool read = this->getf("%u", &wide) != 0;
    v = static_cast<unsigned char>(wide);
    return read;
}

template class TformattedStream<Tstream>;
template class TformattedStream<Tstdio>;
