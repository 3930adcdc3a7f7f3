#pragma once

#include <QLibrary>

#include <memory>
#include <vector>

// The native libraries a loader opened, each with its function table, owned until the
// process ends: a worker may still call through a table after a test switched
// libraries, and a QLibrary left loaded is not unloaded by its destruction anyway.
// Not locked: the loader calls it under its own mutex.
template <class Table>
class KeptLibraries {
public:
    // Takes both and returns the table, which stays valid for the process.
    const Table* keep(std::unique_ptr<QLibrary> library, std::unique_ptr<Table> table)
    {
        const Table* kept = table.get();
        m_opened.push_back({std::move(library), std::move(table)});
        return kept;
    }

private:
    struct Opened {
        std::unique_ptr<QLibrary> library;
        std::unique_ptr<Table> table;
    };
    std::vector<Opened> m_opened;
};
