#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/DashboardWidget.h"

namespace models {

// One panel of a vault dashboard layout.
#define QV_FIELDS_DashboardWidgetDto(X) \
    X(beginGroup,        setBeginGroup,        "beginGroup",        Bool, _,                         0) \
    X(id,                setId,                "id",                Text, _,                         0) \
    X(position,          setPosition,          "position",          Int,  _,                         0) \
    X(version,           setVersion,           "version",           Int,  _,                         0) \
    X(visibility,        setVisibility,        "visibility",        Enum, DashboardWidgetVisibility, 0) \
    X(defaultVisibility, setDefaultVisibility, "defaultVisibility", Enum, DashboardWidgetVisibility, 0) \
    X(name,              setName,              "name",              Text, _,                         0) \
    X(type,              setType,              "type",              Enum, DashboardWidgetType,       0) \
    X(widgetInfo,        setWidgetInfo,        "widgetInfo",        Enum, DashboardWidgetInfo,       0) \
    X(isPelq,            setIsPelq,            "isPelq",            Bool, _,                         0) \
    X(includeInPrivate,  setIncludeInPrivate,  "includeInPrivate",  Bool, _,                         0) \
    X(isCustomWidget,    setIsCustomWidget,    "isCustomWidget",    Bool, _,                         0)
class DashboardWidgetDto : public Record {
    QV_RECORD(DashboardWidgetDto, Record, QV_FIELDS_DashboardWidgetDto)

public:
    // Merges a stored panel (`stored`) into this default panel of the same id: its place,
    // choice and kind where it has them, its default visibility and flags always, and this
    // panel's title key always.
    DashboardWidgetDto copyWith(const DashboardWidgetDto& stored) const;
};

} // namespace models
