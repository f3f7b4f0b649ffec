// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The document model's preview as a Qt table model, every column of the table. It reads the
// preview on every request (which makes each cell's text when it is first asked for: the view
// asks only for the cells in sight) and keeps only what makes painting cheap: the column
// names (recomputed when the table or the header row changes) and the row and column counts
// it last announced.
//
// A cell's display text is cut to what a column can show and kept on one line; the text that
// copying uses (kCopyRole) is the preview text as the document model prepared it (already
// limited in length there, and anonymised only in the rows shown).

#include <QAbstractTableModel>
#include <QStringList>

#include "document/document_model.h"

namespace sw::ui {

class PreviewTableModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    // The cell text as prepared by the document model, for copying.
    static constexpr int kCopyRole = Qt::UserRole + 1;
    // Characters of a cell that are laid out for display (a column is 160 points wide).
    static constexpr qsizetype kDisplayLimit = 400;

    explicit PreviewTableModel(DocumentModel& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    [[nodiscard]] bool isSelectedColumn(int column) const;
    // langHintMarked with the reasons when an unticked column looks personal; else empty.
    [[nodiscard]] QString hintMarking(int column, bool selected) const;

  private:
    void onPreviewChanged();
    void onColumnsChanged();
    void onMarkingChanged();
    void announceAll();

    DocumentModel& document_;
    QStringList names_;
    int rows_ = 0;
    int columns_ = 0;
};

// `text` as one line for display: line breaks and tabs become spaces, and only the first
// `limit` characters are kept (followed by "…" when cut).
[[nodiscard]] QString displayLine(const QString& text, qsizetype limit);

}  // namespace sw::ui
