#pragma once

#include "SQLite3MCTokenizer.h"

#include <QList>
#include <QPair>
#include <QString>
#include <memory>

class SQLite3MCDriver;
template<typename T> class SqlError;

// What the connect options decide, one record per concern, each with the defaults that hold without options.
// Open flags, busy time-out and cipher parameters have no option of their own: their records keep the defaults.
struct OpenParametersResult
{
    // SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE
    int flags = 0x48006;
    int resultCode = -1;
};

struct BusyTimeoutResult
{
    int milliseconds = 5000;
};

struct UseCipherResult
{
    static constexpr int SqlCipherId = 4;
    QString cipherName;
    int cipherId = 0;
};

// The parameters of the current SQLCipher file format, applied in this order.
struct SqlCipherConfigResult
{
    QList<QPair<int, QString>> parameters = sqlCipherDefaults();
    static QList<QPair<int, QString>> sqlCipherDefaults();
};

struct KeyOperationsResult
{
    enum Mode { NoKeyOperation = 0, CreateKey = 1, UpdateKey = 2, RemoveKey = 3 };

    KeyOperationsResult();
    ~KeyOperationsResult();

    int mode = NoKeyOperation;
    bool failed = false;
    std::unique_ptr<SqlError<SQLite3MCDriver>> error;
};

template<typename R> class Parser
{
public:
    virtual ~Parser() = default;
    // True when the parser accepted (and used) the token.
    virtual bool parse(R &result, Token &token) = 0;

    // Hands every matched token to this parser; a token it accepts is consumed and no later parser sees it.
    void parseAll(R &result, QList<Token *> &tokens)
    {
        for (int i = 0; i < tokens.size();) {
            if (parse(result, *tokens.at(i)))
                tokens.removeAt(i);
            else
                ++i;
        }
    }
};

class UseCipherParser : public Parser<UseCipherResult>
{
public:
    bool parse(UseCipherResult &result, Token &token) override;
};

class KeyOperationsParser : public Parser<KeyOperationsResult>
{
public:
    bool parse(KeyOperationsResult &result, Token &token) override;
};
