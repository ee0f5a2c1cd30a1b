#pragma once
// The date picker of a first payment, as both windows show it: a calendar
// popup, dd.MM.yyyy, and no date later than the latest first payment (whose
// 600th month still falls in the year 9999). A date typed past that latest
// date shows the latest date at once, instead of a half-typed year that the
// picker would refuse or take back when it is left.

#include <QDateEdit>

class FirstPaymentDatePicker : public QDateEdit {
    Q_OBJECT

public:
    explicit FirstPaymentDatePicker(QWidget* parent = nullptr);

    QValidator::State validate(QString& input, int& pos) const override;
};
