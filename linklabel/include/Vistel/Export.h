#pragma once
// Marks the classes and functions that the link label library exports; the
// library is built with hidden visibility, so everything else stays inside.
#define VISTEL_EXPORT __attribute__((visibility("default")))
