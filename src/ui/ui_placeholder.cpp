// The views live here; this unit keeps the library target non-empty until they arrive.
namespace sw::ui {
int uiLayerVersion() {
    return 1;
}
}  // namespace sw::ui
