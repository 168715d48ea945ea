#pragma once

#include "HttpMessage.h"

#include <optional>

namespace VraxSim {

// The servers' web forms as the client embeds them: a form page shown inside the page frame, with the server's
// copy of jQuery, a validation of its own that shows error labels, the frame's button boxes that an embedding
// client hides, and a submission to "/editsettings". A name left empty is a validation error. The forms that add a
// map or a library start without a name and submit the id "new" with the kind of object to add.
class WebForms
{
public:
    // True when the frame request names one of the form pages.
    static bool isFormFrame(const HttpRequest &request);
    // The form page inside the frame. objectName is the name of the object the form edits.
    static HttpResponse formFrame(const HttpRequest &request, const QString &objectName);
    // The form's scripts and the pieces its AJAX loads; an empty optional for other paths.
    static std::optional<HttpResponse> resource(const HttpRequest &request);
    static QStringList paths();
};

} // namespace VraxSim
