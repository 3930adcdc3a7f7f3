// The record reader: an entry's settings text read as a Connection.
#include "FuzzTarget.h"
#include "RecordTextCheck.h"

#include "models/Connection.h"

QUENDUVAR_FUZZ_TARGET(record_connection)
{
    return fuzz::readRecordText(models::Connection::staticType(),
                                std::string_view(reinterpret_cast<const char*>(data), size));
}
