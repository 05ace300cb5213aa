/*
 * A table model reading a FindingStore in place. shown_ is the number of rows the views have been
 * told about, kept apart from the store's size; SyncRows brings it up to date with an insertion or
 * a reset. data and headerData build their values on each call, and FindingCellText gives the cell
 * text so that other code can show the same words as the list.
 */
#include "tocscan/findings_model.h"

#include "scan/finding_texts.h"
#include "uicommon/editor_text.h"

namespace toc {

FindingsModel::FindingsModel(const FindingStore& findings, QObject* parent)
    : QAbstractTableModel(parent), findings_(findings) {}

void FindingsModel::SyncRows() {
    const int count = static_cast<int>(findings_.size());
    // The store shrank, which the rows already shown cannot follow one by one, so the model
    // resets: with 40 rows shown and an empty store, the view ends with none.
    if (count < shown_) {
        beginResetModel();
        shown_ = count;
        endResetModel();
        return;
    }
    if (count == shown_)
        return;
    // The store grew: rows shown_ to count - 1 are announced, e.g. 40 to 54 when it went from 40
    // to 55 findings.
    beginInsertRows({}, shown_, count - 1);
    shown_ = count;
    endInsertRows();
}

int FindingsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_;
}

int FindingsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FindingsModel::data(const QModelIndex& index, int role) const {
    // Rows past shown_ are answered as empty, even when the store already holds them, so no view
    // reads a row before its insertion is announced.
    if (!index.isValid() || index.row() >= shown_)
        return {};
    // The number column is right-aligned, the others left-aligned, in the cells as in the header.
    if (role == Qt::TextAlignmentRole)
        return index.column() == ColumnNumber ? int(Qt::AlignRight | Qt::AlignVCenter)
                                              : int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    return FindingCellText(findings_, index.row(), index.column());
}

QVariant FindingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return section == ColumnNumber ? int(Qt::AlignRight | Qt::AlignVCenter)
                                       : int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
        case ColumnNumber:
            return QStringLiteral("#");
        case ColumnDocument:
            return QStringLiteral("Документ");
        case ColumnLine:
            return QStringLiteral("Строка");
        case ColumnReason:
            return QStringLiteral("Причина");
        case ColumnItem:
            return QStringLiteral("Пункт оглавления");
        default:
            return {};
    }
}

QString FindingCellText(const FindingStore& findings, int row, int column) {
    // The row is 0-based, so the number column shows row + 1.
    const auto finding = static_cast<std::size_t>(row);
    switch (column) {
        case FindingsModel::ColumnNumber:
            return QString::number(row + 1);
        case FindingsModel::ColumnDocument:
            return ui::ToEditorText(findings.DocumentOf(finding).number);
        case FindingsModel::ColumnLine:
            return QString::number(findings.Line(finding));
        case FindingsModel::ColumnReason:
            return ui::ToEditorText(ReasonText(findings.Reason(finding)));
        case FindingsModel::ColumnItem:
            return ui::ToEditorText(ItemColumnText(findings.ItemText(finding)));
        default:
            return {};
    }
}

}  // namespace toc
