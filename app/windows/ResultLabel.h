#pragma once
// A label that shows a result (a verdict, a total, the full cost of credit,
// what prepayments save) as read-only text that the keyboard and a screen
// reader reach: Tab stops at it while it says something, its text can be
// selected from the keyboard and copied, and the screen reader reads it when
// it takes the focus. An empty label is hidden: it has nothing to say.

class QLabel;
class QString;

// Shows `text` in the label and makes it such a result.
void ShowResult(QLabel& label, const QString& text);

// Makes the label such a result after its text was set some other way.
void FollowResultText(QLabel& label);
