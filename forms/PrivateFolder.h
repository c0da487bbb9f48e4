// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/SaveFile.h"
#include "forms/UserFolders.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A folder of the person's own files that only they may open, under one of their XDG folders: its
// folders are made readable and writable by their owner alone (0700), and the program's own folders
// at its end must be real folders of the person's: a link there is never followed, and something
// else at their name is never replaced. Its files are written through SaveFile, private from their
// first byte.
namespace PrivateFolder {

struct Outcome {
    SaveFile::Reason reason = SaveFile::Reason::None;
    int error = 0; // the system's error number behind the reason, where there is one

    bool Failed() const { return reason != SaveFile::Reason::None; }
};

// What stands at the folder: the folder, fit to use; nothing yet (no failure: there is nothing in
// it); or something that refuses it, with the reason in why.
enum class Found { Folder, Missing, Refused };

// Looks at folder.Path() without making or changing anything. The last own folders of folder.below
// are the program's: each must be a real folder owned by the person, not a link. A folder that is
// not there, or no folder named at all, is Missing.
Found Look(const UserFolders::Folder &folder, int own, Outcome &why);

// Makes the folder ready for a file: base must exist, the folders below it are made where missing
// (0700), the program's own folders lose whatever access others had to them, and the folder must be
// writable. The owner's own rights are left as they are: a folder the person made read-only is
// refused as one they may not write in.
Outcome Make(const UserFolders::Folder &folder, int own);

// The names of the regular files in a folder whose names end in suffix, hidden files left out, in
// the order of their names.
QStringList Files(const QString &folder, const QString &suffix);

// A regular file's bytes, never read through a link: at most most + 1 of them, so that a caller
// sees a file larger than it reads. False, with why, when the file cannot be read.
bool Read(const QString &path, qint64 most, QByteArray &bytes, Outcome &why);

// Removes a file; a file already gone is no failure.
Outcome Remove(const QString &path);

} // namespace PrivateFolder
