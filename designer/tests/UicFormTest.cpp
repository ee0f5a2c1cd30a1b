// A program that builds the form with the code uic generates from it
// (ui_BothControls.h): the controls' setters take every stored setting.
#include "ui_BothControls.h"

#include "BothControlsForm.h"

#include <gtest/gtest.h>

TEST(UicForm, GeneratedCodeBuildsBothControlsWithTheirSettings) {
    QWidget form;
    Ui::ScheduleForm ui;
    ui.setupUi(&form);

    ExpectFormSettings(*ui.Cellaro1, *ui.Vistel1);
}
