/*
 * Gives the profile window's panels one frame look and one caption style; the caption label
 * belongs to the parent passed in, which deletes it.
 */
#include "profile/profile_window_common.h"

#include <QFrame>
#include <QLabel>

namespace profile_window {

void mSubStylePanel(QFrame* panel, const char* objectName) {
    panel->setObjectName(QString::fromLatin1(objectName));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
}

QLabel* mFctBoldCaption(QWidget* parent) {
    auto* l = new QLabel(parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace profile_window
