#pragma once
// Lookups of the graph windows in the per-axis window arrays.
#include <QPointer>
#include <QString>

#include <vector>

#include "shell/windows/window_arrays.h"

namespace graphs_window {

// The first window from index 1 whose tag text equals the tag; nullptr when none.
template <class W>
W* mFctFindByTag(const std::vector<QPointer<W>>& array, const QString& tag) {
    for (std::size_t i = 1; i < array.size(); ++i)
        if (array[i] && array[i]->Tag() == tag) return array[i].data();
    return nullptr;
}

// The first window from index 1 whose tag reads as the axis number; nullptr when none.
template <class W>
W* mFctFindByAxis(const std::vector<QPointer<W>>& array, int16_t axis) {
    for (std::size_t i = 1; i < array.size(); ++i)
        if (array[i] && array[i]->mnAxisNumber() == axis) return array[i].data();
    return nullptr;
}

// The loaded windows of an array.
template <class Base, class W>
std::vector<Base*> mFctLoadedWindows(const std::vector<QPointer<W>>& array) {
    std::vector<Base*> windows;
    for (std::size_t i = 1; i < array.size(); ++i)
        if (array[i] && array[i]->mbLoaded()) windows.push_back(array[i].data());
    return windows;
}

}  // namespace graphs_window
