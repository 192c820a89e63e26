#pragma once
// `tintwright --pick --copy`: the text taken also goes to the clipboard and stays pasteable after
// the command has returned. The process splits before Qt starts. The parent waits on a pipe for
// the child's report, prints the line and ends with the child's status (or by the signal that
// ended the child); a termination signal it gets goes on to the child. The child runs the pick;
// once a pixel is taken it sets the clipboard, points standard input, output and error at
// /dev/null (so that a caller reading the output sees it end when the parent exits), reports, and
// serves the clipboard without a window until another program takes it over.

#include <string>

namespace tintwright::app {

struct CopySplit {
    bool inChild = false;
    int status = 0;     // the parent's, to end with
    int reportFd = -1;  // the child's end of the pipe
};

// Forks. In the parent it returns only once the child has reported (or ended).
CopySplit SplitForCopy();

// In the child: `line` (empty for none) and `status` to the parent, the pipe closed after.
// With `detach`, standard input, output and error point at /dev/null first.
void ReportToParent(int reportFd, int status, const std::string& line, bool detach);

}  // namespace tintwright::app
