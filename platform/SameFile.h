#pragma once
// Whether two paths lead to one file, so that a program can refuse to write
// over a file it must not touch whatever name the user gives it.

#include <QString>

// True when writing to `a` would land on the file named `b`: symbolic links
// are followed (a link whose target does not exist yet included), relative
// paths, "." and ".." resolved, and two existing names of one file (hard
// links) count as the same. A file that does not exist yet is named by its
// folder and name.
bool SameFile(const QString& a, const QString& b);
