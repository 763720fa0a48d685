// The words of a job that the EC2 check knows: the kinds of its check entries and the names of its partial checks.
#pragma once

#include <string_view>

// A check entry's Typ that the check calculates: a kind of its table of partial checks.
bool EC2Nachweisart(std::string_view art);
// A TeilNachweis name: a switch word of the check or a group stem the templates list ("T17", "T18").
bool EC2TeilnachweisBekannt(std::string_view name);
