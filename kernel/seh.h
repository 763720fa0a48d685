// The kernel's exception types, thrown by value and caught by type in the
// library and in the programs that link it.
#pragma once

#include "kordyn_api.h"

#include <cstdint>

// A failure with a message code, or 1 for a required interface or resource
// that is missing.
struct KORDYN_API SEH_TYPE {
    std::int32_t code;
};

// Ends the current thread's body with an exit code.
struct KORDYN_API SEH_EXIT {
    std::int32_t code;
};

// The code thrown when a required interface or resource is missing.
inline constexpr std::int32_t SEH_MISSING = 1;
