// Equal bit for bit: a sign of zero, which may reach a result, tells apart two values that == takes as one.
#pragma once

#include <cstring>
#include <type_traits>

template <class T> bool Bitgleich(const T& a, const T& b)
{
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof a) == 0;
}
