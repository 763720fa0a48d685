// The lengths that bent bar ends add, from the mandrel diameter; lengths in cm, angles in degrees.
#pragma once

// A bent end with its straight piece: 10 ds (at least 7 cm) below 135 degrees, else 5 ds (at least 5 cm).
double EC2_Biegelaenge(double winkel, double ds);
// The same with a straight piece of 5 ds.
double EC2_Biegelaenge5ds(double winkel, double ds);
