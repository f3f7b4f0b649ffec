// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/style_helpers.h"

#include <QHBoxLayout>

namespace sw::ui {

void makeHeadline(QLabel& label) {
    QFont font = label.font();
    font.setWeight(QFont::DemiBold);
    // Scales the label's current size, so a 10 pt font becomes 11 pt and a second call would
    // enlarge it again.
    font.setPointSizeF(font.pointSizeF() * 1.1);
    label.setFont(font);
}

void makeCaption(QLabel& label) {
    QFont font = label.font();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    label.setFont(font);
    makeSecondary(label);
}

void makeSecondary(QLabel& label) {
    // The text is drawn with the PlaceholderText role, so only that palette entry is overridden
    // and the label's other colours stay as they were.
    label.setForegroundRole(QPalette::PlaceholderText);
    QPalette palette = label.palette();
    palette.setColor(QPalette::PlaceholderText, secondaryColor(palette));
    label.setPalette(palette);
}

QString linkStyleSheet(const QColor& accent, bool left) {
    // The border is there, though transparent, even without focus: gaining focus changes only its
    // colour, and the button keeps its size.
    return QStringLiteral(
               "QPushButton { border: 1px solid transparent; border-radius: 3px; "
               "padding: 1px 2px; %1}"
               "QPushButton:focus { border-color: %2; }")
        .arg(left ? QStringLiteral("text-align: left; ") : QString(), accent.name());
}

// One colour serves both the text and the focus outline. It is stored as a fixed value in the
// palette and the style sheet, so a later palette change does not reach the button until this runs
// again.
void makeLinkButton(QPushButton& button, bool left) {
    button.setFlat(true);
    button.setCursor(Qt::PointingHandCursor);
    QPalette palette = button.palette();
    const QColor link = accentTextColor(palette);
    palette.setColor(QPalette::ButtonText, link);
    button.setPalette(palette);
    button.setStyleSheet(linkStyleSheet(link, left));
}

QFrame* makeDivider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

QLabel* makeSymbolLabel(Symbol symbol, int size, QWidget* parent, QPalette::ColorRole role) {
    auto* label = new QLabel(parent);
    // The pixmap is drawn once, with the colour and device pixel ratio the label has at this
    // moment.
    label->setPixmap(
        symbolPixmap(symbol, label->palette().color(role), size, label->devicePixelRatioF()));
    label->setFixedSize(size, size);
    return label;
}

// Members are initialised in declaration order, so box_ must stay declared before content_, which
// installs itself as the layout of box_.
SymbolGroup::SymbolGroup(Symbol symbol, const QString& title, QWidget* parent)
    : QFrame(parent),
      labelRow_(new QHBoxLayout),
      box_(new QFrame(this)),
      content_(new QVBoxLayout(box_)) {
    setAccessibleName(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    labelRow_->setSpacing(6);
    labelRow_->addWidget(makeSymbolLabel(symbol, 16, this));
    auto* titleLabel = new QLabel(title, this);
    QFont font = titleLabel->font();
    font.setWeight(QFont::DemiBold);
    titleLabel->setFont(font);
    labelRow_->addWidget(titleLabel);
    labelRow_->addStretch(1);
    // labelRow_ is created without a parent; adding it here hands its ownership to the outer
    // layout.
    layout->addLayout(labelRow_);
    box_->setFrameShape(QFrame::StyledPanel);
    content_->setContentsMargins(8, 8, 8, 8);
    content_->setSpacing(6);
    layout->addWidget(box_);
}

}  // namespace sw::ui
