// The control's properties, its look and its layout.
#include "VistelPrivate.h"
#include "VistelAccessible.h"

#include <ControlHost/EventRaising.h>
#include <ControlHost/FontMapping.h>
#include <ControlHost/OleColor.h>

#include <QLabel>
#include <QPalette>
#include <QShowEvent>
#include <QTimer>
#include <iterator>

namespace {

// The hover timer follows the pointer only while it is over the control; one
// tick per frame is as often as the look can change on screen.
constexpr int HoverIntervalMs = 15;

// Where the label puts its text for each named alignment (always at the top).
// Each entry stands at the index of its own value, so the table is read by
// the value.
struct AlignmentPlace {
    Vistel::Alignments alignment;
    Qt::AlignmentFlag horizontal;
};
constexpr AlignmentPlace AlignmentPlaces[] = {
    {Vistel::LeftJustify, Qt::AlignLeft},
    {Vistel::RightJustify, Qt::AlignRight},
    {Vistel::Center, Qt::AlignHCenter},
};
constexpr bool EachPlaceAtItsValue() {
    for (size_t i = 0; i < std::size(AlignmentPlaces); ++i)
        if (size_t(AlignmentPlaces[i].alignment) != i) return false;
    return true;
}
static_assert(std::size(AlignmentPlaces) == size_t(Vistel::Center) + 1, "one entry per named alignment");
static_assert(EachPlaceAtItsValue(), "the entry of each alignment stands at its value");

}  // namespace

Vistel::Private::Private(Vistel* owner)
    : q(owner),
      lblLink(new QLabel(owner)),
      tmrMouseOver(new QTimer(owner)),
      ownSettings(*owner, {[this] { ApplyFont(); }, [this](const char* name) { Changed(name); }}) {}

Vistel::Vistel(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>(this)) {
    ControlHost::InstallFontSubstitutions();
    VistelAccessibility::InstallFactory();

    d->lblLink->setObjectName(QStringLiteral("lblLink"));
    d->lblLink->setTextFormat(Qt::PlainText);  // a caption is shown as typed, never as markup
    d->lblLink->setText(VistelDefaults::Caption());
    // No background of its own: the control's colours show behind the text.
    d->lblLink->setAutoFillBackground(false);
    d->lblLink->setMouseTracking(true);
    d->lblLink->installEventFilter(this);

    d->tmrMouseOver->setObjectName(QStringLiteral("tmrMouseOver"));
    d->tmrMouseOver->setInterval(HoverIntervalMs);
    connect(d->tmrMouseOver, &QTimer::timeout, this, [this] { d->OnHoverTick(); });

    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    d->ApplyAll();
    d->RedoLayout();
}

Vistel::~Vistel() = default;

// A host's handler of the notification may run from inside a Qt event (a
// resize, a change made through QWidget), so it runs as every event does.
void Vistel::Private::Changed(const char* name) {
    ControlHost::RaiseEvent(q, "PropertyChanged", [&] { emit q->PropertyChanged(QString::fromLatin1(name)); });
}

// ---- Look ------------------------------------------------------------------

void Vistel::Private::ApplyBackground(quint32 color) {
    QPalette palette = q->palette();
    palette.setColor(QPalette::Window, ControlHost::ColorFromOle(color));
    q->setPalette(palette);
}

void Vistel::Private::ApplyTextColor(quint32 color) {
    // Active and inactive only: a disabled label keeps the desktop's grey text.
    QPalette palette = lblLink->palette();
    const QColor text = ControlHost::ColorFromOle(color);
    palette.setColor(QPalette::Active, QPalette::WindowText, text);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, text);
    lblLink->setPalette(palette);
}

// The pointer's underline; a font that is underlined itself stays so.
void Vistel::Private::ApplyUnderline(bool underline) {
    underline = underline || q->font().underline();
    QFont font = lblLink->font();
    if (font.underline() == underline) return;
    font.setUnderline(underline);
    lblLink->setFont(font);
}

// A value outside the named ones is kept but changes nothing.
void Vistel::Private::ApplyMouseIcon() {
    if (mouseIcon == ARROW) lblLink->unsetCursor();
    else if (mouseIcon == IE_HAND) lblLink->setCursor(Qt::PointingHandCursor);
}

void Vistel::Private::ApplyAlignment() {
    if (alignment >= LeftJustify && alignment <= Center)
        lblLink->setAlignment(AlignmentPlaces[alignment].horizontal | Qt::AlignTop);
}

// The label's border from BorderStyle and Appearance; a value outside the
// named ones leaves the border as it is.
void Vistel::Private::ApplyFrame() {
    const bool knownBorder = borderStyle == BorderNone || borderStyle == FixedSingle;
    const bool knownAppearance = appearance == Flat || appearance == ThreeD;
    if (!knownBorder) return;
    if (borderStyle == BorderNone) {
        lblLink->setFrameStyle(QFrame::NoFrame);
        return;
    }
    if (!knownAppearance) return;
    if (appearance == Flat) {
        lblLink->setFrameStyle(QFrame::Box | QFrame::Plain);
        lblLink->setLineWidth(1);
    } else {
        lblLink->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    }
}

// Makes the label and the control reflect the stored state.
void Vistel::Private::ApplyAll() {
    ApplyMouseIcon();
    ApplyAlignment();
    ApplyFrame();
    ApplyBackground(backColor);
    ApplyTextColor(foreColor);
}

// The label shows the control's font (the pointer's underline comes back
// with the pointer's next move).
void Vistel::Private::ApplyFont() {
    lblLink->setFont(q->font());
    RedoLayout();
}

// ---- Layout ----------------------------------------------------------------

void Vistel::Private::RedoLayout() {
    if (inLayout) return;  // resizing the control below comes back here
    inLayout = true;
    if (autoSize) {
        // An auto-sized caption starts at the left edge; the host hears of
        // it when the alignment really changes, not at every layout.
        if (alignment != LeftJustify) q->setAlignment(LeftJustify);
        lblLink->setWordWrap(false);
        lblLink->move(0, 0);
        lblLink->adjustSize();
        q->resize(lblLink->size());
    } else {
        lblLink->setWordWrap(true);
        lblLink->setGeometry(q->rect());
    }
    inLayout = false;
}

void Vistel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    d->RedoLayout();
}

QSize Vistel::sizeHint() const { return d->lblLink->sizeHint(); }

// Each time the control is shown, the label and the control are set again
// from the stored state. Nothing changed, so the host hears of nothing.
void Vistel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    d->ApplyAll();
}

// ---- Properties ------------------------------------------------------------

Vistel::MouseIcons Vistel::MouseIcon() const { return d->mouseIcon; }
void Vistel::setMouseIcon(MouseIcons New_MouseIcon) {
    d->mouseIcon = New_MouseIcon;
    d->ApplyMouseIcon();
    d->Changed("MouseIcon");
}

quint32 Vistel::BackColor() const { return d->backColor; }
void Vistel::setBackColor(quint32 New_BackColor) {
    d->backColor = New_BackColor;
    d->ApplyBackground(d->backColor);
    d->Changed("BackColor");
}

quint32 Vistel::ForeColor() const { return d->foreColor; }
void Vistel::setForeColor(quint32 New_ForeColor) {
    d->foreColor = New_ForeColor;
    d->ApplyTextColor(d->foreColor);
    d->Changed("ForeColor");
}

bool Vistel::Enabled() const { return d->ownSettings.Enabled(); }
void Vistel::setEnabled(bool New_Enabled) { d->ownSettings.LetEnabled(New_Enabled); }

QFont Vistel::Font() const { return font(); }
void Vistel::setFont(const QFont& New_Font) { d->ownSettings.LetFont(New_Font); }

Vistel::BorderStyles Vistel::BorderStyle() const { return d->borderStyle; }
void Vistel::setBorderStyle(BorderStyles New_BorderStyle) {
    d->borderStyle = New_BorderStyle;
    d->ApplyFrame();
    d->Changed("BorderStyle");
}

void Vistel::Refresh() { repaint(); }

Vistel::Alignments Vistel::Alignment() const { return d->alignment; }
void Vistel::setAlignment(Alignments New_Alignment) {
    d->alignment = New_Alignment;
    d->ApplyAlignment();
    d->Changed("Alignment");
}

Vistel::Appearances Vistel::Appearance() const { return d->appearance; }
void Vistel::setAppearance(Appearances New_Appearance) {
    d->appearance = New_Appearance;
    d->ApplyFrame();
    d->ApplyBackground(d->backColor);
    d->Changed("Appearance");
}

bool Vistel::AutoSize() const { return d->autoSize; }
void Vistel::setAutoSize(bool New_AutoSize) {
    d->autoSize = New_AutoSize;
    d->RedoLayout();
    d->Changed("AutoSize");
}

QString Vistel::Caption() const { return d->lblLink->text(); }
void Vistel::setCaption(const QString& New_Caption) {
    d->lblLink->setText(New_Caption);
    d->RedoLayout();
    d->Changed("Caption");
}

quint32 Vistel::MouseOverBackColor() const { return d->mouseOverBackColor; }
void Vistel::setMouseOverBackColor(quint32 New_MouseOverBackColor) {
    d->mouseOverBackColor = New_MouseOverBackColor;
    d->Changed("MouseOverBackColor");
}

quint32 Vistel::MouseOverForeColor() const { return d->mouseOverForeColor; }
void Vistel::setMouseOverForeColor(quint32 New_MouseOverForeColor) {
    d->mouseOverForeColor = New_MouseOverForeColor;
    d->Changed("MouseOverForeColor");
}

bool Vistel::MouseOverUnderlined() const { return d->mouseOverUnderlined; }
void Vistel::setMouseOverUnderlined(bool New_MouseOverUnderlined) {
    d->mouseOverUnderlined = New_MouseOverUnderlined;
    d->Changed("MouseOverUnderlined");
}

Vistel::ExecuteTypes Vistel::ExecuteType() const { return d->executeType; }
void Vistel::setExecuteType(ExecuteTypes New_ExecuteType) {
    d->executeType = New_ExecuteType;
    switch (d->executeType) {
    case URL: setExecute(QStringLiteral("http://")); break;
    case E_MAIL: setExecute(QStringLiteral("mailto:")); break;
    case UNLOAD_CMD:
    case CLICK_EVENT: setExecute(QString()); break;  // becomes the type's fixed text
    default: break;                                     // other values keep the target
    }
    d->Changed("ExecuteType");
}

QString Vistel::Execute() const { return d->execute; }
void Vistel::setExecute(const QString& New_Execute) {
    if (d->executeType == UNLOAD_CMD) d->execute = QStringLiteral("Unload Me");
    else if (d->executeType == CLICK_EVENT) d->execute = QStringLiteral("Define in Form");
    else d->execute = New_Execute;
    d->Changed("Execute");
}
