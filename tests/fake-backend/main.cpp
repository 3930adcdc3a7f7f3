// Serves the fake server and the fake cloud service from the test fixtures,
// so the program can be run by hand against them. Prints the addresses and a
// signed-in token record for each, then serves until interrupted.

#include "fakes/FakeCloudService.h"
#include "fakes/FakeServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fake-backend"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Fake server and cloud back ends on 127.0.0.1"));
    parser.addHelpOption();
    QCommandLineOption tls(QStringLiteral("tls"), QStringLiteral("Serve HTTPS with a throw-away self-signed certificate."));
    QCommandLineOption serverPort(QStringLiteral("server-port"), QStringLiteral("Port of the fake server (0: any)."),
                                  QStringLiteral("port"), QStringLiteral("0"));
    QCommandLineOption cloudPort(QStringLiteral("cloud-port"), QStringLiteral("Port of the fake cloud (0: any)."),
                                 QStringLiteral("port"), QStringLiteral("0"));
    QCommandLineOption serverFixture(QStringLiteral("server-fixture"), QStringLiteral("Server fixture file."),
                                     QStringLiteral("file"), FakeServer::defaultFixturePath());
    QCommandLineOption cloudFixture(QStringLiteral("cloud-fixture"), QStringLiteral("Cloud fixture file."),
                                    QStringLiteral("file"), FakeCloudService::defaultFixturePath());
    parser.addOptions({tls, serverPort, cloudPort, serverFixture, cloudFixture});
    parser.process(app);

    QTextStream out(stdout);
    FakeServer server(parser.value(serverFixture));
    FakeCloudService cloud(parser.value(cloudFixture));
    if (!server.start(parser.isSet(tls), quint16(parser.value(serverPort).toUInt()))
        || !cloud.start(parser.isSet(tls), quint16(parser.value(cloudPort).toUInt()))) {
        out << "could not listen on 127.0.0.1\n";
        return 1;
    }
    // Test tokens of a throw-away authority, printed so a developer can sign in by hand.
    out << "server " << server.baseUrl() << "\n";
    out << "server tokens " << QString::fromStdString(server.signIn().dump()) << "\n";
    out << "cloud " << cloud.baseUrl() << "\n";
    out << "cloud tokens " << QString::fromStdString(cloud.signIn().dump()) << "\n";
    out.flush();
    return app.exec();
}
