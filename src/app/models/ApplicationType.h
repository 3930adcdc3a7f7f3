#pragma once

// The kind of view the shell shows; stored in the registry by position, so the order is fixed.
enum class ApplicationType {
    DeprecatedSorvane = 0,
    DeprecatedPersonal = 1,
    Cloud = 2,
    Ostrel = 3,
    Startup = 4,
    Settings = 5,
    Tools = 6,
    Help = 7,
    Send = 8,
};
