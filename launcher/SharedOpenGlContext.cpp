#include "SharedOpenGlContext.h"

#include <QCoreApplication>
#include <QSurfaceFormat>

QT_BEGIN_NAMESPACE
// Qt's own setter of the shared context, exported by Qt GUI; the web engine declares it the same way.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

SharedOpenGlContext::SharedOpenGlContext()
    : m_context(std::make_unique<QOpenGLContext>())
{
    // The format Qt would give it, read now: the settings may have changed the default format.
    m_context->setFormat(QSurfaceFormat::defaultFormat());
    m_context->moveToThread(nullptr);
    QOpenGLContext *context = m_context.get();
    QThread *guiThread = QCoreApplication::instance()->thread();
    m_worker.reset(QThread::create([context, guiThread] {
        context->moveToThread(QThread::currentThread());
        // A context that cannot be made stays unmade, as Qt's own would: the web engine then renders without it.
        context->create();
        context->moveToThread(guiThread);
    }));
    m_worker->start();
}

SharedOpenGlContext::~SharedOpenGlContext()
{
    m_worker->wait();
    qt_gl_set_global_share_context(nullptr);
}

void SharedOpenGlContext::install()
{
    m_worker->wait();
    qt_gl_set_global_share_context(m_context.get());
}
