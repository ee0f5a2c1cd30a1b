#pragma once
// Marks the classes and functions that the control host library exports; the
// project builds with hidden visibility, so everything else stays inside.
#define CONTROLHOST_EXPORT __attribute__((visibility("default")))
