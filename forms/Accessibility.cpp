// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Accessibility.h"

#include "forms/Controls.h"

#include <QAccessibleWidget>

namespace Accessibility {

namespace {

// Gives the program's own widgets a role screen readers understand. Qt asks with the object's own
// class name first, then with its base classes' names, until a factory returns an interface; null
// passes the question on.
QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    QWidget *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("Forms::Label"))
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    if (className == QLatin1String("Forms::TextPanel"))
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    if (className == QLatin1String("Forms::PictureBox"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    // Tests the object, not className, so a class derived from Screen matches at its own name.
    if (object->inherits("Forms::Screen"))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    return nullptr;
}

} // namespace

// Qt caches an object's interface, so call this before any widget is first queried; repeated calls
// do nothing.
void Install()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(Factory);
        installed = true;
    }
}

} // namespace Accessibility
