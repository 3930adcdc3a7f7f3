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

inline constexpr int kApplicationTypeCount = 9;

// Cloud and server data sources; the other kinds need no data source.
inline bool isDataSourceKind(ApplicationType type)
{
    return type == ApplicationType::Cloud || type == ApplicationType::Ostrel;
}

// The member at a stored position; false for a position out of range.
inline bool applicationTypeFromIndex(long long index, ApplicationType& out)
{
    if (index < 0 || index >= kApplicationTypeCount) {
        return false;
    }
    out = static_cast<ApplicationType>(index);
    return true;
}
