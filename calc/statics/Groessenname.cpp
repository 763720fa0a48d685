#include "calc/statics/Groessenname.h"

#include <functional>
#include <mutex>
#include <unordered_set>

namespace {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view t) const { return std::hash<std::string_view> {}(t); }
};

}  // namespace

Groessenname::Groessenname(std::string_view name)
{
    // The names of quantities are few; they stay for the life of the process. A name met before is
    // found without making a text of it.
    static std::mutex schutz;
    static std::unordered_set<std::string, TextHash, std::equal_to<>> namen;
    const std::lock_guard<std::mutex> sperre(schutz);
    auto it = namen.find(name);
    if (it == namen.end())
        it = namen.emplace(name).first;
    text_ = it->c_str();
}

Groessenname::Groessenname()
{
    // Every source is made with an empty name first: that name is looked up once.
    static const Groessenname leer {std::string_view()};
    text_ = leer.text_;
}
