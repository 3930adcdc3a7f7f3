#pragma once

#include <QByteArray>
#include <QString>

// A response body made fit for the log: members of a JSON body whose names
// speak of tokens, passwords, secrets or keys have their values replaced.
// Anything that is not JSON is passed on as text.
QString bodyForLog(const QByteArray& body);
