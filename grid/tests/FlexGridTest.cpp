#include <gtest/gtest.h>
#include "FlexGrid.h"
TEST(Dummy, Builds) {}
