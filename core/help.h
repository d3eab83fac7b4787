#pragma once
// Context help: every window opens one topic page of the program's help folder.
#include <string>

// The window side: shows a page (full path of an existing file).
class HelpPresenter {
public:
    virtual ~HelpPresenter() = default;
    virtual void mSubShowHelpPage(const std::string& sPage) = 0;
};

// Set by the program and by tests; nullptr: topics show nothing.
void mSubSetHelpPresenter(HelpPresenter* presenter);

// The help folder: gsAppPath & "Help/".
std::string msFctHelpFolder();

// The page of a topic such as "AxisDesign.htm" in the help folder: the file of that name or
// of that name with "l" appended (".html"), matched without regard to case. Empty when there
// is none, or when the topic is not a plain file name.
std::string msFctFindHelpPage(const std::string& sTopic);

// Opens the topic's page; a missing page shows nothing and no message.
void mSubShowHelpTopic(const std::string& sTopic);
