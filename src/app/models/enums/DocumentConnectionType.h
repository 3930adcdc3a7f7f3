#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DocumentConnectionType(X) \
    X(Default, 0) X(Word, 1) X(Excel, 2) X(PowerPoint, 3) X(Image, 4) X(Visio, 5) X(OneNote, 6) X(PDF, 7) \
    X(Certificate, 8) X(Text, 9) X(PhoneBook, 10) X(PrivateKey, 11) X(Email, 12) X(Spreadsheet, 13) \
    X(RichText, 14) X(Video, 15) X(Html, 16) X(HtmlEditor, 17) X(DataSourceConfiguration, 18) X(TextPlain, 19) \
    X(TextEditor, 20) X(Documentation, 21) X(XML, 22) X(Json, 23) X(SourceCode, 24) X(Config, 25) \
    X(Dockerfile, 26) X(Terraform, 27) X(YAML, 28) X(Markdown, 29) X(Diagram, 30)
QV_DECLARE_ENUM(DocumentConnectionType)

} // namespace models
