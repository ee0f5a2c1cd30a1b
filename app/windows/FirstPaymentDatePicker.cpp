#include "FirstPaymentDatePicker.h"

#include "LoanTerms.h"
#include "QtDate.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

const QString Format = QStringLiteral("dd.MM.yyyy");

// The earliest date a text typed so far can still become: the year's missing
// digits are zeros ("13.12.999" can become 13.12.9990 at the earliest).
// Invalid for a text not of the picker's shape.
QDate EarliestCompletion(const QString& text) {
    static const QRegularExpression shape(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{1,4})$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch()) return QDate();
    const int year = match.captured(3).leftJustified(4, QLatin1Char('0')).toInt();
    const int month = match.captured(2).toInt();
    const int day = match.captured(1).toInt();
    // A day past the month's end is no date at all; the picker refuses it.
    return QDate(year, month, day);
}

// The picker as an editable text of the date shown: its text, caret and
// selection are those of the line editor inside it, and its action opens
// the calendar.
class DatePickerAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DatePickerAccessible(FirstPaymentDatePicker* picker) : QAccessibleWidget(picker, QAccessible::EditableText) {}

    FirstPaymentDatePicker* picker() const { return static_cast<FirstPaymentDatePicker*>(object()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value && isValid()) return picker()->text();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QStringList actionNames() const override { return QStringList{showMenuAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override {
        if (name == showMenuAction() && isValid() && picker()->isEnabled()) picker()->showCalendar();
        else QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == showMenuAction()) return {QStringLiteral("F4"), QStringLiteral("Alt+Down")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

    // ---- QAccessibleTextInterface, over the line editor ----
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        const QLineEdit* e = edit();
        if (selectionIndex != 0 || !e || !e->hasSelectedText()) return;
        *startOffset = e->selectionStart();
        *endOffset = e->selectionEnd();
    }
    int selectionCount() const override { return edit() && edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override {
        if (QLineEdit* e = edit()) e->deselect();
    }
    void setSelection(int, int startOffset, int endOffset) override {
        if (QLineEdit* e = edit()) e->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit() ? edit()->cursorPosition() : 0; }
    void setCursorPosition(int position) override {
        if (QLineEdit* e = edit()) e->setCursorPosition(position);
    }
    QString text(int startOffset, int endOffset) const override {
        return edit() ? edit()->text().mid(startOffset, endOffset - startOffset) : QString();
    }
    int characterCount() const override { return edit() ? int(edit()->text().size()) : 0; }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint& point) const override {
        return edit() ? edit()->cursorPositionAt(edit()->mapFromGlobal(point)) : -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QLineEdit* edit() const { return isValid() ? picker()->findChild<QLineEdit*>() : nullptr; }
};

QAccessibleInterface* DatePickerFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("FirstPaymentDatePicker") || !object || !object->isWidgetType()) return nullptr;
    return new DatePickerAccessible(static_cast<FirstPaymentDatePicker*>(object));
}

}  // namespace

FirstPaymentDatePicker::FirstPaymentDatePicker(QWidget* parent) : QDateEdit(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(DatePickerFactory);
        return true;
    }();
    (void)factoryInstalled;
    setCalendarPopup(true);
    setDisplayFormat(Format);
    setMaximumDate(QDateFromDate(LatestFirstPaymentDate()));
}

QValidator::State FirstPaymentDatePicker::validate(QString& input, int& pos) const {
    const QString typed = input;
    const QValidator::State state = QDateEdit::validate(input, pos);
    if (state != QValidator::Invalid) return state;
    const QDate earliest = EarliestCompletion(typed);
    if (!earliest.isValid() || earliest <= maximumDate()) return state;
    input = maximumDate().toString(Format);
    pos = int(input.size());
    return QValidator::Acceptable;
}

void FirstPaymentDatePicker::showCalendar() {
    if (!isEnabled() || isReadOnly()) return;
    // The picker finds its arrow as a combo box's.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    const QPointF at = arrow.isValid() ? QPointF(arrow.center()) : QPointF(width() - 6, height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(this, &press);
}

void FirstPaymentDatePicker::keyPressEvent(QKeyEvent* event) {
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
    if (event->key() == Qt::Key_F4 || altDown) {
        event->accept();
        showCalendar();
        return;
    }
    QDateEdit::keyPressEvent(event);
}
