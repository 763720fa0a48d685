// The tolerances of the completion operations, each stated once with its reason.
#pragma once

namespace ErgTol {
// A length or coordinate counts as zero below this (cm); the common zero test of the documents.
constexpr double kNull = 1e-10;
// Positions closer than this (cm) to a support limit or a member end are taken to lie on it:
// the positions are written with six decimals and summed from several lengths.
constexpr double kAuflagerLage = 0.01;
}  // namespace ErgTol
