#pragma once
// Cells1: the grid control's one cell object, returned by Cellaro::Cells.
//
// It stores no position: every member acts on the grid widget's current cell
// at the moment it is used. Cells(r, c) makes (r, c) current and returns this
// object, so a reference kept by the host follows the current cell wherever
// other code moves it. The format members read and write the widget's
// current-cell format (CellBackColor, CellAlignment, CellFontBold, ...);
// they send no property-changed notification and leave the editor alone.
#include <Cellaro/Cellaro.h>

class CELLARO_EXPORT Cells1 {
public:
    Cells1(const Cells1&) = delete;
    Cells1& operator=(const Cells1&) = delete;
    ~Cells1();

    // The current cell's text. The let writes the cell, then gives the editor
    // the cell's text (shown or not).
    QString Text() const;
    void setText(const QString& New_Text);
    // 0 for a cell without a colour of its own.
    quint32 BackColor() const;
    void setBackColor(quint32 New_BackColor);
    qint16 Alignment() const;
    void setAlignment(qint16 New_Alignment);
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
    float FontWidth() const;
    void setFontWidth(float New_FontWidth);
    quint32 ForeColor() const;
    void setForeColor(quint32 New_ForeColor);
    // The cell's box in twips relative to the grid. Reading Left or Top
    // scrolls the cell into view.
    qint32 Height() const;
    qint32 Left() const;
    QPixmap Picture() const;
    void setPicture(const QPixmap& New_Picture);
    qint16 PictureAlignment() const;
    void setPictureAlignment(qint16 New_PictureAlignment);
    Cellaro::TextStyleSettings TextStyle() const;
    void setTextStyle(Cellaro::TextStyleSettings New_TextStyle);
    qint32 Top() const;
    qint32 Width() const;

private:
    friend class Cellaro;
    // Made once by the control that owns the object.
    CELLARO_HIDDEN explicit Cells1(Cellaro& owner);
    // The owner's grid widget and in-cell editor (types the library keeps to
    // itself, hence the deduced return types).
    CELLARO_HIDDEN auto* Grid() const;
    CELLARO_HIDDEN auto* Editor() const;

    Cellaro& Owner;
};
