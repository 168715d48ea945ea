// Usage: bench_probetransfer [megabytes]. Writes a source and a target configuration file of about that size each
// (100 MB by default), copies a hundred probes from one into the other as the probe transfer does (both files read,
// the probes copied, the target saved) and prints the time as a ratio of a bare load and save of the same two files
// with the XML library, measured in the same run.
#include "bench/BenchTiming.h"
#include "desktop/admin/VraxConfigFile.h"
#include "support/ConfigFileGenerator.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <pugixml.hpp>

namespace {

using VraxConfigDataTransfer::VraxConfigFile;

// About 7 KiB per generated probe with its groups, devices and sensors.
constexpr qint64 bytesPerProbe = 7270;

QString write(const QString &folder, const QString &name, const ConfigFileGenerator::Options &options)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    const QByteArray xml = ConfigFileGenerator::generate(options).xml;
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size())
        return {};
    return path;
}

void loadAndSave(const QString &path, const QString &copy)
{
    pugi::xml_document document;
    document.load_file(path.toUtf8().constData(), VraxConfigFile::parseOptions, pugi::encoding_utf8);
    document.save_file(copy.toUtf8().constData(), "  ", VraxConfigFile::saveOptions, pugi::encoding_utf8);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 100;
    QTemporaryDir folder;
    ConfigFileGenerator::Options source;
    source.probes = int(megabytes * 1024 * 1024 / bytesPerProbe);
    ConfigFileGenerator::Options target = source;
    target.guid = QStringLiteral("{5A1C0D3E-0000-4000-8000-00000000B002}");
    target.firstId = source.firstId + 20 * source.probes;
    target.gidPrefix = QStringLiteral("gid-b");
    const QString sourcePath = write(folder.path(), QStringLiteral("source.xml"), source);
    const QString targetPath = write(folder.path(), QStringLiteral("target.xml"), target);
    if (sourcePath.isEmpty() || targetPath.isEmpty()) {
        std::fprintf(stderr, "could not write the configuration files\n");
        return 1;
    }
    const QString copyPath = folder.path() + QStringLiteral("/copy.xml");
    const qint64 baseline = bestOf(2, [&] {
        loadAndSave(sourcePath, copyPath);
        loadAndSave(targetPath, copyPath);
    });
    const QList<int> chosen = ConfigFileGenerator::generate([&] {
        ConfigFileGenerator::Options ids = source;
        ids.probes = 100;
        return ids;
    }())
                                  .probeIds;
    bool copied = true;
    const qint64 transfer = bestOf(2, [&] {
        VraxConfigFile sourceFile(-2, QStringLiteral("Vrax Configuration.dat"), sourcePath);
        VraxConfigFile targetFile(-2, QStringLiteral("Vrax Configuration.dat"), targetPath);
        copied = sourceFile.readFile() && targetFile.readFile() && sourceFile.transferProbesTo(targetFile, chosen)
            && targetFile.saveFile(copyPath);
    });
    if (!copied) {
        std::fprintf(stderr, "the probe copy failed\n");
        return 1;
    }
    std::printf("files: %.1f MB and %.1f MB, %d probes each, 100 copied\n",
        double(QFileInfo(sourcePath).size()) / 1048576.0, double(QFileInfo(targetPath).size()) / 1048576.0,
        source.probes);
    std::printf("probe copy: %.2f s, bare load and save of both files: %.2f s, ratio %s\n", double(transfer) / 1e9,
        double(baseline) / 1e9, qPrintable(ratioText(transfer, baseline)));
    return 0;
}
