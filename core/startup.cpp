/*
 * Works out the program's folders, file names and start-up switches and stores them in globals
 * that other code reads. The platform values have to be stored by mSubSetStartupPlatform first,
 * because mSubPrepareStartup takes the program folder, arguments and screen size from that copy.
 * The settings file is chosen last, since its place depends on whether the program folder can be
 * written. At the other end of the run, mSubCloseDatabases empties the catalog lists.
 */
#include "core/startup.h"

#include <langinfo.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "core/catalog_lists.h"
#include "core/settings.h"

std::string gsAppPath;
std::string gsImagesPath;
std::string gsDataPath;
std::string gsSettingsDatabase;
std::string gsTemplateDatabase;
std::string gsSettingsFile;
bool gbNoSplashScreen = false;
bool gbLargeScreen = false;
bool gbSmallScreen = false;
bool gbJerkLimitation = true;
bool gbBrakeOption = false;
bool gbCreatingAxisWindows = false;
bool gbStackingModified = false;
bool gbSettingsFileFound = false;
bool gbStartupDone = false;
std::string gsDecimalSeparator = ".";
int32_t gnColorDepth = 0;

namespace {

StartupPlatform gPlatform;

bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Creates each missing level from the top down, since mkdir makes one level at a time: "/home/u/x"
// is tried as "/home", "/home/u" and "/home/u/x". The search starts behind a leading "/", and at
// the last part find returns npos, so substr yields the whole path and the loop ends.
bool makeFolders(const std::string& path) {
    for (size_t pos = 1; pos != std::string::npos;) {
        pos = path.find('/', pos + 1);
        const std::string part = path.substr(0, pos);
        if (!isFolder(part) && ::mkdir(part.c_str(), 0700) != 0) return false;
    }
    return true;
}

}  // namespace

void mSubSetStartupPlatform(const StartupPlatform& platform) { gPlatform = platform; }

void mSubCheckCommandLine() {
    std::string commandLine;
    for (const auto& a : gPlatform.arguments) commandLine += (commandLine.empty() ? "" : " ") + a;
    gbNoSplashScreen = commandLine.find("-NOSPLASHSCREEN") != std::string::npos;
}

bool mbFctCheckScreenSize(int16_t width, int16_t height) {
    return gPlatform.screenWidth >= width && gPlatform.screenHeight >= height;
}

std::string msFctGetDecimalSeparator() {
    std::string separator = ".";
    // The empty name selects the locale of the user's environment, without switching the process's
    // own locale.
    if (locale_t loc = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr))) {
        if (const char* radix = ::nl_langinfo_l(RADIXCHAR, loc); radix != nullptr && *radix != '\0')
            separator = std::string(radix).substr(0, 127);
        ::freelocale(loc);
    }
    return separator;
}

std::string msFctSettingsFolder(const std::string& appPath) {
    if (::access(appPath.c_str(), W_OK) == 0) return appPath;
    std::string base;
    // Relative values are ignored, so the folder does not depend on the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        base = std::string(home) + "/.local/share";
    } else {
        return appPath;
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    const std::string folder = base + "/CorvaneAxiplan/";
    makeFolders(folder.substr(0, folder.size() - 1));
    return folder;
}

void mSubPrepareStartup() {
    gbJerkLimitation = true;
    gbBrakeOption = false;

    gsAppPath = gPlatform.programFolder;
    if (gsAppPath.empty() || gsAppPath.back() != '/') gsAppPath += '/';
    gsImagesPath = gsAppPath + "Images/";
    gsDataPath = gsAppPath + "Data/";

    mSubCheckCommandLine();

    gsSettingsDatabase = gsAppPath + "Corvane.Mdb";
    gsTemplateDatabase = gsAppPath + "DATATEMP.MDB";

    // One pixel above the usual sizes: 800 x 600 is not large and 640 x 480 is small. Large needs
    // both dimensions, small only one too low, so 1024 x 480 is small.
    gbLargeScreen = mbFctCheckScreenSize(801, 601);
    gbSmallScreen = !mbFctCheckScreenSize(641, 481);

    gbCreatingAxisWindows = false;
    gbManufacturersListed = false;
    gbManufacturerMotorTypesListed = false;
    gbStackingModified = false;

    // The settings file lives beside the program unless that folder cannot be written; a
    // per-user copy starts from the program folder's file when it has none of its own yet.
    gsSettingsFile = msFctSettingsFolder(gsAppPath) + "Corvane.Ini";
    std::string readFrom = gsSettingsFile;
    // Only readFrom switches; gsSettingsFile keeps naming the file in the chosen folder.
    if (!isFile(readFrom) && isFile(gsAppPath + "Corvane.Ini")) readFrom = gsAppPath + "Corvane.Ini";
    gbSettingsFileFound = mbFctReadIniFile(readFrom);

    // Has to follow the read above, whose result would otherwise overwrite the false set here.
    if (gsVersion == "R") {
        gsVersion = "L";
        gbSettingsFileFound = false;
    }
}

void mSubCloseDatabases() {
    // Goes through pointers so that the lists themselves change. Entries stay in place as null,
    // which makes a second call harmless.
    for (auto* list : {&goManufacturerDatabases, &goDistributorDatabases, &goUserDatabases}) {
        for (auto& db : *list) {
            if (db) db->close();
            db.reset();
        }
    }
}
