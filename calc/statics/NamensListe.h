// The name registry of a statics run: every name once, followed by "|", in
// registration order; a name's id is the position where it is found.
#pragma once

#include "kernel/text.h"

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

class NamensListe {
public:
    // Registers the name when it is new.
    int Id(const char* name);
    Ttext Name(int id) const;
    // The same without a copy, valid until the next new name.
    std::string_view Sicht(int id) const;

private:
    // The name found at id; a name added there (neu) also enters the runs of the text it adds.
    void Eintragen(std::string_view name, int id, bool neu);

    Ttext text_;
    // Where each name that the text holds, followed by "|", is first found: a name without "|" is found
    // where it ends a run of the text between bars, so every end of every run is entered as the runs are
    // added. Searching the text for each new name took time in the number of names for every one. The text
    // only grows at its end, so a first place never moves.
    std::unordered_map<std::string_view, int> stellen_;
    // The bytes the keys view: a deque's strings stay where they are.
    std::deque<std::string> schluessel_;
};
