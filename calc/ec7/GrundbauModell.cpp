#include "calc/ec7/GrundbauModell.h"

// Every member owns what it holds, so the member-wise forms are deep.
GrundbauModell::GrundbauModell() = default;
GrundbauModell::GrundbauModell(const GrundbauModell& other) = default;
GrundbauModell& GrundbauModell::operator=(const GrundbauModell& other) = default;
GrundbauModell::~GrundbauModell() = default;
