#pragma once

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <memory>

// A QML wizard in a window of its own, driven as a user would: its items found by object name, its buttons clicked.
class QuickWizard
{
public:
    // Loads the wizard with the client's import path and theme flag, in a window of the given size; false when the
    // QML has errors.
    bool load(const QUrl &source, bool dark, const QSize &size = QSize(1200, 815))
    {
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/imports"));
        m_view->rootContext()->setContextProperty(QStringLiteral("vraxDarkTheme"), dark);
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(size);
        m_view->setSource(source);
        if (!m_view->errors().isEmpty())
            return false;
        m_view->show();
        return QTest::qWaitForWindowExposed(m_view.get());
    }

    QQuickView *view() const { return m_view.get(); }
    template<typename T> T *find() const { return m_view->rootObject()->findChild<T *>(); }
    // Delegates of views are found too: they are visual children of the view, not always object children.
    QQuickItem *item(const char *name) const
    {
        if (auto *found = m_view->rootObject()->findChild<QQuickItem *>(QLatin1String(name)))
            return found;
        return visualChild(m_view->rootObject(), QLatin1String(name));
    }
    QString text(const char *name) const { return item(name) ? item(name)->property("text").toString() : QString(); }
    // The depth of the page stack named "stackView", -1 without one.
    int depth() const
    {
        const QQuickItem *stack = item("stackView");
        return stack ? stack->property("depth").toInt() : -1;
    }
    // Clicks an enabled button; false when there is none or it is disabled.
    bool click(const char *name) const
    {
        QQuickItem *button = item(name);
        return button && button->isEnabled() && QMetaObject::invokeMethod(button, "clicked");
    }
    void close() { m_view.reset(); }

private:
    static QQuickItem *visualChild(QQuickItem *parent, QLatin1String name)
    {
        for (QQuickItem *child : parent->childItems()) {
            if (child->objectName() == name)
                return child;
            if (auto *found = child->findChild<QQuickItem *>(name))
                return found;
            if (auto *found = visualChild(child, name))
                return found;
        }
        return nullptr;
    }

    std::unique_ptr<QQuickView> m_view;
};
