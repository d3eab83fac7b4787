#pragma once
// The per-axis window arrays: for each of the ten axis window classes a parallel array of window
// instances beside its slot records (windows/window_slots.h).
#include <QPointer>

#include <cstdint>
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

// A window element holds its instance from the first touch on; an unloaded window stays in its
// element and is loaded again by the next axis that takes the slot.
extern std::vector<QPointer<frmProfile>> gfrmProfile;
extern std::vector<QPointer<frmAxisDesign>> gfrmAxisDesign;
extern std::vector<QPointer<frmReport>> gfrmReport;
extern std::vector<QPointer<frmSelect>> gfrmSelect;
extern std::vector<QPointer<frmGraphs>> gfrmGraphs;
extern std::vector<QPointer<frmLinearProfile>> gfrmLinearProfile;
extern std::vector<QPointer<frmLinearAxisDesign>> gfrmLinearAxisDesign;
extern std::vector<QPointer<frmLinearReport>> gfrmLinearReport;
extern std::vector<QPointer<frmLinearSelect>> gfrmLinearSelect;
extern std::vector<QPointer<frmLinearGraphs>> gfrmLinearGraphs;

// All twenty arrays with the single element 0 (the main window's first activation). Instances
// that the arrays held are not touched.
void mSubCreateWindowArrays();

// With bTake: the lowest slot of the kind whose five records are all free, or a new one at the
// end (all ten arrays of the kind grow by one); its five records become taken by nAxis. Without
// bTake it only tells which slot that would be, and -1 when the store holds five axes.
int16_t mnFctTakeWindowSlot(bool bTake, bool bRotary, int16_t nAxis);
// True when a slot index of either kind has all five records free.
bool mbFctIsAnyWindowSlotFree();
