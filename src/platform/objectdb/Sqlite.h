#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace objectdb {

// A failed SQLite call: the result code and SQLite's message.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const QString& message);
    int code() const { return m_code; }

private:
    int m_code;
};

// One value bound to or read from a statement.
using SqlValue = std::variant<std::monostate, qint64, double, QString, QByteArray>;

class SqliteDatabase;

// A prepared statement. Values are always bound, never spliced into the text.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(SqliteDatabase* db, sqlite3_stmt* stmt) : m_db(db), m_stmt(stmt) {}
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    // Parameters count from 1.
    void bindNull(int index);
    void bind(int index, qint64 value);
    void bind(int index, double value);
    void bind(int index, const QString& value);
    void bind(int index, const QByteArray& value);   // as a blob
    void bindText(int index, const QByteArray& utf8);
    void bind(int index, const SqlValue& value);

    // Runs one step: true while a row is available.
    bool step();
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    bool isNull(int column) const;
    qint64 int64(int column) const;
    double real(int column) const;
    QString text(int column) const;
    // The column's UTF-8 text where SQLite keeps it, without a copy: valid until the
    // statement steps, resets or reads the column as another type.
    QByteArray textView(int column) const;
    QByteArray blob(int column) const;
    // The column as its stored kind (NULL, INTEGER, REAL, TEXT, BLOB).
    SqlValue value(int column) const;

private:
    SqliteDatabase* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
};

// One SQLite connection.
class SqliteDatabase {
public:
    SqliteDatabase() = default;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;
    ~SqliteDatabase();

    // Opens (creating when missing) the file read-write.
    void open(const QString& path);
    void close();
    bool isOpen() const { return m_db != nullptr; }

    void exec(const QString& sql);
    SqliteStatement prepare(const QString& sql);

    qint64 lastInsertRowId() const;
    int changes() const;
    QString errorMessage() const;
    sqlite3* handle() const { return m_db; }

    // Throws SqliteError for a result code other than OK, ROW and DONE.
    void check(int code) const;

private:
    sqlite3* m_db = nullptr;
};

// Quotes an identifier that comes from our own model or schema (never from outside input).
QString quoteIdentifier(const QString& name);

} // namespace objectdb
