#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PDFViewerType(X)                                                                                     \
    X(Default, 0) X(AcrobatReader, 1) X(PDFXViewer, 2) X(PDFXViewerPro, 3) X(EmbeddedFireFox, 4) X(Native, 5)        \
    X(Chrome, 6) X(Edge, 7)
QV_DECLARE_ENUM(PDFViewerType)

} // namespace models
