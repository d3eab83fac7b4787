#pragma once
// The preview's paging and zoom rules, without the preview: the page shown, the page count, the
// zoom in percent and the enabled states of the zoom and paging tools.
#include <string>

namespace report {

// Tool indexes of the zoom and paging tools.
enum PreviewTool {
    kZoomIn = 0,
    kZoomOut = 1,
    kPrevPage = 2,
    kNextPage = 3,
    kZoomDefault = 4,
    kFirstPage = 5,
    kLastPage = 6
};

struct PreviewState {
    int Page = 1;
    int Count = 0;
    double Zoom = 70;
    bool ZoomTools = false;  // zoom in, zoom out, default zoom
    bool PrevFirst = false;  // previous and first page
    bool NextLast = false;   // next and last page
};

// The default zoom: 95 on a large screen, else 70.
double mdFctDefaultZoom(bool largeScreen);
// Every tool disabled, as while a report is built or after a failed axis check.
void mSubDisableTools(PreviewState& s);
// A preview of count pages was built: page 1 at the default zoom.
void mSubPreviewBuilt(PreviewState& s, int count, bool largeScreen);
// After a rebuild: the page shown before (within 1 and the count) at the zoom of before.
void mSubKeepView(PreviewState& s, int page, double zoom);
// A zoom or paging tool; another index does nothing. Paging stays within 1 and the count.
void mSubSetPreviewView(PreviewState& s, int index, bool largeScreen);

// The page label from "Page   of " (kTextPageOf): the page number from the second blank of the
// first gap on, one blank kept after it, then the count and two blanks ("Page 3 of 12  ").
std::string msFctPageLabel(const std::string& pattern, int page, int count);

}  // namespace report
