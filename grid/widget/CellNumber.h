#pragma once
// Whether a cell text reads as a number: the general alignment puts numbers on
// the right, and the numeric and generic sorts order them by value. A decimal
// comma or point is accepted, with blanks around the number.
#include <QString>

bool ReadCellNumber(const QString& text, double* value);
