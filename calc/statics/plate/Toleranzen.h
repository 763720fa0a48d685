// The tolerances of the plate statics, each stated once with its reason.
#pragma once

namespace platte {

// Zero test of the statics: a load whose pressures sum below it carries nothing.
inline constexpr double NullTest = 1e-10;
// Node on the far edge: coordinates there are products (c - 1) * dx that miss Lx by rounding only.
inline constexpr double RandAbstand = 1e-6;
// A load rectangle's corners are moved inward by this much (cm) so that a
// rectangle on grid lines touches only the elements it covers.
inline constexpr double LastEinrueckung = 0.001;
// A pivot below this share of its row's original diagonal means the plate can
// move as a rigid body: a supported plate keeps pivots many orders above it.
inline constexpr double PivotAnteil = 1e-10;
// Principal direction: the normal moment in the first direction counts as the
// smaller principal moment when it is this close to it.
inline constexpr double HauptmomentGleich = 0.001;

// A node value below this share of its list's largest is rounding noise of the elimination (the order of the
// equations moves it): it is 0, so that its sign chooses no factor and no direction.
inline constexpr double Rundungsrauschen = 1e-9;

}  // namespace platte
