/*
 * Passes pointer requests to the one installed hook, which the busy guard reaches through the same
 * call.
 */
#include "catalog/catalog_pointer.h"

#include <utility>

namespace {

// Built on first use, so it exists even for a call made during static initialisation.
std::function<void(CatalogPointer)>& pointerHook() {
    static std::function<void(CatalogPointer)> hook;
    return hook;
}

}  // namespace

void mSubSetCatalogPointerHook(std::function<void(CatalogPointer)> hook) { pointerHook() = std::move(hook); }

void mSubShowCatalogPointer(CatalogPointer pointer) {
    if (pointerHook()) pointerHook()(pointer);
}

CatalogBusyPointer::CatalogBusyPointer() { mSubShowCatalogPointer(CatalogPointer::Busy); }

CatalogBusyPointer::~CatalogBusyPointer() { mSubShowCatalogPointer(CatalogPointer::Default); }
