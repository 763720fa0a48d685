#pragma once
// The one door through which the solid modeller reports message codes and
// writes run-log lines; nothing else in the modeller prints.
#include <cstdint>
#include <string>
#include <string_view>

// The last report of the calling thread, for callers that want to know why an
// operation failed.
struct SolReportStatus {
    std::uint32_t code = 0;  // message code of facility 0x00A, 0 for a plain log line
    std::string text;  // the log line, empty for a bare code
    int count = 0;  // reports since the last reset
};

void SolReport(std::uint32_t code, std::string_view text = {});
const SolReportStatus& SolLastReport();
void SolResetReports();

// Message codes of the modeller.
inline constexpr std::uint32_t SolJoinAlongBoth = 0xE00A0002;  // both neighbours run along the joining curve
inline constexpr std::uint32_t SolMissingNeighbour = 0xE00A0008;  // reclassification lacks a neighbour record
inline constexpr std::uint32_t SolOppositeParallel = 0xE00A0009;  // opposite parallel normals, different planes
inline constexpr std::uint32_t SolFramesDiffer = 0xE00A000A;  // parallel normals, local frames differ
inline constexpr std::uint32_t SolNoSeparation = 0xE00A000B;  // equal parallel normals, different planes
inline constexpr std::uint32_t SolSetopFailed = 0xE00A0010;  // a set operation gave no valid result
