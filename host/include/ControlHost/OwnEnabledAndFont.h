#pragma once
// A control's own Enabled and Font settings.
//
// QWidget's setEnabled and setFont are not virtual: a host holding the control
// as a QWidget* changes them behind the control's lets. This watch sees every
// such change and reports it once, as the lets do. A form that is disabled or
// given another font changes neither setting of the control.
//
// Qt sends no event when a control's own enabled flag changes while its form
// is disabled (its effective state stays "disabled"). Enabled() reads the flag
// itself and so is always right; the report of such a change follows when the
// form is enabled again.
#include <ControlHost/Export.h>

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace ControlHost {

class CONTROLHOST_EXPORT OwnEnabledAndFont : public QObject {
public:
    struct Reactions {
        // The control's font has changed: hand it to the control's parts.
        std::function<void()> applyFont;
        // A setting has changed: "Enabled" or "Font", for the control's
        // PropertyChanged notification.
        std::function<void(const char* name)> changed;
    };

    // Watches `control`; a member of the control's private part. Should the
    // control go first, the watch does nothing more (Enabled() is false).
    OwnEnabledAndFont(QWidget& control, Reactions reactions);
    ~OwnEnabledAndFont() override;
    OwnEnabledAndFont(const OwnEnabledAndFont&) = delete;
    OwnEnabledAndFont& operator=(const OwnEnabledAndFont&) = delete;

    // The control's own setting: true also while its form is disabled.
    bool Enabled() const;
    // The control's lets: change the setting and report it once, also when
    // the value stays as it was.
    void LetEnabled(bool enabled);
    void LetFont(const QFont& font);
    // Restoring stored settings: change without a report.
    void RestoreEnabled(bool enabled);
    void RestoreFont(const QFont& font);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchParent();
    // Reports the own enabled flag if it differs from the last report.
    void CatchUpEnabled();
    void SetFontQuietly(const QFont& font);

    QPointer<QWidget> control_;
    Reactions reactions_;
    QPointer<QWidget> parent_;
    bool reportedEnabled_;
    bool fontLetRunning_ = false;
};

}  // namespace ControlHost
