/*
 * Fills the shared axis window with what is particular to a linear axis: a drawn motor picture,
 * its load types and its refresh rules. Loading sets up the list and tools, and the first
 * activation lays out both grids before it fills them. Later changes arrive through updateData(),
 * which refreshes only the affected grid. The load side is delegated to LoadPanel, the motor side
 * to the base window.
 */
#include "design/frmLinearAxisDesign.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "calc/axis_records.h"
#include "calc/axis_store.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"
#include "design/load_panel.h"
#include "platform/qt/tool_bands.h"

namespace {

using ui::text;

// The window's own motor picture: a forcer riding on its magnet track.
QPixmap linearMotorPicture() {
    QPixmap pixmap(220, 88);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(40, 52, 66), steel(150, 162, 176), light(206, 213, 222), navy(31, 78, 140);
    p.setPen(QPen(ink, 1.5));
    p.setBrush(steel);
    p.drawRect(QRectF(6, 58, 208, 18));  // track
    p.setPen(Qt::NoPen);
    // 13 magnets at a pitch of 15.5 start at x = 10; the last begins at 10 + 12 * 15.5 = 196 and
    // ends at 209, inside the track that ends at 214. Even ones are red, so both ends are red.
    for (int i = 0; i < 13; ++i) {
        p.setBrush(i % 2 == 0 ? QColor(200, 70, 60) : navy);
        p.drawRect(QRectF(10 + i * 15.5, 52, 13, 6));  // magnets
    }
    p.setPen(QPen(ink, 1.5));
    // The gradient runs from y = 16 to 50, exactly the height of the forcer drawn with it (16 +
    // 34); moving the one means moving the other.
    QLinearGradient body(0, 16, 0, 50);
    body.setColorAt(0, light);
    body.setColorAt(1, steel);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(70, 16, 90, 34), 4, 4);  // forcer
    p.setPen(QPen(navy, 2.5));
    p.drawLine(QPointF(90, 8), QPointF(140, 8));
    p.drawLine(QPointF(140, 8), QPointF(133, 3));
    p.drawLine(QPointF(140, 8), QPointF(133, 13));
    return pixmap;
}

}  // namespace

frmLinearAxisDesign::frmLinearAxisDesign() : AxisDesignWindow(false, "frmLinearAxisDesign") {
    // The picture must be set first, as the label's size is read from it. With a width of 220 the
    // panel becomes 224 wide, a margin of 2 on each side.
    imgMotor()->setPixmap(linearMotorPicture());
    imgMotor()->setGeometry(2, 2, imgMotor()->pixmap().width(), imgMotor()->pixmap().height());
    picAxisDesign()->setFixedWidth(imgMotor()->width() + 4);
}

int16_t frmLinearAxisDesign::mnDefaultMotorType() const { return kMotorLinear; }

void frmLinearAxisDesign::Form_Load() {
    mSubCreateToolbars();
    AxisDesignWindow::Form_Load();
}

void frmLinearAxisDesign::mSubCreateToolbars() {
    // The order is fixed: LoadPanel turns the position of an entry into a load type, so entries
    // can't be rearranged here alone. The list is refilled at each load, before the check that
    // keeps the tools from being added twice.
    vseLoad()->mSubFillTypeList(
        {kTextLoadMassFriction, kTextLoadSolidCylinder, kTextLoadHollowCylinder, kTextLoadSolidRectangular});
    // The tools are made by the first load.
    if (mbToolbarsBuilt) return;
    mAddTopTool(QStringLiteral("vseToolHelp"), kTextHelp, "ToolHelp.png");
    mAddHeaderTool(QStringLiteral("Motor"), text(kTextLinearMotor), 0, nullptr);
}

void frmLinearAxisDesign::mSubFirstActivation() {
    mSubInitializeMotorDataGrid(9);
    mSubInitializeLoadDataGrid(5);
    mSubGetAxisData(true);
    mSubWriteMotorDataToTable(true, false);
}

// bNotify is passed on inverted, as the guard of the list. A refresh caused by another window
// passes false; otherwise a changed entry would set the load type anew and send out a further
// notification.
void frmLinearAxisDesign::mSubGetAxisData(bool bNotify) {
    noteRefresh("mSubGetAxisData");
    if (!mbFctAxisExists(mnAxisNumber())) return;
    mSubShowLoadType(!bNotify);
    // Called explicitly because a guarded or unchanged list entry doesn't refill the grid.
    mSubFillLoadGrid();
}

void frmLinearAxisDesign::mSubWriteMotorDataToTable(bool bBrake, bool bModified) {
    mSubWriteMotorPanel(bBrake, bModified, false);
    noteRefresh("mSubWriteMotorDataToTable");
}

// A motor change leaves the brake flag off, while a change of units rewrites both grids. Mechanism
// and profile changes are accepted without a refresh.
void frmLinearAxisDesign::updateData(AxisChange what) {
    switch (what) {
        case AxisChange::Units:
            mSubWriteLoadDataToTable();
            mSubWriteMotorDataToTable(true, false);
            break;
        case AxisChange::Load: mSubGetAxisData(false); break;
        case AxisChange::Motor: mSubWriteMotorDataToTable(false, false); break;
        case AxisChange::MotorAndBrake: mSubWriteMotorDataToTable(true, false); break;
        case AxisChange::Mechanism:
        case AxisChange::Profile: break;
    }
}
