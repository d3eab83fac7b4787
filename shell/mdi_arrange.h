#pragma once
// The arrangements of the Window menu for the child windows of a multiple-document area.
// Each works on the visible child windows; the active window comes first.
class QMdiArea;

void mSubCascadeSubWindows(QMdiArea& area);
// Non-minimised windows one above the other, each as wide as the area; from four windows on in
// columns of such windows. Maximised windows are restored first; a row at the bottom stays
// free for minimised windows.
void mSubTileSubWindowsHorizontally(QMdiArea& area);
// Non-minimised windows side by side, each as high as the area; from four windows on in rows of
// such windows.
void mSubTileSubWindowsVertically(QMdiArea& area);
// Minimised windows in a row along the bottom edge from the left, further rows above it, in
// front of the other windows.
void mSubArrangeIcons(QMdiArea& area);
