#pragma once
// The main window's side of the window table (windows/window_slots.h): the factories of the ten
// axis window classes, and each (kind, view) entry's window array by its class, as the code and
// tests that name one class read it.
#include <QPointer>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "windows/window_slots.h"

class frmAxisDesign;
class frmProfile;
class frmSelect;
class frmReport;
class frmGraphs;
class frmLinearAxisDesign;
class frmLinearProfile;
class frmLinearSelect;
class frmLinearReport;
class frmLinearGraphs;

// The window array of a table entry seen as windows of its class W (the entry's factory makes
// only W). Element i is the window of slot i.
template <class W>
class AxisWindowArray {
public:
    constexpr AxisWindowArray(bool bRotary, AxisView view) : mbRotary(bRotary), mView(view) {}

    // One element: reads and sets the entry's window.
    class Element {
    public:
        explicit Element(QPointer<AxisWindow>& element) : mElement(element) {}
        W* data() const { return static_cast<W*>(mElement.data()); }
        W* operator->() const { return data(); }
        operator W*() const { return data(); }
        bool isNull() const { return mElement.isNull(); }
        const Element& operator=(W* window) const {
            mElement = window;
            return *this;
        }

    private:
        QPointer<AxisWindow>& mElement;
    };

    bool mbRotaryKind() const { return mbRotary; }
    AxisView view() const { return mView; }
    std::vector<QPointer<AxisWindow>>& windows() const { return mFctWindowSet(mbRotary, mView).Windows; }
    Element operator[](std::size_t i) const { return Element(windows()[i]); }
    std::size_t size() const { return windows().size(); }
    void resize(std::size_t n) const { windows().resize(n); }
    void clear() const { windows().clear(); }
    void push_back(W* window) const { windows().emplace_back(window); }
    const AxisWindowArray& operator=(std::initializer_list<W*> elements) const {
        windows().assign(elements.begin(), elements.end());
        return *this;
    }

private:
    bool mbRotary;
    AxisView mView;
};

// The upper bound of a window array: its last index, 0 for an array without elements.
template <class W>
int16_t mnFctUpperBound(const AxisWindowArray<W>& array) {
    return mnFctUpperBound(array.windows());
}
// The window of a slot, created (not loaded) when the element holds none; nullptr outside 1 to
// the upper bound.
template <class W>
W* mFctSlotWindow(const AxisWindowArray<W>& array, int16_t slot) {
    return static_cast<W*>(mFctSlotWindow(array.mbRotaryKind(), array.view(), slot));
}
// The window of a slot when its element holds an instance, else nullptr; creates nothing.
template <class W>
W* mFctSlotWindowIfAny(const AxisWindowArray<W>& array, int16_t slot) {
    if (slot < 1 || static_cast<std::size_t>(slot) >= array.size()) return nullptr;
    return array[static_cast<std::size_t>(slot)].data();
}

extern const AxisWindowArray<frmProfile> gfrmProfile;
extern const AxisWindowArray<frmAxisDesign> gfrmAxisDesign;
extern const AxisWindowArray<frmReport> gfrmReport;
extern const AxisWindowArray<frmSelect> gfrmSelect;
extern const AxisWindowArray<frmGraphs> gfrmGraphs;
extern const AxisWindowArray<frmLinearProfile> gfrmLinearProfile;
extern const AxisWindowArray<frmLinearAxisDesign> gfrmLinearAxisDesign;
extern const AxisWindowArray<frmLinearReport> gfrmLinearReport;
extern const AxisWindowArray<frmLinearSelect> gfrmLinearSelect;
extern const AxisWindowArray<frmLinearGraphs> gfrmLinearGraphs;

// All twenty arrays with the single element 0 (the main window's first activation). Instances
// that the arrays held are not touched.
void mSubCreateWindowArrays();

// With bTake: the lowest slot of the kind whose five records are all free, or a new one at the
// end (all ten arrays of the kind grow by one); its five records become taken by nAxis. Without
// bTake it only tells which slot that would be, and -1 when the store holds five axes.
int16_t mnFctTakeWindowSlot(bool bTake, bool bRotary, int16_t nAxis);
// True when a slot index of either kind has all five records free.
bool mbFctIsAnyWindowSlotFree();
