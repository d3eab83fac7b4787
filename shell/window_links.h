#pragma once
// Installs the operations that the windows reach of dialogs and windows of other folders: the
// design windows' links and the selection windows' services.
void mSubLinkWindows();
