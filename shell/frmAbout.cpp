/*
 * Builds a column of text labels with one Okay button below and fills them with the program's
 * texts and version numbers. The constructor creates the widgets first because Form_Load writes to
 * them, and settles the window size last, once the final texts are in place. The version lookups
 * each run as a separate window command, so a catalog that cannot be read does not stop the next
 * one or the library.
 */
#include "shell/frmAbout.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalog/catalog_databases.h"
#include "core/catalog_lists.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"
#include "motormodel/motor_model_acx.h"
#include "platform/qt/window_sizing.h"
#include "windows/command_failure.h"

using ui::text;

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    // Labels stack from top to bottom in the order of the calls. Plain text format shows angle
    // brackets in a text as they are instead of reading them as markup.
    auto label = [&](const char* name, const char* design) {
        auto* l = new QLabel(QString::fromLatin1(design), this);
        l->setObjectName(name);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        layout->addWidget(l);
        return l;
    };
    mlblVersion = label("lblVersion", "Version 1.00");
    mlblDisclaimer = label("lblDisclaimer", "Disclaimer");
    mlblStatement = label("lblStatement", "Statement");
    for (int i = 0; i < 4; ++i) {
        mlblDBVersion[static_cast<std::size_t>(i)] = label("lblDBVersion", "Servo DB Version");
        // The helper gave the four labels one name; the index makes them distinct, lblDBVersion0
        // to lblDBVersion3.
        mlblDBVersion[static_cast<std::size_t>(i)]->setObjectName(QString("lblDBVersion%1").arg(i));
    }
    mcmdOkay = new QPushButton(this);
    mcmdOkay->setObjectName("cmdOkay");
    mcmdOkay->setDefault(true);
    connect(mcmdOkay, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(mcmdOkay, 0, Qt::AlignRight);
    setWindowIcon(QApplication::windowIcon());
    Form_Load();
    platform::qt::settleWindowSize(*this);
}

void frmAbout::Form_Load() {
    QPalette palette = mcmdOkay->palette();
    palette.setColor(QPalette::Button, QColor(205, 205, 205));
    mcmdOkay->setPalette(palette);
    mcmdOkay->setText(text(kTextOkay));
    mlblVersion->setText(text(kTextVersion));
    mlblDisclaimer->setText(text(kTextDisclaimer) + text(kTextDisclaimerResponsibility));
    mlblStatement->setText(text(kTextCopyrightStatement) + QStringLiteral("\r\n") + text(kTextLegalNotice));
    // Position i picks the label, the catalog and the text id kTextServoDatabaseVersion + i, so
    // the three ids must stay consecutive: i = 2 pairs CorvaneDirectDrive.UDB with the id two
    // above the first.
    static constexpr const char* catalogs[] = {"CorvaneServos.UDB", "CorvaneSteppers.UDB", "CorvaneDirectDrive.UDB"};
    // A catalog or library whose version cannot be read is told; its label keeps its design text.
    for (int i = 0; i < 3; ++i) {
        mbFctRunWindowCommand(0, [this, i] {
            mlblDBVersion[static_cast<std::size_t>(i)]->setText(
                text(static_cast<int16_t>(kTextServoDatabaseVersion + i)) +
                QString::fromStdString(msFctGetDBVersion(catalogs[i], gsUserDatabases, goUserDatabases)));
        });
    }
    // The library's own instance: no selection window has to exist or be loaded for it.
    mbFctRunWindowCommand(0, [this] {
        const Dynastrel_V4::MotorModelACX model;
        mlblDBVersion[3]->setText(text(kTextSizingControlVersion) + QString::fromStdString(model.GetVersionNumber()));
    });
}
