// New identifiers for page requests and other records that need a key
// no other one shares.
#pragma once

#include <string>

namespace platform {

// A random GUID written as hex groups "D1-D2-D3-D4[0]D4[1]-D4[2..7]",
// each number with at least two digits and not padded further, so the
// text has no fixed length.
std::string NewGuidString();

}  // namespace platform
