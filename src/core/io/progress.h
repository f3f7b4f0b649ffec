#pragma once

// Progress reports of long work (reading, anonymising, writing).

#include <functional>

namespace sw {

// Called now and then with the fraction of the work done, from 0.0 to 1.0, on the thread doing
// the work. Long loops call it at most every few thousand rows, so its cost stays negligible.
// An empty function means nobody is listening.
using ProgressCallback = std::function<void(double fractionDone)>;

}  // namespace sw
