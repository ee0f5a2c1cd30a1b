#pragma once
// The instance state of the link label and the helpers that keep its label,
// timer and colours in step with it, shared by the files that implement
// Vistel. Not installed.
#include <Vistel/Vistel.h>

#include <ControlHost/OleColor.h>
#include <ControlHost/OwnEnabledAndFont.h>

#include <QString>

class QLabel;
class QMouseEvent;
class QTimer;

// The settings of a freshly placed control, which are also the values a
// saved form leaves out. MouseIcon is the exception: a new control shows the
// arrow, but a form that stores no pointer gets the hand.
namespace VistelDefaults {
constexpr quint32 BackColor = ControlHost::SysButtonFace;
constexpr quint32 ForeColor = 0;
constexpr bool Enabled = true;
constexpr Vistel::BorderStyles BorderStyle = Vistel::BorderNone;
constexpr Vistel::Alignments Alignment = Vistel::LeftJustify;
constexpr Vistel::Appearances Appearance = Vistel::ThreeD;
constexpr bool AutoSize = false;
constexpr quint32 MouseOverBackColor = ControlHost::SysButtonFace;
constexpr quint32 MouseOverForeColor = ControlHost::OleRgb(0, 0, 255);
constexpr bool MouseOverUnderlined = false;
constexpr Vistel::ExecuteTypes ExecuteType = Vistel::URL;
constexpr Vistel::MouseIcons NewMouseIcon = Vistel::ARROW;
constexpr Vistel::MouseIcons StoredMouseIcon = Vistel::IE_HAND;
inline QString Caption() { return QStringLiteral("lblLink"); }
inline QString Execute() { return QStringLiteral("http://"); }
}  // namespace VistelDefaults

struct Vistel::Private {
    explicit Private(Vistel* owner);

    Vistel* q;
    QLabel* lblLink;
    QTimer* tmrMouseOver;
    // Enabled and Font, whichever member sets them (after the label, whose
    // font it keeps in step).
    ControlHost::OwnEnabledAndFont ownSettings;
    bool pressed = false;
    bool inLayout = false;

    // The stored state; Caption lives in the label, Enabled and Font in the
    // control.
    quint32 backColor = VistelDefaults::BackColor;
    quint32 foreColor = VistelDefaults::ForeColor;
    BorderStyles borderStyle = VistelDefaults::BorderStyle;
    Alignments alignment = VistelDefaults::Alignment;
    Appearances appearance = VistelDefaults::Appearance;
    bool autoSize = VistelDefaults::AutoSize;
    quint32 mouseOverBackColor = VistelDefaults::MouseOverBackColor;
    quint32 mouseOverForeColor = VistelDefaults::MouseOverForeColor;
    bool mouseOverUnderlined = VistelDefaults::MouseOverUnderlined;
    QString execute = VistelDefaults::Execute();
    ExecuteTypes executeType = VistelDefaults::ExecuteType;
    MouseIcons mouseIcon = VistelDefaults::NewMouseIcon;

    // Every let or set ends with this, after its effects.
    void Changed(const char* name);

    // ---- Look and layout (Vistel.cpp) ----
    void ApplyBackground(quint32 color);
    void ApplyTextColor(quint32 color);
    void ApplyUnderline(bool underline);
    void ApplyFrame();
    void ApplyMouseIcon();
    void ApplyAlignment();
    void ApplyFont();
    // Makes the label and the control reflect the stored state, notifying nothing.
    void ApplyAll();
    void RedoLayout();

    // ---- Pointer and clicks (VistelMouse.cpp) ----
    bool IsMouseOver() const;
    bool OnLabelMouse(QEvent* event);
    void OnMouseMove(QMouseEvent* event);
    void OnHoverTick();
    void OnClick();
    // Events reach the host's handlers through ControlHost::RaiseEvent: what
    // a handler throws stays out of Qt's event loop.
    void RaiseClick();
};
