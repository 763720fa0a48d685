// The element index: one record per element, kept in fixed-size blocks so
// that growing it never moves a record to another index.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace mavrost::xml {

// Element flags.
constexpr int32_t ElemReleased = 0x20000;
constexpr int32_t ElemFirstChild = 0x80000;
constexpr int32_t ElemUnended = 0x100000;
constexpr int32_t ElemIllFormed = 0x800000;
// Set with ElemIllFormed when the text ended inside an open comment, tag or
// declaration: that node swallows whatever would be added after it.
constexpr int32_t ElemUnterminatedTail = 0x1000000;

// Without initializers of its own, so that the index makes room for records without writing them: a record is
// zeroed ("ElementRecord {}") when it is allocated.
struct ElementRecord {
    int32_t start;  // offset of "<" from the parent's "<" (from 0 for top-level elements)
    int32_t length;  // "<" up to the last ">" of the end tag
    int32_t startTagLength;
    int32_t endTagLength;  // 0 for "<x/>" and for an element without end tag
    int32_t flags;
    int32_t parent;
    int32_t firstChild;
    int32_t next;  // next sibling; next released record on the free list
    int32_t previous;  // previous sibling; the first child's is the last child
};

class ElementIndex {
public:
    static constexpr int32_t BlockBits = 16;
    static constexpr int32_t BlockSize = 1 << BlockBits;

    ElementRecord& operator[](int32_t i) { return blocks_[i >> BlockBits].records[i & (BlockSize - 1)]; }
    const ElementRecord& operator[](int32_t i) const { return blocks_[i >> BlockBits].records[i & (BlockSize - 1)]; }

    int32_t Capacity() const { return capacity_; }
    int32_t NextNew() const { return nextNew_; }
    int32_t FreeHead() const { return freeHead_; }
    int32_t BlockCount() const { return static_cast<int32_t>(blocks_.size()); }

    // Forgets every record (record 0 zeroed) and makes room for n records.
    void Clear(int32_t n);
    // Grows the index by half of its used count when n is 0.
    void Reserve(int32_t n);
    // A record from the free list or a new one, zeroed.
    int32_t Allocate();
    void Release(int32_t i);
    // A copy holding the records up to the next new index (room for at least 8).
    void CopyFrom(const ElementIndex& other);

private:
    // Records not yet allocated are room, never read: they are not written when a block grows.
    struct Block {
        std::unique_ptr<ElementRecord[]> records;
        int32_t size = 0;
    };
    // The block holds room for at least size records, the old ones kept.
    static void Grow(Block& block, int32_t size);

    std::vector<Block> blocks_;
    int32_t capacity_ = 0;
    int32_t nextNew_ = 1;
    int32_t freeHead_ = 0;
};

}  // namespace mavrost::xml
