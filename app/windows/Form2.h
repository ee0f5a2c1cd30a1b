#pragma once
// The differentiated schedule window: the schedule of the differentiated
// frame in its grid Cellaro1, dated from the window's own date picker.

#include "ScheduleWindow.h"

#include "LoanTerms.h"

#include <vector>

class QDateEdit;
class QLabel;
class QPushButton;
class QToolButton;

class Form2 final : public ScheduleWindow {
    Q_OBJECT

public:
    // Loads the window: today's date, the scroll range, then the schedule
    // built, dated and rounded from the main window's inputs and results.
    explicit Form2(MainWindowLink& main, QWidget* parent = nullptr);

    // The save button: disables itself, then writes pav6-deffplat.txt.
    void SaveDifferentiatedSchedule();

    // The print button: the schedule shown, headed by the main window's
    // differentiated texts and results as they stand now.
    void PrintDifferentiatedSchedule();

    // The window's height in twips: the form's, and a row below for the
    // chart button, for which the form has no free space.
    static constexpr int HeightTwips = 7455;

protected:
    void changeEvent(QEvent* event) override;
    void RestoreMainWindow() override;
    std::vector<ScheduleMonth> ShownScheduleMonths() override;

private:
    void Form_Activate();
    void DTPicker1_Change();
    // The full cost of credit of the payments the grid shows.
    void ShowFullCreditCost();

    LoanTerms terms_;
    std::string monthlyFee_;  // the fee amount the schedule was built with
    QLabel* Label1 = nullptr;
    QLabel* LabelPSK = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QPushButton* PRINTGRAF = nullptr;
    QToolButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};
