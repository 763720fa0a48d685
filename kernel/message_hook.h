// Where the output engine's %m conversion finds message texts. The message
// table and the registry behind Frame are not part of this file: the one
// function below is the seam they plug into.
#pragma once

class Ttext;

// Sets `text` to the text of `code` and returns true, or returns false when
// the code has no text. Throws SEH_TYPE with code 1 when no message source
// is reachable.
bool message_text(int code, Ttext& text);
