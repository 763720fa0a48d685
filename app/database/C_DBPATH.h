// A component path, project\section\component by short names, with the three record numbers it resolves to.
#pragma once

#include "app/database/Odbc.h"

#include <cstdint>
#include <string>
#include <vector>

class C_DBCON;

// The short name as the lookups compare it: ISO-8859-1 letters in lower case,
// kept beside each name in PROsuch, ABSsuch and BTLsuch, so that names
// compare without case as in Access.
std::string Suchname(const std::string& name);

class C_DBPATH {
public:
    C_DBPATH();
    explicit C_DBPATH(const std::string& path);
    // On another connection than the program-wide one.
    explicit C_DBPATH(C_DBCON& con, const std::string& path = "");

    int setPath(const std::string& text);
    int setNr(int32_t pro, int32_t abs, int32_t btl);
    void setFile(const std::string& name);
    std::string getProjekt(int32_t pro = 0) const;
    std::string getAbschnitt(int32_t abs = 0) const;
    std::string getDir() const;
    std::string getFile() const { return getFile(path_); }
    static std::string getFile(const std::string& path);
    const std::string& getPath() const { return path_; }

    int32_t PROnr() const { return pro_; }
    int32_t ABSnr() const { return abs_; }
    int32_t BTLnr() const { return btl_; }

protected:
    int getNrFromPath();
    std::string getPathFromNr(int32_t pro, int32_t abs, int32_t btl) const;

private:
    // The first row's first column of a lookup; nothing when there is no row.
    bool Abfrage(const std::string& sql, const std::vector<odbc::Wert>& parameter, std::string& wert) const;

    std::string path_;
    int32_t pro_ = 1;
    int32_t abs_ = 1;
    int32_t btl_ = 0;
    C_DBCON* con_;
};
