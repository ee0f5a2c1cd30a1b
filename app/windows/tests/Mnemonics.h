#pragma once
// The Alt+letter mnemonics of a window's buttons, as a test checks them.

#include <QAbstractButton>
#include <QKeySequence>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

#include <map>

// What is wrong with the mnemonics of `window`'s push and tool buttons that
// have a caption: a button without one, or a letter two buttons share.
// Empty when every button has a letter of its own.
inline QStringList MnemonicProblems(const QWidget& window) {
    QStringList problems;
    std::map<QString, QString> owners;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QToolButton*>(button)) continue;
        if (button->text().isEmpty()) continue;
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        if (mnemonic.isEmpty()) {
            problems << button->objectName() + ": no mnemonic";
            continue;
        }
        const QString key = mnemonic.toString();
        if (owners.count(key)) problems << button->objectName() + " and " + owners[key] + ": both " + key;
        owners[key] = button->objectName();
    }
    return problems;
}
