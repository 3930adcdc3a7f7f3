#pragma once

#include <QStringList>

// What a window of the process is for, chosen from the arguments it was started with.
enum class WindowRole {
    main,             // the main window (no "multi_window" first argument)
    quickAccess,      // a secondary window asked to "create_sub_window"
    telemetryMonitor, // a secondary window asked for the "telemetry_monitor"
    emptySecondary,   // a secondary window without a known purpose: shows nothing
};

// Arguments: "multi_window", the window id, then a JSON object as text whose values
// name the purpose. A missing, empty or non-object third argument counts as {}.
WindowRole windowRoleFromArguments(const QStringList& arguments);
