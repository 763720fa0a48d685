// The kernel's compiled-in message table: German and English texts of the
// message codes, chosen by the user's language.
#pragma once

class Ttext;

// Sets `text` to the text of `code` in the user's language and returns true,
// or returns false and leaves `text` alone when the table has no such code.
// Texts are printf-style formats for the arguments that follow the code.
bool message_table_text(int code, Ttext& text);

// The user's language is German when the first of LC_ALL, LC_MESSAGES and
// LANG that is set begins with "de"; English otherwise.
bool user_speaks_german();
