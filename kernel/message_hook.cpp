#include "message_hook.h"

#include "seh.h"

// No message source is reachable until the message table is attached.
bool message_text(int, Ttext&) { throw SEH_TYPE{SEH_MISSING}; }
