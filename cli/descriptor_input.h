#pragma once
// Standard input (or any file descriptor) as a stream buffer that can tell, without waiting,
// whether more input is ready: in_avail() is 0 only when a read would wait. The batch flushes
// its answers then, so a co-process that writes a line and waits gets the answer at once, while
// a file or a busy pipe keeps the output in large blocks. Pipes, files and terminals alike.

#include <memory>
#include <streambuf>

namespace tintwright::cli {

class DescriptorInput final : public std::streambuf {
  public:
    explicit DescriptorInput(int fd);

  protected:
    int_type underflow() override;         // waits for input; a read error throws
    std::streamsize showmanyc() override;  // never waits

  private:
    int fd_;
    std::unique_ptr<char[]> buffer_;
};

}  // namespace tintwright::cli
