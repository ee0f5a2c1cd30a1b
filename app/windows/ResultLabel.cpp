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
    const bool empty = label.text().trimmed().isEmpty();
    label.setFocusPolicy(empty ? Qt::NoFocus : Qt::TabFocus);
    // An empty label is hidden: a screen reader would read it as the title
    // of its frame.
    label.setVisible(!empty);
}
