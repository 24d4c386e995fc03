#pragma once

#include <functional>
#include <memory>

#include "error_box.h"
#include "laboratory_viewer.h"
#include "main_window.h"
#include "program_language.h"
#include "user_material_store.h"

namespace carrierstats {

// The program's two windows; the main window shows the viewer and saves the
// user's materials into the store, which outlives it.
struct ProgramWindows {
  std::unique_ptr<UserMaterialStore> materialStore;
  std::unique_ptr<MainWindow> mainWindow;
  std::unique_ptr<LaboratoryViewer> viewer;
};

// Installs the language's translations, the program's and Qt's, and makes
// the window's one face the application's, so that every text, Qt's own
// included, is drawn in it.
void useProgramFontAndTranslations(Language language = Language::Japanese);

// Uses the program's font and the language's translations, creates the main window (which runs the
// simulation's start-up), adds the user's materials from their file, then
// creates the viewer, hidden, and shows the main window centred on the
// screen; entries that could not be used are listed in one message box over
// it.
ProgramWindows openProgramWindows(Language language = Language::Japanese);

// Runs the program's start-up and event loop inside the start-up guard: an
// exception is shown in the error box with its message, any other thrown
// value with an empty text, and the program ends. The exit status is 0 in
// every case.
int runGuarded(const std::function<void()>& startUpAndRun, const ErrorBoxPresenter& presentErrorBox);

}  // namespace carrierstats
