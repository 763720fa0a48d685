// Set where the program's allocations do not go to the C library's heap: under the address sanitizer (gcc names
// it one way, clang the other), whose allocator takes them. What tunes that heap or takes its pages ahead is off.
#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MAVROST_OHNE_C_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define MAVROST_OHNE_C_HEAP 1
#endif
