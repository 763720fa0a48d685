// The pages of the C library heap's room for a run, taken a little ahead of the heap's top on a thread of their
// own, so that the thread that allocates does not wait for them.
#pragma once

#include <cstdint>

namespace platform {

// From now on, until the next call, the pages of [von, bis) are taken a few megabytes ahead of the heap's top
// as the program's allocations reach them. A block larger than that lead keeps its pages untouched until they
// are written. Nothing under the address sanitizer, whose heap is not the C library's.
void HeapVorlaufen(std::uintptr_t von, std::uintptr_t bis);

}  // namespace platform
