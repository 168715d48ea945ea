/*
 * Runs the encrypted driver through QSqlDatabase and QSqlDriver, and uses the plain sqlite3
 * program as an outside witness of whether a file is encrypted. Most tests take a new path from
 * newFile() or a ready file from encryptedFile(), open it through a Connection with a password and
 * a key option, then check the result, the error fields and the file itself. Connections sit in
 * inner blocks where the next step needs the file closed. The key option decides what happens to
 * the password on opening: none only checks it, the others create, update or remove the key.
 */
#include "SqlDriverFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QPluginLoader>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDriver>
#include <QSqlDriverPlugin>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

using SqlDriverFixture::Connection;

// The encrypted driver seen through Qt's SQL classes: plug-in, opening and keys, catalogue, notifications.
class TestSQLite3MCDriver : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Raised before use, so the files are db1.sqlite, db2.sqlite and so on. The folder is shared
    // by all tests of the class, and the counter keeps one test or data row from meeting the file
    // of another.
    int m_counter = 0;

    QString newFile() { return m_dir.filePath(QStringLiteral("db%1.sqlite").arg(++m_counter)); }

    // An encrypted file holding the table "t" with one row "secret".
    QString encryptedFile(const QString &password)
    {
        const QString file = newFile();
        // The connection is local, so it is gone by the time the caller has the path and can open
        // the file itself.
        Connection c(file);
        // A failed open gives a null string, which a caller can detect with isEmpty().
        if (!c.open(password, SqlDriverFixture::createKey))
            return QString();
        c.exec(QStringLiteral("CREATE TABLE t (v TEXT)"));
        c.exec(QStringLiteral("INSERT INTO t VALUES ('secret')"));
        return file;
    }

    // What the plain sqlite3 program reads from a file: its output, or nothing when it fails.
    static QString plainSqlite3(const QString &file, const QString &statement)
    {
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"), { QStringLiteral("-batch"), file, statement });
        // A failure and a query without output both look empty to the caller. An isEmpty() check
        // therefore proves something only for a statement that would print a value from a readable
        // file.
        if (!sqlite.waitForFinished() || sqlite.exitCode() != 0)
            return QString();
        // sqlite3 ends each row with a newline; trimming lets a single value be compared directly.
        return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
    }

private slots:
    void pluginAnswersOnlyItsExactKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("served");
        QTest::newRow("exact") << "SQLITE3MULTIPLECIPHERS" << true;
        QTest::newRow("lower case") << "sqlite3multipleciphers" << false;
        QTest::newRow("qt's own") << "QSQLITE" << false;
    }
    void pluginAnswersOnlyItsExactKey()
    {
        QFETCH(QString, key);
        QFETCH(bool, served);
        // Loading the library by its path tests the plug-in's own answer to a key, apart from the
        // lookup QSqlDatabase does.
        QPluginLoader loader(TestEnvironment::binDir() + QStringLiteral("/sqldrivers/libvaultsqldriver.so"));
        // The cast gives null both when the library does not load and when its root object is of
        // another type; errorString() then explains a load failure.
        auto *plugin = qobject_cast<QSqlDriverPlugin *>(loader.instance());
        QVERIFY2(plugin, qPrintable(loader.errorString()));
        QCOMPARE(loader.metaData().value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray(),
            QJsonArray { QStringLiteral("SQLITE3MULTIPLECIPHERS") });
        // create() hands the new driver to the caller, so the unique_ptr deletes it. For a key
        // that is not served the pointer must be null.
        std::unique_ptr<QSqlDriver> driver(plugin->create(key));
        QCOMPARE(bool(driver), served);
    }

    void driverIsListedAndServesConnections()
    {
        QVERIFY(QSqlDatabase::drivers().contains(SqlDriverFixture::driverName));
        Connection c(newFile());
        QVERIFY(c.db().isValid());
        // The driver does not present itself as QSqlDriver::SQLite, so code that branches on that
        // type will not take its SQLite path here.
        QCOMPARE(c.db().driver()->dbmsType(), QSqlDriver::UnknownDbms);
        // Code that wants the native handle recognises it by this type name, which must be right
        // even though open() has not been called here.
        QCOMPARE(c.db().driver()->handle().typeName(), "sqlite3*");
    }

    void encryptedFileOpensOnlyWithItsKey_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("ascii") << "correct horse";
        QTest::newRow("non-ascii") << QStringLiteral("pässwörd ✓ 密码");
    }
    void encryptedFileOpensOnlyWithItsKey()
    {
        QFETCH(QString, password);
        const QString file = encryptedFile(password);
        QVERIFY(!file.isEmpty());
        {
            Connection c(file);
            QVERIFY(c.open(password));
            QCOMPARE(c.scalar(QStringLiteral("SELECT v FROM t")).toString(), QStringLiteral("secret"));
        }
        // The whole UTF-8 form is the key: a password of the same length that differs only in its last character
        // (beyond the UTF-16 length in UTF-8 bytes, for the non-ASCII one) is wrong.
        const QStringList wrongPasswords { QStringLiteral("wrong"), password + QLatin1Char('x'),
            password.chopped(1) + QChar(0x9A6C) };
        // For "correct horse" the loop tries "wrong", "correct horsex" and "correct hors" followed
        // by one CJK character. Each round has its own Connection, so no error state is carried
        // over from the round before.
        for (const QString &wrong : wrongPasswords) {
            Connection c(file);
            QVERIFY2(!c.open(wrong), qPrintable(wrong));
            QCOMPARE(c.db().lastError().driverText(), QStringLiteral("Invalid password"));
            QCOMPARE(c.db().lastError().type(), QSqlError::ConnectionError);
            QVERIFY(!c.db().lastError().nativeErrorCode().isEmpty());
            QVERIFY(!c.db().lastError().databaseText().isEmpty());
            QVERIFY(!c.db().isOpen());
            // isOpen() alone cannot tell a connection that failed from one that was never opened;
            // this flag records the failure.
            QVERIFY(c.db().isOpenError());
            // A refused password must not leave a usable handle behind, so a statement has to fail
            // as well.
            QVERIFY(!c.exec(QStringLiteral("SELECT v FROM t")));
        }
        QVERIFY(plainSqlite3(file, QStringLiteral("SELECT v FROM t")).isEmpty());
    }

    void creatingAKeyOnAnEncryptedFileFails()
    {
        const QString file = encryptedFile(QStringLiteral("one"));
        Connection c(file);
        // A key can only be created where there is none. The second password must neither open the
        // file nor replace the first.
        QVERIFY(!c.open(QStringLiteral("two"), SqlDriverFixture::createKey));
        QCOMPARE(c.db().lastError().driverText(), QStringLiteral("Cannot create password. It might be encrypted"));
        QVERIFY(!c.db().isOpen());
        Connection again(file);
        // Opening with the first password shows that the failed attempt left the file as it was.
        QVERIFY(again.open(QStringLiteral("one")));
    }

    void creatingAKeyEncryptsAPlainFile()
    {
        const QString file = newFile();
        {
            Connection plain(file);
            QVERIFY(plain.open());
            QVERIFY(plain.exec(QStringLiteral("CREATE TABLE t (v TEXT)")));
            QVERIFY(plain.exec(QStringLiteral("INSERT INTO t VALUES ('kept')")));
        }
        // Confirms that sqlite3 can read the file beforehand. Without this, the empty result after
        // encryption could just as well come from a missing table.
        QCOMPARE(plainSqlite3(file, QStringLiteral("SELECT v FROM t")), QStringLiteral("kept"));
        {
            Connection c(file);
            QVERIFY2(c.open(QStringLiteral("key"), SqlDriverFixture::createKey), qPrintable(c.db().lastError().text()));
        }
        QVERIFY(plainSqlite3(file, QStringLiteral("SELECT v FROM t")).isEmpty());
        Connection c(file);
        QVERIFY(c.open(QStringLiteral("key")));
        // The row written before the key existed must survive, so the content was encrypted in
        // place and not started afresh.
        QCOMPARE(c.scalar(QStringLiteral("SELECT v FROM t")).toString(), QStringLiteral("kept"));
    }

    void plainFileWithAPasswordIsRefused()
    {
        const QString file = newFile();
        {
            Connection plain(file);
            QVERIFY(plain.open());
            QVERIFY(plain.exec(QStringLiteral("CREATE TABLE t (v TEXT)")));
        }
        Connection c(file);
        // Without createKey the password is only checked, never applied: the plain file stays
        // unopened and is reported just like a wrong password.
        QVERIFY(!c.open(QStringLiteral("key")));
        QCOMPARE(c.db().lastError().driverText(), QStringLiteral("Invalid password"));
    }

    void emptyPasswordRunsNoKeyStep_data()
    {
        QTest::addColumn<QString>("options");
        QTest::newRow("create") << SqlDriverFixture::createKey;
        QTest::newRow("remove") << SqlDriverFixture::removeKey;
    }
    void emptyPasswordRunsNoKeyStep()
    {
        QFETCH(QString, options);
        const QString file = newFile();
        {
            Connection c(file);
            // With no password, both options must have no effect and the open must succeed as for
            // a plain database.
            QVERIFY(c.open(QString(), options));
            QVERIFY(c.exec(QStringLiteral("CREATE TABLE t (v TEXT)")));
        }
        // Counting prints "0" for a readable empty table, whereas a file that sqlite3 cannot read
        // gives a null string. Selecting the rows would not tell the two apart.
        QCOMPARE(plainSqlite3(file, QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("0"));
    }

    void updatingTheKeyKeepsTheFileReadable()
    {
        const QString file = encryptedFile(QStringLiteral("pw"));
        {
            Connection c(file);
            // The same password is used before, during and after the update, and the row must
            // still be readable with it.
            QVERIFY2(c.open(QStringLiteral("pw"), SqlDriverFixture::updateKey), qPrintable(c.db().lastError().text()));
        }
        Connection c(file);
        QVERIFY(c.open(QStringLiteral("pw")));
        QCOMPARE(c.scalar(QStringLiteral("SELECT v FROM t")).toString(), QStringLiteral("secret"));
    }

    void removingTheKeyLeavesAPlainFile()
    {
        const QString file = encryptedFile(QStringLiteral("pw"));
        {
            Connection wrong(file);
            // The password is checked before the key is touched: the error is "Invalid password"
            // and not the "Cannot remove password" of a re-key that fails later.
            QVERIFY(!wrong.open(QStringLiteral("nope"), SqlDriverFixture::removeKey));
            QCOMPARE(wrong.db().lastError().driverText(), QStringLiteral("Invalid password"));
        }
        QVERIFY(plainSqlite3(file, QStringLiteral("SELECT v FROM t")).isEmpty());
        {
            Connection c(file);
            QVERIFY2(c.open(QStringLiteral("pw"), SqlDriverFixture::removeKey), qPrintable(c.db().lastError().text()));
        }
        QCOMPARE(plainSqlite3(file, QStringLiteral("SELECT v FROM t")), QStringLiteral("secret"));
        Connection c(file);
        // After the removal the driver opens the file with no password at all.
        QVERIFY(c.open());
        QCOMPARE(c.scalar(QStringLiteral("SELECT v FROM t")).toString(), QStringLiteral("secret"));
    }

    // The engine cannot re-key a database in WAL mode: that must surface as a failed open, with the file still
    // encrypted under the old key.
    void failedReKeyIsReportedAndKeepsTheOldKey_data()
    {
        // The expected message differs for each option, so the error tells which key step failed.
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("message");
        QTest::newRow("update") << SqlDriverFixture::updateKey << "Cannot update password";
        QTest::newRow("remove") << SqlDriverFixture::removeKey << "Cannot remove password";
    }
    void failedReKeyIsReportedAndKeepsTheOldKey()
    {
        QFETCH(QString, options);
        QFETCH(QString, message);
        const QString file = encryptedFile(QStringLiteral("pw"));
        {
            Connection c(file);
            QVERIFY(c.open(QStringLiteral("pw")));
            QCOMPARE(c.scalar(QStringLiteral("PRAGMA journal_mode=WAL")).toString(), QStringLiteral("wal"));
        }
        {
            Connection c(file);
            QVERIFY(!c.open(QStringLiteral("pw"), options));
            QCOMPARE(c.db().lastError().driverText(), message);
            // The engine's own reason has to be passed on in databaseText(), beside the driver's
            // general message.
            QVERIFY(c.db().lastError().databaseText().contains(QLatin1String("WAL")));
            QVERIFY(!c.db().isOpen());
        }
        // Matters most for the remove option: a removal that stopped half-way could have left
        // readable pages behind.
        QVERIFY(plainSqlite3(file, QStringLiteral("SELECT v FROM t")).isEmpty());
        Connection c(file);
        QVERIFY(c.open(QStringLiteral("pw")));
        QCOMPARE(c.scalar(QStringLiteral("SELECT v FROM t")).toString(), QStringLiteral("secret"));
    }

    void fileInAMissingFolderFailsToOpen()
    {
        // SQLite creates a missing file but not missing folders, so the open fails at the file
        // itself and the password plays no part.
        Connection c(m_dir.filePath(QStringLiteral("missing/folder/db.sqlite")));
        QVERIFY(!c.open(QStringLiteral("pw")));
        const QSqlError error = c.db().lastError();
        QCOMPARE(error.driverText(), QStringLiteral("Failed to open database"));
        QCOMPARE(error.type(), QSqlError::ConnectionError);
        QCOMPARE(error.nativeErrorCode(), QStringLiteral("14")); // SQLITE_CANTOPEN
        QVERIFY(!error.databaseText().isEmpty());
        // text() is what callers usually show, so it must carry both the engine's reason and the
        // driver's message.
        QVERIFY(error.text().contains(error.databaseText()) && error.text().contains(error.driverText()));
        QVERIFY(!c.db().isOpen());
        QVERIFY(c.db().isOpenError());
    }

    void closeAndReopenTrackTheOpenErrorFlag()
    {
        const QString file = encryptedFile(QStringLiteral("pw"));
        Connection c(file);
        QVERIFY(c.open(QStringLiteral("pw")));
        QVERIFY(!c.db().isOpenError());
        c.db().close();
        QVERIFY(!c.db().isOpen());
        // An ordinary close raises the flag too. It therefore does not separate a closed
        // connection from a failed open; only a successful open clears it.
        QVERIFY(c.db().isOpenError());
        QVERIFY(c.open(QStringLiteral("pw")));
        QVERIFY(!c.db().isOpenError());
        // Opening an open driver again replaces its connection.
        QVERIFY(c.open(QStringLiteral("pw")));
        QCOMPARE(c.scalar(QStringLiteral("SELECT v FROM t")).toString(), QStringLiteral("secret"));
    }

    // A query left in the middle of its rows holds a read lock; closing must release it so that another
    // connection can write at once instead of waiting out its busy time-out.
    void closeReleasesTheFileLockOfUnfinishedQueries()
    {
        const QString file = encryptedFile(QStringLiteral("pw"));
        Connection reader(file);
        QVERIFY(reader.open(QStringLiteral("pw")));
        // With the row from encryptedFile() this makes two, so the SELECT still has a row left
        // after the single next() below.
        QVERIFY(reader.exec(QStringLiteral("INSERT INTO t VALUES ('second')")));
        QSqlQuery pending(reader.db());
        QVERIFY(pending.exec(QStringLiteral("SELECT v FROM t")));
        QVERIFY(pending.next());

        Connection writer(file);
        QVERIFY(writer.open(QStringLiteral("pw")));
        // Makes a locked write fail at once. It also means that the later successful INSERT cannot
        // owe its success to waiting.
        QVERIFY(writer.exec(QStringLiteral("PRAGMA busy_timeout = 0")));
        // Proves that the unfinished SELECT really holds its lock; otherwise the success after
        // close() would show nothing.
        QVERIFY(!writer.exec(QStringLiteral("INSERT INTO t VALUES ('blocked')")));

        reader.db().close();
        QVERIFY(writer.exec(QStringLiteral("INSERT INTO t VALUES ('after close')")));
        // The query object outlives the close of its connection and must report that there is no
        // row, although one was left unread.
        QVERIFY(!pending.next());
    }

    void transactionsCommitAndRollBack()
    {
        const QString file = encryptedFile(QStringLiteral("pw"));
        Connection c(file);
        QVERIFY(c.open(QStringLiteral("pw")));
        QVERIFY(c.db().transaction());
        QVERIFY(c.exec(QStringLiteral("INSERT INTO t VALUES ('rolled back')")));
        QVERIFY(c.db().rollback());
        QVERIFY(c.db().transaction());
        QVERIFY(c.exec(QStringLiteral("INSERT INTO t VALUES ('committed')")));
        QVERIFY(c.db().commit());
        // "secret" comes from encryptedFile(). The row of the rolled back transaction is absent,
        // and the one after it is kept.
        QCOMPARE(
            c.scalar(QStringLiteral("SELECT group_concat(v) FROM t")).toString(), QStringLiteral("secret,committed"));
        QVERIFY(!c.db().commit()); // no transaction is open
        c.db().close();
        // The driver object is still there after close(), but it must refuse to begin a
        // transaction.
        QVERIFY(!c.db().driver()->beginTransaction());
    }

    void tablesListsByKind()
    {
        Connection c(newFile());
        QVERIFY(c.open(QStringLiteral("pw"), SqlDriverFixture::createKey));
        QVERIFY(c.exec(QStringLiteral("CREATE TABLE accounts (id INTEGER PRIMARY KEY)")));
        QVERIFY(c.exec(QStringLiteral("CREATE VIEW names AS SELECT id FROM accounts")));
        QSqlDriver *driver = c.db().driver();
        QCOMPARE(driver->tables(QSql::Tables), QStringList { QStringLiteral("accounts") });
        QCOMPARE(driver->tables(QSql::Views), QStringList { QStringLiteral("names") });
        // The order counts, because lists are compared item by item: tables, then views, then
        // SQLite's own schema table. The outer parentheses keep the commas of the braces from
        // splitting the macro's arguments.
        QCOMPARE(driver->tables(QSql::AllTables),
            (QStringList { QStringLiteral("accounts"), QStringLiteral("names"), QStringLiteral("sqlite_master") }));
        c.db().close();
        QVERIFY(driver->tables(QSql::AllTables).isEmpty());
    }

    void recordAndPrimaryIndexDescribeTables()
    {
        Connection c(newFile());
        QVERIFY(c.open(QStringLiteral("pw"), SqlDriverFixture::createKey));
        QVERIFY(c.exec(QStringLiteral("CREATE TABLE accounts (id INTEGER PRIMARY KEY, name TEXT NOT NULL DEFAULT 'abc',"
                                      " port INT DEFAULT 5, ratio REAL, data BLOB, flag BOOLEAN, label VARCHAR(20))")));
        QVERIFY(c.exec(QStringLiteral("CREATE TABLE other (code INT PRIMARY KEY)")));

        // A schema prefix is accepted in the lookup, yet the fields name their table as plain
        // "accounts".
        const QSqlRecord record = c.db().record(QStringLiteral("main.accounts"));
        QCOMPARE(record.count(), 7);
        // The table has no rows, so these types can only come from the declarations: INTEGER and
        // INT give Int, REAL gives Double, BOOLEAN gives Bool, and VARCHAR(20) gives QString
        // despite its length.
        const QList<QMetaType::Type> types { QMetaType::Int, QMetaType::QString, QMetaType::Int, QMetaType::Double,
            QMetaType::QByteArray, QMetaType::Bool, QMetaType::QString };
        for (int i = 0; i < types.size(); ++i)
            QCOMPARE(record.field(i).metaType().id(), int(types.at(i)));
        // INTEGER PRIMARY KEY is SQLite's alias for the row id, which it fills in by itself. A key
        // declared as INT is no such alias, which is why "code" in the table "other" must not be
        // an auto value.
        QVERIFY(record.field(QStringLiteral("id")).isAutoValue());
        QCOMPARE(record.field(QStringLiteral("name")).requiredStatus(), QSqlField::Required);
        QCOMPARE(record.field(QStringLiteral("port")).requiredStatus(), QSqlField::Optional);
        // The declaration says 'abc' with SQL quotes; the reported default is the bare value.
        QCOMPARE(record.field(QStringLiteral("name")).defaultValue().toString(), QStringLiteral("abc"));
        QCOMPARE(record.field(QStringLiteral("port")).defaultValue().toString(), QStringLiteral("5"));
        QCOMPARE(record.field(QStringLiteral("name")).tableName(), QStringLiteral("accounts"));

        // The name is passed with its quotes, which have to be taken off before the table is
        // looked up.
        const QSqlIndex index = c.db().primaryIndex(QStringLiteral("\"accounts\""));
        QCOMPARE(index.count(), 1);
        QCOMPARE(index.fieldName(0), QStringLiteral("id"));
        const QSqlRecord other = c.db().record(QStringLiteral("other"));
        QVERIFY(!other.field(QStringLiteral("code")).isAutoValue());
    }

    void escapeIdentifierQuotesEachPart_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << "name"
                               << "\"name\"";
        // A quote within a name is doubled, as SQL requires, before the whole is put in quotes.
        QTest::newRow("quote inside") << "my\"col"
                                      << "\"my\"\"col\"";
        // A name already in quotes comes back unchanged, so escaping it twice does no damage.
        QTest::newRow("already quoted") << "\"x\""
                                        << "\"x\"";
        // The dot separates schema and name, and each part gets its own quotes. Quoting the whole
        // would name a single object called a.b.
        QTest::newRow("schema") << "a.b"
                                << "\"a\".\"b\"";
        QTest::newRow("empty") << ""
                               << "";
        // Square brackets are not taken as quoting; they stay as characters of the name.
        QTest::newRow("brackets") << "[x]"
                                  << "\"[x]\"";
    }
    void escapeIdentifierQuotesEachPart()
    {
        QFETCH(QString, identifier);
        QFETCH(QString, escaped);
        Connection c(newFile());
        // Escaping works on the text alone, so the connection is not opened here.
        QCOMPARE(c.db().driver()->escapeIdentifier(identifier, QSqlDriver::FieldName), escaped);
    }

    void notificationsFollowSubscriptions()
    {
        const QString file = newFile();
        Connection c(file);
        QVERIFY(c.open(QStringLiteral("pw"), SqlDriverFixture::createKey));
        QVERIFY(c.exec(QStringLiteral("CREATE TABLE accounts (v TEXT)")));
        QVERIFY(c.exec(QStringLiteral("CREATE TABLE other (v TEXT)")));
        QSqlDriver *driver = c.db().driver();
        // Each recorded signal holds three arguments: the table name, the source and a payload.
        QSignalSpy spy(driver,
            qOverload<const QString &, QSqlDriver::NotificationSource, const QVariant &>(&QSqlDriver::notification));

        QVERIFY(driver->subscribeToNotification(QStringLiteral("accounts")));
        // The expected warning has to be announced before the call that prints it. The test also
        // fails if the warning does not appear.
        QTest::ignoreMessage(QtWarningMsg, "'accounts' is already subscribed");
        QVERIFY(!driver->subscribeToNotification(QStringLiteral("accounts")));
        QVERIFY(driver->subscribedToNotifications().isEmpty());

        QVERIFY(c.exec(QStringLiteral("INSERT INTO other VALUES ('x')")));
        // Changes to a table without a subscription must not raise the signal, even while another
        // table is subscribed.
        QCOMPARE(spy.count(), 0);
        QVERIFY(c.exec(QStringLiteral("INSERT INTO accounts VALUES ('a')")));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO accounts VALUES ('b')")));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("accounts"));
        QCOMPARE(spy.at(1).at(1).value<QSqlDriver::NotificationSource>(), QSqlDriver::UnknownSource);
        // The payload of the second signal is 2, the row id SQLite gives to the second row
        // inserted into this new table.
        QCOMPARE(spy.at(1).at(2).toLongLong(), 2);

        // A subscription outlives a reopening of the connection.
        QVERIFY(c.open(QStringLiteral("pw")));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO accounts VALUES ('c')")));
        QCOMPARE(spy.count(), 3);

        // Unsubscribing stops the signals: the insert of 'd' below leaves the count at 3.
        QVERIFY(driver->unsubscribeFromNotification(QStringLiteral("accounts")));
        QTest::ignoreMessage(QtWarningMsg, "'accounts' is not subscribed");
        QVERIFY(!driver->unsubscribeFromNotification(QStringLiteral("accounts")));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO accounts VALUES ('d')")));
        QCOMPARE(spy.count(), 3);

        // With the connection closed, both calls must be refused with a warning of their own,
        // whatever the table.
        c.db().close();
        QTest::ignoreMessage(QtWarningMsg, "Database needs to be open to subscribe");
        QVERIFY(!driver->subscribeToNotification(QStringLiteral("other")));
        QTest::ignoreMessage(QtWarningMsg, "Database needs to be open to unsubscribe");
        QVERIFY(!driver->unsubscribeFromNotification(QStringLiteral("other")));
    }

    void featuresMatchWhatTheDriverDoes_data()
    {
        // The enum value travels through the data table as an int and is cast back just before the
        // call.
        QTest::addColumn<int>("feature");
        QTest::addColumn<bool>("offered");
        QTest::newRow("transactions") << int(QSqlDriver::Transactions) << true;
        QTest::newRow("named") << int(QSqlDriver::NamedPlaceholders) << true;
        QTest::newRow("positional") << int(QSqlDriver::PositionalPlaceholders) << true;
        QTest::newRow("notifications") << int(QSqlDriver::EventNotifications) << true;
        QTest::newRow("last insert id") << int(QSqlDriver::LastInsertId) << true;
        // Callers must not rely on size() for the number of rows; they have to walk the result.
        QTest::newRow("query size") << int(QSqlDriver::QuerySize) << false;
        // Refers to batches run by the engine itself. QSqlQuery::execBatch() still works with this
        // driver, one row at a time.
        QTest::newRow("batch") << int(QSqlDriver::BatchOperations) << false;
        QTest::newRow("cancel") << int(QSqlDriver::CancelQuery) << false;
    }
    void featuresMatchWhatTheDriverDoes()
    {
        QFETCH(int, feature);
        QFETCH(bool, offered);
        Connection c(newFile());
        QCOMPARE(c.db().driver()->hasFeature(QSqlDriver::DriverFeature(feature)), offered);
    }
};

VRAX_TEST_MAIN(TestSQLite3MCDriver)
#include "tst_sqlite3mcdriver.moc"
