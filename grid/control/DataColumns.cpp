// The data-column arrays: a field size and a field name for every data
// (non-fixed) column, entry i for grid column FixedCols + i. Sized when the
// control is restored, resized by the Cols let; the database transfer reads
// them.
#include "CellaroPrivate.h"

#include <ControlHost/VariantConvert.h>

#include <algorithm>
#include <limits>

namespace {
constexpr qint32 DefaultFieldSize = 20;
}

QString DefaultDataColumnName(std::size_t index) {
    return QStringLiteral("Поле ") + QString::number(qulonglong(index));
}

void Cellaro::Private::ResizeColumns(qint32 New_Cols) {
    FlexGrid& grid = *MSFlexGrid1;
    const qint32 OldCols = grid.Cols();
    const qint64 Added = qint64(New_Cols) - OldCols;
    if (Added < std::numeric_limits<qint32>::min() || Added > std::numeric_limits<qint32>::max())
        throw VbError(VbError::Overflow, "Переполнение");

    // The widget first: a column count it refuses leaves the arrays as they were.
    grid.setCols(New_Cols);
    DataColSizes.resize(std::size_t(New_Cols));
    DataColNames.resize(std::size_t(New_Cols));
    if (Added < 1) return;

    // From the last data column that existed before (its name may have come
    // from a header written since) through every added one. A grid that had
    // no data column starts at the first one.
    const qint32 fixedCols = grid.FixedCols();
    const bool headerRow = grid.FixedRows() >= 1;
    const qint64 first = std::max<qint64>(qint64(OldCols) - fixedCols - 1, 0);
    const qint64 last = qint64(New_Cols) - fixedCols - 1;
    for (qint64 i = first; i <= last; ++i) {
        const auto entry = std::size_t(i);
        DataColSizes[entry] = DefaultFieldSize;
        const QString header = grid.TextMatrix(0, qint32(fixedCols + i));
        DataColNames[entry] = (!header.isEmpty() && headerRow) ? header : DefaultDataColumnName(entry);
    }
}

void Cellaro::Private::ResetDataColumns() {
    const qint32 count = std::max(MSFlexGrid1->Cols() - MSFlexGrid1->FixedCols(), 0);
    DataColSizes.assign(std::size_t(count), DefaultFieldSize);
    DataColNames.clear();
    DataColNames.reserve(std::size_t(count));
    for (std::size_t i = 0; i < std::size_t(count); ++i) DataColNames.push_back(DefaultDataColumnName(i));
}

std::size_t Cellaro::Private::DataColumnEntry(const QVariant& index) const {
    const qint64 entry = qint64(ControlHost::ToInt32(index)) - MSFlexGrid1->FixedCols();
    if (entry < 0 || entry >= qint64(DataColNames.size()))
        throw VbError(VbError::SubscriptOutOfRange, "Индекс за пределами допустимого диапазона");
    return std::size_t(entry);
}

std::size_t Cellaro::Private::GridDataColumnEntry(qint32 Column) const {
    if (Column >= MSFlexGrid1->Cols())
        throw VbError(VbError::SubscriptOutOfRange, "Индекс за пределами допустимого диапазона");
    return DataColumnEntry(Column);
}

qint32 Cellaro::DataColSize(const QVariant& index) const { return d->DataColSizes[d->DataColumnEntry(index)]; }
void Cellaro::setDataColSize(const QVariant& index, qint32 New_DataColSize) {
    d->DataColSizes[d->DataColumnEntry(index)] = New_DataColSize;
    d->Changed("DataColSize");
}

QString Cellaro::DataColName(const QVariant& index) const { return d->DataColNames[d->DataColumnEntry(index)]; }
void Cellaro::setDataColName(const QVariant& index, const QString& New_DataColName) {
    const std::size_t entry = d->DataColumnEntry(index);
    d->DataColNames[entry] = New_DataColName;
    if (d->MSFlexGrid1->FixedRows() >= 1)
        d->MSFlexGrid1->setTextMatrix(0, qint32(entry) + d->MSFlexGrid1->FixedCols(), New_DataColName);
    d->RefreshEditorText();  // the header may be the current cell
    d->Changed("DataColName");
}
