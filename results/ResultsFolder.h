// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/PrivateFolder.h"
#include "forms/UserFolders.h"
#include "results/ResultRecord.h"

#include <QList>
#include <QString>
#include <utility>

// The folder of results kept on this computer: "results" in the program's own data folder
// (~/.local/share/Cortexia/results where nothing else is set), private to the person (0700), one
// file per result (0600), each written whole or not at all. A file that cannot be read, is damaged
// or comes from a later version is left as it is and counted, never shown, changed or removed.
namespace ResultsFolder {

UserFolders::Folder Folder();

// The program's own folders at the end of Folder(): its data folder and "results".
inline constexpr int OwnFolders = 2;

// The most a kept file holds; a larger one is not one of ours.
inline constexpr qint64 MostBytes = 256 * 1024;

struct Kept {
    QString path;
    ResultRecord::Result result;
};

struct Found {
    QList<Kept> kept;               // the name's results, the earliest first
    int setAside = 0;               // files that could not be read, are damaged or of a later version
    PrivateFolder::Outcome refused; // why the folder itself could not be read
};

// Every kept result of a name (KeptResults::SameName).
Found ReadFor(const QString &name);

// Keeps a result in a file of its own; its path in path, or the reason it was not kept.
PrivateFolder::Outcome Keep(const ResultRecord::Result &result, const QString &programVersion, QString &path);

struct Forgotten {
    int removed = 0;
    QList<std::pair<QString, PrivateFolder::Outcome>> failed; // each file left, and why
};

// Removes every kept result of a name, as the folder holds them now.
Forgotten Forget(const QString &name);

} // namespace ResultsFolder
