#pragma once
// The plain message box over QMessageBox.

// Makes mnFctMsgBox show a QMessageBox (call once the application object exists).
void mSubInstallPlainMessageBox();
