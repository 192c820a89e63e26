// A Unix socket that takes connections and never says a word: a session bus that hangs whoever
// connects to it. It says "ready" once it listens and "connected" for each connection taken, on
// standard output, and runs until it is ended.
//   silent_listener PATH

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: silent_listener PATH\n", stderr);
        return 2;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::strlen(argv[1]) >= sizeof(address.sun_path)) {
        std::fputs("silent_listener: the path is too long\n", stderr);
        return 2;
    }
    std::strcpy(address.sun_path, argv[1]);
    const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listening < 0 ||
        bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listening, 8) != 0) {
        std::perror("silent_listener");
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    std::vector<int> taken;  // kept open, so that each caller waits on
    for (;;) {
        const int connection = accept(listening, nullptr, nullptr);
        if (connection < 0) continue;
        taken.push_back(connection);
        std::puts("connected");
        std::fflush(stdout);
    }
}
