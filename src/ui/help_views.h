// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The bodies of the two help windows: the user manual's sections and the release notes'
// cards. The frame around them (header, scroll area, close bar) is `InfoWindow`.

#include <QString>
#include <QWidget>
#include <vector>

#include "document/release_notes.h"
#include "ui/icons.h"

namespace sw::ui {

struct ManualSection {
    int id;  // 1 to 7, shown before the title
    Symbol symbol;
    QString title;
    QString text;  // line feeds separate paragraphs
};

// The manual's seven sections in order, their texts looked up now.
[[nodiscard]] std::vector<ManualSection> manualSections();

// The manual's introduction and its sections.
class ManualBody final : public QWidget {
    Q_OBJECT
  public:
    explicit ManualBody(QWidget* parent = nullptr);
};

// One release: title (or "Version x"), date, sub-headings and bullets. The latest release has a
// badge, a stronger background, an accent border and accent check marks.
class ReleaseCard final : public QWidget {
    Q_OBJECT
  public:
    ReleaseCard(const document::ReleaseNote& note, bool isLatest, QWidget* parent = nullptr);
};

// One card per release note, newest first.
class ReleaseNotesBody final : public QWidget {
    Q_OBJECT
  public:
    explicit ReleaseNotesBody(const std::vector<document::ReleaseNote>& notes,
                              QWidget* parent = nullptr);
};

}  // namespace sw::ui
