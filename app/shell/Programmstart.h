// What the program's start-up prepares before the first calculation run.
#pragma once

#include "kernel/text.h"

#include <string>

// Resets the heap statistics, appends the start record to the run log in
// the user's state folder and makes the per-process temporary folder,
// which a normal exit removes.
void ProgrammStart();

// The run log's record of the memory the kernel heap has taken since its statistics were reset, of a start
// or an end: <Memory Typ="Start" Pool="…"/>.
std::string Speichersatz(const char* typ);

// The per-process temporary folder with a trailing "/": the statics' work folder.
Ttext GetTempDir();
