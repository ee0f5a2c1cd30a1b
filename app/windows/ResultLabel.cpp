#include "ResultLabel.h"

#include <QLabel>

void ShowResult(QLabel& label, const QString& text) {
    label.setText(text);
    FollowResultText(label);
}

void FollowResultText(QLabel& label) {
    label.setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // A click selects text without taking the focus from the control the
    // user works in; Tab reaches the result.
    label.setFocusPolicy(label.text().trimmed().isEmpty() ? Qt::NoFocus : Qt::TabFocus);
}
