// A program that builds the forms with the code uic generates from them
// (ui_BothControls.h, ui_ColorsForm.h): the controls' setters take every
// stored setting, colours stored as colours and as numbers alike.
#include "ui_BothControls.h"
#include "ui_ColorsForm.h"

#include "BothControlsForm.h"
#include "ColorsForm.h"

#include <gtest/gtest.h>

TEST(UicForm, GeneratedCodeBuildsBothControlsWithTheirSettings) {
    QWidget form;
    Ui::ScheduleForm ui;
    ui.setupUi(&form);

    ExpectFormSettings(*ui.Cellaro1, *ui.Vistel1);
}

TEST(UicForm, GeneratedCodeGivesColoursStoredAsColoursAndAsNumbers) {
    QWidget form;
    Ui::ColorsForm ui;
    ui.setupUi(&form);

    ExpectFormColours(*ui.Cellaro1, *ui.Vistel1);
}
