#pragma once

#include <QString>

// Fills the per-user data folder with the files shipped with the program.
namespace DataSeeder {

// Copies into `userFolder` every file under `shippedFolder` that it lacks,
// making the folder and its subfolders as needed, and makes the folder the
// user's alone (a budget is personal). A file the user has is never
// touched: at the top of the folder a name counts in any letter case, as the
// program looks its files up. All or nothing: a folder that cannot be made or
// written, or a file that cannot be copied, leaves nothing behind of this run
// and gives the message for the user, naming the folder or the file. Empty
// when the folder is ready.
QString seed(const QString& shippedFolder, const QString& userFolder);

} // namespace DataSeeder
