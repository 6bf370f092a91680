// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz targets' application, scratch folder, whole-file helpers and abort-on-failure check.
#include "tests/fuzz/fuzz_support.h"

#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

// Set by MakeScratchFolder for the exit handler, which can take no arguments. It holds one path,
// so a second call would leave the first folder behind.
std::string g_scratch;

void RemoveScratch()
{
    // With an error code remove_all reports filesystem errors without throwing; an exception
    // leaving an exit handler would terminate the process.
    std::error_code ignored;
    if (!g_scratch.empty())
        std::filesystem::remove_all(g_scratch, ignored);
}

} // namespace

void StartOffscreenApplication(int* argc, char*** argv)
{
    // Qt reads this while QApplication is constructed, so it has to be set first; the 1 overrides
    // a value from the caller's environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt's decoders warn about every broken picture; millions of those would only slow the run.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    // The application keeps a reference to argc for its whole life; libFuzzer's own lives on.
    static QApplication* application = new QApplication(*argc, *argv);
    (void)application;
}

std::string MakeScratchFolder()
{
    // mkdtemp overwrites the six X's in place, so afterwards this string is the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "vendrimo-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    g_scratch = pattern;
    std::atexit(RemoveScratch);
    return pattern;
}

void WriteWholeFile(const std::string& path, const unsigned char* bytes, std::size_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    FUZZ_CHECK(fd >= 0, "cannot write " + path);
    // One write may take fewer bytes than asked: if 4 of 10 go out, the next starts at byte 4 with
    // 6 left. Size 0 skips the loop, so null `bytes` is fine and the file ends up empty.
    for (std::size_t done = 0; done < size;) {
        const ssize_t put = ::write(fd, bytes + done, size - done);
        if (put < 0 && errno == EINTR)
            continue;
        FUZZ_CHECK(put > 0, "short write to " + path);
        done += std::size_t(put);
    }
    ::close(fd);
}

std::string ReadWholeFile(const std::string& path)
{
    std::string content;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    FUZZ_CHECK(fd >= 0, "cannot read " + path);
    char chunk[8192];
    // Zero means end of file; 20000 bytes could arrive as 8192, 8192 and 3616.
    for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        FUZZ_CHECK(got > 0, "read error on " + path);
        content.append(chunk, std::size_t(got));
    }
    ::close(fd);
    return content;
}

void FailCheck(const char* expression, const std::string& what, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s: %s\n", file, line, expression, what.c_str());
    // abort runs no exit handlers, so the scratch folder stays on disk after a failed check.
    std::abort();
}
