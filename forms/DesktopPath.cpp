// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/DesktopPath.h"

#include <QDir>
#include <QFile>

namespace {

// A folder named by an absolute path, without separators at its end; "" for any other path.
QString Absolute(const QString &path)
{
    if (!path.startsWith(QLatin1Char('/')))
        return {};
    qsizetype end = path.size();
    while (end > 1 && path[end - 1] == QLatin1Char('/'))
        --end;
    return path.left(end);
}

// A path below folder; rest starts with a separator or is empty.
QString Beneath(const QString &folder, const QString &rest)
{
    return folder == QLatin1String("/") && !rest.isEmpty() ? rest : folder + rest;
}

// The folder the last XDG_DESKTOP_DIR line of user-dirs.dirs in config names as "$HOME/..." (home
// known) or "/...", quoted as the file writes it, with backslash escapes, or bare; lines of any
// other form are passed over. "" when no line names one.
QString FromUserDirs(const QString &config, const QString &home)
{
    QFile file(config + QStringLiteral("/user-dirs.dirs"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString named;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine(64 * 1024).trimmed();
        if (!line.startsWith("XDG_DESKTOP_DIR="))
            continue;
        QByteArray value = line.mid(16);
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
            QByteArray unescaped;
            for (qsizetype i = 1; i + 1 < value.size(); ++i) {
                if (value[i] == '\\' && i + 2 < value.size())
                    ++i; // the character after a backslash stands for itself
                unescaped += value[i];
            }
            value = unescaped;
        }
        if (value.startsWith("$HOME") && (value.size() == 5 || value[5] == '/')) {
            if (!home.isEmpty())
                named = Beneath(home, QFile::decodeName(value.mid(5)));
        } else if (value.startsWith('/')) {
            named = QFile::decodeName(value);
        }
    }
    return Absolute(named);
}

} // namespace

QString UserHomePath()
{
    return Absolute(QFile::decodeName(qgetenv("HOME")));
}

QString UserDesktopPath()
{
    const QString home = UserHomePath();
    QString config = Absolute(QFile::decodeName(qgetenv("XDG_CONFIG_HOME")));
    if (config.isEmpty() && !home.isEmpty())
        config = Beneath(home, QStringLiteral("/.config"));
    QString desktop = config.isEmpty() ? QString() : FromUserDirs(config, home);
    if (desktop.isEmpty() && !home.isEmpty())
        desktop = Beneath(home, QStringLiteral("/Desktop"));
    if (desktop.isEmpty())
        return {};
    return QDir::toNativeSeparators(Beneath(desktop, QStringLiteral("/")));
}
