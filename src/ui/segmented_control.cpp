// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/segmented_control.h"

#include <QHBoxLayout>
#include <QSignalBlocker>

#include "ui/focus_ring_button.h"

namespace sw::ui {

// Builds one checkable button per title in an exclusive group, with the title's position as its
// id, and fills whichever button is checked. User clicks travel from the group's idClicked to
// activated, while setCurrent changes the choice with the group muted.
SegmentedControl::SegmentedControl(const QStringList& titles, const QString& name, QWidget* parent)
    : QWidget(parent) {
    setAccessibleName(name);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    group_.setExclusive(true);
    for (int i = 0; i < titles.size(); ++i) {
        auto* button = new FocusRingButton(titles[i], this);
        button->setCheckable(true);
        button->setAutoDefault(false);
        button->setAccessibleDescription(name);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        group_.addButton(button, i);
        layout->addWidget(button);
    }
    connect(&group_, &QButtonGroup::idClicked, this, &SegmentedControl::activated);
    connect(&group_, &QButtonGroup::idToggled, this, [this] { updateColours(); });
    updateColours();
}

void SegmentedControl::updateColours() {
    // The cast holds because the constructor adds nothing but FocusRingButtons to the group.
    for (QAbstractButton* button : group_.buttons())
        static_cast<FocusRingButton*>(button)->setFilled(button->isChecked());
}

void SegmentedControl::setCurrent(int index) {
    {
        // This silences idToggled too, so the colours are updated by hand below. An index without
        // a button leaves the choice as it was.
        const QSignalBlocker blocker(&group_);
        if (QAbstractButton* button = group_.button(index))
            button->setChecked(true);
    }
    updateColours();
}

QPushButton* SegmentedControl::segment(int index) const {
    return qobject_cast<QPushButton*>(group_.button(index));
}

}  // namespace sw::ui
