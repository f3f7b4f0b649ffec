// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/help_views.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include "core/text/localization.h"
#include "document/qt_text.h"
#include "ui/info_frame.h"
#include "ui/style_helpers.h"

namespace sw::ui {

namespace {

// Builds the contents of the manual and of the release notes as plain widget trees, once, in the
// constructors. Small helpers make the wrapped texts and the symbols; the manual adds one titled
// card per section, and the release notes one card per note. Texts and symbol colours are fixed at
// construction, so a change of language or palette shows only in a newly built body. Each widget
// gets a parent, which deletes it.
QLabel* wrappingText(const QString& text, TextStyle style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    styleLabel(*label, style);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The box has a fixed width, so texts beside symbols of different sizes start at the same x. The
// symbol sits at the top, level with the first line of a wrapped text; callers that want it
// centred change the alignment afterwards.
QLabel* symbolBox(Symbol symbol, const QColor& color, int symbolSize, int boxWidth,
                  QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(symbolPixmap(symbol, color, symbolSize, label->devicePixelRatioF()));
    label->setFixedWidth(boxWidth);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

QWidget* manualSectionBlock(const ManualSection& section, QWidget* parent) {
    auto* block = new QWidget(parent);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    auto* symbol = symbolBox(section.symbol, accentColor(block->palette()), 18, 20, block);
    symbol->setAlignment(Qt::AlignCenter);
    titleRow->addWidget(symbol);
    // The number is put before the title here, as in "3. Title", so the translated titles must not
    // contain one.
    auto* title =
        new QLabel(QString::number(section.id) + QStringLiteral(". ") + section.title, block);
    styleLabel(*title, TextStyle::headline);
    titleRow->addWidget(title, 1);
    column->addLayout(titleRow);

    auto* card = new CardFrame(0.45, 10, false, block);
    auto* paragraphs = new QVBoxLayout(card);
    paragraphs->setContentsMargins(14, 14, 14, 14);
    paragraphs->setSpacing(8);
    // Each paragraph becomes its own label, so the gap between them comes from the layout spacing.
    // As a result, a mouse selection cannot run across paragraphs.
    for (const QString& paragraph : document::manualParagraphs(section.text))
        paragraphs->addWidget(wrappingText(paragraph, TextStyle::body, card));
    column->addWidget(card);
    return block;
}

}  // namespace

std::vector<ManualSection> manualSections() {
    struct Entry {
        Symbol symbol;
        const char* title;
        const char* text;
    };
    // The order here is the order and the numbering on screen. The table holds only text keys,
    // which lets it be constexpr; the lookup happens below, at each call.
    static constexpr Entry entries[] = {
        {Symbol::docBadgePlus, "langManualOpenTitle", "langManualOpenText"},
        {Symbol::eyeSlash, "langManualColumnsTitle", "langManualColumnsText"},
        {Symbol::sliderHorizontal3, "langManualOptionsTitle", "langManualOptionsText"},
        {Symbol::squareAndArrowDown, "langManualSaveTitle", "langManualSaveText"},
        {Symbol::envelope, "langManualEmailTitle", "langManualEmailText"},
        {Symbol::lockShield, "langManualSecurityTitle", "langManualSecurityText"},
        {Symbol::arrowDownCircle, "langManualUpdatesTitle", "langManualUpdatesText"},
    };
    std::vector<ManualSection> sections;
    int id = 1;
    for (const Entry& entry : entries)
        sections.push_back({id++, entry.symbol, qs(L(entry.title)), qs(L(entry.text))});
    return sections;
}

ManualBody::ManualBody(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    column->addWidget(wrappingText(qs(L("langManualIntro")), TextStyle::body, this));
    for (const ManualSection& section : manualSections())
        column->addWidget(manualSectionBlock(section, this));
    // Takes up the spare height, so the sections stay at the top instead of spreading out.
    column->addStretch(1);
}

ReleaseCard::ReleaseCard(const document::ReleaseNote& note, bool isLatest, QWidget* parent)
    : QWidget(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new CardFrame(isLatest ? 0.6 : 0.35, 12, isLatest, this);
    outer->addWidget(card);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(9);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    // A version wins over the title; the title is shown only for a note without one.
    const QString title =
        note.version ? qs(LF("langVersion", note.version->toStdString())) : note.title;
    auto* titleLabel = new QLabel(title, card);
    styleLabel(*titleLabel, TextStyle::title3);
    header->addWidget(titleLabel, 0, Qt::AlignBaseline);
    if (isLatest) {
        auto* badge = new QLabel(qs(L("langLatest")), card);
        styleLabel(*badge, TextStyle::caption2);
        QFont font = badge->font();
        font.setBold(true);
        badge->setFont(font);
        // White on the accent, darkened where needed so the badge stays readable.
        const QColor accent = readableOn(accentColor(card->palette()), Qt::white);
        // The radius is half the final height, which gives round ends: a label 14 high plus 3
        // padding above and below is 20, so the radius is 10. The size hint is read before the
        // style sheet applies and after the bold font is set, so the padding must be added by
        // hand; a change to the padding has to change the 6 as well.
        badge->setStyleSheet(QStringLiteral("QLabel { color: white; background: %1; "
                                            "border-radius: %2px; padding: 3px 7px; }")
                                 .arg(accent.name())
                                 .arg((badge->sizeHint().height() + 6) / 2));
        header->addWidget(badge, 0, Qt::AlignVCenter);
    }
    // Pushes the date to the right edge, while title and badge stay on the left.
    header->addStretch(1);
    // A note without a date gets no calendar symbol either.
    if (!note.date.isEmpty()) {
        const QColor secondary = secondaryColor(card->palette());
        auto* calendar = symbolBox(Symbol::calendar, secondary, 12, 14, card);
        calendar->setAlignment(Qt::AlignCenter);
        header->addWidget(calendar, 0, Qt::AlignVCenter);
        auto* date = new QLabel(note.date, card);
        styleLabel(*date, TextStyle::caption);
        makeSecondary(*date);
        header->addWidget(date, 0, Qt::AlignVCenter);
    }
    column->addLayout(header);
    column->addSpacing(2);

    const QColor secondary = secondaryColor(card->palette());
    for (const document::ReleaseItem& item : note.items) {
        if (item.kind == document::ReleaseItem::Kind::heading) {
            column->addSpacing(4);
            // Upper case follows the rules of the default locale, which matters for letters such
            // as the Turkish i.
            auto* heading = new QLabel(QLocale().toUpper(item.text), card);
            styleLabel(*heading, TextStyle::caption);
            QFont font = heading->font();
            font.setWeight(QFont::DemiBold);
            heading->setFont(font);
            makeSecondary(*heading);
            column->addWidget(heading);
            continue;
        }
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        QLabel* text = nullptr;
        // Level 0 is a main bullet with a check mark. Any other level is drawn as the same single
        // sub-level, with a dot and quieter text.
        if (item.level == 0) {
            const QColor mark = isLatest ? accentColor(card->palette()) : secondary;
            row->addWidget(symbolBox(Symbol::checkmarkCircleFill, mark, 13, 14, card));
            text = wrappingText(item.text, TextStyle::body, card);
        } else {
            // 22 is the check mark's box of 14 plus the row spacing of 8, so the dot starts where
            // the text of a main bullet starts.
            row->addSpacing(22);
            auto* dot = symbolBox(Symbol::circleFill, secondary, 6, 12, card);
            dot->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            row->addWidget(dot);
            text = wrappingText(item.text, TextStyle::callout, card);
            makeSecondary(*text);
        }
        row->addWidget(text, 1);
        column->addLayout(row);
    }
}

// Keeps the order of the given notes and does not sort them. The note with id 0 is taken as the
// latest, wherever it stands in the list.
ReleaseNotesBody::ReleaseNotesBody(const std::vector<document::ReleaseNote>& notes, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);
    for (const document::ReleaseNote& note : notes)
        column->addWidget(new ReleaseCard(note, note.id == 0, this));
    column->addStretch(1);
}

}  // namespace sw::ui
