// mavrost-form: a reinforcement manager's form from the command line, as the input page asks for
// it, edits it and sends it back. The component document may be a job; its arrangement is the same.
#pragma once

// form KEY DOC [ITEM]: the form of the active item (or of ITEM) on standard output.
// apply KEY DOC [OUT]: applies the edited form in DOC and writes the document to OUT or standard output.
// edit KEY DOC ITEM F=V... [--row N]: shows ITEM's form, sets the fields as the page would, applies it.
// template KIND: a new item of that kind inside an arrangement.
// Exit status as mavrost-run: 0 done, 1 a Fehler (no form, a form that cannot be applied), 2 files or
// arguments unusable.
int Formularbefehl(int argc, const char* const* argv);

// The usage text (UTF-8).
const char* FormularbefehlText();
