#pragma once
// The way the main window shows the catalogue editors, given to it by main(): the main window is
// built before this folder and cannot name its windows.
void InstalleBibliothèques();
