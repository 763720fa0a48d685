#include "message_hook.h"

#include "messages.h"

bool message_text(int code, Ttext& text) { return message_table_text(code, text); }
