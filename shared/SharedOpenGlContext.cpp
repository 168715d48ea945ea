#include "SharedOpenGlContext.h"

#include <QCoreApplication>
#include <QDebug>
#include <QOpenGLContext>
#include <QSurfaceFormat>

// Qt keeps the shared context in QtGui and exports its setter for the web engine, which registers its own the same
// way; there is no public setter.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace {
// The launcher and the library each carry this code: the context tells them apart from one the web engine made.
const char reservedName[] = "reserved shared OpenGL context";
} // namespace

void SharedOpenGlContext::reserve()
{
    if (QOpenGLContext::globalShareContext())
        return;
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    context->setObjectName(QLatin1String(reservedName));
    // Qt's own shared context goes the same way with the application object; nothing may find it deleted.
    QObject::connect(context, &QObject::destroyed, [] { qt_gl_set_global_share_context(nullptr); });
    qt_gl_set_global_share_context(context);
}

void SharedOpenGlContext::ensure()
{
    reserve();
    QOpenGLContext *context = QOpenGLContext::globalShareContext();
    if (context->objectName() != QLatin1String(reservedName) || context->isValid())
        return;
    // Tried once: a machine without OpenGL keeps failing, and its web views draw without the graphics card.
    context->setObjectName(QString());
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (!context->create())
        qWarning() << "The shared OpenGL context could not be made; web pages are drawn without OpenGL";
}
