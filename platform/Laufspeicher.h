// The C library heap's memory for calculation runs: fixed limits for the process, and at the start of each run
// the pages that earlier runs left free given back and the room for the run taken again.
#pragma once

namespace platform {

// At program start, before any thread: the heap keeps what a pass frees for the next pass, in one arena.
void SpeicherHalten();

// At the start of a run: what the heap keeps free from earlier runs goes back to the system, so that a run
// holds no more than its own memory, and the room for the run is taken at once and advised for huge pages.
void LaufspeicherBereiten();

}  // namespace platform
