#include "support/AccessibleNames.h"

#include <QAccessible>
#include <QMetaEnum>
#include <QSet>

namespace AccessibleNames {
namespace {

const QSet<QAccessible::Role> interactiveRoles { QAccessible::PushButton, QAccessible::CheckBox,
    QAccessible::RadioButton, QAccessible::ComboBox, QAccessible::EditableText, QAccessible::SpinBox,
    QAccessible::Slider, QAccessible::Dial, QAccessible::PageTab, QAccessible::MenuItem, QAccessible::ButtonMenu,
    QAccessible::ButtonDropDown, QAccessible::ButtonDropGrid, QAccessible::Link, QAccessible::HotkeyField,
    // A screen reader announces these as the focus enters them, by name and role: unnamed, the user hears only
    // "layered pane" or "list" and not where the focus went.
    QAccessible::LayeredPane, QAccessible::List, QAccessible::Table, QAccessible::Tree };

bool labelled(QAccessibleInterface *control)
{
    return !control->relations(QAccessible::Label).isEmpty();
}

// Qt Quick Controls name themselves by their text (a field by its placeholder) once accessibility is on, which
// a screen reader turns on before the windows are built; the offscreen platform of the tests never turns it on, so
// the text stands in for that name. A combo box's text is its current value and never names it.
QString implicitQuickName(QAccessibleInterface *control)
{
    QObject *object = control->object();
    if (!object || !object->inherits("QQuickItem") || control->role() == QAccessible::ComboBox)
        return QString();
    const char *property = control->role() == QAccessible::EditableText ? "placeholderText" : "text";
    return object->property(property).toString();
}

bool named(QAccessibleInterface *control)
{
    QString name = control->text(QAccessible::Name).trimmed();
    if (name.isEmpty())
        name = implicitQuickName(control).trimmed();
    if (control->role() != QAccessible::ComboBox)
        return !name.isEmpty() || labelled(control);
    return labelled(control) || (!name.isEmpty() && name != control->text(QAccessible::Value).trimmed());
}

// The role, the class and its parent's, and the nearest object name up the parents, so that a failure tells where to
// look.
QString describe(QAccessibleInterface *control)
{
    QString text = QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(control->role()));
    QObject *object = control->object();
    if (object) {
        text += QLatin1Char(' ') + QString::fromLatin1(object->metaObject()->className());
        if (object->parent())
            text += QStringLiteral(" in ") + QString::fromLatin1(object->parent()->metaObject()->className());
    }
    while (object && object->objectName().isEmpty())
        object = object->parent();
    if (object)
        text += QStringLiteral(" at %1").arg(object->objectName());
    const QString value = control->text(QAccessible::Value);
    if (!value.isEmpty())
        text += QStringLiteral(" (value \"%1\")").arg(value.left(40));
    return text;
}

bool listedByItsParent(QAccessibleInterface *control)
{
    QAccessibleInterface *parent = control->parent();
    return parent && parent->indexOfChild(control) >= 0;
}

void walk(QAccessibleInterface *node, QSet<QAccessibleInterface *> &seen, Census &census)
{
    if (!node || !node->isValid() || seen.contains(node) || node->state().invisible)
        return;
    seen.insert(node);
    if (interactiveRoles.contains(node->role())) {
        ++census.controls;
        if (!named(node))
            census.unnamed << describe(node);
        if (!listedByItsParent(node))
            census.detached << describe(node);
    }
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), seen, census);
}

} // namespace

Census census(QObject *window)
{
    QAccessible::setActive(true);
    Census result;
    QSet<QAccessibleInterface *> seen;
    walk(QAccessible::queryAccessibleInterface(window), seen, result);
    return result;
}

QAccessibleInterface *findNamed(QAccessibleInterface *parent, const QString &name)
{
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        QAccessibleInterface *child = parent->child(i);
        if (child && child->text(QAccessible::Name) == name)
            return child;
        if (QAccessibleInterface *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

} // namespace AccessibleNames
