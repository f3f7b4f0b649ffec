// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Shows the texts in one language, with numbers grouped as that language's locale groups
// them, as the application sets both at start; puts the test environment's back afterwards.
// Make it before the windows: they read their texts when they are built.

#include <QLocale>
#include <string>
#include <vector>

#include "core/text/localization.h"
#include "document/count_text.h"

namespace sw::test {

class ScopedLanguage {
  public:
    explicit ScopedLanguage(const std::string& language)
        : savedLanguages_(preferredLanguages()), savedLocale_(QLocale()) {
        setPreferredLanguages({language});
        QLocale::setDefault(numberLocale(QLocale::c(), language));
    }
    ~ScopedLanguage() {
        setPreferredLanguages(savedLanguages_);
        QLocale::setDefault(savedLocale_);
    }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

  private:
    std::vector<std::string> savedLanguages_;
    QLocale savedLocale_;
};

}  // namespace sw::test
