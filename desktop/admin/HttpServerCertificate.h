#pragma once

#include <QString>

// The TLS identity of the local file-transfer server: a self-signed RSA certificate and its key, made once per
// installation and kept in the data folder (the key readable by its owner only). No key ships with the program, so no
// two installations share one.
class HttpServerCertificate
{
public:
    QString keyPath() const;
    QString certificatePath() const;
    // Makes the pair when either file is missing; false (with a debug-log warning) when that fails.
    bool ensure() const;

private:
    bool generate() const;
};
