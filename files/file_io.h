// Replacing a file only once its new contents are completely on disk, so
// that a failed save leaves the old file as it was.
//
// The new contents go to a temporary file with a short name of its own in
// the same folder (a name built from the target's could outgrow the file
// system's limit), which is then renamed over the target.  A symbolic link
// is followed to its target, which is replaced as any file is; the link stays
// a link, as with editors.
#pragma once

#include <string>
#include <string_view>

#include "engine/user_text.h"

namespace masume {

// False with the reason in *error when anything fails; the file (or the
// link's target) is then untouched.
bool ReplaceFile(const std::string& path, std::string_view bytes, UserText* error);
// The same, the reason as the error number (errno) of the call that failed,
// 0 on success: for a caller that words it itself (the command-line tool, in
// the C library's English).
int ReplaceFileErrno(const std::string& path, std::string_view bytes);

// The folder that holds `path` as ReplaceFile sees it: what comes before its
// last '/', "/" for a file at the root, "." for a bare name.
std::string FolderOf(const std::string& path);

// The file a path names at the end of its chain of symbolic links (at most
// 40 links); the path itself when it is no link.
std::string FollowLinks(const std::string& path);

}  // namespace masume
