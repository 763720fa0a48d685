#pragma once
// The shell tree of a solid or of a set operation's shell tables.
#include <functional>
#include <vector>

#include "geometry/solid/SolTopology.h"

// Decides whether shell j contains shell i where no face of i can be tested.
using SolContainmentRule = std::function<bool(const SolShell& j, const SolShell& i)>;

// Fills the parent links; without a rule an undecidable pair ends the build with -1.
int SolBuildShellTree(std::vector<SolShell>& table, const SolContainmentRule& undecided);
double SolShellVolume(const SolShell& s);
