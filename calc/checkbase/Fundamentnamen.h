// The names by which a foundation stands in the member walk of the check stage.
#pragma once

namespace fundament {

// A foundation is one member of this name with one position per direction; the check verifies
// direction "1" data at the x position and direction "2" data at the y position only.
inline constexpr const char* stab = "Fundament";
inline constexpr const char* positionX = "x-Richtung";
inline constexpr const char* positionY = "y-Richtung";

}  // namespace fundament
