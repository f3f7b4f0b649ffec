#include "cli/cli_texts.h"

#include <vector>

#include "core/localization.h"

namespace sw::cli {

namespace {

constexpr std::string_view englishTexts = R"po(
msgid "langCliAbout"
msgstr "Anonymises tables without a window: every non-empty cell of the chosen columns is replaced by a random text of the same length."

msgid "langCliFooter"
msgstr "Exit status: 0 success, 1 failure (the reason on standard error; nothing is left at OUT), 2 wrong arguments (also a column beyond the table)."

msgid "langCliShowHelp"
msgstr "Print the table of FILE as the app reads it."

msgid "langCliSheetsHelp"
msgstr "List the sheet names of FILE in workbook order (none for CSV files)."

msgid "langCliAnonymiseHelp"
msgstr "Write an anonymised copy of FILE to OUT."

msgid "langCliOptFile"
msgstr "The table to read: csv, txt, tsv, xlsx or xlsm."

msgid "langCliOptSheet"
msgstr "Zero-based index of the worksheet to read (default 0)."

msgid "langCliOptJson"
msgstr "Print JSON instead of text."

msgid "langCliOptLimit"
msgstr "Print at most this many rows."

msgid "langCliOptOutput"
msgstr "The file to write; it is replaced if it exists, but never when it is FILE itself."

msgid "langCliOptColumns"
msgstr "Columns to anonymise: letters as the app names them (A,B,AA) or all. A column beyond the table is an argument error."

msgid "langCliOptNoHeader"
msgstr "The first row is data, not column names: anonymise it too."

msgid "langCliOptFormat"
msgstr "Output format, csv or xlsx (default: from the extension of OUT, else csv)."

msgid "langCliOptDelimiter"
msgstr "Delimiter of CSV output: ; , tab or | (default ;)."

msgid "langCliOptNoConsistent"
msgstr "Give equal values independent replacements."

msgid "langCliOptKeepSpecial"
msgstr "Keep characters that are neither letters nor digits in place."

msgid "langCliErrColumnsEmpty"
msgstr "No column given: name columns by their letters (A, B, …, AA) or use “all”."

msgid "langCliErrColumnName"
msgstr "“%s” is not a column name: use letters such as A, B or AA, or “all”."

msgid "langCliErrColumnNoColumns"
msgstr "Column %s does not exist: the table is empty."

msgid "langCliErrColumnBeyond"
msgstr "Column %s does not exist: the table has %d columns (A to %s)."

msgid "langCliErrDelimiter"
msgstr "“%s” is not a delimiter: use ; , tab or |."

msgid "langCliErrFormat"
msgstr "“%s” is not an output format: use csv or xlsx."

msgid "langCliErrSheet"
msgstr "“%s” is not a sheet index: use 0 for the first sheet, 1 for the second, and so on."

msgid "langCliErrLimit"
msgstr "“%s” is not a row count: use 0 or a positive number."

msgid "langCliReading"
msgstr "Reading"

msgid "langCliWriting"
msgstr "Anonymising and writing"
)po";

constexpr std::string_view germanTexts = R"po(
msgid "langCliAbout"
msgstr "Anonymisiert Tabellen ohne Fenster: Jede nicht leere Zelle der gewählten Spalten wird durch einen zufälligen Text derselben Länge ersetzt."

msgid "langCliFooter"
msgstr "Rückgabewert: 0 Erfolg, 1 Fehler (der Grund steht in der Standardfehlerausgabe; bei OUT bleibt nichts zurück), 2 falsche Argumente (auch eine Spalte außerhalb der Tabelle)."

msgid "langCliShowHelp"
msgstr "Die Tabelle von FILE so ausgeben, wie die App sie liest."

msgid "langCliSheetsHelp"
msgstr "Die Blattnamen von FILE in der Reihenfolge der Arbeitsmappe auflisten (keine bei CSV-Dateien)."

msgid "langCliAnonymiseHelp"
msgstr "Eine anonymisierte Kopie von FILE nach OUT schreiben."

msgid "langCliOptFile"
msgstr "Die zu lesende Tabelle: csv, txt, tsv, xlsx oder xlsm."

msgid "langCliOptSheet"
msgstr "Nullbasierter Index des zu lesenden Arbeitsblatts (Standard 0)."

msgid "langCliOptJson"
msgstr "JSON statt Text ausgeben."

msgid "langCliOptLimit"
msgstr "Höchstens so viele Zeilen ausgeben."

msgid "langCliOptOutput"
msgstr "Die zu schreibende Datei; eine vorhandene wird ersetzt, aber nie, wenn sie FILE selbst ist."

msgid "langCliOptColumns"
msgstr "Zu anonymisierende Spalten: Buchstaben wie in der App (A,B,AA) oder all. Eine Spalte außerhalb der Tabelle ist ein Argumentfehler."

msgid "langCliOptNoHeader"
msgstr "Die erste Zeile enthält Daten, keine Spaltennamen: sie wird mit anonymisiert."

msgid "langCliOptFormat"
msgstr "Ausgabeformat, csv oder xlsx (Standard: nach der Endung von OUT, sonst csv)."

msgid "langCliOptDelimiter"
msgstr "Trennzeichen der CSV-Ausgabe: ; , tab oder | (Standard ;)."

msgid "langCliOptNoConsistent"
msgstr "Gleiche Werte unabhängig voneinander ersetzen."

msgid "langCliOptKeepSpecial"
msgstr "Zeichen, die weder Buchstaben noch Ziffern sind, unverändert lassen."

msgid "langCliErrColumnsEmpty"
msgstr "Keine Spalte angegeben: Spalten mit ihren Buchstaben (A, B, …, AA) nennen oder „all“ verwenden."

msgid "langCliErrColumnName"
msgstr "„%s“ ist kein Spaltenname: Buchstaben wie A, B oder AA verwenden, oder „all“."

msgid "langCliErrColumnNoColumns"
msgstr "Die Spalte %s gibt es nicht: Die Tabelle ist leer."

msgid "langCliErrColumnBeyond"
msgstr "Die Spalte %s gibt es nicht: Die Tabelle hat %d Spalten (A bis %s)."

msgid "langCliErrDelimiter"
msgstr "„%s“ ist kein Trennzeichen: ; , tab oder | verwenden."

msgid "langCliErrFormat"
msgstr "„%s“ ist kein Ausgabeformat: csv oder xlsx verwenden."

msgid "langCliErrSheet"
msgstr "„%s“ ist kein Blattindex: 0 für das erste Blatt, 1 für das zweite und so weiter."

msgid "langCliErrLimit"
msgstr "„%s“ ist keine Zeilenzahl: 0 oder eine positive Zahl verwenden."

msgid "langCliReading"
msgstr "Lesen"

msgid "langCliWriting"
msgstr "Anonymisieren und Schreiben"
)po";

}  // namespace

std::string text(std::string_view key) {
    static const internal::StringTable german = internal::StringTable::parse(germanTexts);
    static const internal::StringTable english = internal::StringTable::parse(englishTexts);
    const std::vector<std::string> languages = preferredLanguages();
    const std::string_view language =
        languages.empty() ? std::string_view("en") : std::string_view(languages.front());
    return internal::lookup(key, language, german, english);
}

}  // namespace sw::cli
