#pragma once

#include <QString>

#include <stdexcept>
#include <string>

namespace models {

// The one error of every record reader. what() is the message; key() is the path of
// the key that failed ("Children[1].ConnectionType"). Neither ever holds the value that
// was read: settings carry secrets, and these errors reach logs.
class RecordReadError : public std::runtime_error {
public:
    enum class Kind {
        Type,     // a JSON value of the wrong type for the key
        Format,   // a date-time text outside the grammar
        Argument, // an enumeration code outside its table
        Syntax,   // a text that is not JSON, or nested deeper than kMaxJsonDepth
    };

    RecordReadError(Kind kind, std::string key, const std::string& message)
        : std::runtime_error(message), kind_(kind), key_(std::move(key))
    {
    }

    Kind kind() const { return kind_; }
    const std::string& key() const { return key_; }
    QString message() const { return QString::fromStdString(what()); }

    // The same error seen from the record holding the one that failed.
    RecordReadError nestedUnder(const std::string& outerKey) const
    {
        std::string path = outerKey;
        if (!key_.empty())
            path += key_.front() == '[' ? key_ : "." + key_;
        return RecordReadError(kind_, std::move(path), what());
    }

private:
    Kind kind_;
    std::string key_;
};

// A value set by key whose kind does not fit the field (or a key the record lacks).
class RecordTypeError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

} // namespace models
