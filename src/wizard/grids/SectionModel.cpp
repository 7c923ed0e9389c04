/*
 * Presents one budget section as a flat, four-column table model over a section it refers to,
 * which must outlive the model. A typed edit goes setData, asChoice, edit. A picker choice goes
 * choose, edit. In either case edit writes the section, showCell refreshes the views, and
 * cellEdited reports the old and new text. Changes made to the section elsewhere are shown with
 * showCell for one cell or with reload for a new row layout. Only the How Often column offers
 * extra roles: a shortfall background and a tooltip when YearlyAmount does not count the row.
 */
#include "wizard/grids/SectionModel.h"

#include "budget/BudgetSheet.h"
#include "budget/YearlyAmount.h"
#include "ui/HouseStyle.h"

#include <QBrush>

SectionModel::SectionModel(BudgetSection& section, QObject* parent)
    : QAbstractTableModel(parent), m_section(section) {}

// An empty reset is enough because every read goes straight to the section; views drop their
// indexes and ask again.
void SectionModel::reload() {
    beginResetModel();
    endResetModel();
}

int SectionModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_section.rowCount();
}

int SectionModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

// Any column other than Category replaces the How Often list.
void SectionModel::setChoices(int column, const QStringList& names) {
    (column == Column::Category ? m_categoryChoices : m_frequencyChoices) = names;
}

QVariant SectionModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        return m_section.cell(index.row(), index.column());
    }
    if (index.column() != Column::HowOften) {
        return {};
    }
    const Row& row = m_section.row(index.row());
    switch (role) {
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        const QString reason = YearlyAmount::notCountedReason(m_section.id(), row);
        // An empty reason gives no tooltip at all rather than an empty one.
        return reason.isEmpty() ? QVariant() : QVariant(reason);
    }
    case Qt::BackgroundRole:
        return YearlyAmount::notCounted(m_section.id(), row)
                   ? QVariant(QBrush(HouseStyle::kShortfall))
                   : QVariant();
    default:
        return {};
    }
}

QVariant SectionModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Needs the section's headers to hold at least four texts.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4) {
        return m_section.headers().at(static_cast<std::size_t>(section));
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags SectionModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool SectionModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::EditRole) {
        return false;
    }
    return edit(index, asChoice(index.column(), value.toString()), false);
}

QString SectionModel::asChoice(int column, const QString& text) const {
    const QStringList* choices = column == Column::Category   ? &m_categoryChoices
                                 : column == Column::HowOften ? &m_frequencyChoices
                                                              : nullptr;
    if (choices == nullptr) {
        return text;
    }
    // The first case-insensitive match wins. With no match, the text is kept as typed.
    for (const QString& choice : *choices) {
        if (choice.compare(text, Qt::CaseInsensitive) == 0) {
            return choice;
        }
    }
    return text;
}

void SectionModel::choose(const QModelIndex& index, const QString& text) {
    if (checkIndex(index, CheckIndexOption::IndexIsValid)) {
        edit(index, text, true);
    }
}

bool SectionModel::edit(const QModelIndex& index, const QString& text, bool chosen) {
    const QString before = m_section.cell(index.row(), index.column());
    // Equal text writes nothing and emits nothing, yet setData still reports success to the view.
    if (before != text) {
        m_section.setCell(index.row(), index.column(), text);
        showCell(index.row(), index.column());
        emit cellEdited(index.row(), index.column(), before, text, chosen);
    }
    return true;
}

void SectionModel::showCell(int row, int column) {
    const QModelIndex cell = index(row, column);
    if (!cell.isValid()) {
        return;
    }
    // An index out of range was ignored above. For Amount or How Often, the span between the two
    // is refreshed with no role list, so the How Often mark and tooltip follow an amount change
    // too.
    if (column == Column::Amount || column == Column::HowOften) {
        // The amount and the How Often together decide whether the row counts.
        emit dataChanged(index(row, Column::Amount), index(row, Column::HowOften));
    } else {
        // Other columns change only their text, so just the display and edit roles of the one cell
        // are refreshed.
        emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
    }
}
