#pragma once
// The legend panel beside the performance chart: four rows top down (peak curve, continuous
// curve, peak demand, RMS demand), each a colour swatch and a label as high as its text. The
// graph window owns it and hands it the rows of each drawn graph.
#include <QFrame>

#include <array>

class QLabel;

namespace fills {
struct PerformanceLegend;
}

class PerformanceLegendPanel : public QFrame {
    Q_OBJECT
public:
    explicit PerformanceLegendPanel(QWidget* parent);

    // Shows the rows the graph shows, with their captions; hides the others.
    void mSubShowRows(const fills::PerformanceLegend& rows);
    // Lays the shown rows out from the top at the panel's width.
    void mSubLayoutRows();

    QFrame* swatch(int index) const { return mSwatches[static_cast<std::size_t>(index)]; }
    QLabel* label(int index) const { return mLabels[static_cast<std::size_t>(index)]; }

private:
    std::array<QFrame*, 4> mSwatches{};
    std::array<QLabel*, 4> mLabels{};
};
