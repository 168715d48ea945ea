#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

// One connect option the driver understands. A token object serves the whole option string: an option given twice
// is matched twice and both matches carry the value parsed last.
class Token
{
public:
    virtual ~Token() = default;
    virtual QString name() const = 0;
    // True when the option starts with this token's name (letter case counts); a "=value" after it becomes value.
    virtual bool matches(const QString &option);

    QVariant value;
};

class SQLiteToken : public Token
{
public:
    QString name() const override;

protected:
    QString joinedName(const char *first, const char *second) const;
};

class CreateKeyToken : public SQLiteToken
{
public:
    QString name() const override { return joinedName("CREATE", "KEY"); }
};

class RemoveKeyToken : public SQLiteToken
{
public:
    QString name() const override { return joinedName("REMOVE", "KEY"); }
};

class UpdateKeyToken : public SQLiteToken
{
public:
    QString name() const override { return joinedName("UPDATE", "KEY"); }
};

class UseCipherToken : public SQLiteToken
{
public:
    QString name() const override { return joinedName("USE", "CIPHER"); }
};

// Turns the list of option strings into the tokens they match, in order. The tokens belong to the tokenizer.
class Tokenizer
{
public:
    explicit Tokenizer(const QStringList &options)
        : m_options(options)
    { }
    virtual ~Tokenizer() = default;
    virtual QList<Token *> tokenize();

protected:
    const QStringList &m_options;
    std::vector<std::unique_ptr<Token>> m_tokens;
};

class SQLite3MCTokenizer : public Tokenizer
{
public:
    explicit SQLite3MCTokenizer(const QStringList &options);

    // The connect-option string as the tokenizer takes it: every space removed, split at ";".
    static QStringList splitOptions(const QString &connectOptions);
};
