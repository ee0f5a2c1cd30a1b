#pragma once
// Vistel: a label that behaves as a hyperlink (class "prjVistel.Vistel").
//
// It shows one text (Caption). While the pointer is over it, its background
// and text take the hover colours and, if wished, an underline; a click opens
// the Execute target (a web or "mailto:" address), closes the form that holds
// the control, or only raises Click, as ExecuteType says.
//
// Member names follow the classic control: a property X is X() and
// setX(New_X), and every let or set emits PropertyChanged("X"). Colours are
// 32-bit stored colours in blue-green-red order; &H8000xxxx names a system
// colour, resolved through the application's palette. Enumerated properties
// keep any stored value, also one outside the named values; such a value has
// no visible effect. Events are Qt signals of the same names, emitted
// synchronously; by-reference arguments are non-const references, so a
// handler connected directly can change them.
//
// A host creates the control by class name through ControlHost's registry
// (the library registers the class when it is loaded; RegisterClass() makes
// sure of it) and hands it its stored settings as a property bag. A program
// may also construct it directly: it then starts as a freshly placed control
// with the caption "lblLink".
#include <ControlHost/HostedControl.h>
#include <Vistel/Export.h>

#include <QFont>
#include <QString>
#include <QWidget>
#include <memory>

class VISTEL_EXPORT Vistel : public QWidget, public ControlHost::HostedControl {
    Q_OBJECT
    // The design-time settings as Qt properties, for Qt Designer and .ui
    // forms, in the control's published order, so that a form applies
    // ExecuteType before the Execute text it replaces. Colours are the stored
    // 32-bit values, shown as numbers (&H8000000F, the button face, is
    // 2147483663). Each one notifies through PropertyChanged(name).
    Q_PROPERTY(MouseIcons MouseIcon READ MouseIcon WRITE setMouseIcon NOTIFY PropertyChanged)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor NOTIFY PropertyChanged)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor NOTIFY PropertyChanged)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled NOTIFY PropertyChanged)
    Q_PROPERTY(QFont Font READ Font WRITE setFont NOTIFY PropertyChanged)
    Q_PROPERTY(BorderStyles BorderStyle READ BorderStyle WRITE setBorderStyle NOTIFY PropertyChanged)
    Q_PROPERTY(Alignments Alignment READ Alignment WRITE setAlignment NOTIFY PropertyChanged)
    Q_PROPERTY(Appearances Appearance READ Appearance WRITE setAppearance NOTIFY PropertyChanged)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize NOTIFY PropertyChanged)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption NOTIFY PropertyChanged)
    Q_PROPERTY(uint MouseOverBackColor READ MouseOverBackColor WRITE setMouseOverBackColor NOTIFY PropertyChanged)
    Q_PROPERTY(uint MouseOverForeColor READ MouseOverForeColor WRITE setMouseOverForeColor NOTIFY PropertyChanged)
    Q_PROPERTY(bool MouseOverUnderlined READ MouseOverUnderlined WRITE setMouseOverUnderlined NOTIFY PropertyChanged)
    Q_PROPERTY(ExecuteTypes ExecuteType READ ExecuteType WRITE setExecuteType NOTIFY PropertyChanged)
    Q_PROPERTY(QString Execute READ Execute WRITE setExecute NOTIFY PropertyChanged)

public:
    // The published enumerations; a published name that is no C++ name is
    // written with an underscore or spelled out ("E-MAIL" E_MAIL, "3D" ThreeD,
    // "None" BorderNone, as X11 defines None as a macro).
    enum BorderStyles : qint32 { BorderNone = 0, FixedSingle = 1 };
    Q_ENUM(BorderStyles)
    enum Appearances : qint32 { Flat = 0, ThreeD = 1 };
    Q_ENUM(Appearances)
    enum ExecuteTypes : qint32 { URL = 0, E_MAIL = 1, UNLOAD_CMD = 2, CLICK_EVENT = 3 };
    Q_ENUM(ExecuteTypes)
    enum MouseIcons : qint32 { ARROW = 0, IE_HAND = 1 };
    Q_ENUM(MouseIcons)
    enum Alignments : qint32 { LeftJustify = 0, RightJustify = 1, Center = 2 };
    Q_ENUM(Alignments)

    // The class name hosts create the control by.
    static QString ClassName();
    // Registers the class with ControlHost::ControlRegistry (also done when
    // the library is loaded); returns true. Safe to call any number of times.
    static bool RegisterClass();

    explicit Vistel(QWidget* parent = nullptr);
    ~Vistel() override;

    // ---- Properties -----------------------------------------------------------
    // ARROW: the default pointer; IE_HAND: a pointing hand over the text.
    MouseIcons MouseIcon() const;
    void setMouseIcon(MouseIcons New_MouseIcon);
    // The control's own background (behind the text).
    quint32 BackColor() const;
    void setBackColor(quint32 New_BackColor);
    // The text colour.
    quint32 ForeColor() const;
    void setForeColor(quint32 New_ForeColor);
    // A disabled label shows grey text and ignores the mouse and the keys.
    // Set here or through QWidget::setEnabled, it notifies the host once; a
    // disabled form leaves the property as it is.
    bool Enabled() const;
    void setEnabled(bool New_Enabled);
    // The text's font; "MS Sans Serif" maps to an installed sans-serif face.
    // Set here or through QWidget::setFont, it notifies the host once.
    QFont Font() const;
    void setFont(const QFont& New_Font);
    BorderStyles BorderStyle() const;
    void setBorderStyle(BorderStyles New_BorderStyle);
    // Repaints the control now.
    void Refresh();
    Alignments Alignment() const;
    void setAlignment(Alignments New_Alignment);
    // Flat or 3D border; setting it re-applies BackColor.
    Appearances Appearance() const;
    void setAppearance(Appearances New_Appearance);
    // True: the control takes the size of its text (and left alignment).
    bool AutoSize() const;
    void setAutoSize(bool New_AutoSize);
    QString Caption() const;
    void setCaption(const QString& New_Caption);
    quint32 MouseOverBackColor() const;
    void setMouseOverBackColor(quint32 New_MouseOverBackColor);
    quint32 MouseOverForeColor() const;
    void setMouseOverForeColor(quint32 New_MouseOverForeColor);
    bool MouseOverUnderlined() const;
    void setMouseOverUnderlined(bool New_MouseOverUnderlined);
    // Also replaces Execute: "http://" for URL, "mailto:" for E_MAIL,
    // "Unload Me" for UNLOAD_CMD, "Define in Form" for CLICK_EVENT; another
    // value keeps the target as it is.
    ExecuteTypes ExecuteType() const;
    void setExecuteType(ExecuteTypes New_ExecuteType);
    // The click's target. While ExecuteType is UNLOAD_CMD or CLICK_EVENT it
    // stays "Unload Me" or "Define in Form" whatever is given.
    QString Execute() const;
    void setExecute(const QString& New_Execute);

    // ---- Hosting (ControlHost::HostedControl) ---------------------------------
    // New instance: the caption becomes the control's name on its form
    // (ExtenderName, else objectName) and the arrow pointer is shown.
    void InitProperties() override;
    // Throws VbError 13 (or 6) for a stored value of the wrong kind; the
    // settings read before it stay.
    void ReadProperties(const ControlHost::PropertyBag& bag) override;
    void WriteProperties(ControlHost::PropertyBag& bag) const override;

    QSize sizeHint() const override;

signals:
    void Click();
    void DblClick();
    // KeyCode is the classic key code (65 for A, 13 for Enter, 37..40 arrows),
    // Shift the sum of 1 Shift, 2 Ctrl, 4 Alt.
    void KeyDown(qint16& KeyCode, qint16& Shift);
    // Published for hosts; the control never raises them.
    void KeyPress(qint16& KeyAscii);
    void KeyUp(qint16& KeyCode, qint16& Shift);
    // Button 1 left, 2 right, 4 middle (MouseMove: the buttons held); x and Y
    // in twips from the label's top left corner.
    void MouseDown(qint16 Button, qint16 Shift, float x, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float x, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float x, float Y);
    void PropertyChanged(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
