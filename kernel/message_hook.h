// Where the output engine's %m conversion and the message printer find
// message texts: the process's resources behind Frame.
#pragma once

class Ttext;

// Sets `text` to the text of `code` and returns true, or returns false when
// the code has no text. `format` tells whether the text comes from the
// kernel's own table and may be used as a format; other texts are plain.
// Throws SEH_TYPE with code 1 when no message source is reachable.
bool message_text(int code, Ttext& text, bool& format);
