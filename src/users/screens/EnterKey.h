#pragma once

#include <functional>

class QWidget;

namespace UserScreenKeys {

// Enter in the widget runs action instead of moving to the next field.
void onEnter(QWidget *widget, std::function<void()> action);

} // namespace UserScreenKeys
