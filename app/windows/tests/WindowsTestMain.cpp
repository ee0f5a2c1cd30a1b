// Runs the window tests inside one QApplication on the offscreen platform,
// with the forms' fonts mapped as the program maps them.
#include <ControlHost/FontMapping.h>

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ControlHost::InstallFontSubstitutions();
    return RUN_ALL_TESTS();
}
