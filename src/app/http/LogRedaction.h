#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QString>

#include <exception>

struct HttpResponse;
struct PlainResponse;

// A body made fit for the log. A JSON object or array is written back with the
// values of members whose names speak of credentials replaced by "***"; a form body
// ("a=1&b=2") is written with the same fields replaced. Anything else (a bare text
// or number, a broken or truncated JSON text, JSON followed by text, binary data)
// may be or hold a token, so only its length and content type are given.
QString bodyForLog(const QByteArray& body, const QString& contentType = {});
QString bodyForLog(const HttpResponse& response);
QString bodyForLog(const PlainResponse& response);

// Whether a member, field or header name names a credential: tokens, passwords,
// secrets, keys, codes of sign-in flows, assertions, PINs and one-time passwords,
// cookies, session ids and signatures.
bool isCredentialName(const QString& name);

// The text of an exception for a log line. Our own exceptions never carry a secret
// (a house rule), so their text is used; a JSON library error quotes the text it was
// reading, which may be a token, so it becomes "malformed answer".
QString errorTextForLog(const std::exception& error);

// A transport failure by its kind ("ConnectionRefusedError", "SslHandshakeFailedError"):
// the network layer's own texts may quote the address with its query.
QString networkErrorForLog(QNetworkReply::NetworkError error);
