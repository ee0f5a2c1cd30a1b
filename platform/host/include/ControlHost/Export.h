#pragma once
// Marks the classes and functions that the control host layer exports.
#if defined(CONTROLHOST_BUILD)
#define CONTROLHOST_EXPORT __attribute__((visibility("default")))
#else
#define CONTROLHOST_EXPORT __attribute__((visibility("default")))
#endif
