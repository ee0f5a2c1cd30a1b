#pragma once
/// @class Selection1
/// Selection1: the grid control's one selection object, returned by
/// Cellaro::Selection.
///
/// It stores no block: every member acts on the grid widget's selected block
/// at the moment it is used, rows Row to RowSel and columns Col to ColSel,
/// fixed cells included. A block given from its lower or right end (RowSel <
/// Row or ColSel < Col) has no cells for Text, Clear and Sum. No member
/// changes the current cell or the block, except that PasteFromClipboard may
/// grow a one-cell block. All members are write-only or methods, and none
/// sends a property-changed notification. The object belongs to the control
/// and ends with it.
#include <Cellaro/Export.h>
#include <Cellaro/GridSettings.h>

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QVariant>

class Cellaro;

class CELLARO_EXPORT Selection1 {
public:
    ///@{
    /// The one object is the control's: it cannot be copied, and the host
    /// never deletes it.
    Selection1(const Selection1&) = delete;
    Selection1& operator=(const Selection1&) = delete;
    ~Selection1();
    ///@}

    /// Writes the text into every cell of the block (fixed cells included),
    /// then gives the editor the current cell's text.
    void setText(const QString& New_Text);
    ///@{
    /// The format setters BackColor, Alignment, FontBold, FontItalic,
    /// FontName, FontSize, FontStrikeThrough, FontUnderline, FontWidth,
    /// ForeColor, PictureAlignment and TextStyle take the values of the
    /// Cells1 members of the same names, refuse the same ones (VbError 5) and
    /// act exactly as those: on the current cell only, not on the rest of the
    /// block, because the grid's fill style, which would spread them over the
    /// block, stays single (the control has no member that changes it). They
    /// leave the editor alone.
    void setBackColor(quint32 New_BackColor);
    void setAlignment(qint16 New_Alignment);
    void setFontBold(bool New_FontBold);
    void setFontItalic(bool New_FontItalic);
    void setFontName(const QString& New_FontName);
    void setFontSize(float New_FontSize);
    void setFontStrikeThrough(bool New_FontStrikeThrough);
    void setFontUnderline(bool New_FontUnderline);
    void setFontWidth(float New_FontWidth);
    void setForeColor(quint32 New_ForeColor);
    void setPictureAlignment(qint16 New_PictureAlignment);
    void setTextStyle(GridSettings::TextStyleSettings New_TextStyle);
    ///@}

    /// Empties the text of every cell of the block (fixed cells included;
    /// formats stay), then gives the editor the current cell's text.
    void Clear();
    /// The total of the leading numbers of the block's texts (decimal point;
    /// "12,5" counts 12, "3 apples" 3, a text without a leading number 0); 0
    /// for a block without cells. VbError 6 when the total leaves the double
    /// range.
    double Sum();

    /// Puts the block's texts on the system clipboard as plain text: Tab
    /// between cells, CR LF between rows, nothing after the last cell, trailing
    /// spaces removed. VbError 5, before the clipboard is touched, for a block
    /// given from its lower end; one given from its right end copies as empty
    /// rows.
    void CopyToClipboard();
    /// Writes the clipboard's plain text table into the grid from the block's
    /// first cell (a final CR LF is dropped; every other CR takes the character
    /// after it as its line feed). A one-cell selection first grows to the
    /// table's size (columns counted in its first row) within the grid; the
    /// grid never grows. Then the editor takes the current cell's text. An
    /// empty clipboard or one without text changes nothing; a text ending in a
    /// lone CR throws VbError 5 before the grid is touched.
    void PasteFromClipboard();

private:
    friend class Cellaro;
    /// Made once by the control that owns the object.
    CELLARO_HIDDEN explicit Selection1(Cellaro& owner);
    ///@{
    /// The owner's grid widget and in-cell editor (types the library keeps to
    /// itself, hence the deduced return types).
    CELLARO_HIDDEN auto* Grid() const;
    CELLARO_HIDDEN auto* Editor() const;
    ///@}

    Cellaro& Owner;
};
