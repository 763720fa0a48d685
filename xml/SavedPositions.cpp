#include "xml/SavedPositions.h"

#include <cstring>

namespace mavrost::xml {

int SavedPositions::Hash(std::string_view name)
{
    // The sum of the bytes as signed chars, eight at a time: their sum unsigned less 256 for each byte from 0x80 up.
    constexpr uint64_t kUngerade = 0x00FF00FF00FF00FFull;
    constexpr uint64_t kHoch = 0x8080808080808080ull;
    int sum = 0;
    size_t i = 0;
    for (; i + 8 <= name.size(); i += 8) {
        uint64_t w;
        std::memcpy(&w, name.data() + i, 8);
        const uint64_t paare = (w & kUngerade) + ((w >> 8) & kUngerade);
        // The bytes from 0x80 up counted by a multiply, as popcount is a library call without its instruction.
        const uint64_t hoch = (w & kHoch) >> 7;
        sum += static_cast<int>((paare * 0x0001000100010001ull) >> 48) -
            256 * static_cast<int>((hoch * 0x0101010101010101ull) >> 56);
    }
    for (; i < name.size(); ++i)
        sum += static_cast<signed char>(name[i]);
    return ((sum % BucketCount) + BucketCount) % BucketCount;
}

void SavedPositions::Save(std::string_view name, int32_t element, int32_t mode)
{
    std::vector<SavedPosition>& bucket = buckets_[Hash(name)];
    if (bucket.empty())
        bucket.resize(2);
    size_t slot = 0;
    for (; slot < bucket.size() && bucket[slot].used; ++slot)
        if (bucket[slot].name == name) {
            bucket[slot].element = element;
            bucket[slot].mode = mode;
            return;
        }
    if (slot == bucket.size())
        bucket.resize(2 * bucket.size() + 10);
    bucket[slot] = SavedPosition {std::string(name), element, mode, true};
}

const SavedPosition* SavedPositions::Find(std::string_view name) const
{
    for (const SavedPosition& entry : buckets_[Hash(name)]) {
        if (!entry.used)
            break;
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

void SavedPositions::Keep(const std::function<bool(int32_t)>& alive)
{
    for (std::vector<SavedPosition>& bucket : buckets_) {
        size_t kept = 0;
        for (size_t i = 0; i < bucket.size() && bucket[i].used; ++i)
            if (alive(bucket[i].element)) {
                if (kept != i)
                    bucket[kept] = std::move(bucket[i]);
                ++kept;
            }
        for (size_t i = kept; i < bucket.size(); ++i)
            bucket[i] = SavedPosition {};
    }
}

SavedPositions SavedPositions::Compact() const
{
    SavedPositions copy;
    for (int b = 0; b < BucketCount; ++b)
        for (const SavedPosition& entry : buckets_[b])
            if (entry.used)
                copy.buckets_[b].push_back(entry);
    return copy;
}

}  // namespace mavrost::xml
