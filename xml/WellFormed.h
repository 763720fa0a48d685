// What the document engine accepts although XML does not: found in one
// pass over a text the engine has parsed.
#pragma once

#include <string>
#include <string_view>

namespace mavrost::xml {

// The first such fault with its offset: a raw "<" or "&" in an attribute
// value, a reference to an entity XML does not define, "--" inside a
// comment. Empty when there is none.
std::string WellFormednessFault(std::string_view text);

}  // namespace mavrost::xml
