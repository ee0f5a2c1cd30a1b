#pragma once
// Marks what the ground library exports; the project builds with hidden
// visibility, so everything else stays inside.
#define PAVORACORE_EXPORT __attribute__((visibility("default")))
