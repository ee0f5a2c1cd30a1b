#include "InputKeyFilter.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

InputKeyFilter::InputKeyFilter(QLineEdit* field, FieldId id) : QObject(field), field_(field), id_(id) {
    field->setAcceptDrops(false);
    field->installEventFilter(this);
}

QString InputKeyFilter::AcceptedPart(FieldId id, const QString& text) {
    QString kept;
    for (QChar c : text)
        if (AcceptsKey(id, c)) kept += c;
    return kept;
}

std::optional<QChar> InputKeyFilter::TypedCharacter(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Backspace: return QChar(8);
    case Qt::Key_Return:
    case Qt::Key_Enter: return QChar(13);
    case Qt::Key_Escape: return QChar(27);
    // Editing and moving keys, and Tab, which moves the focus.
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return std::nullopt;
    default: break;
    }
    // Ctrl with a letter is the letter's control character (Ctrl+V is 22).
    if ((event.modifiers() & Qt::ControlModifier) && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return QChar(event.key() - Qt::Key_A + 1);
    const QString text = event.text();
    if (text.isEmpty()) return std::nullopt;
    return text.front();
}

bool InputKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != field_) return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Insert && key->matches(QKeySequence::Paste)) {
            PasteAccepted(QClipboard::Clipboard);
            return true;
        }
        // The one Ctrl letter a field honours: the text selected whole, so
        // that what is typed next replaces it rather than joining it.
        if (key->matches(QKeySequence::SelectAll)) {
            field_->selectAll();
            return true;
        }
        if (!TypedCharacter(*key)) return false;
        // Every character of the key's text must be accepted (a repeated key
        // may carry several).
        const QString text = key->text().isEmpty() ? QString(*TypedCharacter(*key)) : key->text();
        const bool control = key->modifiers() & Qt::ControlModifier;
        return control || AcceptedPart(id_, text) != text;
    }
    case QEvent::InputMethod: {
        auto* input = static_cast<QInputMethodEvent*>(event);
        return AcceptedPart(id_, input->commitString()) != input->commitString();
    }
    case QEvent::ContextMenu:
        ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) return false;
        PasteAccepted(QClipboard::Selection);
        return true;
    }
    default: return false;
    }
}

void InputKeyFilter::PasteAccepted(QClipboard::Mode mode) {
    if (field_->isReadOnly() || !field_->isEnabled()) return;
    const QString text = AcceptedPart(id_, PastedText(id_, QGuiApplication::clipboard()->text(mode)));
    if (!text.isEmpty()) field_->insert(text);
}

QString InputKeyFilter::PastedText(FieldId id, const QString& text) {
    // Copied numbers usually carry a decimal point: in a field with decimal
    // fractions it stands for the comma ("12.5" is 12,5, not 125).
    if (!AcceptsKey(id, QLatin1Char(','))) return text;
    QString pasted = text;
    return pasted.replace(QLatin1Char('.'), QLatin1Char(','));
}

// The field's own menu, worded as Qt's Russian one: only what the field
// takes, each with the shortcut it honours. Ctrl with a letter is refused like any control character but
// Ctrl+A, so undo has none, select-all has Ctrl+A, and cut, copy and paste
// have their Shift+Delete, Ctrl+Insert and Shift+Insert.
void InputKeyFilter::ShowContextMenu(const QPoint& globalPos) {
    auto* menu = new QMenu(field_);
    menu->setObjectName(QStringLiteral("FieldMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool editable = !field_->isReadOnly() && field_->isEnabled();
    const bool selection = field_->hasSelectedText();
    const auto add = [&](const QString& caption, QKeySequence shortcut, bool enabled, auto&& action) {
        QString text = caption;
        if (!shortcut.isEmpty()) text += QLatin1Char('\t') + shortcut.toString(QKeySequence::NativeText);
        QAction* item = menu->addAction(text);
        item->setEnabled(enabled);
        connect(item, &QAction::triggered, this, action);
    };
    add(QStringLiteral("&Отменить действие"), {}, editable && field_->isUndoAvailable(), [this] { field_->undo(); });
    add(QStringLiteral("&Повторить действие"), {}, editable && field_->isRedoAvailable(), [this] { field_->redo(); });
    menu->addSeparator();
    add(QStringLiteral("&Вырезать"), QKeySequence(Qt::SHIFT | Qt::Key_Delete), editable && selection,
        [this] { field_->cut(); });
    add(QStringLiteral("&Копировать"), QKeySequence(Qt::CTRL | Qt::Key_Insert), selection, [this] { field_->copy(); });
    add(QStringLiteral("В&ставить"), QKeySequence(Qt::SHIFT | Qt::Key_Insert),
        editable && !QGuiApplication::clipboard()->text().isEmpty(), [this] { PasteAccepted(QClipboard::Clipboard); });
    add(QStringLiteral("Удалить"), QKeySequence(Qt::Key_Delete), editable && selection, [this] { field_->del(); });
    menu->addSeparator();
    add(QStringLiteral("Выделить всё"), QKeySequence::SelectAll, !field_->text().isEmpty() && field_->selectedText() != field_->text(),
        [this] { field_->selectAll(); });
    menu->popup(globalPos);
}
