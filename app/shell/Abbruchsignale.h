// Ctrl-C and kill during a run: the temporary result file goes, an existing result stays as it was, and
// the process ends by the signal as the caller expects.
#pragma once

// For SIGINT and SIGTERM.
void AbbruchsignaleAbfangen();
