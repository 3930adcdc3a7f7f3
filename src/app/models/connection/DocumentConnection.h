#pragma once

#include "models/BaseConnection.h"
#include "models/enums/DocumentConnectionType.h"
#include "models/enums/DocumentDataMode.h"
#include "models/enums/PDFViewerType.h"
#include "models/enums/XMLViewerType.h"

namespace models {

// The settings of a document entry, held under "Document" (and inside an attachment).
// "Data" and "EmbeddedData" are carried as read; "IsEmpty" is last.
#define QV_FIELDS_DocumentConnection(X) \
    X(allowExport,                   setAllowExport,                   "AllowExport",                   Bool, _,                      0) \
    X(allowPreview,                  setAllowPreview,                  "AllowPreview",                  Bool, _,                      0) \
    X(connectionSubType,             setConnectionSubType,             "ConnectionSubType",             Text, _,                      Resolve) \
    X(customKeyboardLanguage,        setCustomKeyboardLanguage,        "CustomKeyboardLanguage",        Bool, _,                      0) \
    X(data,                          setData,                          "Data",                          Any,  _,                      0) \
    X(documentDataMode,              setDocumentDataMode,              "DocumentDataMode",              Enum, DocumentDataMode,       0) \
    X(documentType,                  setDocumentType,                  "DocumentType",                  Enum, DocumentConnectionType, 0) \
    X(editOnOpen,                    setEditOnOpen,                    "EditOnOpen",                    Bool, _,                      0) \
    X(embeddedData,                  setEmbeddedData,                  "EmbeddedData",                  Any,  _,                      0) \
    X(embeddedDataID,                setEmbeddedDataID,                "EmbeddedDataID",                Text, _,                      Resolve) \
    X(filename,                      setFilename,                      "Filename",                      Text, _,                      Resolve) \
    X(keyboardLanguage,              setKeyboardLanguage,              "KeyboardLanguage",              Text, _,                      Resolve) \
    X(password,                      setPassword,                      "Password",                      Text, _,                      Resolve|Secret) \
    X(pdfViewer,                     setPdfViewer,                     "PDFViewer",                     Enum, PDFViewerType,          0) \
    X(privateAttachmentConnectionID, setPrivateAttachmentConnectionID, "PrivateAttachmentConnectionID", Text, _,                      Resolve) \
    X(program,                       setProgram,                       "Program",                       Text, _,                      Resolve) \
    X(readOnly,                      setReadOnly,                      "ReadOnly",                      Bool, _,                      0) \
    X(runAsAdministrator,            setRunAsAdministrator,            "RunAsAdministrator",            Bool, _,                      0) \
    X(safePassword,                  setSafePassword,                  "SafePassword",                  Text, _,                      Resolve|Secret) \
    X(size,                          setSize,                          "Size",                          Int,  _,                      0) \
    X(textDocumentFormat,            setTextDocumentFormat,            "TextDocumentFormat",            Text, _,                      Resolve) \
    X(title,                         setTitle,                         "Title",                         Text, _,                      Resolve) \
    X(useDefaultWorkingDirectory,    setUseDefaultWorkingDirectory,    "UseDefaultWorkingDirectory",    Bool, _,                      0) \
    X(useShellExecute,               setUseShellExecute,               "UseShellExecute",               Bool, _,                      0) \
    X(useWebDefaultCredentials,      setUseWebDefaultCredentials,      "UseWebDefaultCredentials",      Bool, _,                      0) \
    X(workingDirectory,              setWorkingDirectory,              "WorkingDirectory",              Text, _,                      Resolve) \
    X(xmlViewer,                     setXmlViewer,                     "XMLViewer",                     Enum, XMLViewerType,          0) \
    X(isEmpty,                       setIsEmpty,                       "IsEmpty",                       Bool, _,                      0)

class DocumentConnection : public BaseConnection {
    QV_RECORD(DocumentConnection, BaseConnection, QV_FIELDS_DocumentConnection)
};

} // namespace models
