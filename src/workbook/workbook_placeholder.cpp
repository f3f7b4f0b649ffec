// The ZIP and XLSX code lives here; this unit keeps the library target non-empty until it arrives.
namespace sw::workbook {
int workbookLayerVersion() { return 1; }
}  // namespace sw::workbook
