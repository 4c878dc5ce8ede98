// How masume-analyze writes: each line goes to standard output with write(2)
// as soon as it is made, never held in a buffer, and the stop signals
// (SIGINT, SIGTERM, SIGHUP) are held off while it goes, so a run that is
// stopped leaves only whole lines and ends by the signal, as shells expect.
// A file (the booklet) is written with every call checked.  Failures come
// back as error numbers (errno), which main() reports with the path they
// concern; their text is the C library's English.  POSIX only.
#pragma once

#include <signal.h>

#include <string>
#include <string_view>

namespace masume::cli {

// While one lives, the calling thread holds off SIGINT, SIGTERM and SIGHUP:
// one that comes meanwhile waits and takes its usual effect (for these, the
// end of the process) as soon as the object is gone.  A thread started
// meanwhile holds them off for good, since a thread starts with the signal
// mask of the one that starts it: so RunInOrder's workers leave them to the
// thread that writes.  SIGPIPE is not held off.
class StopSignalsHeld {
public:
    StopSignalsHeld();
    ~StopSignalsHeld();
    StopSignalsHeld(const StopSignalsHeld&) = delete;
    StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

private:
    sigset_t before_;
};

// All of `bytes` on `fd`, with the stop signals held off, going on after a
// partial write and after EINTR.  0, or the errno of the write that failed.
int WriteAll(int fd, std::string_view bytes);
// `text` and its '\n' the same way, as one piece.
int WriteLine(int fd, std::string_view text);

// The C library's sentence for an error number, in English whatever the
// locale ("No space left on device").
std::string ErrorText(int errorNumber);

// "masume-analyze: <what>: <reason>" on standard error.
void ReportFailure(std::string_view what, int errorNumber);

// Whether `path` can take an output file, seen before any work and without
// creating or changing anything: an existing file that is not a regular one
// (a device, a pipe) must be writable; a regular file, or one that does not
// exist yet, needs a folder that exists and can be written, where the new
// file is made and renamed over the old; a folder is refused.  0, or the
// errno that says why not.
int CheckOutputFile(const std::string& path);
// `bytes` as the file `path`: a regular file (or a new one) is replaced whole
// only once the new contents are written (see files/file_io.h), so a failed
// write leaves the old file as it was and no half file; anything else (a
// device, a pipe) is opened and written to as it is.  0, or the errno of the
// call that failed.
int WriteOutputFile(const std::string& path, std::string_view bytes);

}  // namespace masume::cli
