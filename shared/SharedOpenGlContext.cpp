#include "SharedOpenGlContext.h"

#include <QCoreApplication>
#include <QDebug>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QThread>

// Qt keeps the shared context in QtGui and exports its setter for the web engine, which registers its own the same
// way; there is no public setter.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace {
// The launcher and the library each carry this code, each with statics of its own: the context itself tells them
// apart from one the web engine made, and carries the thread that makes it ahead.
const char reservedName[] = "reserved shared OpenGL context";
const char makerName[] = "shared OpenGL context maker";

QOpenGLContext *reservedContext()
{
    QOpenGLContext *context = QOpenGLContext::globalShareContext();
    return context && context->objectName() == QLatin1String(reservedName) && !context->isValid() ? context : nullptr;
}

void make(QOpenGLContext *context)
{
    // Tried once: a machine without OpenGL keeps failing, and its web views draw without the graphics card.
    context->setObjectName(QString());
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (!context->create())
        qWarning() << "The shared OpenGL context could not be made; web pages are drawn without OpenGL";
}

QThread *maker(const QOpenGLContext *context)
{
    return context ? context->findChild<QThread *>(QLatin1String(makerName), Qt::FindDirectChildrenOnly) : nullptr;
}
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

void SharedOpenGlContext::makeAhead(const std::function<void()> &before)
{
    QOpenGLContext *context = reservedContext();
    if (!context || maker(context))
        return;
    QThread *const gui = context->thread();
    QThread *thread = QThread::create([context, gui, before] {
        before();
        make(context);
        // Its share group is made with it, on this thread, and goes on with the context's users.
        if (context->shareGroup())
            context->shareGroup()->moveToThread(gui);
    });
    thread->setObjectName(QLatin1String(makerName));
    thread->setParent(context);
    thread->start();
}

void SharedOpenGlContext::awaitAhead()
{
    QThread *const running = maker(QOpenGLContext::globalShareContext());
    if (!running)
        return;
    running->wait();
    delete running;
}

void SharedOpenGlContext::ensure()
{
    reserve();
    awaitAhead();
    if (QOpenGLContext *context = reservedContext())
        make(context);
}
