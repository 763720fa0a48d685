// The console stream implementation: owns the duplicate it is attached to.
#pragma once

#include "console.h"
#include "formatted_stream.h"

class PsxStdio : public TformattedStream<Tstdio> {
public:
    PsxStdio() = default;
    PsxStdio(const PsxStdio&) = delete;
    PsxStdio& operator=(const PsxStdio&) = delete;
    // The target is not closed: other static objects may still write.
    ~PsxStdio() override = default;

    Tinterface* Query(int id) override;
    std::uintptr_t Handle() const override;
    bool Dup(Thandle*& out) const override;
    void Close() override;
    bool Open(const Ttext& name, unsigned flags) override;
    bool Attach(Thandle& h) override;

    unsigned put(const void* data, unsigned n) override;
    unsigned get(void* data, unsigned n) override;
    char unget(char c) override;
    unsigned tell() override;
    bool seek(unsigned position) override;

    using TformattedStream<Tstdio>::operator>>;
    // Reads one line, without its line end.
    unsigned operator>>(Ttext& t) override;

private:
    Tbuffer* buffer() const;

    Thandle* target_ = nullptr;
};
