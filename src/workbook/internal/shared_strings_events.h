// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The shared-strings part's XML events turned into its strings, for the part read whole and
// read in chunks on several threads alike.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/text/localization.h"
#include "workbook/text_escapes.h"
#include "workbook/xlsx_reader_parts.h"
#include "workbook/xml_parser.h"

namespace sw::internal {

// Every `si` item's text: its `t` texts joined, phonetic runs left out, escapes decoded. Refuses
// (see parseSharedStrings) more items or more text than the bytes read so far can hold.
class SharedStringsEvents final : public XmlHandler {
  public:
    SharedStrings strings;

    void startElement(std::string_view name, const XmlAttributes&) override {
        const std::string_view local = localName(name);
        if (local == "si") {
            current_.clear();
        } else if (local == "rPh") {
            inPhonetic_ = true;
        } else if (local == "t" && !inPhonetic_) {
            inText_ = true;
        }
    }
    void endElement(std::string_view name) override {
        const std::string_view local = localName(name);
        if (local == "t") {
            inText_ = false;
        } else if (local == "rPh") {
            inPhonetic_ = false;
        } else if (local == "si") {
            if (current_.find('_') == std::string::npos) {
                strings.append(current_);
                textBytes_ += current_.size();
            } else {
                decoded_.clear();
                xlsx::appendUnescaped(decoded_, current_);
                strings.append(decoded_);
                textBytes_ += decoded_.size();
            }
            // Markup makes neither more items nor more text than it has bytes: only entities
            // expanded within the part can, and nothing a real workbook holds needs them.
            const std::uint64_t read = bytesRead();
            if (strings.size() > read / kSmallestItemBytes + 1)
                refuse(LF("langErrTooManySharedStrings", static_cast<long long>(strings.size()),
                          static_cast<long long>(read)));
            else if (textBytes_ > read)
                refuse(LF("langErrSharedTextTooLong", static_cast<long long>(textBytes_),
                          static_cast<long long>(read)));
        }
    }
    void characters(std::string_view text) override {
        if (inText_)
            current_.append(text);
    }

  private:
    // "<si/>", the shortest item.
    static constexpr std::uint64_t kSmallestItemBytes = 5;

    std::string current_;  // reused for every item
    std::uint64_t textBytes_ = 0;
    std::string decoded_;  // the item with its escapes decoded, when it has any
    bool inText_ = false;
    bool inPhonetic_ = false;
};

}  // namespace sw::internal
