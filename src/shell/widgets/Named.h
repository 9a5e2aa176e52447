#pragma once

#include <QString>

// Gives a control its established name (the objectName tests and saved layouts find it by) and
// hands it back, so a control is made, named and placed in one expression.
template<class W> W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}
