#pragma once
// Starts a program on an X server and watches, from outside, for its first painted frame.

#include <string>

namespace kalvo {

struct StartupMeasurement {
  bool ok = false;
  double seconds_to_first_paint = 0;  // from just before the process is spawned
  double peak_rss_mib = 0;            // of the process, which is killed at its first frame
};

// The root window must be black (Xvfb -br): a newly mapped window without background shows
// black until its owner paints, and the programs measured paint their corner in a light
// window colour.
StartupMeasurement MeasureFirstPaint(const std::string& display, const std::string& program);

}  // namespace kalvo
