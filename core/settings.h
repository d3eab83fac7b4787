#pragma once
// The settings file "Corvane.Ini": its values in memory, the reader and the writer.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

// System Settings
extern std::string gsVersion;
extern int16_t gnLanguage;
extern std::string gsWordPath;
extern std::string gsLastUsedPath;
extern std::string gsLastDocPath;
extern std::array<std::string, 11> gsLastApp;  // 0 to 9 used, most recent first

// Unit Settings
extern int16_t gnUnits;
extern int16_t gnRotaryLength;
extern int16_t gnRotaryVelocity;
extern int16_t gnRotaryAcceleration;
extern int16_t gnEELinearLength;
extern int16_t gnEELinearVelocity;
extern int16_t gnEELinearAcceleration;
extern int16_t gnEEPitchLead;
extern int16_t gnEEWeight;
extern int16_t gnEETorque;
extern int16_t gnEEInertia;
extern int16_t gnEEKt;
extern int16_t gnMLinearLength;
extern int16_t gnMLinearVelocity;
extern int16_t gnMLinearAcceleration;
extern int16_t gnMPitchLead;
extern int16_t gnMWeight;
extern int16_t gnMTorque;
extern int16_t gnMInertia;
extern int16_t gnMKt;

// Window Size (twips)
extern int16_t gnWindowStatus;
extern int16_t gnWindowLeft;
extern int16_t gnWindowTop;
extern int16_t gnWindowWidth;
extern int16_t gnWindowHeight;
// The width of the main window's tree pane (twips); 0 leaves the pane at its own width.
extern int16_t gnTreeWidth;

// Options
extern bool gbShowTaskbar;
extern bool gbShowMessageBar;
extern bool gbCreateBackupFile;
extern bool gbLoadDefaultAxis;
extern bool gbPromptForDeleteAxis;
extern double gdMinTorqueFactor;
extern double gdMaxTorqueFactor;
extern double gdMinInertiaFactor;
extern double gdMaxInertiaFactorWarning;
extern double gdMaxInertiaFactorDiscard;
extern double gdTravelRangeWarning;
extern double gdTerminalVelocityWarning;
extern int32_t gnReportBackColor;
extern int32_t gnReportTextColor;
extern int16_t gnReportFontSize;
// Paper of the report's pages: 0 A4, 1 Letter.
extern int16_t gnReportPaperSize;

// The main window's placement at the moment of writing (state 0 normal, 1 minimised,
// 2 maximised; position and size in twips).
struct WindowPlacement {
    int16_t status = 2;
    int16_t left = 0;
    int16_t top = 0;
    int16_t width = 0;
    int16_t height = 0;
    int16_t treeWidth = 0;
};
// Set by the main window; without it the writer writes the Window Size values held in memory.
extern std::function<WindowPlacement()> gfnMainWindowPlacement;

// Reads every key into its variable (defaults for what is missing); true when the file exists.
bool mbFctReadIniFile(const std::string& sFileName);
// Writes every key; keys and sections the program does not write stay in the file.
// Returns false when the file could not be written (the old file is then left as it was).
bool mSubWriteIniFile(const std::string& sFileName);
void mSubSetDefaultRegistrations();
void mSubScanUserDatabases();

// Every settings variable back to its value before any reading (for tests).
void mSubResetSettings();
