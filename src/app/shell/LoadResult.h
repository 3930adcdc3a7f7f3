#pragma once

#include <QString>

#include <exception>
#include <memory>
#include <optional>

// Why a load of a data source did not end in data. The desktop base view picks the
// access view from it.
struct LoadError {
    enum class Kind {
        None,
        ApplicationStatus,       // code: the status (Pending)
        ForbidResultReason,      // code: the cloud refusal reason
        LockedSpaceReason,       // code: the cloud lock reason
        OstrelForbidResultReason, // code: the server refusal reason
        Record,                  // recordType + record: a result record of the cloud pre-login
        Text,                    // text: "OSTRELReconnecting"
        Exception,               // exception: anything else that failed
    };
    Kind kind = Kind::None;
    int code = 0;
    QString text;
    QString recordType;
    std::shared_ptr<const void> record;
    std::exception_ptr exception;

    static LoadError enumValue(Kind kind, int code)
    {
        LoadError e;
        e.kind = kind;
        e.code = code;
        return e;
    }
    static LoadError ofText(QString text)
    {
        LoadError e;
        e.kind = Kind::Text;
        e.text = std::move(text);
        return e;
    }
    static LoadError ofException(std::exception_ptr ex)
    {
        LoadError e;
        e.kind = Kind::Exception;
        e.exception = std::move(ex);
        return e;
    }
    static LoadError ofRecord(QString type, std::shared_ptr<const void> record)
    {
        LoadError e;
        e.kind = Kind::Record;
        e.recordType = std::move(type);
        e.record = std::move(record);
        return e;
    }
    bool isNone() const { return kind == Kind::None; }
    // Whether the error is an exception of type E.
    template <typename E>
    bool holds() const
    {
        if (kind != Kind::Exception || !exception) {
            return false;
        }
        try {
            std::rethrow_exception(exception);
        } catch (const E&) {
            return true;
        } catch (...) {
            return false;
        }
    }
    bool operator==(const LoadError& o) const
    {
        return kind == o.kind && code == o.code && text == o.text && recordType == o.recordType && record == o.record &&
               exception == o.exception;
    }
};

inline const QString kOstrelReconnecting = QStringLiteral("OSTRELReconnecting");

// The outcome of a login or load step: success without error, or failure with one.
struct LoadResult {
    bool success = true;
    LoadError error;

    static LoadResult ok() { return {}; }
    static LoadResult fail(LoadError error) { return LoadResult{false, std::move(error)}; }
};
