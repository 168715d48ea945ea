#include "CommandLine.h"

#include <QCommandLineParser>
#include <QDebug>

bool processArguments(const QStringList &arguments)
{
    qDebug() << "Vrax arguments are being processed...";
    QCommandLineParser parser;
    parser.addVersionOption();
    parser.setApplicationDescription(QStringLiteral("Vrax Desktop"));
    QCommandLineOption background(QStringLiteral("b"));
    background.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(background);
    parser.process(arguments);
    return parser.isSet(background);
}
