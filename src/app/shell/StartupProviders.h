#pragma once

#include "shell/Container.h"

#include <QCoroTask>

class PreferenceStore;
class WindowScope;
class AppDatabase;

// Creating it makes this container the one RefHolder gives out.
struct RefHolderMark {};
extern const Provider<RefHolderMark> refHolderProvider;

// The process's preference store, obtained once.
extern const Provider<FutureValue<PreferenceStore*>> sharedPreferencesProvider;

// Start-up of a window's state: sets RefHolder, then waits for the preference store.
extern const Provider<FutureValue<bool>> appStartupProvider;

// The main window's scope (what the navigator's context gives): the same object on every read.
extern const Provider<WindowScope*> navigatorKeyProvider;

// A handle on the registry database, created on the first read and kept.
extern const Provider<AppDatabase> appDatabaseProvider;
