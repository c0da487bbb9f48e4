#pragma once

#include <QChar>
#include <QString>

// The folder the evaluation file is saved to, derived from the directory the program was started
// in: that directory up to and including its third separator, then "Desktop" and a separator.
// So /home/ann/projects gives /home/ann/Desktop/ and C:\Users\Ann\Documents gives
// C:\Users\Ann\Desktop\. Fewer separators give the short forms described in DesktopPath.cpp;
// start-up never fails on them.
QString DesktopPathFor(const QString &startDir, QChar separator);
