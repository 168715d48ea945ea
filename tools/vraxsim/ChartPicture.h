#pragma once

#include <QByteArray>
#include <QColor>

namespace VraxSim {

class DataSet;
struct HttpRequest;

// The graph picture the server draws for "/chart.png": the channels of the asked sensor as lines of their values
// over the asked period, on axes, in the asked size. The same state and request give the same picture.
class ChartPicture
{
public:
    // The PNG file; an object that is no sensor gets the empty axes.
    static QByteArray png(const DataSet &data, const HttpRequest &request);
    // The colour of a channel, in the graph and in the legend alike.
    static QColor channelColour(int channelId);
};

} // namespace VraxSim
