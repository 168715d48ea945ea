#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

// What one graph image is asked for with: a standard graph of the server (graph id) or a free time span (dynamic).
struct GraphParameters
{
    int objectId = -1;
    int graphId = -1;
    int width = -1;
    int height = -1;
    int averageInterval = -1;
    QDateTime start;
    QDateTime end;
    QString hiddenChannels; // the legend's list of hidden channels
    bool showLegend = false;
    bool keepBackground = false;
    bool theme = false;
    bool dynamic = false;
};

Q_DECLARE_METATYPE(GraphParameters)
