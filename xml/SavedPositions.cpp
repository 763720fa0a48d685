/*
 * Maps names to an element and a mode in seven growing buckets. Save and Find first ask
 * Remembered, which compares the memo's entry with the name, and on a miss hash the name and
 * search its bucket through SlotOf. Both then write the memo, so Find changes it although it is
 * const. In a bucket the used entries stand before the unused ones; Save, Keep and Compact all
 * keep it so, because SlotOf stops at the first unused slot.
 */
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
        // Each product gathers its lanes in the top bits: at most 8 * 255 = 2040 in 16 bits and a
        // count of at most 8 in a byte, so neither overflows. A byte 0xE4 adds 228 - 256 = -28.
        sum += static_cast<int>((paare * 0x0001000100010001ull) >> 48) -
            256 * static_cast<int>((hoch * 0x0101010101010101ull) >> 56);
    }
    for (; i < name.size(); ++i)
        sum += static_cast<signed char>(name[i]);
    // The sum can be negative and % keeps its sign: -3 gives -3, then 4, a valid bucket.
    return ((sum % BucketCount) + BucketCount) % BucketCount;
}

namespace {

    // The slot that holds name in the bucket, else the first unused one (the bucket's size when all are used).
    size_t SlotOf(const std::vector<SavedPosition>& bucket, std::string_view name)
    {
        size_t slot = 0;
        while (slot < bucket.size() && bucket[slot].used && bucket[slot].name != name)
            ++slot;
        return slot;
    }

}  // namespace

SavedPositions::Merker& SavedPositions::MerkerFor(std::string_view name) const
{
    const uint64_t address = reinterpret_cast<uintptr_t>(name.data());
    // The top three bits give 0 to 7, so the shift must change along with MerkerCount.
    return merker_[(address * 0x9E3779B97F4A7C15ull) >> 61];
}

bool SavedPositions::Remembered(std::string_view name, Merker& m) const
{
    m = MerkerFor(name);
    if (m.text != name.data())
        return false;
    const std::vector<SavedPosition>& bucket = buckets_[m.bucket];
    return m.slot < bucket.size() && bucket[m.slot].used && bucket[m.slot].name == name;
}

void SavedPositions::Save(std::string_view name, int32_t element, int32_t mode)
{
    if (Merker m; Remembered(name, m)) {
        SavedPosition& entry = buckets_[m.bucket][m.slot];
        entry.element = element;
        entry.mode = mode;
        return;
    }
    const int b = Hash(name);
    std::vector<SavedPosition>& bucket = buckets_[b];
    if (bucket.empty())
        bucket.resize(2);
    const size_t slot = SlotOf(bucket, name);
    // A full bucket grows from 2 to 14 to 38; slot, the old size, is then the first new entry.
    // Growing moves the entries, so pointers from Find into this bucket end here.
    if (slot == bucket.size())
        bucket.resize(2 * bucket.size() + 10);
    if (bucket[slot].used) {
        bucket[slot].element = element;
        bucket[slot].mode = mode;
    } else {
        bucket[slot] = SavedPosition {std::string(name), element, mode, true};
    }
    MerkerFor(name) = {name.data(), static_cast<uint32_t>(b), static_cast<uint32_t>(slot)};
}

const SavedPosition* SavedPositions::Find(std::string_view name) const
{
    if (Merker m; Remembered(name, m))
        return &buckets_[m.bucket][m.slot];
    const int b = Hash(name);
    const std::vector<SavedPosition>& bucket = buckets_[b];
    const size_t slot = SlotOf(bucket, name);
    if (slot == bucket.size() || !bucket[slot].used)
        return nullptr;
    MerkerFor(name) = {name.data(), static_cast<uint32_t>(b), static_cast<uint32_t>(slot)};
    return &bucket[slot];
}

void SavedPositions::Keep(const std::function<bool(int32_t)>& alive)
{
    for (std::vector<SavedPosition>& bucket : buckets_) {
        size_t kept = 0;
        for (size_t i = 0; i < bucket.size() && bucket[i].used; ++i)
            if (alive(bucket[i].element)) {
                // Without this test an entry that stays in place would be moved onto itself, which
                // may lose its name.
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
    // Pushed in order, the entries keep their slots; the copy starts with an empty memo.
    for (int b = 0; b < BucketCount; ++b)
        for (const SavedPosition& entry : buckets_[b])
            if (entry.used)
                copy.buckets_[b].push_back(entry);
    return copy;
}

}  // namespace mavrost::xml
