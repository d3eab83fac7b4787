#pragma once
// Start-up state of the program: folders, file names and process-wide switches.
#include <cstdint>
#include <string>
#include <vector>

extern std::string gsAppPath;           // program folder, with a trailing "/"
extern std::string gsImagesPath;        // gsAppPath & "Images/"
extern std::string gsDataPath;          // gsAppPath & "Data/"
extern std::string gsSettingsDatabase;  // gsAppPath & "Corvane.Mdb"
extern std::string gsTemplateDatabase;  // gsAppPath & "DATATEMP.MDB"
extern std::string gsSettingsFile;      // where "Corvane.Ini" is read and written
extern bool gbNoSplashScreen;
extern bool gbLargeScreen;
extern bool gbSmallScreen;
extern bool gbJerkLimitation;
extern bool gbBrakeOption;
extern bool gbCreatingAxisWindows;
extern bool gbStackingModified;
extern bool gbSettingsFileFound;
extern bool gbStartupDone;
extern std::string gsDecimalSeparator;
extern int32_t gnColorDepth;  // colours the screen shows, set by the main window

// What the platform tells the start-up: the program's folder, its arguments, the screen.
struct StartupPlatform {
    std::string programFolder;
    std::vector<std::string> arguments;  // without the program name
    int screenWidth = 0;                 // pixels
    int screenHeight = 0;
};
void mSubSetStartupPlatform(const StartupPlatform& platform);

// Steps of Main before any window: switches, folders, file names, command line, screen size,
// the settings file and the first-run rule.
void mSubPrepareStartup();

void mSubCheckCommandLine();
bool mbFctCheckScreenSize(int16_t width, int16_t height);
std::string msFctGetDecimalSeparator();

// The folder where the settings file lives: the program folder when it can be written, else
// the per-user folder under the XDG data home.
std::string msFctSettingsFolder(const std::string& appPath);

// Closes and releases the open catalog databases of the three lists.
void mSubCloseDatabases();
