// Runs the window tests inside one QApplication on the offscreen platform,
// prepared as the program prepares its own (the forms' fonts, Russian).
#include "WindowMode.h"

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    PrepareWindowApplication(app);
    return RUN_ALL_TESTS();
}
