#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <system_error>

#include "cli/descriptor_input.h"

namespace tintwright::cli {
namespace {

// One read takes what a pipe holds at most (64 KiB on Linux), so a full pipe empties at once.
constexpr std::size_t kReadSize = 64 * 1024;

}  // namespace

DescriptorInput::DescriptorInput(int fd) : fd_(fd), buffer_(new char[kReadSize]) {}

DescriptorInput::int_type DescriptorInput::underflow() {
    ssize_t got = 0;
    do {
        got = ::read(fd_, buffer_.get(), kReadSize);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        // The stream that reads through this buffer turns it into its bad state.
        throw std::system_error(errno, std::generic_category(), "reading the input");
    }
    if (got == 0) {
        return traits_type::eof();
    }
    setg(buffer_.get(), buffer_.get(), buffer_.get() + got);
    return traits_type::to_int_type(buffer_[0]);
}

std::streamsize DescriptorInput::showmanyc() {
    pollfd ready{fd_, POLLIN, 0};
    if (::poll(&ready, 1, 0) <= 0) {
        return 0;  // nothing ready (or interrupted): the caller may wait
    }
    // Readable, at its end, or in error: a read returns at once in each case.
    return traits_type::eq_int_type(underflow(), traits_type::eof()) ? -1 : egptr() - gptr();
}

}  // namespace tintwright::cli
