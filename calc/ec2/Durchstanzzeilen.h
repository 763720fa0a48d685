// The punching rows of an EC2 check or its member record: one default row (InitDstDatenVector) until
// a reader or the punching check changes them. Copies share the rows until one of them is changed, so
// the thousands of instances of a beam or a slab carry the one default row of the run, not a copy each.
#pragma once

#include "calc/punching/DstDaten.h"

#include <cstddef>
#include <memory>
#include <vector>

class Durchstanzzeilen {
public:
    Durchstanzzeilen();

    std::size_t size() const { return zeilen_->size(); }
    bool empty() const { return zeilen_->empty(); }
    const DstDaten& front() const { return zeilen_->front(); }
    const DstDaten& operator[](std::size_t i) const { return (*zeilen_)[i]; }
    std::vector<DstDaten>::const_iterator begin() const { return zeilen_->begin(); }
    std::vector<DstDaten>::const_iterator end() const { return zeilen_->end(); }
    // Still the default row every new record starts with, shared and never changed.
    bool Vorgabe() const;
    // Whether both hold the same rows, not copies of them: rows held twice are never changed in place.
    bool Teilt(const Durchstanzzeilen& andere) const { return zeilen_ == andere.zeilen_; }

    // The rows to change: this record's own from here on.
    std::vector<DstDaten>& Eigene();
    DstDaten& front() { return Eigene().front(); }
    DstDaten& operator[](std::size_t i) { return Eigene()[i]; }
    void resize(std::size_t n) { Eigene().resize(n); }
    void clear() { Eigene().clear(); }

private:
    std::shared_ptr<std::vector<DstDaten>> zeilen_;
};
