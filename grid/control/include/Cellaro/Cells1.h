#pragma once
/// @class Cells1
/// Cells1: the grid control's one cell object, returned by Cellaro::Cells.
///
/// It stores no position: every member acts on the grid widget's current cell
/// at the moment it is used. Cells(r, c) makes (r, c) current and returns this
/// object, so a reference kept by the host follows the current cell wherever
/// other code moves it. The object belongs to the control and ends with it.
///
/// The format members read the current cell's own format (each says what it
/// reads for a cell without one) and write the current cell's own format.
/// A format written once stays with the cell (it moves with its row or
/// column) until Cellaro::Clear; Selection1::Clear keeps it. A value the grid
/// refuses throws VbError 5 and changes nothing. No member sends a
/// property-changed notification, and only the Text let touches the editor;
/// a shown editor keeps the colours and font it was placed with until it is
/// placed again.
#include <Cellaro/Export.h>
#include <Cellaro/GridSettings.h>

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QVariant>

class Cellaro;

class CELLARO_EXPORT Cells1 {
public:
    ///@{
    /// The one object is the control's: it cannot be copied, and the host
    /// never deletes it.
    Cells1(const Cells1&) = delete;
    Cells1& operator=(const Cells1&) = delete;
    ~Cells1();
    ///@}

    ///@{
    /// The current cell's text, fixed cells included. The let writes the cell,
    /// then gives the editor the cell's text (shown or not), which its
    /// write-through leaves as it is.
    QString Text() const;
    void setText(const QString& New_Text);
    ///@}
    ///@{
    /// The cell's own background colour, a 32-bit stored colour as the grid's
    /// colours take (Cellaro::BackColor); 0 for a cell without one, which is
    /// drawn in BackColor or BackColorFixed. Any value is taken; a cell set to
    /// 0 (black) is drawn black, but reads 0 and the editor shows the grid's
    /// colour over it.
    quint32 BackColor() const;
    void setBackColor(quint32 New_BackColor);
    ///@}
    ///@{
    /// The alignment of the cell's text (AlignmentSettings, 0 to 9): its own,
    /// or else its column's ColAlignment (FixedAlignment in a fixed row).
    qint16 Alignment() const;
    void setAlignment(qint16 New_Alignment);
    ///@}
    ///@{
    /// The cell's font, its own or else the grid's Font:
    /// - FontBold, FontItalic, FontStrikeThrough, FontUnderline: its styles;
    /// - FontName: its family; an empty or blank name is refused;
    /// - FontSize: its size in points, above 0 and up to 2048.
    /// The first of these lets (or of FontWidth's) gives the cell a font of
    /// its own, a copy of the grid's Font at that moment with the one change;
    /// later changes of the grid's Font no longer reach the cell.
    bool FontBold() const;
    void setFontBold(bool New_FontBold);
    bool FontItalic() const;
    void setFontItalic(bool New_FontItalic);
    QString FontName() const;
    void setFontName(const QString& New_FontName);
    float FontSize() const;
    void setFontSize(float New_FontSize);
    bool FontStrikeThrough() const;
    void setFontStrikeThrough(bool New_FontStrikeThrough);
    bool FontUnderline() const;
    void setFontUnderline(bool New_FontUnderline);
    ///@}
    ///@{
    /// The average character width of the cell's font in points; 0 (the
    /// default) for the font's natural width. The let (0 to 2048) stretches
    /// the cell's font so that its average width, taken as half its size,
    /// matches the value.
    float FontWidth() const;
    void setFontWidth(float New_FontWidth);
    ///@}
    ///@{
    /// The cell's own text colour, as BackColor: 0 for none (then ForeColor or
    /// ForeColorFixed).
    quint32 ForeColor() const;
    void setForeColor(quint32 New_ForeColor);
    ///@}
    ///@{
    /// Height, Left, Top, Width: the cell's box in twips, relative to the
    /// control's top-left corner as the grid shows it now; Height and Width
    /// are its row's height and its column's width. Reading Left or Top
    /// first scrolls the cell into view, which raises ScrollEvent (and hides
    /// the editor) when the view moves; VbError 6 when a position does not
    /// fit in 32 bits.
    qint32 Height() const;
    qint32 Left() const;
    ///@}
    ///@{
    /// The cell's picture, drawn under its text and placed by
    /// PictureAlignment; a null pixmap (the default) for none.
    QPixmap Picture() const;
    void setPicture(const QPixmap& New_Picture);
    ///@}
    ///@{
    /// Where the picture lies in the cell (PictureAlignmentSettings: 0 to 8
    /// the nine positions, 9 stretched, 10 tiled); 0 for a cell without a
    /// format of its own.
    qint16 PictureAlignment() const;
    void setPictureAlignment(qint16 New_PictureAlignment);
    ///@}
    ///@{
    /// How the cell's text is drawn (TextStyleSettings): its own style, or
    /// else the grid's TextStyle (TextStyleFixed in a fixed row or column).
    GridSettings::TextStyleSettings TextStyle() const;
    void setTextStyle(GridSettings::TextStyleSettings New_TextStyle);
    ///@}
    ///@{
    /// Top, Width: see Height and Left above.
    qint32 Top() const;
    qint32 Width() const;
    ///@}

private:
    friend class Cellaro;
    /// Made once by the control that owns the object.
    CELLARO_HIDDEN explicit Cells1(Cellaro& owner);
    ///@{
    /// The owner's grid widget and in-cell editor (types the library keeps to
    /// itself, hence the deduced return types).
    CELLARO_HIDDEN auto* Grid() const;
    CELLARO_HIDDEN auto* Editor() const;
    ///@}

    Cellaro& Owner;
};
