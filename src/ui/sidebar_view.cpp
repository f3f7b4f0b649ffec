// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/sidebar_view.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <array>

#include "core/csv/delimiters.h"
#include "core/text/localization.h"
#include "document/count_text.h"
#include "document/preference_keys.h"
#include "document/qt_text.h"
#include "ui/command_state.h"
#include "ui/focus_ring_button.h"
#include "ui/icons.h"
#include "ui/style_helpers.h"

namespace sw::ui {

namespace {

// Lays out the file, column, option and export groups in a scroll area above a fixed footer, and
// keeps them in step with a DocumentModel. What the user does goes to the model's setters; the
// model's signals come back to the sync methods, which read the model afresh and block a control's
// signals where setting it would write back. syncColumns caches the column names in names_ before
// applyFilter picks those to list, and applyFilter ends in syncSelection. Whether the column group
// is open is kept in the preferences, not in the model.
QString text(std::string_view key) {
    return QString::fromStdString(L(key));
}

// Commands that ask for more before they act end in an ellipsis, written without a space.
QString withEllipsis(std::string_view key) {
    return text(key) + QChar(0x2026);
}

QWidget* labelledRow(const QString& title, QWidget* control, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* label = new QLabel(title, row);
    label->setBuddy(control);
    layout->addWidget(label);
    // Adding the control to this layout makes the row its parent, so hiding the row hides the
    // label and the control together.
    layout->addWidget(control, 1);
    control->setAccessibleName(title);
    return row;
}

}  // namespace

// The result doubles as the index in the delimiter box, which is filled from kDelimiters in the
// same order. A character missing from the table falls back to the first entry.
int delimiterIndex(char delimiter) {
    for (std::size_t i = 0; i < kDelimiters.size(); ++i) {
        if (kDelimiters[i].character == delimiter)
            return static_cast<int>(i);
    }
    return 0;
}

char delimiterAt(int index) {
    // A combo box reports -1 when nothing is chosen; that and indexes past the end give the
    // default delimiter.
    if (index < 0 || static_cast<std::size_t>(index) >= kDelimiters.size())
        return kDefaultDelimiter;
    return kDelimiters[static_cast<std::size_t>(index)].character;
}

// --- DisclosureButton ---

DisclosureButton::DisclosureButton(QWidget* parent) : QAbstractButton(parent) {
    // The checked state stands for "expanded"; syncExpanded sets it and paintEvent turns the
    // chevron by it.
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // The qualification is needed because the button's own text() hides the free function of that
    // name.
    setText(sw::ui::text("langColumnsTitle"));
}

void DisclosureButton::setCountText(const QString& count) {
    count_ = count;
    // The count is painted by hand, so assistive tools would not find it unless the name carried
    // it.
    setAccessibleName(sw::ui::text("langColumnsTitle") + QStringLiteral(", ") + count);
    // The size hint includes the width of the count, so the layout has to ask for it again, and
    // update then repaints.
    updateGeometry();
    update();
}

QSize DisclosureButton::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    // The first four numbers match the steps in paintEvent: chevron 10, gap 6, eye 16, gap 6. With
    // a title 60 wide and a count 40 wide the hint is 38 + 60 + 8 + 40 + 8 = 154. A change to the
    // drawing needs the same change here.
    const int width = 10 + 6 + 16 + 6 + metrics.horizontalAdvance(text()) + 8 +
                      metrics.horizontalAdvance(count_) + 8;
    return {width, std::max(metrics.height(), 16) + 8};
}

void DisclosureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const int mid = height() / 2;
    // x is the left edge of the next element: 2 for the chevron, 18 for the eye and 40 for the
    // title.
    int x = 2;
    // Chevron, turned down while expanded.
    {
        painter.save();
        // The origin moves to the chevron's centre, so that the rotation turns it in place and
        // does not swing it around the widget's corner. The restore below undoes both for the rest
        // of the painting.
        painter.translate(x + 5, mid);
        if (isChecked())
            painter.rotate(90);
        const QColor chevron = isEnabled() ? pal.color(QPalette::WindowText)
                                           : pal.color(QPalette::Disabled, QPalette::WindowText);
        painter.drawPixmap(QRect(-6, -6, 12, 12),
                           symbolPixmap(Symbol::chevronRight, chevron, 12, devicePixelRatioF()));
        painter.restore();
        x += 10 + 6;
    }
    painter.drawPixmap(
        QRect(x, mid - 8, 16, 16),
        symbolPixmap(Symbol::eyeSlash, pal.color(QPalette::WindowText), 16, devicePixelRatioF()));
    x += 16 + 6;
    QFont bold = font();
    bold.setWeight(QFont::DemiBold);
    painter.setFont(bold);
    painter.setPen(pal.color(QPalette::WindowText));
    const int titleWidth = QFontMetrics(bold).horizontalAdvance(text());
    painter.drawText(QRect(x, 0, titleWidth + 2, height()), Qt::AlignVCenter | Qt::AlignLeft,
                     text());
    QFont caption = font();
    caption.setPointSizeF(caption.pointSizeF() * 0.9);
    painter.setFont(caption);
    painter.setPen(secondaryColor(pal));
    // The count is aligned to the right edge, 4 pixels in, independently of x, so it stays put
    // whatever the title's length.
    painter.drawText(rect().adjusted(0, 0, -4, 0), Qt::AlignVCenter | Qt::AlignRight, count_);
    // QAbstractButton paints nothing by itself, so without this keyboard users would not see where
    // the focus is.
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

// --- SidebarContent ---

// The scroll area makes its widget as tall as the widget's height for the width it gets. Asked
// for the least height the content can take, it scrolls only when even that does not fit; up
// to then the column list gives up rows.
class SidebarContent final : public QWidget {
  public:
    using QWidget::QWidget;
    // Wrapped labels grow taller as the width shrinks, so the least height has to be worked out
    // for the given width.
    int heightForWidth(int width) const override {
        return layout() ? layout()->totalMinimumHeightForWidth(width)
                        : QWidget::heightForWidth(width);
    }
};

// --- SidebarView ---

SidebarView::SidebarView(DocumentModel& document, PreferencesStore& preferences, QWidget* parent)
    : QWidget(parent), document_(document), preferences_(preferences) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab reaches each control inside (and scrolls to it); the area itself is no stop.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* content = new SidebarContent(scroll);
    // The column list takes the height the other groups leave; it scrolls within itself, so
    // that at the window's default size every group and both buttons are in view at once.
    groups_ = new QVBoxLayout(content);
    groups_->setContentsMargins(12, 12, 12, 12);
    groups_->setSpacing(10);
    buildFileGroup(content, groups_);
    buildColumnGroup(content, groups_);
    buildOptionsGroup(content, groups_);
    buildExportGroup(content, groups_);
    // With a factor of 0 this spacer grows only while no group has a positive factor, that is
    // while the columns are collapsed.
    groups_->addStretch(0);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);
    layout->addWidget(makeDivider(this));
    // The footer goes into the outer layout, below the scroll area, so both buttons stay in view
    // while the groups scroll.
    buildFooter(layout);

    connect(&document_, &DocumentModel::filePathChanged, this, &SidebarView::syncFile);
    connect(&document_, &DocumentModel::tableChanged, this, [this] {
        syncFile();
        syncColumns();
    });
    // Whether the first row is a header bears on the row count and the column names, so both parts
    // are read again.
    connect(&document_, &DocumentModel::hasHeaderRowChanged, this, [this] {
        syncFile();
        syncColumns();
    });
    connect(&document_, &DocumentModel::sheetNamesChanged, this, &SidebarView::syncSheets);
    connect(&document_, &DocumentModel::selectedSheetChanged, this, &SidebarView::syncSheets);
    // An empty selection also rules out exporting, so the buttons are updated along with the
    // ticks.
    connect(&document_, &DocumentModel::selectedColumnsChanged, this, [this] {
        syncSelection();
        syncCommands();
    });
    connect(&document_, &DocumentModel::columnHintsChanged, this, &SidebarView::syncSelection);
    connect(&document_, &DocumentModel::optionsChanged, this, &SidebarView::syncOptions);
    connect(&document_, &DocumentModel::outputFormatChanged, this, &SidebarView::syncExport);
    connect(&document_, &DocumentModel::csvDelimiterChanged, this, &SidebarView::syncExport);
    connect(&document_, &DocumentModel::isBusyChanged, this, &SidebarView::syncCommands);
    connect(&preferences_, &PreferencesStore::changed, this, [this](const QString& key) {
        if (key == prefkey::sidebarColumnsExpanded)
            syncExpanded();
    });

    // The signals report later changes only, so the present state is fetched once by hand. This
    // needs all the controls built above.
    syncFile();
    syncSheets();
    syncColumns();
    syncOptions();
    syncExport();
    syncCommands();
    syncExpanded();
}

void SidebarView::buildFileGroup(QWidget* parent, QLayout* into) {
    auto* group = new SymbolGroup(Symbol::doc, text("langFile"), parent);
    fileName_ = new QLabel(group->box());
    // File names are shown literally, even if they contain something that looks like markup.
    fileName_->setTextFormat(Qt::PlainText);
    fileName_->setWordWrap(true);
    fileName_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    makeHeadline(*fileName_);
    size_ = new QLabel(group->box());
    makeCaption(*size_);
    sheet_ = new QComboBox(group->box());
    // Sizing by a minimum of 8 characters keeps a long sheet name from forcing the sidebar wider.
    sheet_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    sheet_->setMinimumContentsLength(8);
    sheetRow_ = labelledRow(text("langSheet"), sheet_, group->box());
    headerRow_ = new QCheckBox(text("langHeaderRow"), group->box());
    group->content()->addWidget(fileName_);
    group->content()->addWidget(size_);
    group->content()->addWidget(sheetRow_);
    group->content()->addWidget(headerRow_);
    into->addWidget(group);

    // Write back only what the user chose.
    connect(sheet_, &QComboBox::activated, this,
            [this](int index) { document_.setSelectedSheet(index); });
    // Unlike activated, toggled is also sent by setChecked, so syncFile has to block it when it
    // sets the box from the model.
    connect(headerRow_, &QCheckBox::toggled, this,
            [this](bool checked) { document_.setHasHeaderRow(checked); });
}

void SidebarView::buildColumnGroup(QWidget* parent, QLayout* into) {
    auto* group = new QWidget(parent);
    // Kept so that syncExpanded can change this group's share of the free height.
    columnGroup_ = group;
    group->setAccessibleName(text("langColumnsTitle"));
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    disclosure_ = new DisclosureButton(group);
    layout->addWidget(disclosure_);

    auto* box = new QFrame(group);
    box->setFrameShape(QFrame::StyledPanel);
    columnsBody_ = box;
    auto* body = new QVBoxLayout(box);
    body->setContentsMargins(8, 8, 4, 8);
    body->setSpacing(6);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    selectAll_ = new QPushButton(text("langSelectAll"), box);
    selectNone_ = new QPushButton(text("langSelectNone"), box);
    selectSuggested_ = new QPushButton(style()->standardIcon(QStyle::SP_MessageBoxWarning),
                                       text("langSelectSuggestedShort"), box);
    // The button shows a shortened caption; the tooltip and the accessible name give the full
    // wording.
    selectSuggested_->setToolTip(text("langSelectSuggested"));
    selectSuggested_->setAccessibleName(text("langSelectSuggested"));
    // Stays hidden until syncSelection finds suggested columns that are not ticked.
    selectSuggested_->setVisible(false);
    for (QPushButton* button : {selectAll_, selectNone_, selectSuggested_}) {
        button->setAutoDefault(false);
        QFont small = button->font();
        small.setPointSizeF(small.pointSizeF() * 0.9);
        button->setFont(small);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    body->addLayout(buttons);
    filter_ = new QLineEdit(box);
    filter_->setPlaceholderText(text("langFilterColumns"));
    filter_->setAccessibleName(text("langFilterColumns"));
    filter_->setClearButtonEnabled(true);
    filter_->setVisible(false);
    body->addWidget(filter_);
    columns_ = new ColumnCheckList(box);
    columns_->setAccessibleName(text("langColumnsTitle"));
    // The list is told which widget precedes it, so that Tab goes from the filter into the
    // columns.
    columns_->setTabOrderAfter(filter_);
    body->addWidget(columns_, 1);
    noMatch_ = new QLabel(box);
    noMatch_->setTextFormat(Qt::PlainText);
    noMatch_->setWordWrap(true);
    makeCaption(*noMatch_);
    noMatch_->setVisible(false);
    noMatch_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The message has the same stretch as the list. applyFilter shows one or the other, so
    // whichever is visible fills the same space.
    body->addWidget(noMatch_, 1);
    layout->addWidget(box, 1);
    into->addWidget(group);

    // The list is given functions in place of data: name, tick and hint are looked up by column
    // number. It holds no selection of its own to keep in step, but refresh must be called when an
    // answer may have changed. An index beyond names_ yields an empty name.
    columns_->setSource([this](int column) { return names_.value(column); },
                        [this](int column) { return document_.selectedColumns().contains(column); },
                        [this](int column) { return document_.columnHintText(column); });
    connect(columns_, &ColumnCheckList::toggledByUser, this, [this](int column, bool checked) {
        // The change is made on a copy and handed over whole, so columns hidden by the filter keep
        // their ticks. The column is the table's own number, not a position in the filtered list.
        std::set<std::int64_t> columns = document_.selectedColumns();
        if (checked)
            columns.insert(column);
        else
            columns.erase(column);
        document_.setSelectedColumns(std::move(columns));
        document_.schedulePreviewRefresh();
    });
    connect(filter_, &QLineEdit::textChanged, this, &SidebarView::applyFilter);
    connect(selectAll_, &QPushButton::clicked, this, [this] { document_.selectAllColumns(); });
    connect(selectSuggested_, &QPushButton::clicked, this,
            [this] { document_.selectSuggestedColumns(); });
    connect(selectNone_, &QPushButton::clicked, this, [this] {
        document_.setSelectedColumns({});
        document_.schedulePreviewRefresh();
    });
    // syncExpanded reads the stored value back, so if the write did not succeed the button returns
    // to its former state and the group does not move.
    connect(disclosure_, &DisclosureButton::toggled, this, [this](bool checked) {
        (void)preferences_.setBool(prefkey::sidebarColumnsExpanded, checked);
        syncExpanded();
    });
}

void SidebarView::buildOptionsGroup(QWidget* parent, QLayout* into) {
    auto* group = new SymbolGroup(Symbol::sliderHorizontal3, text("langOptions"), parent);
    consistent_ = new QCheckBox(text("langConsistent"), group->box());
    auto* consistentInfo = new QLabel(text("langConsistentInfo"), group->box());
    keepSpecial_ = new QCheckBox(text("langKeepSpecial"), group->box());
    auto* keepInfo = new QLabel(text("langKeepSpecialInfo"), group->box());
    for (QLabel* info : {consistentInfo, keepInfo}) {
        info->setWordWrap(true);
        makeCaption(*info);
    }
    // The explanations are separate labels, so they are attached to the boxes as descriptions for
    // screen readers.
    consistent_->setAccessibleDescription(consistentInfo->text());
    keepSpecial_->setAccessibleDescription(keepInfo->text());
    group->content()->addWidget(consistent_);
    group->content()->addWidget(consistentInfo);
    group->content()->addWidget(keepSpecial_);
    group->content()->addWidget(keepInfo);
    into->addWidget(group);
    // Both boxes use toggled, which setChecked sends as well; syncOptions blocks it for that
    // reason.
    connect(consistent_, &QCheckBox::toggled, this,
            [this](bool checked) { document_.setConsistentMapping(checked); });
    connect(keepSpecial_, &QCheckBox::toggled, this,
            [this](bool checked) { document_.setKeepSpecialCharacters(checked); });
}

void SidebarView::buildExportGroup(QWidget* parent, QLayout* into) {
    auto* group = new SymbolGroup(Symbol::squareAndArrowUp, text("langExport"), parent);
    // One row: the format, and beside it the delimiter while the format is CSV. The delimiter
    // entries name themselves ("Semicolon (;)"); both controls carry their titles as names
    // and tooltips.
    auto* row = new QWidget(group->box());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // The order is a contract: position 0 is CSV and 1 is XLSX, both in the handler below and in
    // syncExport.
    format_ = new SegmentedControl({QStringLiteral("CSV"), QStringLiteral("XLSX")},
                                   text("langFormat"), row);
    format_->setToolTip(text("langFormat"));
    delimiter_ = new QComboBox(row);
    // The entries follow kDelimiters one for one, which is what lets delimiterIndex and
    // delimiterAt convert between a box index and a character.
    for (const Delimiter& delimiter : kDelimiters)
        delimiter_->addItem(text(delimiter.nameKey));
    delimiter_->setAccessibleName(text("langDelimiter"));
    delimiter_->setToolTip(text("langDelimiter"));
    delimiter_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    delimiter_->setMinimumContentsLength(6);
    // The box stands in a shared row with the format, so hiding the delimiter means hiding the box
    // itself and not the row.
    delimiterRow_ = delimiter_;
    layout->addWidget(format_, 1);
    layout->addWidget(delimiter_, 1);
    group->content()->addWidget(row);
    into->addWidget(group);
    connect(format_, &SegmentedControl::activated, this, [this](int index) {
        document_.setOutputFormat(index == 1 ? OutputFormat::xlsx : OutputFormat::csv);
    });
    connect(delimiter_, &QComboBox::activated, this,
            [this](int index) { document_.setCsvDelimiter(delimiterAt(index)); });
}

void SidebarView::buildFooter(QLayout* into) {
    // Side by side, so that the groups above keep their room at the window's default size.
    auto* footer = new QWidget(this);
    auto* layout = new QHBoxLayout(footer);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(8);
    // The prominent button: filled with the accent rather than the style's default-button
    // outline, which would hide the focus outline.
    auto* save = new FocusRingButton(symbolIcon(Symbol::lockShield, QPalette::ButtonText),
                                     withEllipsis("langSave"), footer);
    save->setFilled(true);
    save_ = save;
    email_ = new QPushButton(symbolIcon(Symbol::envelope), withEllipsis("langEmail"), footer);
    for (QPushButton* button : {save_, email_}) {
        button->setMinimumHeight(32);
        button->setIconSize(QSize(18, 18));
        // Equal stretch makes the two buttons share the width evenly, whatever the length of their
        // captions.
        layout->addWidget(button, 1);
    }
    save_->setToolTip(text("langSaveHelp"));
    email_->setToolTip(text("langEmailHelp"));
    into->addWidget(footer);
    connect(save_, &QPushButton::clicked, this, [this] { document_.exportFile(); });
    connect(email_, &QPushButton::clicked, this, [this] { document_.emailFile(); });
}

void SidebarView::syncFile() {
    fileName_->setText(document_.fileName());
    // The two counts are worded first and then placed in one sentence, so each noun can agree with
    // its own number.
    size_->setText(
        qs(LF("langRowsColumns", countText(Counted::rows, document_.dataRowCount()).toStdString(),
              countText(Counted::columns, document_.columnCount()).toStdString())));
    // Without the blocker, setting the box would send toggled and write the value back to the
    // model that has just reported it.
    const QSignalBlocker blocker(headerRow_);
    headerRow_->setChecked(document_.hasHeaderRow());
}

void SidebarView::syncSheets() {
    const QSignalBlocker blocker(sheet_);
    const QStringList& names = document_.sheetNames();
    // The entries are replaced only if they differ, so a mere change of sheet does not empty and
    // refill the box. A different count settles the matter and skips the loop.
    bool same = sheet_->count() == names.size();
    for (int i = 0; same && i < names.size(); ++i)
        same = sheet_->itemText(i) == names[i];
    if (!same) {
        sheet_->clear();
        sheet_->addItems(names);
    }
    sheet_->setCurrentIndex(document_.selectedSheet());
    // A single sheet leaves nothing to choose, so the row appears from two sheets on.
    sheetRow_->setVisible(names.size() >= 2);
}

void SidebarView::syncColumns() {
    // Refreshed before anything else, because applyFilter and the list's name lookup both read
    // this copy.
    names_ = document_.columnNames();
    const bool filterable = names_.size() > kFilterFromColumns;
    filter_->setVisible(filterable);
    // A filter about to be hidden is emptied, or its text would come back into force with the next
    // wide table. Its signal is blocked because applyFilter runs just below anyway.
    if (!filterable && !filter_->text().isEmpty()) {
        const QSignalBlocker blocker(filter_);
        filter_->clear();
    }
    applyFilter();
}

void SidebarView::applyFilter() {
    // isHidden tells whether the field itself was hidden. isVisible would also be false while the
    // group is collapsed or the window not yet shown, and the filter would be dropped.
    const QString wanted = filter_->isHidden() ? QString() : filter_->text().trimmed();
    if (wanted.isEmpty()) {
        columns_->setCount(static_cast<int>(names_.size()));
    } else {
        // The original column numbers are collected, not new positions: for Name, City and Surname
        // the filter "name" gives 0 and 2, since case is ignored and a match may lie anywhere in
        // the name.
        std::vector<int> shown;
        for (int column = 0; column < names_.size(); ++column) {
            if (names_[column].contains(wanted, Qt::CaseInsensitive))
                shown.push_back(column);
        }
        columns_->setColumns(std::move(shown));
    }
    // A table without columns is not a failed search, so the message also requires a filter text.
    const bool none = !wanted.isEmpty() && columns_->count() == 0;
    noMatch_->setText(none ? qs(LF("langNoColumnMatches", wanted.toStdString())) : QString());
    noMatch_->setVisible(none);
    columns_->setVisible(!none);
    // The list has new rows now, so their ticks and the count are brought up to date here; callers
    // need not do it.
    syncSelection();
}

void SidebarView::syncSelection() {
    columns_->refresh();
    selectSuggested_->setVisible(!document_.untickedSuggestedColumns().empty());
    // The count covers the whole selection, including columns the filter hides at the moment.
    disclosure_->setCountText(qs(LF(
        "langSelectedOf",
        groupedNumber(static_cast<std::int64_t>(document_.selectedColumns().size())).toStdString(),
        groupedNumber(document_.columnCount()).toStdString())));
}

void SidebarView::syncOptions() {
    const AnonymizerOptions options = document_.options();
    // Both boxes are blocked before either is set; otherwise the first setChecked would call the
    // model's setter while the second box still showed the old value.
    const QSignalBlocker a(consistent_);
    const QSignalBlocker b(keepSpecial_);
    consistent_->setChecked(options.consistentMapping);
    keepSpecial_->setChecked(options.keepSpecialCharacters);
}

void SidebarView::syncExport() {
    const bool csv = document_.outputFormat() == OutputFormat::csv;
    // setCurrent sends no activated, so showing the format does not set it on the model again.
    format_->setCurrent(csv ? 0 : 1);
    const QSignalBlocker blocker(delimiter_);
    delimiter_->setCurrentIndex(delimiterIndex(document_.csvDelimiter()));
    // The delimiter matters to CSV alone; for XLSX the box disappears and the format control takes
    // the full row.
    delimiterRow_->setVisible(csv);
}

void SidebarView::syncCommands() {
    // The rule for when commands are available lives in commandState; this method supplies the
    // three facts and applies one answer to both buttons.
    const CommandState state = commandState({.hasTable = document_.table().has_value(),
                                             .hasSelection = !document_.selectedColumns().empty(),
                                             .isBusy = document_.isBusy()});
    save_->setEnabled(state.exportEnabled);
    email_->setEnabled(state.exportEnabled);
    // The symbol in the colour of the text beside it: light on the accent face, the style's
    // dimmed text colour while disabled.
    save_->setIcon(symbolIcon(Symbol::lockShield, state.exportEnabled ? QPalette::HighlightedText
                                                                      : QPalette::ButtonText));
}

bool SidebarView::columnsExpanded() const {
    return preferences_.boolOrDefault(prefkey::sidebarColumnsExpanded);
}

void SidebarView::syncExpanded() {
    const bool expanded = columnsExpanded();
    // The button's toggled handler stores the preference, so showing the stored value must not
    // trigger it.
    const QSignalBlocker blocker(disclosure_);
    disclosure_->setChecked(expanded);
    // The tooltip names what a click will do, which is the opposite of the present state.
    disclosure_->setToolTip(text(expanded ? "langCollapseColumns" : "langExpandColumns"));
    columnsBody_->setVisible(expanded);
    // Expanded, the list takes the free height; collapsed, the space below the groups does.
    groups_->setStretchFactor(columnGroup_, expanded ? 1 : 0);
}

}  // namespace sw::ui
