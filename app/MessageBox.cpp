/*
 * Gives a warning to Intercept when one is set, otherwise blocks on a modal box.
 */
#include "app/MessageBox.h"

#include <QMessageBox>

namespace MessageBox {

void Warning(QWidget *parent, const QString &title, const QString &text)
{
    if (Intercept) {
        Intercept(title, text);
        return;
    }
    QMessageBox::warning(parent, title, text);
}

} // namespace MessageBox
