#pragma once

#include <QString>

#include <stdexcept>

namespace objectdb {

// Every error the object database raises derives from this one.
class ObjectDbException : public std::runtime_error {
public:
    explicit ObjectDbException(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// The model given at open does not agree with the schema stored in the file.
class SchemaException : public ObjectDbException {
public:
    using ObjectDbException::ObjectDbException;
};

// A failure of the storage below the database, with its error code.
class StorageException : public ObjectDbException {
public:
    StorageException(const QString& message, int errorCode)
        : ObjectDbException(message), m_errorCode(errorCode) {}
    int errorCode() const { return m_errorCode; }

private:
    int m_errorCode;
};

// The store reached its size limit. Reads and removals still work.
class DbFullException : public StorageException {
public:
    static constexpr int kErrorCode = 10101;
    explicit DbFullException(const QString& message) : StorageException(message, kErrorCode) {}
};

// A call on a store that is closed, or with an object of another model.
class IllegalStateException : public ObjectDbException {
public:
    using ObjectDbException::ObjectDbException;
};

} // namespace objectdb
