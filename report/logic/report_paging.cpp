/*
 * Changes a PreviewState as a preview is built, paged or zoomed, and derives the paging tools from
 * the page and the count. mSubPreviewBuilt resets page and zoom, so mSubKeepView has to come after
 * it to bring back the earlier view.
 */
#include "report/logic/report_paging.h"

#include <algorithm>

namespace report {

double mdFctDefaultZoom(bool largeScreen) { return largeScreen ? 95 : 70; }

void mSubDisableTools(PreviewState& s) {
    s.ZoomTools = false;
    s.PrevFirst = false;
    s.NextLast = false;
}

namespace {

// The paging tools as far as the page shown allows.
void pagingTools(PreviewState& s) {
    // A single page leaves both pairs of tools off.
    s.PrevFirst = s.Count > 1 && s.Page > 1;
    s.NextLast = s.Count > 1 && s.Page < s.Count;
}

}  // namespace

void mSubPreviewBuilt(PreviewState& s, int count, bool largeScreen) {
    s.Count = std::max(count, 0);
    s.Page = 1;
    s.Zoom = mdFctDefaultZoom(largeScreen);
    s.PrevFirst = false;
    s.NextLast = s.Count > 1;
    s.ZoomTools = s.Count > 0;
}

void mSubSetPreviewView(PreviewState& s, int index, bool largeScreen) {
    switch (index) {
        case kZoomIn:
            // The limit is tested before the step, so zooming in steps of 5 from either default
            // ends at 195, and zooming out ends at 5. The zoom cases return early because they do
            // not affect the paging tools.
            if (s.Zoom < 195) s.Zoom += 5;
            return;
        case kZoomOut:
            if (s.Zoom > 5) s.Zoom -= 5;
            return;
        case kZoomDefault: s.Zoom = mdFctDefaultZoom(largeScreen); return;
        case kPrevPage: s.Page = s.Page - 1; break;
        case kNextPage: s.Page = s.Page + 1; break;
        case kFirstPage: s.Page = 1; break;
        case kLastPage: s.Page = s.Count; break;
        default: return;
    }
    // The upper bound is at least 1 because std::clamp needs a low bound no greater than the high
    // one; an empty preview thus stays on page 1.
    s.Page = std::clamp(s.Page, 1, std::max(s.Count, 1));
    pagingTools(s);
}

void mSubKeepView(PreviewState& s, int page, double zoom) {
    if (s.Count < 1) return;
    s.Page = std::clamp(page, 1, s.Count);
    s.Zoom = zoom;
    pagingTools(s);
}

std::string msFctPageLabel(const std::string& pattern, int page, int count) {
    const std::string number = std::to_string(page);
    std::string label = pattern;
    const std::size_t gap = pattern.find("  ");
    // A pattern without two blanks in a row has no place for the page number, so only the count is
    // added to it.
    if (gap != std::string::npos) {
        std::size_t end = gap;
        while (end < pattern.size() && pattern[end] == ' ') ++end;
        label = pattern.substr(0, gap + 1) + number + " " + pattern.substr(end);
    }
    return label + std::to_string(count) + "  ";
}

}  // namespace report
