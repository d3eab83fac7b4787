#pragma once
// Entries of the main window's menus that its commands are told apart by.

// File menu entries.
inline constexpr int kFileNew = 0;
inline constexpr int kFileOpen = 1;
inline constexpr int kFileSave = 2;
inline constexpr int kFileSaveAs = 3;
inline constexpr int kFileOptions = 9;
inline constexpr int kFileLanguage = 11;
inline constexpr int kFirstRecentItem = 12;  // the separator before the recent files
inline constexpr int kRecentFiles = 10;
inline constexpr int kExitItem = 24;

// Axis menu entries switched on once an axis exists.
inline constexpr int kAxisEntriesWithAxes[] = {1, 2, 3, 5, 7};
