#pragma once
// The controls' icons in Designer's widget box, drawn rather than shipped as
// image files.
#include <QIcon>

QIcon CellaroIcon();
QIcon VistelIcon();
