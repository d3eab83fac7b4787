#pragma once
// The window sets of the axes: creating the five windows of an axis, bringing up the design
// window of the first axis and closing every axis window. The arrays are in window_arrays.h,
// the slots in windows/window_slots.h.
#include <cstdint>

#include "shell/window_arrays.h"

class AxisWindow;

// The window of a kind and view at a slot, its instance created (not loaded) when the element
// holds none; nullptr for a slot outside the arrays.
AxisWindow* mFctAxisWindow(bool bRotary, AxisView view, int16_t slot);
// The same without creating an instance.
AxisWindow* mFctAxisWindowIfAny(bool bRotary, AxisView view, int16_t slot);

// Takes a slot for the axis and creates, tags and activates its five windows in the order
// graphs, report, selection, profile, design (the design window is activated last). Pending
// events run after each window. Returns the slot.
int16_t mnFctOpenAxisWindows(bool bRotary, int16_t nAxis);
// Activates the design window of the lowest taken slot: the rotary one of slot 1, or of a
// rotary slot lower than the lowest linear one, else the linear one; maximised on request.
void mSubActivateAxisDesign(bool bMaximise);
// Unloads every window of a taken slot and frees the slot; the arrays keep size and instances.
void mSubCloseAllAxisWindows();

// Brings a window to the front of the main window's area and gives it the focus (loading it
// when it is not loaded).
void mSubActivateAxisWindow(AxisWindow* window);

// Deletes every window instance and makes every array hold element 0 only (the main window's
// end, tests).
void mSubResetWindowArrays();
