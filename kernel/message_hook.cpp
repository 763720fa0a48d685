/*
 * Fetches a code's text from the resources behind Frame; message_table_text only settles format,
 * and its text is dropped.
 */
#include "message_hook.h"

#include "kernel.h"
#include "messages.h"
#include "seh.h"
#include "text.h"

bool message_text(int code, Ttext& text, bool& format)
{
    auto* resources = query_interface<Tresource>(Frame, Tresource::ID);
    if (!resources)
        throw SEH_TYPE {SEH_MISSING};
    if (!resources->Load(code, text))
        return false;
    Ttext own;
    format = message_table_text(code, own);
    return true;
}
