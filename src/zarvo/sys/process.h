// Running command lines through the shell, one at a time.
#pragma once

#include <string>

namespace zarvo::sys {

/// Flushes standard output, runs `/bin/sh -c line` with the tool's standard streams and
/// waits for it. Returns the shell's exit status, or 128 plus the signal number when the
/// shell was ended by a signal. Fatal when the shell cannot be started.
/// The line must be built from fixed texts only, never from user input.
int runShell(const std::string& line);

/// As above, with the command's standard output going to the open descriptor (which the
/// caller keeps and closes), as a "> file" redirection would send it, but to a file the
/// caller opened itself.
int runShell(const std::string& line, int stdoutFd);

}  // namespace zarvo::sys
