#pragma once
// The mouse pointer that the catalog lookups show while they query. The engine only asks for a
// pointer; the program installs the hook that sets it on screen, tests may install a recorder.
#include <functional>

enum class CatalogPointer { Default, Busy };

// Installs the hook; an empty function removes it (nothing is shown then).
void mSubSetCatalogPointerHook(std::function<void(CatalogPointer)> hook);
void mSubShowCatalogPointer(CatalogPointer pointer);

// Shows the busy pointer for its lifetime and the default pointer when it ends, also when the
// lookup leaves early.
class CatalogBusyPointer {
public:
    CatalogBusyPointer();
    ~CatalogBusyPointer();
    CatalogBusyPointer(const CatalogBusyPointer&) = delete;
    CatalogBusyPointer& operator=(const CatalogBusyPointer&) = delete;
};
