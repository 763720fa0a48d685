// The pages of the C library heap's room for a run, taken a little ahead of the heap's top on a thread of their
// own, so that the thread that allocates does not wait for them; and on the same thread a large room that is
// about to be written.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// From now on, until the next call, the pages of [von, bis) are taken a few megabytes ahead of the heap's top
// as the program's allocations reach them. A block larger than that lead keeps its pages untouched until they
// are written. Nothing under the address sanitizer, whose heap is not the C library's.
void HeapVorlaufen(std::uintptr_t von, std::uintptr_t bis);

// The pages of [anfang, anfang + laenge), which the caller is about to fill from the front, taken ahead of it, a
// few megabytes at a time between the heap's steps. A room asked for replaces the rest of the one before; a room
// of a few megabytes is left to its writer, which takes it sooner than the thread wakes. Nothing under the address
// sanitizer.
void RaumVorausnehmen(const void* anfang, std::size_t laenge);

}  // namespace platform
