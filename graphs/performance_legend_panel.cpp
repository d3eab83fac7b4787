/*
 * Builds four swatch and label rows once, then captions, shows and stacks them for each drawn
 * graph. After mSubShowRows the caller has to run mSubLayoutRows, which skips hidden rows and
 * takes each height from its caption.
 */
#include "graphs/performance_legend_panel.h"

#include <QColor>
#include <QLabel>
#include <QPalette>

#include <algorithm>

#include "core/ui/ui_text.h"
#include "fills/performance_plot.h"

namespace {
// The rows' colours, top down.
const QColor kSwatchColours[] = {QColor(0, 0, 128), QColor(0, 128, 0), QColor(0, 0, 255), QColor(0, 255, 0)};
}  // namespace

PerformanceLegendPanel::PerformanceLegendPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("vseLegend");
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    for (std::size_t k = 0; k < 4; ++k) {
        auto* swatch = new QFrame(this);
        swatch->setObjectName(QStringLiteral("LineLegend%1").arg(k));
        swatch->setFixedSize(24, 3);
        QPalette p = swatch->palette();
        p.setColor(QPalette::Window, kSwatchColours[k]);
        swatch->setPalette(p);
        swatch->setAutoFillBackground(true);
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblLegend%1").arg(k));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        mSwatches[k] = swatch;
        mLabels[k] = label;
    }
}

void PerformanceLegendPanel::mSubShowRows(const fills::PerformanceLegend& rows) {
    for (std::size_t k = 0; k < 4; ++k) {
        mSwatches[k]->setVisible(rows.Visible[k]);
        mLabels[k]->setVisible(rows.Visible[k]);
        if (rows.Visible[k]) mLabels[k]->setText(ui::qs(rows.Caption[k]).replace("\r\n", "\n"));
    }
}

void PerformanceLegendPanel::mSubLayoutRows() {
    int y = 12;
    for (std::size_t k = 0; k < 4; ++k) {
        // isVisibleTo ignores whether the panel itself is shown; isVisible would be false for each
        // row while the panel is hidden, and nothing would be placed.
        if (!mLabels[k]->isVisibleTo(this)) continue;
        mSwatches[k]->move(8, y + 7);
        const int labelWidth = width() - 44;
        const int labelHeight = std::max(mLabels[k]->heightForWidth(labelWidth), 16);
        mLabels[k]->setGeometry(38, y, labelWidth, labelHeight);
        // Two captions of the minimum height 16 put the labels at y 12 and 38 and their swatches
        // at 19 and 45.
        y += labelHeight + 10;
    }
}
