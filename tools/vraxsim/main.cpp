// vraxsim: a simulated Vrax server for the tests, the benchmarks and the demo run.
#include "tools/vraxsim/Server.h"
#include "tools/vraxsim/Simulation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

// Returns an empty string on success and the error text otherwise; on failure *data is left as it
// was. An empty file counts as success, so the caller has to check the content itself.
QString readFileText(const QString &path, QByteArray *data)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
    *data = file.readAll();
    return QString();
}

} // namespace

// Exit codes: 2 for options that cannot be used, 1 when the main port cannot be opened, otherwise
// the result of the event loop.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vraxsim"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated Vrax server on 127.0.0.1 for tests and demos."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free port)."),
        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption apiV2Port(QStringLiteral("apiv2-port"),
        QStringLiteral("Also listen on this port, as clients do for the second API."), QStringLiteral("port"));
    const QCommandLineOption seed(
        QStringLiteral("seed"), QStringLiteral("Seed of the data set."), QStringLiteral("number"), QStringLiteral("1"));
    const QCommandLineOption size(QStringList { QStringLiteral("size"), QStringLiteral("sensors") },
        QStringLiteral("small, medium, large or a number of sensors."), QStringLiteral("size"),
        QStringLiteral("small"));
    const QCommandLineOption demo(
        QStringLiteral("demo"), QStringLiteral("Demo server: medium data set, moving clock, account printed."));
    const QCommandLineOption tls(QStringLiteral("tls"), QStringLiteral("Serve HTTPS with --cert and --key."));
    const QCommandLineOption cert(
        QStringLiteral("cert"), QStringLiteral("PEM certificate for --tls."), QStringLiteral("file"));
    const QCommandLineOption key(
        QStringLiteral("key"), QStringLiteral("PEM private key for --tls."), QStringLiteral("file"));
    const QCommandLineOption version(
        QStringLiteral("version"), QStringLiteral("Server version to report."), QStringLiteral("version"));
    const QCommandLineOption guid(
        QStringLiteral("guid"), QStringLiteral("Server GUID to report."), QStringLiteral("guid"));
    const QCommandLineOption timeZone(
        QStringLiteral("timezone"), QStringLiteral("User time zone to report."), QStringLiteral("zone"));
    const QCommandLineOption user(
        QStringLiteral("user"), QStringLiteral("Administrator's login name."), QStringLiteral("name"));
    const QCommandLineOption password(
        QStringLiteral("password"), QStringLiteral("Administrator's password."), QStringLiteral("password"));
    const QCommandLineOption token(
        QStringLiteral("token"), QStringLiteral("Administrator's API token."), QStringLiteral("token"));
    const QCommandLineOption clock(QStringLiteral("clock"),
        QStringLiteral("Move sensor states every N seconds (0: never)."), QStringLiteral("seconds"),
        QStringLiteral("0"));
    parser.addOptions(
        { port, apiV2Port, seed, size, demo, tls, cert, key, version, guid, timeZone, user, password, token, clock });
    // Ends the program itself for --help and for unknown options, so the code below runs only when
    // the command line could be parsed.
    parser.process(app);

    VraxSim::SimulationOptions options;
    options.data.seed = parser.value(seed).toUInt();
    options.data.now = QDateTime::currentDateTimeUtc();
    bool sizeOk = false;
    // A given --size wins over --demo, and --demo wins over the default. So --demo alone takes
    // "medium", --demo --size small takes "small", and with neither option value() returns the
    // default "small".
    options.data.sensors = VraxSim::DataSetOptions::sensorsForSize(
        parser.isSet(size) || !parser.isSet(demo) ? parser.value(size) : QStringLiteral("medium"), &sizeOk);
    if (!sizeOk) {
        err << "vraxsim: unknown size " << parser.value(size) << Qt::endl;
        return 2;
    }
    // These options have no default in the parser. The isSet() tests keep the defaults of
    // SimulationOptions, which an unset option would otherwise overwrite with an empty string.
    if (parser.isSet(version))
        options.settings.version = parser.value(version);
    if (parser.isSet(guid))
        options.settings.guid = parser.value(guid);
    if (parser.isSet(timeZone))
        options.settings.timeZone = parser.value(timeZone);
    if (parser.isSet(user))
        options.user = parser.value(user);
    if (parser.isSet(password))
        options.password = parser.value(password);
    if (parser.isSet(token))
        options.token = parser.value(token);

    // Both stay null without --tls, and --cert or --key are then ignored without a message.
    QSslCertificate certificate;
    QSslKey privateKey;
    if (parser.isSet(tls)) {
        QByteArray certData, keyData;
        QString problem = readFileText(parser.value(cert), &certData);
        // The key is read only after the certificate could be read, so the first failure is the
        // one reported.
        if (problem.isEmpty())
            problem = readFileText(parser.value(key), &keyData);
        certificate = QSslCertificate(certData, QSsl::Pem);
        // The algorithm is fixed to RSA: a PEM file with an elliptic curve key gives a null key
        // and ends in the message below.
        privateKey = QSslKey(keyData, QSsl::Rsa, QSsl::Pem);
        // Unreadable files leave these objects null as well, so problem is tested first to keep
        // the more exact file error.
        if (problem.isEmpty() && (certificate.isNull() || privateKey.isNull()))
            problem = QStringLiteral("--tls needs a PEM certificate (--cert) and an RSA key (--key)");
        if (!problem.isEmpty()) {
            err << "vraxsim: " << problem << Qt::endl;
            return 2;
        }
    }

    // Both servers hold this one simulation, so the second port answers from the same data as the
    // first.
    auto simulation = std::make_shared<VraxSim::Simulation>(options);
    VraxSim::Server server(simulation);
    VraxSim::Server apiV2Server(simulation);
    // Both servers get the same certificate before either starts to listen, and server.isTls() is
    // asked further down to choose the second port and the printed scheme.
    if (parser.isSet(tls)) {
        server.setTls(certificate, privateKey);
        apiV2Server.setTls(certificate, privateKey);
    }
    if (!server.start(quint16(parser.value(port).toUInt()))) {
        err << "vraxsim: cannot listen on 127.0.0.1:" << parser.value(port) << ": " << server.errorString() << Qt::endl;
        return 1;
    }
    // Clients reach the second API on the server's host at 1615 (http) or 1616 (https), whatever the web port; the
    // demo answers there too when the port is free.
    const quint16 defaultApiV2Port = server.isTls() ? 1616 : 1615;
    // Zero means no second port. An explicit --apiv2-port wins, so --demo --apiv2-port 0 turns the
    // demo's extra port off, while --demo --tls alone tries 1616.
    const quint16 secondPort = parser.isSet(apiV2Port) ? quint16(parser.value(apiV2Port).toUInt())
                                                       : (parser.isSet(demo) ? defaultApiV2Port : 0);
    // The test for zero must come first: start() would otherwise be called with port 0, which
    // --port uses for "any free port".
    const bool secondListening = secondPort != 0 && apiV2Server.start(secondPort);
    // A second port that cannot be opened does not stop the program. It is reported only when
    // asked for by option; the demo's default port may be taken without a word.
    if (secondPort != 0 && !secondListening && parser.isSet(apiV2Port))
        err << "vraxsim: second API port not available: " << apiV2Server.errorString() << Qt::endl;
    // Same order as for the size: --demo alone moves the states every 30 seconds, --demo --clock 0
    // keeps them still, and without --demo the default is 0.
    const int clockSeconds = parser.isSet(clock) || !parser.isSet(demo) ? parser.value(clock).toInt() : 30;
    server.setClock(clockSeconds);

    const QString scheme = server.isTls() ? QStringLiteral("https") : QStringLiteral("http");
    // Printed only once the server listens, with serverPort() rather than the option's value,
    // since --port 0 leaves the choice of port open. Qt::endl flushes, so a program reading this
    // through a pipe gets the line before the event loop starts.
    out << "vraxsim " << options.settings.version << " listening on " << scheme
        << "://127.0.0.1:" << server.serverPort() << " with " << options.data.sensors << " sensors (seed "
        << options.data.seed << ")" << Qt::endl;
    if (secondListening)
        out << "  second API also on port " << apiV2Server.serverPort() << Qt::endl;
    // The account comes from options, so --user alone prints the password in force as well, even
    // if it is the default one. --token alone prints nothing here.
    if (parser.isSet(demo) || parser.isSet(user) || parser.isSet(password))
        out << "  login: user \"" << options.user << "\", password \"" << options.password << "\"" << Qt::endl;
    // The servers are locals of main() and stay alive just as long as this call runs.
    return app.exec();
}
