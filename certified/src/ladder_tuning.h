// Tuning of the precision ladder: which answers go on to the exact stage and how far its
// precision may climb. Changing these moves speed and bits, never the proof: every stage's
// discs are proved whatever they are.
#pragma once

namespace kalvo::certified {

// A disc wider than this, relative to the larger part of its centre, counts as loose.
inline constexpr double kLooseRadius = 0x1p-44;

// The compensated rung's Aberth–Ehrlich sweeps: at most this many (points that start as one
// take about 20 to spread and settle), ending once no step moves a point by more than this
// much of itself (about its last bit, where steps only flip it).
inline constexpr int kCompensatedSweeps = 32;
inline constexpr double kCompensatedStepFloor = 0x1p-52;

// Arb's working precision for isolating a factor's roots: where it starts, doubling until the
// roots are isolated and accurate, and where it gives up and leaves the double stage's answer.
inline constexpr long kExactStartPrecision = 128;
inline constexpr long kExactPrecisionBudget = 16384;

// How far the double answer's roots are turned off their places to start the compensated
// rung's and Arb's searches.
inline constexpr double kStartTurn = 0x1p-30;

// Relative accuracy of each ball before its centre is rounded to doubles, so that the ball adds
// a negligible part of an ulp to the disc.
inline constexpr long kExactRelativeAccuracyBits = 64;

// The precision of the subtraction that measures a ball's distance from its doubles; the
// subtraction is rigorous at any precision.
inline constexpr long kExactConversionPrecision = 128;

}  // namespace kalvo::certified
