#pragma once
/// @class Vistel
/// Vistel: a label that behaves as a hyperlink (class "prjVistel.Vistel").
///
/// It shows one text (Caption). While the pointer is over it, its background
/// and text take the hover colours and, if wished, an underline; a click opens
/// the Execute target (a web or "mailto:" address), closes the form that holds
/// the control, or only raises Click, as ExecuteType says. From the keyboard
/// it takes the focus with Tab, shows a dotted focus frame, and Return or
/// Space acts as the click. Assistive tools see a link named by its caption
/// (or its accessible name) with a press action that acts as the click.
///
/// Member names follow the classic control: a property X is X() and
/// setX(New_X), and every let or set emits PropertyChanged("X") after its
/// effects, also when the value does not change. Colours are 32-bit stored
/// colours in blue-green-red order (&HFF0000 is blue); &H8000xxxx names a
/// system colour, resolved through the application's palette (&H8000000F the
/// button face). Enumerated properties keep any stored value, also one
/// outside the named values; such a value has no visible effect. No property
/// or method throws; only ReadProperties does. Events are Qt signals of the
/// same names, emitted synchronously; by-reference arguments are non-const
/// references, so a handler connected directly can change them. What a
/// handler of Click, DblClick, KeyDown, a mouse event or PropertyChanged
/// throws is written to the diagnostic output with qWarning and goes no
/// further: the action that raised the event, or made the change, goes on. Use the control on the
/// thread that runs the application's windows.
///
/// A host creates the control by class name through ControlHost's registry
/// (the library registers the class when it is loaded; RegisterClass() makes
/// sure of it) and hands it its stored settings as a property bag. A program
/// may also construct it directly: it then starts as a freshly placed control
/// with the caption "lblLink".
#include <ControlHost/HostedControl.h>
#include <Vistel/Export.h>

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <memory>

class VISTEL_EXPORT Vistel : public QWidget, public ControlHost::HostedControl {
    Q_OBJECT
    /// @name Design-time settings as Qt properties
    /// The design-time settings as Qt properties, for Qt Designer and .ui
    /// forms, in the control's published order, so that a form applies
    /// ExecuteType before the Execute text it replaces. A colour property reads
    /// as a QColor, so Designer edits it with its colour picker and a form
    /// stores a `<color>`; it takes a QColor or a stored 32-bit number (a form
    /// saved with the number, &H8000000F the button face as 2147483663), and
    /// its reset returns the newly placed colour, a system colour included.
    /// Each one notifies through PropertyChanged(name).
    ///@{
    Q_PROPERTY(MouseIcons MouseIcon READ MouseIcon WRITE setMouseIcon NOTIFY PropertyChanged)  ///< MouseIcon() and setMouseIcon()
    Q_PROPERTY(QVariant BackColor READ BackColorProperty WRITE setBackColorProperty RESET resetBackColor NOTIFY PropertyChanged)  ///< BackColor() as a QColor (ControlHost/ColorProperty.h)
    Q_PROPERTY(QVariant ForeColor READ ForeColorProperty WRITE setForeColorProperty RESET resetForeColor NOTIFY PropertyChanged)  ///< ForeColor() as a QColor (ControlHost/ColorProperty.h)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled NOTIFY PropertyChanged)  ///< Enabled() and setEnabled()
    Q_PROPERTY(QFont Font READ Font WRITE setFont NOTIFY PropertyChanged)  ///< Font() and setFont()
    Q_PROPERTY(BorderStyles BorderStyle READ BorderStyle WRITE setBorderStyle NOTIFY PropertyChanged)  ///< BorderStyle() and setBorderStyle()
    Q_PROPERTY(Alignments Alignment READ Alignment WRITE setAlignment NOTIFY PropertyChanged)  ///< Alignment() and setAlignment()
    Q_PROPERTY(Appearances Appearance READ Appearance WRITE setAppearance NOTIFY PropertyChanged)  ///< Appearance() and setAppearance()
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize NOTIFY PropertyChanged)  ///< AutoSize() and setAutoSize()
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption NOTIFY PropertyChanged)  ///< Caption() and setCaption()
    Q_PROPERTY(QVariant MouseOverBackColor READ MouseOverBackColorProperty WRITE setMouseOverBackColorProperty RESET resetMouseOverBackColor NOTIFY PropertyChanged)  ///< MouseOverBackColor() as a QColor (ControlHost/ColorProperty.h)
    Q_PROPERTY(QVariant MouseOverForeColor READ MouseOverForeColorProperty WRITE setMouseOverForeColorProperty RESET resetMouseOverForeColor NOTIFY PropertyChanged)  ///< MouseOverForeColor() as a QColor (ControlHost/ColorProperty.h)
    Q_PROPERTY(bool MouseOverUnderlined READ MouseOverUnderlined WRITE setMouseOverUnderlined NOTIFY PropertyChanged)  ///< MouseOverUnderlined() and setMouseOverUnderlined()
    Q_PROPERTY(ExecuteTypes ExecuteType READ ExecuteType WRITE setExecuteType NOTIFY PropertyChanged)  ///< ExecuteType() and setExecuteType()
    Q_PROPERTY(QString Execute READ Execute WRITE setExecute NOTIFY PropertyChanged)  ///< Execute() and setExecute()
    ///@}

public:
    // The published enumerations; a published name that is no C++ name is
    // written with an underscore or spelled out ("E-MAIL" E_MAIL, "3D" ThreeD,
    // "None" BorderNone, as X11 defines None as a macro). The values are
    // those the forms store.

    /// BorderStyle: BorderNone (0) no border around the text; FixedSingle (1)
    /// a border whose look Appearance chooses.
    enum BorderStyles : qint32 { BorderNone = 0, FixedSingle = 1 };
    Q_ENUM(BorderStyles)
    /// Appearance of a FixedSingle border: Flat (0) a plain one-pixel line;
    /// ThreeD (1) a sunken panel.
    enum Appearances : qint32 { Flat = 0, ThreeD = 1 };
    Q_ENUM(Appearances)
    /// What a click does (see ExecuteType): URL (0) opens a web address and
    /// E_MAIL (1) a "mailto:" address, each then raising Click; UNLOAD_CMD (2)
    /// raises Click and then closes the window that holds the control;
    /// CLICK_EVENT (3) only raises Click.
    enum ExecuteTypes : qint32 { URL = 0, E_MAIL = 1, UNLOAD_CMD = 2, CLICK_EVENT = 3 };
    Q_ENUM(ExecuteTypes)
    /// The pointer over the text: ARROW (0) the usual arrow; IE_HAND (1) a
    /// pointing hand.
    enum MouseIcons : qint32 { ARROW = 0, IE_HAND = 1 };
    Q_ENUM(MouseIcons)
    /// The text's horizontal alignment, always at the top: LeftJustify (0),
    /// RightJustify (1), Center (2).
    enum Alignments : qint32 { LeftJustify = 0, RightJustify = 1, Center = 2 };
    Q_ENUM(Alignments)

    /// The class name hosts create the control by: "prjVistel.Vistel".
    static QString ClassName();
    /// Registers the class with ControlHost::ControlRegistry (also done when
    /// the library is loaded). Returns true when the registry now creates the
    /// class through this library, also when it already did; false when
    /// another library's factory holds the name. Safe to call any number of
    /// times.
    static bool RegisterClass();

    ///@{
    /// A freshly placed control with every property at its default (listed
    /// with each property below), the caption "lblLink" and the form's font.
    /// Notifies nothing. Also installs the substitutions for the forms'
    /// classic font faces (ControlHost::InstallFontSubstitutions).
    explicit Vistel(QWidget* parent = nullptr);
    ~Vistel() override;
    ///@}

    // ---- Properties -----------------------------------------------------------
    ///@{
    /// The pointer over the text: ARROW the usual arrow, IE_HAND a pointing
    /// hand; another value is kept and leaves the pointer as it was. Default
    /// ARROW for a new control, but IE_HAND for stored settings without a
    /// "MouseIcon" entry.
    MouseIcons MouseIcon() const;
    void setMouseIcon(MouseIcons New_MouseIcon);
    ///@}
    ///@{
    /// The control's own background, shown behind the text while the pointer
    /// is not over the control; a 32-bit stored colour. Default &H8000000F,
    /// the button face. Setting it shows it at once, also while hovering
    /// (until the next hover tick brings MouseOverBackColor back).
    quint32 BackColor() const;
    void setBackColor(quint32 New_BackColor);
    ///@}
    /// The same with a QColor: its red, green and blue as a plain colour.
    void setBackColor(const QColor& New_BackColor);
    ///@{
    /// The text's colour while the pointer is not over the control; a 32-bit
    /// stored colour. Default 0, black. A disabled control shows the desktop's
    /// grey text instead.
    quint32 ForeColor() const;
    void setForeColor(quint32 New_ForeColor);
    ///@}
    /// The same with a QColor: its red, green and blue as a plain colour.
    void setForeColor(const QColor& New_ForeColor);
    ///@{
    /// Whether the control takes part: a disabled label shows grey text and
    /// raises no mouse or key events, and a click does nothing. Default True.
    /// The property is the control's own setting: a disabled form greys the
    /// label but leaves the property, and its notification, as they are.
    /// Every call of setEnabled notifies once; QWidget::setEnabled, called
    /// through a QWidget pointer, notifies once when it changes the setting
    /// (while the form is disabled, once the form is enabled again).
    bool Enabled() const;
    void setEnabled(bool New_Enabled);
    ///@}
    ///@{
    /// The text's font: the form's font until one is set (and when stored
    /// settings hold none). "MS Sans Serif" and the other classic faces keep
    /// their names but are drawn with an installed sans-serif face with
    /// Cyrillic letters. Setting it gives the label the font and redoes the
    /// layout (see AutoSize); an underlined font stays underlined whatever
    /// MouseOverUnderlined says. Every call of setFont notifies once;
    /// QWidget::setFont, called through a QWidget pointer, notifies once when
    /// it changes the font; a font that the control only inherits from its
    /// form notifies nothing.
    QFont Font() const;
    void setFont(const QFont& New_Font);
    ///@}
    ///@{
    /// The border around the text, BorderNone or FixedSingle (see
    /// BorderStyles and Appearance); another value is kept and leaves the
    /// border as it was. Default BorderNone.
    BorderStyles BorderStyle() const;
    void setBorderStyle(BorderStyles New_BorderStyle);
    ///@}
    /// Repaints the control at once, if it is visible. Notifies nothing.
    void Refresh();
    ///@{
    /// The text's horizontal alignment (see Alignments); another value is kept
    /// and leaves the text where it was. Default LeftJustify. While AutoSize
    /// is True, every layout sets it back to LeftJustify.
    Alignments Alignment() const;
    void setAlignment(Alignments New_Alignment);
    ///@}
    ///@{
    /// The look of a FixedSingle border, Flat or ThreeD (see Appearances); no
    /// effect without a border, and another value leaves the border as it
    /// was. Setting it also shows BackColor again as the background. Default
    /// ThreeD.
    Appearances Appearance() const;
    void setAppearance(Appearances New_Appearance);
    ///@}
    ///@{
    /// True: the text stays on one line and the control takes the text's size;
    /// every layout (setting AutoSize, Caption or Font, InitProperties,
    /// ReadProperties, and each resize, so a host's resize is undone) first
    /// sets Alignment to LeftJustify through its setter, which notifies
    /// "Alignment" each time. False: the text wraps at the control's width
    /// and the label fills the control. Default False.
    bool AutoSize() const;
    void setAutoSize(bool New_AutoSize);
    ///@}
    ///@{
    /// The text shown, as plain text (never read as markup). Setting it
    /// redoes the layout (see AutoSize). "lblLink" in a control made directly;
    /// InitProperties gives it the control's name on its form; the default of
    /// stored settings is "lblLink".
    QString Caption() const;
    void setCaption(const QString& New_Caption);
    ///@}
    ///@{
    /// The background while the pointer is over the control; a 32-bit stored
    /// colour, shown from the hover tick after the pointer comes over the
    /// control; setting it changes nothing on screen before that. Default
    /// &H8000000F, the button face.
    quint32 MouseOverBackColor() const;
    void setMouseOverBackColor(quint32 New_MouseOverBackColor);
    ///@}
    /// The same with a QColor: its red, green and blue as a plain colour.
    void setMouseOverBackColor(const QColor& New_MouseOverBackColor);
    ///@{
    /// The text's colour while the pointer is over the control; a 32-bit
    /// stored colour, shown when MouseOverBackColor is. Default &HFF0000,
    /// blue.
    quint32 MouseOverForeColor() const;
    void setMouseOverForeColor(quint32 New_MouseOverForeColor);
    ///@}
    /// The same with a QColor: its red, green and blue as a plain colour.
    void setMouseOverForeColor(const QColor& New_MouseOverForeColor);
    ///@{
    /// True: the text is underlined from the first mouse move over it until
    /// the hover tick finds the pointer gone; setting it changes nothing on
    /// screen before the next move. Default False.
    bool MouseOverUnderlined() const;
    void setMouseOverUnderlined(bool New_MouseOverUnderlined);
    ///@}
    ///@{
    /// What a click does (see ExecuteTypes); a value other than 2 and 3 acts
    /// as URL. Setting it also replaces Execute, through its setter (so
    /// "Execute" is notified before "ExecuteType"): "http://" for URL,
    /// "mailto:" for E_MAIL, "Unload Me" for UNLOAD_CMD, "Define in Form" for
    /// CLICK_EVENT; another value keeps the target as it is. Default URL.
    ExecuteTypes ExecuteType() const;
    void setExecuteType(ExecuteTypes New_ExecuteType);
    ///@}
    ///@{
    /// The click's target for URL and E_MAIL: a web address or a "mailto:"
    /// address, handed to VistelPlatform::ExecuteLink as it stands. While
    /// ExecuteType is UNLOAD_CMD or CLICK_EVENT, setting it stores "Unload Me"
    /// or "Define in Form" whatever is given. Default "http://".
    QString Execute() const;
    void setExecute(const QString& New_Execute);
    ///@}

    // ---- Hosting (ControlHost::HostedControl) ---------------------------------
    /// A new instance on a form: the caption becomes the control's name on
    /// its form (ExtenderName, else objectName; kept when both are empty) and
    /// every other property but Font returns to its default, with the arrow
    /// pointer. Notifies nothing.
    void InitProperties() override;
    /// Loading with the form: reads "BackColor", "ForeColor", "Enabled",
    /// "Font", "BorderStyle", "Alignment", "Appearance", "AutoSize", "Caption",
    /// "MouseOverBackColor", "MouseOverForeColor", "MouseOverUnderlined",
    /// "Execute", "ExecuteType" and "MouseIcon", in this order (names in any
    /// case); an absent name gives the property's default (the form's font for
    /// "Font", IE_HAND for "MouseIcon"). A stored Execute is taken as it is,
    /// whatever the ExecuteType. Whole numbers round halves to even. Notifies
    /// nothing (but see AutoSize). Throws VbError 13 for a stored value of the
    /// wrong kind, 6 for a number out of range; the settings read before it
    /// stay.
    void ReadProperties(const ControlHost::PropertyBag& bag) override;
    /// Saving with the form: writes the same names, MouseIcon before
    /// ExecuteType, each only when it differs from the default that reading
    /// assumes (so a new control's ARROW pointer is written, and the font only
    /// when it differs from the form's); an entry equal to it is removed.
    /// Colours are written as unsigned 32-bit values, enumerations as 32-bit
    /// whole numbers.
    void WriteProperties(ControlHost::PropertyBag& bag) const override;

    /// The label's preferred size: its text in the current font, with the
    /// border.
    QSize sizeHint() const override;

signals:
    /// A left click on the label: the left button pressed and released on it
    /// (not the click that completes a double click), or Return or Space
    /// pressed, or an assistive tool's press action. For URL and E_MAIL
    /// (and any ExecuteType but 2 and 3) raised after the target is opened;
    /// for UNLOAD_CMD before the form closes. A handler may delete the
    /// control.
    void Click();
    /// The second press of a double click on the label, in place of its
    /// MouseDown; its release raises MouseUp but no Click.
    void DblClick();
    /// A key goes down (also each repeat) while the control has the focus.
    /// KeyCode is the classic key code (65 for A, 13 for Enter, 37..40
    /// arrows), Shift the sum of 1 Shift, 2 Ctrl, 4 Alt. A handler may change
    /// both; a KeyCode set to 0 keeps Return, Enter and Space from opening
    /// the link. Other keys then go on to the form.
    void KeyDown(qint16& KeyCode, qint16& Shift);
    ///@{
    /// KeyPress and KeyUp are published for hosts; the control never raises
    /// them.
    void KeyPress(qint16& KeyAscii);
    void KeyUp(qint16& KeyCode, qint16& Shift);
    ///@}
    ///@{
    /// Mouse events on the label of an enabled control: MouseDown a button
    /// goes down, MouseMove the pointer moves (after the hover handling of
    /// MouseOverUnderlined), MouseUp a button goes up. Button is the button
    /// pressed or released, 1 left, 2 right, 4 middle, 0 another (MouseMove:
    /// the sum of the buttons held); Shift the sum of 1 Shift, 2 Ctrl, 4 Alt;
    /// x and Y in twips (15 to a pixel, with fractions) from the label's top
    /// left corner.
    void MouseDown(qint16 Button, qint16 Shift, float x, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float x, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float x, float Y);
    ///@}
    /// A property named `name` ("BackColor", ...) was let or set, through its
    /// setter (or, for Enabled and Font, through QWidget's own members); sent
    /// after the change has taken effect.
    void PropertyChanged(const QString& name);

protected:
    /// Takes the label's mouse presses, releases, double clicks and moves:
    /// hovering, the click and the mouse events above. Other events, and
    /// those of other objects, go on as usual.
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Redoes the layout for the new size (see AutoSize).
    void resizeEvent(QResizeEvent* event) override;
    /// Each time the program shows the control (not when the window system
    /// shows its window again, as after minimising), the label and the
    /// control take the stored state again: pointer, alignment, border and
    /// colours. Nothing changed, so it notifies nothing.
    void showEvent(QShowEvent* event) override;
    /// Raises KeyDown; then Return, Enter or Space without a modifier opens
    /// the link as a click does (unless the handler cleared KeyCode), and
    /// every other key goes on to the form (Escape, Tab).
    void keyPressEvent(QKeyEvent* event) override;
    /// Draws a dotted frame in the text colour while the control has the
    /// focus.
    void paintEvent(QPaintEvent* event) override;

private:
    ///@{
    /// The colour properties for Designer and .ui forms (ControlHost/ColorProperty.h):
    /// the colour as a QColor, either a QColor or a stored number taken back, and
    /// the reset to the newly placed colour.
    QVariant BackColorProperty() const;
    void setBackColorProperty(const QVariant& value);
    void resetBackColor();
    QVariant ForeColorProperty() const;
    void setForeColorProperty(const QVariant& value);
    void resetForeColor();
    QVariant MouseOverBackColorProperty() const;
    void setMouseOverBackColorProperty(const QVariant& value);
    void resetMouseOverBackColor();
    QVariant MouseOverForeColorProperty() const;
    void setMouseOverForeColorProperty(const QVariant& value);
    void resetMouseOverForeColor();
    ///@}
    /// The link as assistive tools see it (link role, press action).
    friend class VistelAccessible;
    ///@{
    /// The instance's state, kept out of the installed header.
    struct Private;
    std::unique_ptr<Private> d;
    ///@}
};
