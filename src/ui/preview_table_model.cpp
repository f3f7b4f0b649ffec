// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/preview_table_model.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QStyle>
#include <limits>

#include "core/text/localization.h"
#include "ui/icons.h"

namespace sw::ui {

namespace {

// Presents the document's preview to Qt views and colours the marked columns. Requests are checked
// against the cached row and column counts, and cell text is then read from the document. The
// document's signals lead to three handlers: a changed shape resets the model, while new names or
// a new marking only announce that existing cells or headers look different. The cached counts
// change only between the begin and end of a reset once the constructor has set them, so views do
// not see them move unannounced.
int clampToInt(std::int64_t value) {
    // The comparison is made in 64 bits before narrowing, so a count above 2147483647 becomes that
    // maximum instead of wrapping to a negative number.
    return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

// Blends each channel linearly and returns an opaque colour. With a top channel of 0, a base of 1
// and alpha 0.035, the result is 0.965.
QColor over(const QColor& top, qreal alpha, const QColor& base) {
    return QColor::fromRgbF(static_cast<float>(top.redF() * alpha + base.redF() * (1 - alpha)),
                            static_cast<float>(top.greenF() * alpha + base.greenF() * (1 - alpha)),
                            static_cast<float>(top.blueF() * alpha + base.blueF() * (1 - alpha)));
}

}  // namespace

QString displayLine(const QString& text, qsizetype limit) {
    // Text of exactly limit characters stays whole. At a limit of 400, a text of 401 becomes 400
    // characters plus the ellipsis.
    const bool cut = text.size() > limit;
    QString line = cut ? text.left(limit) : text;
    // Works on the copy, after cutting, so a very long cell costs no more than limit steps. Each
    // character is replaced singly: a carriage return and line feed pair becomes two spaces.
    for (QChar& c : line) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    if (cut)
        line += QChar(0x2026);
    return line;
}

PreviewTableModel::PreviewTableModel(DocumentModel& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document) {
    connect(&document_, &DocumentModel::previewChanged, this, &PreviewTableModel::onPreviewChanged);
    connect(&document_, &DocumentModel::tableChanged, this, &PreviewTableModel::onColumnsChanged);
    connect(&document_, &DocumentModel::hasHeaderRowChanged, this,
            &PreviewTableModel::onColumnsChanged);
    connect(&document_, &DocumentModel::selectedColumnsChanged, this,
            &PreviewTableModel::onMarkingChanged);
    connect(&document_, &DocumentModel::showAnonymizedPreviewChanged, this,
            &PreviewTableModel::onMarkingChanged);
    connect(&document_, &DocumentModel::columnHintsChanged, this,
            &PreviewTableModel::onMarkingChanged);
    // Takes the document's present state directly, since the signals connected above report only
    // later changes. The document is held by reference and must outlive this model's use of it.
    names_ = document_.columnNames();
    rows_ = clampToInt(static_cast<std::int64_t>(document_.preview().rowCount()));
    columns_ = clampToInt(document_.columnCount());
}

int PreviewTableModel::rowCount(const QModelIndex& parent) const {
    // Table cells have no children, so a valid parent has zero rows; only the invalid root index
    // carries the table.
    return parent.isValid() ? 0 : rows_;
}

int PreviewTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

bool PreviewTableModel::isSelectedColumn(int column) const {
    return document_.selectedColumns().contains(column);
}

// Empty for a marked column, whatever its hint, so the warning goes away once the column is
// marked.
QString PreviewTableModel::hintMarking(int column, bool selected) const {
    if (selected)
        return {};
    const QString hint = document_.columnHintText(column);
    return hint.isEmpty() ? QString()
                          : QString::fromStdString(LF("langHintMarked", hint.toStdString()));
}

QVariant PreviewTableModel::data(const QModelIndex& index, int role) const {
    // The limits are the counts last announced to the views, not the document's current ones,
    // which may already differ until a handler has run.
    if (!index.isValid() || index.row() >= rows_ || index.column() >= columns_)
        return {};
    const PreviewCells& preview = document_.preview();
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    switch (role) {
        case Qt::DisplayRole:
            return displayLine(preview.cell(row, column), kDisplayLimit);
        case kCopyRole:
            return preview.cell(row, column);
        case Qt::FontRole:
            // The fixed-width font sets off the columns whose values are replaced; other columns
            // keep the view's font.
            if (document_.showAnonymizedPreview() && isSelectedColumn(index.column()))
                return QFontDatabase::systemFont(QFontDatabase::FixedFont);
            return {};
        case Qt::BackgroundRole: {
            const bool odd = index.row() % 2 == 1;
            const bool selected = isSelectedColumn(index.column());
            // Even rows of unmarked columns return nothing, which leaves the view's own background
            // in place.
            if (!odd && !selected)
                return {};
            const QPalette palette = QGuiApplication::palette();
            QColor color = palette.color(QPalette::Base);
            // The stripe is blended first and the accent over it, so an odd row in a marked column
            // shows both. For a channel with base 1 and both text and accent 0, that is 0.965,
            // then 0.965 * 0.92 = 0.888.
            if (odd)
                color = over(palette.color(QPalette::Text), 0.035, color);
            if (selected)
                color = over(accentColor(palette), 0.08, color);
            return color;
        }
        default:
            return {};
    }
}

QVariant PreviewTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and sections out of range get Qt's default answer, so the code below can
    // rely on a valid column.
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_)
        return QAbstractTableModel::headerData(section, orientation, role);
    const bool selected = isSelectedColumn(section);
    // value() gives an empty string if the list is shorter than the column count, where operator[]
    // would be out of bounds.
    const QString name = names_.value(section);
    switch (role) {
        case Qt::DisplayRole:
            return displayLine(name, kDisplayLimit);
        case kCopyRole:
            return name;
        case Qt::DecorationRole: {
            // The warning sign takes the place of the eye only while the column is unmarked;
            // marking it brings the crossed-out eye, hint or not.
            if (!selected && !document_.columnHintText(section).isEmpty())
                return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
            const QPalette palette = QGuiApplication::palette();
            return selected ? symbolIcon(Symbol::eyeSlashFill, accentColor(palette))
                            : symbolIcon(Symbol::eye, secondaryColor(palette));
        }
        case Qt::BackgroundRole: {
            if (!selected)
                return {};
            const QPalette palette = QGuiApplication::palette();
            return over(accentColor(palette), 0.22, palette.color(QPalette::Window));
        }
        case Qt::FontRole: {
            QFont font = QGuiApplication::font();
            // ColumnHeader asks for this font when it measures whether a name fits, so a change of
            // weight here carries over to its tooltips.
            font.setWeight(QFont::DemiBold);
            return font;
        }
        case Qt::ToolTipRole: {
            const QString help =
                QString::fromStdString(L(selected ? "langColumnSelectedHelp" : "langColumnHelp"));
            const QString marked = hintMarking(section, selected);
            return marked.isEmpty() ? help : marked + QLatin1Char('\n') + help;
        }
        // The spoken name includes the column letters, which tell apart columns with equal or
        // empty names. Its wording depends on the marking, which is why PreviewTable announces a
        // renamed cell after a header change.
        case Qt::AccessibleTextRole: {
            const std::string letters = DocumentModel::columnLetters(section).toStdString();
            return QString::fromStdString(
                LF(selected ? "langHeaderCellNameSelected" : "langHeaderCellName", letters,
                   displayLine(name, kDisplayLimit).toStdString()));
        }
        case Qt::AccessibleDescriptionRole: {
            // The hint first: it is what a user who cannot see the sign must hear.
            const QString help =
                QString::fromStdString(L(selected ? "langColumnSelectedHelp" : "langColumnHelp"));
            const QString marked = hintMarking(section, selected);
            return marked.isEmpty() ? help : marked + QLatin1Char(' ') + help;
        }
        default:
            return {};
    }
}

// Compares the new shape with the announced one and resets only if it differs. The same-shape path
// leaves the names alone; onColumnsChanged refreshes those.
void PreviewTableModel::onPreviewChanged() {
    const int rows = clampToInt(static_cast<std::int64_t>(document_.preview().rowCount()));
    const int columns = clampToInt(document_.columnCount());
    if (rows == rows_ && columns == columns_) {
        // Same shape: repaint in place, so the view keeps its scroll position, current cell
        // and selection.
        if (rows > 0 && columns > 0)
            emit dataChanged(index(0, 0), index(rows - 1, columns - 1));
        return;
    }
    // The new counts are stored between begin and end, so that views drop their old indexes and
    // then read a consistent shape. Setting them earlier would let a view ask with positions from
    // the old table.
    beginResetModel();
    rows_ = rows;
    columns_ = columns;
    names_ = document_.columnNames();
    endResetModel();
}

void PreviewTableModel::onColumnsChanged() {
    const int columns = clampToInt(document_.columnCount());
    // A different number of columns cannot be announced as a header change, so the model is reset.
    // The row count is read again too, so that the reset covers the whole shape at once.
    if (columns != columns_) {
        beginResetModel();
        columns_ = columns;
        rows_ = clampToInt(static_cast<std::int64_t>(document_.preview().rowCount()));
        names_ = document_.columnNames();
        endResetModel();
        return;
    }
    // Must come before the signal, because views ask headerData for the new names in response to
    // it.
    names_ = document_.columnNames();
    if (columns_ > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

void PreviewTableModel::onMarkingChanged() {
    announceAll();
}

void PreviewTableModel::announceAll() {
    // With no columns the announced range would run from 0 to -1.
    if (columns_ == 0)
        return;
    emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
    if (rows_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1),
                         {Qt::BackgroundRole, Qt::FontRole});
}

}  // namespace sw::ui
