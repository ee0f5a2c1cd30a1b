#pragma once
// Driving a date picker as a user does: typing over its year, and opening
// its calendar with a click on its arrow.

#include <QApplication>
#include <QDateEdit>
#include <QMouseEvent>
#include <QTest>

// The user clicks into the picker's year and types `digits` over it.
inline void TypeYear(QDateEdit& picker, const char* digits) {
    picker.setFocus(Qt::MouseFocusReason);
    picker.setCurrentSection(QDateTimeEdit::YearSection);
    picker.setSelectedSection(QDateTimeEdit::YearSection);
    for (const char* digit = digits; *digit; ++digit) QTest::keyClick(&picker, *digit);
}

// The calendar popup, opened by a press on the picker's arrow.
inline QWidget* OpenCalendar(QDateEdit& picker) {
    const QPointF arrow(picker.width() - 6, picker.height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, arrow, picker.mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&picker, &press);
    return QApplication::activePopupWidget();
}
