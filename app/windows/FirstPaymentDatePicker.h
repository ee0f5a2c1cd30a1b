#pragma once
// The date picker of a first payment, as both windows show it: a calendar
// popup, dd.MM.yyyy, and no date later than the latest first payment (whose
// 600th month still falls in the year 9999). A date typed past that latest
// date shows the latest date at once, instead of a half-typed year that the
// picker would refuse or take back when it is left.
//
// From the keyboard F4 and Alt+Down open the calendar, as they open Qt's own
// drop-down lists. A screen reader finds an editable text whose text is the
// date as shown, with an action that opens the calendar (Qt's own reading of
// a date editor has no number to give and says 0).

#include <QDateEdit>

class FirstPaymentDatePicker : public QDateEdit {
    Q_OBJECT

public:
    explicit FirstPaymentDatePicker(QWidget* parent = nullptr);

    QValidator::State validate(QString& input, int& pos) const override;

    // Opens the calendar under the picker, as a click on its arrow does.
    void showCalendar();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
