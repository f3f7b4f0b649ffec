// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// schleierwerk-cli: the headless front end over the same load and export code as the app.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <new>

#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/update_command.h"
#include "core/text/app_identity.h"
#include "core/text/localization.h"

// Binds the options of each subcommand to a local argument struct, parses the command line into
// those structs, then runs the one subcommand that was named and returns its status as that of the
// process. CLI11 keeps references to the structs' fields, so every option must be registered
// before the parse, and the structs must outlive it. Parsing and running have separate try blocks:
// the first turns wrong arguments into exitUsage, the second turns exhausted memory into
// exitFailure.
int main(int argc, char** argv) {
    using namespace sw::cli;

    CLI::App app{text("langCliAbout"), "schleierwerk-cli"};
    app.footer(text("langCliFooter"));
    app.set_version_flag("--version", sw::appVersion() + " (" + sw::appBuild() + ")");
    // Exactly one subcommand: a call without one fails in the parse, so the dispatch at the end
    // can rely on one having been given.
    app.require_subcommand(1);

    ShowArguments show;
    CLI::App* showCommand = app.add_subcommand("show", text("langCliShowHelp"));
    // The empty type name only removes the type label from the help text; the path is not checked
    // during parsing.
    showCommand->add_option("FILE", show.file, text("langCliOptFile"))->required()->type_name("");
    showCommand->add_option("--sheet", show.sheet, text("langCliOptSheet"))->type_name("N");
    showCommand->add_flag("--json", show.json, text("langCliOptJson"));
    // Optional, so that runShow can tell a missing limit from a given one. The value stays text
    // here: a limit that is no number passes the parse and reaches runShow as typed.
    showCommand->add_option("--limit", show.limit, text("langCliOptLimit"))->type_name("ROWS");

    SheetsArguments sheets;
    CLI::App* sheetsCommand = app.add_subcommand("sheets", text("langCliSheetsHelp"));
    sheetsCommand->add_option("FILE", sheets.file, text("langCliOptFile"))
        ->required()
        ->type_name("");
    sheetsCommand->add_flag("--json", sheets.json, text("langCliOptJson"));

    SuggestArguments suggest;
    CLI::App* suggestCommand = app.add_subcommand("suggest", text("langCliSuggestHelp"));
    suggestCommand->add_option("FILE", suggest.file, text("langCliOptFile"))
        ->required()
        ->type_name("");
    suggestCommand->add_option("--sheet", suggest.sheet, text("langCliOptSheet"))->type_name("N");
    suggestCommand->add_flag("--no-header", suggest.noHeader, text("langCliOptNoHeaderSuggest"));
    suggestCommand->add_flag("--json", suggest.json, text("langCliOptJson"));

    AnonymiseArguments anonymise;
    CLI::App* anonymiseCommand = app.add_subcommand("anonymise", text("langCliAnonymiseHelp"));
    // Both spellings select the same subcommand object, so one parsed() state covers them.
    anonymiseCommand->alias("anonymize");
    anonymiseCommand->add_option("FILE", anonymise.file, text("langCliOptFile"))
        ->required()
        ->type_name("");
    anonymiseCommand->add_option("-o,--output", anonymise.output, text("langCliOptOutput"))
        ->required()
        ->type_name("OUT");
    // The type name is help text, not a validator: whatever string is given ends up in
    // anonymise.columns unchanged.
    anonymiseCommand->add_option("--columns", anonymise.columns, text("langCliOptColumns"))
        ->required()
        ->type_name("LIST|all|suggested");
    anonymiseCommand->add_option("--sheet", anonymise.sheet, text("langCliOptSheet"))
        ->type_name("N");
    anonymiseCommand->add_flag("--no-header", anonymise.noHeader, text("langCliOptNoHeader"));
    anonymiseCommand->add_option("--format", anonymise.format, text("langCliOptFormat"))
        ->type_name("csv|xlsx");
    anonymiseCommand->add_option("--delimiter", anonymise.delimiter, text("langCliOptDelimiter"))
        ->type_name("D");
    anonymiseCommand->add_flag("--no-consistent", anonymise.noConsistent,
                               text("langCliOptNoConsistent"));
    anonymiseCommand->add_flag("--keep-special", anonymise.keepSpecial,
                               text("langCliOptKeepSpecial"));
    anonymiseCommand->add_option("--threads", anonymise.threads, text("langCliOptThreads"))
        ->type_name("N");

    UpdateArguments update;
    CLI::App* updateCommand = app.add_subcommand("update", text("langCliUpdateHelp"));
    // Exactly one of --check and --install.
    CLI::Option_group* updateMode = updateCommand->add_option_group("mode");
    updateMode->add_flag("--check", update.check, text("langCliOptUpdateCheck"));
    updateMode->add_flag("--install", update.install, text("langCliOptUpdateInstall"));
    // Neither flag, or both together, makes the parse throw, which ends in exitUsage.
    updateMode->require_option(1);
    // Added to the command rather than to the group, so it does not count towards the one option
    // the group requires.
    updateCommand->add_flag("--json", update.json, text("langCliOptJson"));

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // Help and version requests arrive as exceptions derived from ParseError. They need their
        // own handlers ahead of the general one, or asking for help would end with exitUsage
        // instead of success.
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        (void)app.exit(e);
        // app.exit has printed the message; its return value, CLI11's own code for the error, is
        // dropped so that every wrong call gives the same status, 2.
        return exitUsage;
    }

    // Loads and exports report running out of memory themselves (and remove what they began
    // to write); what else runs out (the hints, printing a table) ends here, as a failure.
    try {
        if (showCommand->parsed())
            return runShow(show);
        if (sheetsCommand->parsed())
            return runSheets(sheets);
        if (suggestCommand->parsed())
            return runSuggest(suggest);
        if (updateCommand->parsed())
            return runUpdate(update);
        // No test is needed: one subcommand is required and the other four were ruled out above.
        return runAnonymise(anonymise);
    } catch (const std::bad_alloc&) {
        std::fputs(sw::L("langErrOutOfMemory").c_str(), stderr);
        std::fputc('\n', stderr);
        return exitFailure;
    }
}
