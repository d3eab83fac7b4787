/*
 * Builds and arranges the two captioned graph panels, each with a check box and a chart. The
 * window reaches the boxes and charts through the accessors and fills the charts itself; clicks
 * travel back through two handlers that may be left empty. The texts must be set before the layout
 * runs, because the captions' size hints decide how much room the boxes get. Child widgets belong
 * to their Qt parents and are deleted with them.
 */
#include "profile/profile_graphs_panel.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>

#include <algorithm>

#include "core/text_ids.h"
#include "core/ui/ui_text.h"
#include "platform/qt/chart_view.h"
#include "profile/profile_window_common.h"

using namespace profile_window;
using ui::text;

namespace {

// A check box that does not fit beside its panel's caption shows its text shortened.
void placeBox(QCheckBox* box, const QString& full, int panelWidth, int captionWidth) {
    // Start from the full text again, since an earlier layout in a narrower panel may have left a
    // shortened one.
    box->setText(full);
    box->adjustSize();
    const int room = panelWidth - captionWidth - 12;
    if (box->width() > room) {
        // The box's width less its text is the indicator and spacing, which must stay. With a
        // panel of 300 and a caption of 120 the room is 168; a box of 200 with 180 of text keeps
        // 20 for the indicator and 148 for text. The text never gets less than 10 pixels.
        const int textRoom = std::max(room - (box->width() - box->fontMetrics().horizontalAdvance(full)), 10);
        box->setText(box->fontMetrics().elidedText(full, Qt::ElideRight, textRoom));
        box->adjustSize();
    }
    box->setToolTip(full);
    box->move(std::max(panelWidth - box->width() - 6, 0), 1);
}

}  // namespace

ProfileGraphsPanel::ProfileGraphsPanel(bool bRotary, QWidget* parent) : QWidget(parent), mbRotary(bRotary) {
    setObjectName("vseGraphs");
    mVelocityPanel = new QFrame(this);
    mSubStylePanel(mVelocityPanel, "vseVelocityGraph");
    mSecondPanel = new QFrame(this);
    mSubStylePanel(mSecondPanel, "vseTorqueGraph");
    mVelocityCaption = mFctBoldCaption(mVelocityPanel);
    mSecondCaption = mFctBoldCaption(mSecondPanel);
    mChkVelocity = new QCheckBox(mVelocityPanel);
    mChkVelocity->setObjectName("chkVelocity");
    mChkTorque = new QCheckBox(mSecondPanel);
    mChkTorque->setObjectName("chkTorque");
    mGrpVelocity = new platform::qt::ChartView(mVelocityPanel);
    mGrpVelocity->setObjectName("grpVelocity");
    mGrpSecond = new platform::qt::ChartView(mSecondPanel);
    mGrpSecond->setObjectName(mbRotary ? "grpTorque" : "grpForce");
    // The clicked signal answers the user only; setting the box from code with setChecked does not
    // reach the handler.
    connect(mChkVelocity, &QCheckBox::clicked, this, [this] {
        if (VelocityBoxClicked) VelocityBoxClicked();
    });
    connect(mChkTorque, &QCheckBox::clicked, this, [this] {
        if (TorqueBoxClicked) TorqueBoxClicked();
    });
}

void ProfileGraphsPanel::mSubSetCaptions() {
    mVelocityCaption->setText(text(kTextVelocityGraph) + "  ");
    mSecondCaption->setText(text(mbRotary ? kTextTorqueGraph : kTextForceGraph) + "  ");
    if (mbRotary) mChkVelocity->setText(text(kTextVelocityAtMotorShaft));
    // Only the rotary window offers this box; the layout checks its visibility to give the caption
    // the free space.
    mChkVelocity->setVisible(mbRotary);
    mChkTorque->setText(text(mbRotary ? kTextIncludeMotorInertia : kTextIncludeForcerMass));
}

void ProfileGraphsPanel::mSubSetColors(const QColor& window, const QColor& panel) {
    mSubFillBackground(this, window);
    for (QWidget* w : {static_cast<QWidget*>(mVelocityPanel), static_cast<QWidget*>(mSecondPanel),
                       static_cast<QWidget*>(mChkVelocity), static_cast<QWidget*>(mChkTorque)})
        mSubFillBackground(w, panel);
}

void ProfileGraphsPanel::mSubLayout(const QRect& velocityPanel, const QRect& torquePanel, const QRect& velocityChart,
                                    const QRect& torqueChart) {
    mVelocityPanel->setGeometry(velocityPanel);
    mSecondPanel->setGeometry(torquePanel);
    mVelocityCaption->setGeometry(4, 2, mVelocityPanel->width() / 2, 18);
    mSecondCaption->setGeometry(4, 2, mSecondPanel->width() / 2, 18);
    const int vw = mVelocityPanel->width(), tw = mSecondPanel->width();
    placeBox(mChkVelocity, mbRotary ? text(kTextVelocityAtMotorShaft) : QString(), vw,
             mVelocityCaption->sizeHint().width());
    placeBox(mChkTorque, text(mbRotary ? kTextIncludeMotorInertia : kTextIncludeForcerMass), tw,
             mSecondCaption->sizeHint().width());
    // The captions end where the check boxes begin.
    mVelocityCaption->setFixedWidth(std::max((mChkVelocity->isVisibleTo(this) ? mChkVelocity->x() : vw) - 8, 0));
    mSecondCaption->setFixedWidth(std::max(mChkTorque->x() - 8, 0));
    mGrpVelocity->setGeometry(velocityChart);
    mGrpSecond->setGeometry(torqueChart);
}
