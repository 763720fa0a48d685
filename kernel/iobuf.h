// Stream handles over C runtime files, and named files that keep their
// normalised path.
#pragma once

#include "kordyn_api.h"
#include "object.h"
#include "stream.h"
#include "text.h"

#include <cstdio>

class KORDYN_API Tiobuf : public Thandle, public Tstream {
public:
    static constexpr int ID = 0x1A000;
    static constexpr int CIN = 0x1A100;
    static constexpr int COUT = 0x1A200;
    static constexpr int CERR = 0x1A300;

    Tiobuf() = default;
    // Wraps a file; the object closes it when its descriptor is above 2.
    explicit Tiobuf(std::FILE* file) : file_(file) { }
    // Two objects over one file would both close it.
    Tiobuf(const Tiobuf&) = delete;
    Tiobuf& operator=(const Tiobuf&) = delete;
    ~Tiobuf() override;

    int _guid() const override;
    Tinterface* Query(int id) override;
    // The descriptor number; all ones without a file.
    std::uintptr_t Handle() const override;
    // A new object on a duplicate of the descriptor, opened in the mode the
    // descriptor has; a standard stream is shared as it is. False when the
    // descriptor cannot be duplicated.
    bool Dup(Thandle*& out) const override;

    unsigned put(const void* data, unsigned n) override;
    unsigned get(void* data, unsigned n) override;
    char unget(char c) override;
    unsigned tell() override;
    bool seek(unsigned position) override;

protected:
    std::FILE* file_ = nullptr;
};

class KORDYN_API StcFile : public Tiobuf {
public:
    enum Flags : unsigned {
        Read = 0x01,
        Write = 0x02,
        Update = 0x03,
        Exists = 0x08,
        Append = 0x20,
        Refuse = 0x80,
    };

    StcFile() = default;
    ~StcFile() override;

    // Opens `name` as given; the stored path is its normalised, absolute form.
    bool Open(const Ttext& name, unsigned flags);
    // Closes the file whatever its descriptor; the object can open again.
    void Close() override;

    Ttext Source() const { return source_; }
    // Drive and folder of the source, ending with "/".
    Ttext Path() const;
    // File name with extension.
    Ttext Name() const;
    // File name without extension.
    Ttext Title() const;

private:
    Ttext source_;
};

// The absolute form of a file name: backslashes become slashes, "." parts
// are dropped, relative names are put under the current directory.
Ttext normalised_path(const Ttext& name);
