#pragma once

#include "models/RecordMacros.h"

namespace models {

// The settings of one Windows Terminal profile.
#define QV_FIELDS_WindowsTerminalProfile(X) \
    X(altGrAliasing,              setAltGrAliasing,              "AltGrAliasing",              Bool,     _, 0) \
    X(antialiasingMode,           setAntialiasingMode,           "AntialiasingMode",           Text,     _, Resolve) \
    X(backgroundImage,            setBackgroundImage,            "BackgroundImage",            Text,     _, Resolve) \
    X(backgroundImageAlignment,   setBackgroundImageAlignment,   "BackgroundImageAlignment",   Text,     _, Resolve) \
    X(backgroundImageOpacity,     setBackgroundImageOpacity,     "BackgroundImageOpacity",     Real,     _, 0) \
    X(backgroundImageStretchMode, setBackgroundImageStretchMode, "BackgroundImageStretchMode", Text,     _, Resolve) \
    X(backgroundOpacity,          setBackgroundOpacity,          "BackgroundOpacity",          Int,      _, 0) \
    X(bellStyle,                  setBellStyle,                  "BellStyle",                  TextList, _, 0) \
    X(closeOnExit,                setCloseOnExit,                "CloseOnExit",                Text,     _, Resolve) \
    X(colorScheme,                setColorScheme,                "ColorScheme",                Text,     _, Resolve) \
    X(commandLine,                setCommandLine,                "CommandLine",                Text,     _, Resolve) \
    X(cursorShape,                setCursorShape,                "CursorShape",                Text,     _, Resolve) \
    X(elevate,                    setElevate,                    "Elevate",                    Bool,     _, 0) \
    X(fontFace,                   setFontFace,                   "FontFace",                   Text,     _, Resolve) \
    X(fontSize,                   setFontSize,                   "FontSize",                   Int,      _, 0) \
    X(fontWeight,                 setFontWeight,                 "FontWeight",                 Text,     _, Resolve) \
    X(guid,                       setGuid,                       "Guid",                       Text,     _, Resolve) \
    X(hidden,                     setHidden,                     "Hidden",                     Bool,     _, 0) \
    X(historySize,                setHistorySize,                "HistorySize",                Int,      _, 0) \
    X(icon,                       setIcon,                       "Icon",                       Text,     _, Resolve) \
    X(intenseTextStyle,           setIntenseTextStyle,           "IntenseTextStyle",           Text,     _, Resolve) \
    X(name,                       setName,                       "Name",                       Text,     _, Resolve) \
    X(padding,                    setPadding,                    "Padding",                    Text,     _, Resolve) \
    X(scrollbarState,             setScrollbarState,             "ScrollbarState",             Text,     _, Resolve) \
    X(snapOnInput,                setSnapOnInput,                "SnapOnInput",                Bool,     _, 0) \
    X(startingDirectory,          setStartingDirectory,          "StartingDirectory",          Text,     _, Resolve) \
    X(suppressApplicationTitle,   setSuppressApplicationTitle,   "SuppressApplicationTitle",   Bool,     _, 0) \
    X(tabTitle,                   setTabTitle,                   "TabTitle",                   Text,     _, Resolve) \
    X(unknownProperties,          setUnknownProperties,          "UnknownProperties",          RawList,  _, 0) \
    X(useAcrylic,                 setUseAcrylic,                 "UseAcrylic",                 Bool,     _, 0) \
    X(isEmpty,                    setIsEmpty,                    "IsEmpty",                    Bool,     _, 0)

class WindowsTerminalProfile : public Record {
    QV_RECORD(WindowsTerminalProfile, Record, QV_FIELDS_WindowsTerminalProfile)
};

} // namespace models
