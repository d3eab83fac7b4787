#pragma once
// The program started in a test folder as the user starts it, without the splash window.
#include <QtTest/QtTest>

#include "appfile/app_file.h"
#include "calc/axis_store.h"
#include "catalog/catalog.h"
#include "core/catalog_lists.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "shell/MDIMain.h"
#include "support/temp_dir.h"

// The start-up's view of the platform: the folder as the program folder, no splash window, a
// screen of 1280 x 1024.
inline void mSubSetTestStartup(const TempDir& dir) {
    StartupPlatform p;
    p.programFolder = dir.path();
    p.arguments = {"-NOSPLASHSCREEN"};
    p.screenWidth = 1280;
    p.screenHeight = 1024;
    mSubSetStartupPlatform(p);
}

// Resets the engine's state, runs the start-up from the folder (its settings file and
// databases) and returns the main window once its first activation is done.
inline MDIMain* mFctStartProgramIn(const TempDir& dir) {
    mSubResetSettings();
    mSubResetSettingsDatabase();
    mSubResetCatalogLists();
    mSubResetCatalogAccess();
    mSubResetAxisStoreState();
    mSubResetAppFileState();
    gMainWindowDialogs = {};
    mSubSetTestStartup(dir);
    MDIMain* w = Main();
    // The caller checks that the activation came.
    (void)QTest::qWaitFor([w] { return w->firstActivationDone(); });
    return w;
}
