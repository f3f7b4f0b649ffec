// The document model lives here; this unit keeps the library target non-empty until it arrives.
namespace sw::document {
int documentLayerVersion() {
    return 1;
}
}  // namespace sw::document
