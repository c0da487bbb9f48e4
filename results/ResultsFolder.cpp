// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultsFolder.h"

#include "forms/SaveFile.h"
#include "results/KeptResults.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>

namespace ResultsFolder {

// Stores results as JSON files in one folder, finds those of a name and removes them. Keep,
// ReadFor and Forget each ask Folder() for the place and go to the disk anew, with no list held
// between calls. Forget removes just what ReadFor returns, so files set aside stay.
UserFolders::Folder Folder()
{
    return UserFolders::Data(QCoreApplication::applicationName() + QStringLiteral("/results"));
}

Found ReadFor(const QString &name)
{
    Found found;
    const UserFolders::Folder folder = Folder();
    if (PrivateFolder::Look(folder, OwnFolders, found.refused) != PrivateFolder::Found::Folder)
        return found;
    const QString path = folder.Path();
    for (const QString &file : PrivateFolder::Files(path, QStringLiteral(".json"))) {
        Kept kept {path + QLatin1Char('/') + file, {}};
        QByteArray bytes;
        PrivateFolder::Outcome why;
        // The tests run left to right, so Parse sees only bytes that were read and number at most
        // 262144.
        if (!PrivateFolder::Read(kept.path, MostBytes, bytes, why) || bytes.size() > MostBytes
            || KeptResults::Parse(bytes, kept.result) != KeptResults::Reading::Good) {
            ++found.setAside;
            continue;
        }
        // A good file under another name is passed over and not counted as set aside.
        if (KeptResults::SameName(kept.result.name, name))
            found.kept << kept;
    }
    // Results written at the same time stay in the order Files listed them.
    std::stable_sort(found.kept.begin(), found.kept.end(),
        [](const Kept &one, const Kept &other) { return one.result.written < other.result.written; });
    return found;
}

PrivateFolder::Outcome Keep(const ResultRecord::Result &result, const QString &programVersion, QString &path)
{
    path.clear();
    const UserFolders::Folder folder = Folder();
    const PrivateFolder::Outcome made = PrivateFolder::Make(folder, OwnFolders);
    if (made.Failed())
        return made;
    const QString target = folder.Path() + QLatin1Char('/')
        + KeptResults::FileName(result.written, QRandomGenerator::global()->generate());
    const SaveFile::Outcome written = SaveFile::Write(target, ResultRecord::Json(result, programVersion));
    if (written.Failed())
        return {written.reason, written.error};
    // Set only once the file is written; after a failure path stays empty.
    path = target;
    return {};
}

Forgotten Forget(const QString &name)
{
    Forgotten forgotten;
    // The list is complete before the first removal, and a file that cannot be removed does not
    // stop the rest.
    for (const Kept &kept : ReadFor(name).kept) {
        const PrivateFolder::Outcome removed = PrivateFolder::Remove(kept.path);
        if (removed.Failed())
            forgotten.failed.append({kept.path, removed});
        else
            ++forgotten.removed;
    }
    return forgotten;
}

} // namespace ResultsFolder
