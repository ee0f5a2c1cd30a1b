// A control's own Enabled and Font settings, whichever member changes them.
#include <ControlHost/OwnEnabledAndFont.h>

#include <QEvent>

namespace ControlHost {

OwnEnabledAndFont::OwnEnabledAndFont(QWidget& control, Reactions reactions)
    : control_(&control), reactions_(std::move(reactions)), reportedEnabled_(Enabled()) {
    control_->installEventFilter(this);
    WatchParent();
}

OwnEnabledAndFont::~OwnEnabledAndFont() {
    if (parent_) parent_->removeEventFilter(this);
    if (control_) control_->removeEventFilter(this);
}

bool OwnEnabledAndFont::Enabled() const { return control_ && !control_->testAttribute(Qt::WA_ForceDisabled); }

void OwnEnabledAndFont::LetEnabled(bool enabled) {
    RestoreEnabled(enabled);
    reactions_.changed("Enabled");
}

void OwnEnabledAndFont::RestoreEnabled(bool enabled) {
    reportedEnabled_ = enabled;  // the filter then finds nothing new to report
    if (control_) control_->QWidget::setEnabled(enabled);
}

void OwnEnabledAndFont::LetFont(const QFont& font) {
    SetFontQuietly(font);
    reactions_.changed("Font");
}

void OwnEnabledAndFont::RestoreFont(const QFont& font) { SetFontQuietly(font); }

void OwnEnabledAndFont::SetFontQuietly(const QFont& font) {
    if (!control_) return;
    fontLetRunning_ = true;  // the filter leaves the font to this member
    control_->QWidget::setFont(font);
    fontLetRunning_ = false;
    reactions_.applyFont();
}

void OwnEnabledAndFont::WatchParent() {
    QWidget* parent = control_ ? control_->parentWidget() : nullptr;
    if (parent == parent_) return;
    if (parent_) parent_->removeEventFilter(this);
    parent_ = parent;
    if (parent_) parent_->installEventFilter(this);
}

void OwnEnabledAndFont::CatchUpEnabled() {
    const bool own = Enabled();
    if (own == reportedEnabled_) return;
    reportedEnabled_ = own;
    reactions_.changed("Enabled");
}

bool OwnEnabledAndFont::eventFilter(QObject* watched, QEvent* event) {
    if (watched == control_) {
        switch (event->type()) {
        case QEvent::EnabledChange:
            CatchUpEnabled();
            break;
        case QEvent::FontChange:
            if (fontLetRunning_) break;
            reactions_.applyFont();
            // A font the control was given, rather than one that follows
            // its form's.
            if (control_->testAttribute(Qt::WA_SetFont)) reactions_.changed("Font");
            break;
        case QEvent::ParentChange:
            WatchParent();
            CatchUpEnabled();
            break;
        default:
            break;
        }
    } else if (watched == parent_ && event->type() == QEvent::EnabledChange) {
        // The form's state changed, and with it perhaps what Qt now tells
        // the control of a change of its own flag made while the form was
        // disabled.
        CatchUpEnabled();
    }
    return false;
}

}  // namespace ControlHost
