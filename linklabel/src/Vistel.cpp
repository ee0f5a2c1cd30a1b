// The control's properties, its look and its layout.
#include <Vistel/Vistel.h>

#include <ControlHost/FontMapping.h>
#include <ControlHost/OleColor.h>

#include <QLabel>
#include <QPalette>
#include <QShowEvent>
#include <QTimer>

namespace {

// The hover timer follows the pointer only while it is over the control; one
// tick per frame is as often as the look can change on screen.
constexpr int HoverIntervalMs = 15;

constexpr quint32 Blue = ControlHost::OleRgb(0, 0, 255);

}  // namespace

Vistel::Vistel(QWidget* parent)
    : QWidget(parent),
      lblLink_(new QLabel(this)),
      tmrMouseOver_(new QTimer(this)),
      backColor_(ControlHost::SysButtonFace),
      foreColor_(0),
      mouseOverBackColor_(ControlHost::SysButtonFace),
      mouseOverForeColor_(Blue),
      execute_(QStringLiteral("http://")) {
    ControlHost::InstallFontSubstitutions();

    lblLink_->setObjectName(QStringLiteral("lblLink"));
    lblLink_->setTextFormat(Qt::PlainText);  // a caption is shown as typed, never as markup
    lblLink_->setText(QStringLiteral("lblLink"));
    // No background of its own: the control's colours show behind the text.
    lblLink_->setAutoFillBackground(false);
    lblLink_->setMouseTracking(true);
    lblLink_->installEventFilter(this);

    tmrMouseOver_->setObjectName(QStringLiteral("tmrMouseOver"));
    tmrMouseOver_->setInterval(HoverIntervalMs);
    connect(tmrMouseOver_, &QTimer::timeout, this, &Vistel::OnHoverTick);

    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    ApplyAll();
    RedoLayout();
}

Vistel::~Vistel() = default;

// Every let or set ends with this, after its effects.
void Vistel::Changed(const char* name) { emit PropertyChanged(QString::fromLatin1(name)); }

// ---- Look ------------------------------------------------------------------

void Vistel::ApplyBackground(quint32 color) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ControlHost::ColorFromOle(color));
    setPalette(palette);
}

void Vistel::ApplyTextColor(quint32 color) {
    // Active and inactive only: a disabled label keeps the desktop's grey text.
    QPalette palette = lblLink_->palette();
    const QColor text = ControlHost::ColorFromOle(color);
    palette.setColor(QPalette::Active, QPalette::WindowText, text);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, text);
    lblLink_->setPalette(palette);
}

void Vistel::ApplyUnderline(bool underline) {
    QFont font = lblLink_->font();
    if (font.underline() == underline) return;
    font.setUnderline(underline);
    lblLink_->setFont(font);
}

// A value outside the named ones is kept but changes nothing.
void Vistel::ApplyMouseIcon() {
    if (mouseIcon_ == ARROW) lblLink_->unsetCursor();
    else if (mouseIcon_ == IE_HAND) lblLink_->setCursor(Qt::PointingHandCursor);
}

void Vistel::ApplyAlignment() {
    static constexpr Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    if (alignment_ >= LeftJustify && alignment_ <= Center) lblLink_->setAlignment(horizontal[alignment_] | Qt::AlignTop);
}

// The label's border from BorderStyle and Appearance; a value outside the
// named ones leaves the border as it is.
void Vistel::ApplyFrame() {
    const bool knownBorder = borderStyle_ == BorderNone || borderStyle_ == FixedSingle;
    const bool knownAppearance = appearance_ == Flat || appearance_ == ThreeD;
    if (!knownBorder) return;
    if (borderStyle_ == BorderNone) {
        lblLink_->setFrameStyle(QFrame::NoFrame);
        return;
    }
    if (!knownAppearance) return;
    if (appearance_ == Flat) {
        lblLink_->setFrameStyle(QFrame::Box | QFrame::Plain);
        lblLink_->setLineWidth(1);
    } else {
        lblLink_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    }
}

// Makes the label and the control reflect the stored state.
void Vistel::ApplyAll() {
    ApplyMouseIcon();
    ApplyAlignment();
    ApplyFrame();
    ApplyBackground(backColor_);
    ApplyTextColor(foreColor_);
    lblLink_->setEnabled(enabled_);
}

// ---- Layout ----------------------------------------------------------------

void Vistel::RedoLayout() {
    if (inLayout_) return;  // resizing the control below comes back here
    inLayout_ = true;
    if (autoSize_) {
        setAlignment(LeftJustify);
        lblLink_->setWordWrap(false);
        lblLink_->move(0, 0);
        lblLink_->adjustSize();
        resize(lblLink_->size());
    } else {
        lblLink_->setWordWrap(true);
        lblLink_->setGeometry(rect());
    }
    inLayout_ = false;
}

void Vistel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    RedoLayout();
}

QSize Vistel::sizeHint() const { return lblLink_->sizeHint(); }

// Each time the control is shown, the label and the control are set again
// from the stored state, in this order.
void Vistel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    setMouseIcon(mouseIcon_);
    setAlignment(alignment_);
    setMouseOverUnderlined(mouseOverUnderlined_);
    setBorderStyle(borderStyle_);
    setAppearance(appearance_);
    setBackColor(backColor_);
    setForeColor(foreColor_);
    setEnabled(enabled_);
}

// ---- Properties ------------------------------------------------------------

Vistel::MouseIcons Vistel::MouseIcon() const { return mouseIcon_; }
void Vistel::setMouseIcon(MouseIcons New_MouseIcon) {
    mouseIcon_ = New_MouseIcon;
    ApplyMouseIcon();
    Changed("MouseIcon");
}

quint32 Vistel::BackColor() const { return backColor_; }
void Vistel::setBackColor(quint32 New_BackColor) {
    backColor_ = New_BackColor;
    ApplyBackground(backColor_);
    Changed("BackColor");
}

quint32 Vistel::ForeColor() const { return foreColor_; }
void Vistel::setForeColor(quint32 New_ForeColor) {
    foreColor_ = New_ForeColor;
    ApplyTextColor(foreColor_);
    Changed("ForeColor");
}

bool Vistel::Enabled() const { return enabled_; }
void Vistel::setEnabled(bool New_Enabled) {
    enabled_ = New_Enabled;
    lblLink_->setEnabled(enabled_);
    Changed("Enabled");
}

QFont Vistel::Font() const { return lblLink_->font(); }
void Vistel::setFont(const QFont& New_Font) {
    lblLink_->setFont(New_Font);
    RedoLayout();
    Changed("Font");
}

Vistel::BorderStyles Vistel::BorderStyle() const { return borderStyle_; }
void Vistel::setBorderStyle(BorderStyles New_BorderStyle) {
    borderStyle_ = New_BorderStyle;
    ApplyFrame();
    Changed("BorderStyle");
}

void Vistel::Refresh() { repaint(); }

Vistel::Alignments Vistel::Alignment() const { return alignment_; }
void Vistel::setAlignment(Alignments New_Alignment) {
    alignment_ = New_Alignment;
    ApplyAlignment();
    Changed("Alignment");
}

Vistel::Appearances Vistel::Appearance() const { return appearance_; }
void Vistel::setAppearance(Appearances New_Appearance) {
    appearance_ = New_Appearance;
    ApplyFrame();
    ApplyBackground(backColor_);
    Changed("Appearance");
}

bool Vistel::AutoSize() const { return autoSize_; }
void Vistel::setAutoSize(bool New_AutoSize) {
    autoSize_ = New_AutoSize;
    RedoLayout();
    Changed("AutoSize");
}

QString Vistel::Caption() const { return lblLink_->text(); }
void Vistel::setCaption(const QString& New_Caption) {
    lblLink_->setText(New_Caption);
    RedoLayout();
    Changed("Caption");
}

quint32 Vistel::MouseOverBackColor() const { return mouseOverBackColor_; }
void Vistel::setMouseOverBackColor(quint32 New_MouseOverBackColor) {
    mouseOverBackColor_ = New_MouseOverBackColor;
    Changed("MouseOverBackColor");
}

quint32 Vistel::MouseOverForeColor() const { return mouseOverForeColor_; }
void Vistel::setMouseOverForeColor(quint32 New_MouseOverForeColor) {
    mouseOverForeColor_ = New_MouseOverForeColor;
    Changed("MouseOverForeColor");
}

bool Vistel::MouseOverUnderlined() const { return mouseOverUnderlined_; }
void Vistel::setMouseOverUnderlined(bool New_MouseOverUnderlined) {
    mouseOverUnderlined_ = New_MouseOverUnderlined;
    Changed("MouseOverUnderlined");
}

Vistel::ExecuteTypes Vistel::ExecuteType() const { return executeType_; }
void Vistel::setExecuteType(ExecuteTypes New_ExecuteType) {
    executeType_ = New_ExecuteType;
    switch (executeType_) {
    case URL: setExecute(QStringLiteral("http://")); break;
    case E_MAIL: setExecute(QStringLiteral("mailto:")); break;
    case UNLOAD_CMD:
    case CLICK_EVENT: setExecute(QString()); break;  // becomes the type's fixed text
    default: break;                                     // other values keep the target
    }
    Changed("ExecuteType");
}

QString Vistel::Execute() const { return execute_; }
void Vistel::setExecute(const QString& New_Execute) {
    if (executeType_ == UNLOAD_CMD) execute_ = QStringLiteral("Unload Me");
    else if (executeType_ == CLICK_EVENT) execute_ = QStringLiteral("Define in Form");
    else execute_ = New_Execute;
    Changed("Execute");
}
