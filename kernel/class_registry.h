// The process's class registry: pages of 256 descriptions per facility,
// indexed by the class number. It owns the pages, never the descriptions.
#pragma once

#include "late_binding.h"
#include "vector.h"

class Ttext;

class ClassRegistry {
public:
    ClassRegistry() = default;
    ClassRegistry(const ClassRegistry&) = delete;
    ClassRegistry& operator=(const ClassRegistry&) = delete;
    ~ClassRegistry();

    // A later description under the same id replaces the earlier one.
    void Register(Tclass* cls);
    void Unregister(int id);
    bool Load(Tclass*& out, int id) const;
    // Searches class numbers 1 to 254 of each facility in order.
    bool Load(Tclass*& out, const Ttext& name) const;

private:
    Tclass** page(int id) const;

    Tvector<Tclass**> pages_;
};
