#pragma once
/// @class ControlHost::OwnEnabledAndFont
/// A control's own Enabled and Font settings.
///
/// QWidget's setEnabled and setFont are not virtual: a host holding the control
/// as a QWidget* changes them behind the control's lets. This watch sees every
/// such change and reports it once, as the lets do. A form that is disabled or
/// given another font changes neither setting of the control.
///
/// Qt sends no event when a control's own enabled flag changes while its form
/// is disabled (its effective state stays "disabled"). Enabled() reads the flag
/// itself and so is always right; the report of such a change follows when the
/// form is enabled again.
#include <ControlHost/Export.h>

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace ControlHost {

class CONTROLHOST_EXPORT OwnEnabledAndFont : public QObject {
public:
    /// What the control does when the watch sees a change; both must be set.
    struct Reactions {
        /// The control's font has changed, by whatever path (a let, a
        /// restore, QWidget::setFont, or the form's font that the control
        /// follows): hand it to the control's parts.
        std::function<void()> applyFont;
        /// A setting has changed: "Enabled" or "Font", for the control's
        /// PropertyChanged notification.
        std::function<void(const char* name)> changed;
    };

    /// Watches `control`, and the form that holds it (following the control
    /// when it moves to another parent), through event filters; meant as a
    /// member of the control's private part. Should the control go first,
    /// the watch does nothing more (Enabled() is false).
    OwnEnabledAndFont(QWidget& control, Reactions reactions);
    /// Removes the watch's event filters from the control and its form.
    ~OwnEnabledAndFont() override;
    ///@{
    /// One watch per control: not copied, not assigned.
    OwnEnabledAndFont(const OwnEnabledAndFont&) = delete;
    OwnEnabledAndFont& operator=(const OwnEnabledAndFont&) = delete;
    ///@}

    /// The control's own setting: true also while its form is disabled.
    bool Enabled() const;
    ///@{
    /// The control's lets, LetEnabled and LetFont: change the control's own
    /// setting through QWidget (LetFont then calls applyFont) and report
    /// "Enabled" or "Font" once, also when the value stays as it was.
    void LetEnabled(bool enabled);
    void LetFont(const QFont& font);
    ///@}
    ///@{
    /// Restoring stored settings, RestoreEnabled and RestoreFont: the same
    /// change without a report (RestoreFont still calls applyFont). A font
    /// that sets no attribute (QFont()) makes the control follow its form's.
    void RestoreEnabled(bool enabled);
    void RestoreFont(const QFont& font);
    ///@}

protected:
    /// Sees the control's enabled, font and parent changes and its form's
    /// enabled changes, and reacts as described above; lets every event go
    /// on (returns false).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchParent();
    ///@{
    /// Reports the own enabled flag if it differs from the last report.
    void CatchUpEnabled();
    void SetFontQuietly(const QFont& font);
    ///@}

    QPointer<QWidget> control_;
    Reactions reactions_;
    QPointer<QWidget> parent_;
    bool reportedEnabled_;
    bool fontLetRunning_ = false;
};

}  // namespace ControlHost
