#pragma once
// The colours that forms/ColorsForm.ui stores, some as colours (<color>, as
// Designer saves a picked colour) and some as stored numbers (<UInt>, as
// forms saved them before), checked on controls built from it in any way
// (QUiLoader, uic).
#include <Cellaro/Cellaro.h>
#include <ControlHost/OleColor.h>
#include <Vistel/Vistel.h>

#include <gtest/gtest.h>

inline void ExpectFormColours(const Cellaro& grid, const Vistel& link) {
    EXPECT_EQ(grid.BackColor(), 0xC0FFFFu);  // <color> 255, 255, 192
    EXPECT_EQ(grid.GridColor(), 0x563412u);  // <color> 0x12, 0x34, 0x56
    EXPECT_EQ(grid.ForeColorFixed(), ControlHost::SysWindowText);
    EXPECT_EQ(link.ForeColor(), 0xFF0000u);
    EXPECT_EQ(link.MouseOverBackColor(), ControlHost::SysWindowBackground);
    // What the form leaves out stays as newly placed, system colours included.
    EXPECT_EQ(grid.BackColorFixed(), ControlHost::SysButtonFace);
    EXPECT_EQ(link.BackColor(), ControlHost::SysButtonFace);
}
