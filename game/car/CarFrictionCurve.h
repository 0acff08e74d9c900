#pragma once
// A car's tyre curve parameters, shared by the drive controller and its four wheels.
// grip and drift are abscissae of the friction coefficient tables (table units 0..2500).
struct CarFrictionCurve {
  float grip = 1000.f;      // curve parameter of the extremum (peak-grip) point, 0..2500
  float gripRange = 1.f;    // asymptote slip = (1 + gripRange) x extremum slip, >= 0
  float drift = 800.f;      // curve parameter of the asymptote (sliding) point, 0..2500
  float driftSlope = 0.f;   // slope of the sliding value beyond the asymptote slip
};
