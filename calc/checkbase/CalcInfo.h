// The program-wide list of calculation messages, shown by the main window's
// calculation-info command.
#pragma once

#include "kernel/text.h"

// Appends one message (thread-safe).
void AddCalcInfo(const char* message);
// The messages, each followed by CR LF; empties the list.
Ttext GetCalcInfo();
