#pragma once

#include <QString>
#include <functional>

class QWidget;

// The one way the program tells the user about a failure. Tests set Intercept to take the message
// instead of a modal box.
namespace MessageBox {

inline std::function<void(const QString &title, const QString &text)> Intercept;

void Warning(QWidget *parent, const QString &title, const QString &text);

} // namespace MessageBox
