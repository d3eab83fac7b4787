/*
 * Creates a dialog's optional logo and help label and its command buttons as children of the
 * dialog, then places them in a row; the two steps are separate, so the caller picks which buttons
 * go in and their order.
 */
#include "shell/dialog_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QString>

// The caller's array must have room for count pointers.
DialogFrame mFctBuildDialogFrame(QWidget& dialog, const DialogFrameParts& parts, QPushButton** buttons,
                                 std::size_t count, const std::function<void(int)>& onClick) {
    DialogFrame frame;
    if (parts.logo != nullptr) {
        frame.imgLogo = new QLabel(&dialog);
        frame.imgLogo->setObjectName("imgLogo");
        frame.imgLogo->setPixmap(*parts.logo);
    }
    if (parts.bHelp) {
        frame.lblHelp = new QLabel(&dialog);
        frame.lblHelp->setObjectName("lblHelp");
    }
    for (std::size_t i = 0; i < count; ++i) {
        auto* b = new QPushButton(&dialog);
        b->setObjectName(QString("cmdCommand%1").arg(i));
        // Otherwise Enter could click a button inside a QDialog.
        b->setAutoDefault(false);
        if (parts.buttonWatcher != nullptr) b->installEventFilter(parts.buttonWatcher);
        const int index = static_cast<int>(i);
        // Both captures are copies, so clicks still work after this call returns; with count 3,
        // onClick receives 0, 1 or 2.
        QObject::connect(b, &QPushButton::clicked, &dialog, [onClick, index] { onClick(index); });
        buttons[i] = b;
    }
    return frame;
}

// The returned row has no parent yet, so the caller must add it to a layout.
QHBoxLayout* mFctDialogFrameRow(const DialogFrame& frame, std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    if (frame.imgLogo != nullptr) row->addWidget(frame.imgLogo);
    if (frame.lblHelp != nullptr) row->addWidget(frame.lblHelp);
    row->addStretch();
    for (QPushButton* b : buttons) row->addWidget(b);
    return row;
}
