// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// One Cancelled for every top-level error: isCancelled finds it wherever it sits, and nothing
// else passes for it.
#include <gtest/gtest.h>

#include <functional>

#include "jobs/anonymized_export.h"
#include "jobs/document_loader.h"

namespace sw {
namespace {

// Wraps Cancelled in each top-level error, then an ordinary failure in the same type, and expects
// isCancelled to tell them apart. LoadError is tried with Cancelled held directly and one level
// down, inside a CSVReadError. Each check is a closure that the loop runs, so errors of different
// types fit in one table.
TEST(IsCancelled, FindsTheOneCancelledInEveryTopLevelError) {
    const CSVError encoding{CSVError::Kind::unreadableEncoding, 12, 3};
    const XLSXError noSheets = XLSXError::of(XLSXError::Kind::noSheets);
    struct Case {
        const char* name;
        bool cancelled;
        std::function<bool()> test;
    };
    // Some lambdas capture encoding and noSheets by reference. Both are declared before the table
    // in the same scope, so they are still alive when the loop calls the lambdas.
    const Case cases[] = {
        {"CSV read", true, [] { return isCancelled(CSVReadError{Cancelled{}}); }},
        {"CSV read, other", false, [&] { return isCancelled(CSVReadError{encoding}); }},
        {"workbook open", true, [] { return isCancelled(XLSXOpenError{Cancelled{}}); }},
        {"workbook open, other", false, [&] { return isCancelled(XLSXOpenError{noSheets}); }},
        {"sheet read", true, [] { return isCancelled(XLSXReadError{Cancelled{}}); }},
        {"sheet read, other", false, [] { return isCancelled(XLSXReadError{ZipError{}}); }},
        {"load", true, [] { return isCancelled(LoadError{Cancelled{}}); }},
        {"load, wrapped", true, [] { return isCancelled(LoadError{CSVReadError{Cancelled{}}}); }},
        {"load, other", false, [&] { return isCancelled(LoadError{CSVReadError{encoding}}); }},
        {"export", true, [] { return isCancelled(ExportError{Cancelled{}}); }},
        {"export, other", false,
         [] {
             return isCancelled(ExportError{FileError{ENOSPC, "out.csv"}});
         }},
    };
    for (const Case& c : cases) {
        // The loop shares one EXPECT_EQ, so without the trace a failure would not say which case
        // broke.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.test(), c.cancelled);
    }
}

}  // namespace
}  // namespace sw
