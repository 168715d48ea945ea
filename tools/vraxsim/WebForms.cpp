/*
 * Answers requests for embedded form pages with one generic HTML form, and serves the jQuery
 * script and the HTML fragment that go with it. isFormFrame() tests whether the request's "action"
 * item names a known form; formFrame() builds the page from the same item and does not repeat that
 * test. resource() and paths() work from shared path constants. No request leaves state behind:
 * each page is built from its own request alone.
 */
#include "WebForms.h"

#include <QFile>
#include <QUrl>
#include <QUrlQuery>

namespace VraxSim {

namespace {

const char *const jqueryPath = "/javascript/jquery/jquery.min.js";
// Debian's libjs-jquery, served as the server serves its own copy.
const char *const jqueryFile = "/usr/share/javascript/jquery/jquery.min.js";
const char *const ajaxPiecePath = "/controls/formpiece.htm";

// The "action" item is itself an address with a query. From "/controls/objectdata.htm?id=42",
// path() gives "/controls/objectdata.htm" and the query gives the id.
QUrl framedPage(const HttpRequest &request)
{
    return QUrl(request.item(QStringLiteral("action")));
}

// The frame passes its own login on to the form, so that the submission is the logged-in user's.
// The forms that add an object rather than edit one, by the kind of object they add.
QString addedKind(const QUrl &page)
{
    if (page.path() == QLatin1String("/addmap.htm"))
        return QStringLiteral("map");
    if (page.path() == QLatin1String("/addlibrary.htm"))
        return QStringLiteral("library");
    // Other pages, "/addsensor.htm" included, have an empty kind, and formFrame() then takes the
    // id from their query.
    return QString();
}

QString loginFields(const HttpRequest &request)
{
    QString fields;
    // Only items that the request carries are copied, so a login by token adds no empty password
    // field.
    for (const char *name : { "username", "passhash", "password", "apitoken" }) {
        const QString key = QLatin1String(name);
        if (request.hasItem(key)) {
            // Without the escaping, a double quote in a password would end the value attribute
            // early and the form would submit a cut value.
            fields += QStringLiteral("<input type=\"hidden\" name=\"%1\" value=\"%2\">")
                          .arg(key, request.item(key).toHtmlEscaped());
        }
    }
    return fields;
}

} // namespace

bool WebForms::isFormFrame(const HttpRequest &request)
{
    static const QStringList forms
        = { QStringLiteral("/controls/editnotification.htm"), QStringLiteral("/controls/channeledit.htm"),
              QStringLiteral("/controls/toplistadd.htm"), QStringLiteral("/controls/toplistedit.htm"),
              QStringLiteral("/controls/objectdata.htm"), QStringLiteral("/controls/reportchannels.htm"),
              // The forms the context menus open.
              QStringLiteral("/addsensor.htm"), QStringLiteral("/adddevice.htm"), QStringLiteral("/addgroup.htm"),
              QStringLiteral("/addautodiscovery.htm"), QStringLiteral("/addreport.htm"),
              QStringLiteral("/autodiscoverytemplate.htm"), QStringLiteral("/autodiscoverytemplatemulti.htm"),
              QStringLiteral("/createtemplate.htm"), QStringLiteral("/editrights.htm"),
              QStringLiteral("/controls/multitab.htm"), QStringLiteral("/controls/multieditchannels.htm"),
              QStringLiteral("/duplicatedevice.htm"), QStringLiteral("/duplicategroup.htm"),
              // The views' add buttons.
              QStringLiteral("/addmap.htm"), QStringLiteral("/addlibrary.htm") };
    // Some forms are named without their leading slash.
    const QString path = framedPage(request).path();
    // Only the path is compared, so the query plays no part: "controls/objectdata.htm?id=42" is
    // looked up as "/controls/objectdata.htm". A request without an action is looked up as "/",
    // which is not in the list.
    return forms.contains(path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path);
}

HttpResponse WebForms::formFrame(const HttpRequest &request, const QString &objectName)
{
    const QUrl page = framedPage(request);
    // A new object has no name yet; its form tells the submission what to add.
    const QString kind = addedKind(page);
    // "/addlibrary.htm" gives the id "new", an empty name and the kind "library";
    // "/controls/objectdata.htm?id=42" gives the id "42" and keeps objectName. A page with neither
    // a kind nor an id in its query gets an empty id.
    const QString id = kind.isEmpty() ? QUrlQuery(page).queryItemValue(QStringLiteral("id")) : QStringLiteral("new");
    const QString name = kind.isEmpty() ? objectName : QString();
    // This markup goes into the page unescaped at %5, so every value must be escaped before it is
    // added.
    QString fields = loginFields(request);
    if (!kind.isEmpty())
        fields += QStringLiteral("<input type=\"hidden\" name=\"objecttype\" value=\"%1\">").arg(kind);
    // %3 and %4 each stand in two places and take the same argument in both. All five values go in
    // through a single arg() call; with chained calls, a name such as "100%5" would have its "%5"
    // replaced by the login fields. The error label starts hidden and the script looks at the name
    // only on keyup, so an empty name shows no error until a key is pressed in the field.
    const QString body = QStringLiteral(
        "<html><head><title>%1</title><script src=\"%2\"></script>"
        "<style>body{font-family:sans-serif;margin:16px} label{display:block;margin:8px 0}"
        " label.error{color:#d9323b}</style></head><body>"
        "<div class=\"breadcrumbs\"><a id=\"objectlink\" href=\"/device.htm?id=%3\">%4</a></div>"
        "<form id=\"objectdataform\" method=\"post\" action=\"/editsettings\">%5"
        "<input type=\"hidden\" name=\"id\" value=\"%3\">"
        "<label>Name <input type=\"text\" id=\"name_\" name=\"name_\" value=\"%4\"></label>"
        "<label class=\"error\" for=\"name_\" style=\"display:none\">This field is required.</label>"
        "<label>Priority <select name=\"priority_\"><option>1</option><option selected>3</option>"
        "<option>5</option></select></label>"
        "<label>Comments <textarea name=\"comments_\"></textarea></label>"
        "<div class=\"submitbuttonbox\"><input type=\"submit\" value=\"Save\"></div></form>"
        "<div class=\"quick-action-wrapper\"><a href=\"#\">Quick actions</a></div><div id=\"ajaxarea\"></div>"
        "<script>$('#name_').on('keyup', function () {"
        " $('label.error[for=name_]').toggle($.trim($(this).val()) === ''); });</script>"
        "</body></html>")
                             .arg(page.path().toHtmlEscaped(), QLatin1String(jqueryPath), id.toHtmlEscaped(),
                                 name.toHtmlEscaped(), fields);
    return HttpResponse::text(body.toUtf8(), 200, "text/html");
}

std::optional<HttpResponse> WebForms::resource(const HttpRequest &request)
{
    if (request.path == QLatin1String(jqueryPath)) {
        QFile file { QString::fromLatin1(jqueryFile) };
        // A missing script is still an answer of its own, a 404 that says what to install, unlike
        // the empty optional for a path not handled here.
        if (!file.open(QIODevice::ReadOnly))
            return HttpResponse::error(404, QStringLiteral("jQuery is not installed (Debian package libjs-jquery)."));
        return HttpResponse::text(file.readAll(), 200, "application/javascript");
    }
    if (request.path == QLatin1String(ajaxPiecePath)) {
        return HttpResponse::text(
            "<div class=\"submitbuttonbox\"><input type=\"button\" value=\"Save\"></div>", 200, "text/html");
    }
    return std::nullopt;
}

// Keep this list in step with the branches of resource(): a path added there needs its entry here.
QStringList WebForms::paths()
{
    return { QLatin1String(jqueryPath), QLatin1String(ajaxPiecePath) };
}

} // namespace VraxSim
