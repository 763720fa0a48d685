// Named bookmarks of the cursor, kept in seven buckets by a byte-sum hash.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mavrost::xml {

struct SavedPosition {
    std::string name;
    int32_t element = 0;
    int32_t mode = 0;  // 0 = parent, 1 = current, 2 = child position
    bool used = false;
};

class SavedPositions {
public:
    static constexpr int BucketCount = 7;

    static int Hash(std::string_view name);

    void Save(std::string_view name, int32_t element, int32_t mode);
    const SavedPosition* Find(std::string_view name) const;
    // Removes the entries whose element the predicate rejects; used entries stay in front.
    void Keep(const std::function<bool(int32_t)>& alive);
    // A copy whose arrays hold exactly the used entries.
    SavedPositions Compact() const;

    const std::vector<SavedPosition>& Bucket(int b) const { return buckets_[b]; }

private:
    // Where a name was last saved or found, by the address of the text it came in: the readers pass the same
    // literal each time. The entry there is taken only while it still holds that name (names are unique in the
    // table), so a moved entry or another text at the address only misses.
    struct Merker {
        const char* text = nullptr;
        uint32_t bucket = 0;
        uint32_t slot = 0;
    };
    static constexpr size_t MerkerCount = 8;
    Merker& MerkerFor(std::string_view name) const;
    // Whether the memo for name names its entry: then that place is in m.
    bool Remembered(std::string_view name, Merker& m) const;

    std::array<std::vector<SavedPosition>, BucketCount> buckets_;
    mutable std::array<Merker, MerkerCount> merker_ {};
};

}  // namespace mavrost::xml
