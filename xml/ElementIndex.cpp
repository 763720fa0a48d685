#include "xml/ElementIndex.h"

#include <algorithm>
#include <cstring>

namespace mavrost::xml {

void ElementIndex::Clear(int32_t n)
{
    nextNew_ = 1;
    freeHead_ = 0;
    Reserve(n);
    (*this)[0] = ElementRecord {};
}

void ElementIndex::Reserve(int32_t n)
{
    if (n == 0)
        n = nextNew_ + nextNew_ / 2;
    if (capacity_ >= n)
        return;
    const int32_t last = capacity_ == 0 ? 0 : (capacity_ - 1) >> BlockBits;
    int32_t target = (n - 1) >> BlockBits;
    if (target > last + 1) {
        target = last + 1;
        n = (last + 2) * BlockSize;
    }
    if (static_cast<int32_t>(blocks_.size()) <= target)
        blocks_.resize(target + 1);
    if (target > last)
        Grow(blocks_[last], BlockSize);
    Grow(blocks_[target], n - target * BlockSize);
    capacity_ = n;
}

void ElementIndex::Grow(Block& block, int32_t size)
{
    if (block.size >= size)
        return;
    std::unique_ptr<ElementRecord[]> records = std::make_unique_for_overwrite<ElementRecord[]>(size);
    if (block.size > 0)
        std::memcpy(records.get(), block.records.get(), sizeof(ElementRecord) * static_cast<size_t>(block.size));
    block.records = std::move(records);
    block.size = size;
}

int32_t ElementIndex::Allocate()
{
    int32_t i;
    if (freeHead_ != 0) {
        i = freeHead_;
        freeHead_ = (*this)[i].next;
    } else {
        if (nextNew_ >= capacity_)
            Reserve(0);
        i = nextNew_++;
    }
    (*this)[i] = ElementRecord {};
    return i;
}

void ElementIndex::Release(int32_t i)
{
    ElementRecord& r = (*this)[i];
    r = ElementRecord {};
    r.flags = ElemReleased;
    r.next = freeHead_;
    freeHead_ = i;
}

void ElementIndex::CopyFrom(const ElementIndex& other)
{
    blocks_.clear();
    capacity_ = 0;
    nextNew_ = other.nextNew_;
    freeHead_ = other.freeHead_;
    const int32_t n = std::max(other.nextNew_, 8);
    while (capacity_ < n)
        Reserve(n);
    // The records in use, block by block; the room behind them holds nothing to copy.
    const int32_t genutzt = std::min(other.nextNew_, other.capacity_);
    for (int32_t b = 0; b * BlockSize < genutzt; ++b)
        std::memcpy(blocks_[b].records.get(), other.blocks_[b].records.get(),
                    sizeof(ElementRecord) * static_cast<size_t>(std::min(BlockSize, genutzt - b * BlockSize)));
}

}  // namespace mavrost::xml
