// Inserts 100,000 rows in one transaction and reads them back, through the encrypted driver and through Qt's own
// QSQLITE driver, and prints the ratio of the two. The encrypted driver aims at no more than 1.5 times the time of
// the plain one. Opening (with the key derivation of the encrypted file) is timed apart.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVariant>
#include <algorithm>
#include <cstdio>

namespace BenchSqlDriver {

constexpr int rowCount = 100000;
constexpr int rounds = 3;

struct Timing
{
    qint64 openMs = 0;
    qint64 workMs = 0;
};

// Needs a database without a table named rows, because the CREATE TABLE has no IF NOT EXISTS and
// fails on a second run over the same file. It stops at the first failing step; a failure after
// the transaction began leaves that uncommitted for the caller's close.
bool insertAndRead(QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("CREATE TABLE rows (id INTEGER PRIMARY KEY, name TEXT, value REAL, data BLOB)")))
        return false;
    // Outside a transaction SQLite commits each INSERT on its own, and the time would then go to
    // 100,000 commits instead of to the driver's work.
    if (!db.transaction())
        return false;
    // Prepared once, so the loop pays for binding and executing but not for parsing the SQL again.
    if (!query.prepare(QStringLiteral("INSERT INTO rows (name, value, data) VALUES (:name, :value, :data)")))
        return false;
    const QByteArray data(32, 'x');
    for (int i = 0; i < rowCount; ++i) {
        query.bindValue(QStringLiteral(":name"), QStringLiteral("sensor %1").arg(i));
        query.bindValue(QStringLiteral(":value"), i * 0.5);
        query.bindValue(QStringLiteral(":data"), data);
        if (!query.exec())
            return false;
    }
    if (!db.commit())
        return false;

    // Forward-only has to be set before exec; it spares Qt from keeping rows already passed, which
    // would add its own cost to the reading.
    QSqlQuery read(db);
    read.setForwardOnly(true);
    if (!read.exec(QStringLiteral("SELECT id, name, value, data FROM rows")))
        return false;
    int rows = 0;
    while (read.next()) {
        // The indexes follow the SELECT's column order: 1 is name, 3 is data. Reading both makes
        // the driver hand over real values, and the blob must come back with its 32 bytes.
        if (read.value(1).toString().isEmpty() || read.value(3).toByteArray().size() != data.size())
            return false;
        ++rows;
    }
    // next() returns false at the end and on an error alike, so only the count tells a full read
    // from one that broke off.
    return rows == rowCount;
}

bool measure(
    const QString &driver, const QString &password, const QString &options, const QString &file, Timing &timing)
{
    // Each round has its own file, so driver plus file gives a connection name that is not reused.
    const QString name = driver + file;
    bool ok = false;
    {
        // The handle lives in this inner block because removeDatabase below expects no
        // QSqlDatabase object to be using the connection any more.
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, name);
        db.setDatabaseName(file);
        db.setPassword(password);
        db.setConnectOptions(options);
        QElapsedTimer timer;
        timer.start();
        if (db.open()) {
            // restart() returns the time so far and begins again at zero, which keeps the opening
            // out of workMs.
            timing.openMs = timer.restart();
            ok = insertAndRead(db);
            timing.workMs = timer.elapsed();
        }
        if (!ok)
            fprintf(stderr, "%s failed: %s\n", qPrintable(driver), qPrintable(db.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace BenchSqlDriver

int main(int argc, char *argv[])
{
    using namespace BenchSqlDriver;
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // The maximum in workMs lets the first round's figures replace this start value.
    Timing plainBest { 0, std::numeric_limits<qint64>::max() };
    Timing encryptedBest { 0, std::numeric_limits<qint64>::max() };
    for (int round = 0; round < rounds; ++round) {
        Timing plain, encrypted;
        if (!measure(QStringLiteral("QSQLITE"), QString(), QString(),
                dir.filePath(QStringLiteral("plain%1.sqlite").arg(round)), plain)
            || !measure(QStringLiteral("SQLITE3MULTIPLECIPHERS"), QStringLiteral("benchmark key"),
                QStringLiteral("QSQLITE_USE_CIPHER=sqlcipher;QSQLITE_CREATE_KEY;"),
                dir.filePath(QStringLiteral("encrypted%1.sqlite").arg(round)), encrypted))
            return 1;
        // The whole Timing is taken over, so the printed open time belongs to the round with the
        // fastest work and need not be the shortest open.
        if (plain.workMs < plainBest.workMs)
            plainBest = plain;
        if (encrypted.workMs < encryptedBest.workMs)
            encryptedBest = encrypted;
    }
    // At least 1 ms is assumed for the baseline to avoid dividing by zero. With 300 ms plain and
    // 420 ms encrypted the ratio is 1.40.
    const double ratio = double(encryptedBest.workMs) / double(std::max<qint64>(plainBest.workMs, 1));
    QTextStream out(stdout);
    out << "insert and read " << rowCount << " rows, best of " << rounds << " rounds\n"
        << "  QSQLITE (baseline):     " << plainBest.workMs << " ms (open " << plainBest.openMs << " ms)\n"
        << "  SQLITE3MULTIPLECIPHERS: " << encryptedBest.workMs << " ms (open " << encryptedBest.openMs << " ms)\n"
        << "  ratio: " << QString::number(ratio, 'f', 2) << "x (goal: at most 1.50x)\n";
    return 0;
}
