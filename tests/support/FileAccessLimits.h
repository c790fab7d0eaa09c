#pragma once

#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace QuarvelTest {

// While it lives, the calling thread obeys file permissions even when it runs as root (it
// drops the capabilities that override them), so a file with mode 000 cannot be read, as a file
// owned by another user cannot.
class ScopedFilePermissionsEnforced {
public:
    ScopedFilePermissionsEnforced() {
        _header.version = _LINUX_CAPABILITY_VERSION_3;
        _header.pid = 0;
        if (::syscall(SYS_capget, &_header, _saved) != 0) return;
        __user_cap_data_struct dropped[2] = {_saved[0], _saved[1]};
        dropped[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        _active = ::syscall(SYS_capset, &_header, dropped) == 0;
    }
    ~ScopedFilePermissionsEnforced() {
        if (_active) ::syscall(SYS_capset, &_header, _saved);
    }
    ScopedFilePermissionsEnforced(const ScopedFilePermissionsEnforced&) = delete;
    ScopedFilePermissionsEnforced& operator=(const ScopedFilePermissionsEnforced&) = delete;

private:
    __user_cap_header_struct _header{};
    __user_cap_data_struct _saved[2]{};
    bool _active = false;
};

// While it lives, no file of the process can grow beyond `bytes`: a write past it fails as on a
// full disk.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &_saved);
        _handler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_saved);
        ::signal(SIGXFSZ, _handler);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit _saved{};
    sighandler_t _handler = SIG_DFL;
};

} // namespace QuarvelTest
