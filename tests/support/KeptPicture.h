#pragma once

#include "support/ThemeName.h"

#include <QDir>
#include <QImage>
#include <QTest>

// Set VRAX_SCREENSHOT_DIR to keep a picture of each state for a look by eye.
inline void keepPicture(const QImage &picture, const QString &name)
{
    const QString folder = qEnvironmentVariable("VRAX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QVERIFY(picture.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

// The picture of one theme, "<name>-light" or "<name>-dark".
inline void keepThemedPicture(const QImage &picture, const QString &name, bool dark)
{
    keepPicture(picture, name + QLatin1Char('-') + QLatin1String(ThemedGallery::themeName(dark)));
}
