// The part of a driver core that drives the page-description object, written in C. It uses none of
// the module's headers, so it depends on nothing but the layout that they promise.
#pragma once

#include <stdint.h>  // NOLINT(modernize-deprecated-headers)

#ifdef __cplusplus
extern "C" {
#endif

// The core's own objects, which the module gets as they are.
struct CoreObjects {
  void* core;
  void* redBrush;
};

// Calls each of the object's 37 slots in the course of one job, and destroys the object with the
// last call. Answers the first call whose answer was wrong, or null.
const char* DriveJobFromC(void* object, const struct CoreObjects* objects);

#ifdef __cplusplus
}
#endif
