// The one main of the test programs that need a QApplication (widgets, fonts,
// images): one application for the whole program, made from the program's
// own arguments (Qt keeps references to argc and argv for its lifetime), on
// the offscreen platform that CTest sets.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
