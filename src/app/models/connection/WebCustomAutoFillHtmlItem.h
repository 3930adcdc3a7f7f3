#pragma once

#include "models/RecordMacros.h"

namespace models {

// One web form control that auto-fill fills in; "UnknownProperties" ninth, "Value" last.
#define QV_FIELDS_WebCustomAutoFillHtmlItem(X) \
    X(formID,            setFormID,            "FormID",            Text,    _, Resolve) \
    X(htmlControlID,     setHtmlControlID,     "HtmlControlID",     Text,    _, Resolve) \
    X(inputType,         setInputType,         "InputType",         Text,    _, Resolve) \
    X(name,              setName,              "Name",              Text,    _, Resolve) \
    X(prompt,            setPrompt,            "Prompt",            Bool,    _, 0) \
    X(secure,            setSecure,            "Secure",            Bool,    _, 0) \
    X(secureSafeValue,   setSecureSafeValue,   "SecureSafeValue",   Text,    _, Resolve|Secret) \
    X(secureValue,       setSecureValue,       "SecureValue",       Text,    _, Resolve|Secret) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList, _, 0) \
    X(value,             setValue,             "Value",             Text,    _, Resolve)

class WebCustomAutoFillHtmlItem : public Record {
    QV_RECORD(WebCustomAutoFillHtmlItem, Record, QV_FIELDS_WebCustomAutoFillHtmlItem)
};

} // namespace models
