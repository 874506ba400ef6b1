// Records which functions of the instrumented modules (the game's libraries and executables) a test ran, for
// scripts/run-tests, which reruns a passed test only when a source its code came from changed. Linked into
// every test executable and the asan game executables; it does nothing unless HOVREN_COVERAGE_DIR names a
// folder.
//
// The compiler gives each module a flag byte per function, set at the function's first entry, and a table of
// the functions' addresses. Each module's flags are mapped onto a file of the folder, so what a process ran
// is on disk even when it is killed, and a forked child (which shares the mapping) adds its own. A module
// without the page-aligned flag section (see TestCoveragePad.c) writes its flags at exit instead.
//
// Files: <test>-<pid>.<time>-<module>.flags, the flag bytes of a process's module (its whole flag section,
// the pad's page included), and once per build of a module <module>.pcs: its path on the first line, then one
// hexadecimal offset from its base a line, the i-th function's flag being the section's i-th byte after the
// pad when the pad opens the section (scripts/run-tests looks), and <module>.loading (see ForgetLoading).
// <module> hashes the module file's path, inode, size and time. <test> is HOVREN_COVERAGE_TEST, which the
// first instrumented process of a test sets from its own command line (an FNV-1a hash of /proc/self/cmdline)
// when it is unset, so that the processes it starts write under the same name.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

enum { kMaxModules = 16 };
static const uint64_t kHashStart = 0xcbf29ce484222325ULL;

struct Module {
    char* flags;
    size_t count;
    int mapped;
    char base[4096];  // the folder and file name both files start with
};

static struct Module modules[kMaxModules];
static int moduleCount;
static int exitHooked;

static const char* Folder(void) {
    const char* dir = getenv("HOVREN_COVERAGE_DIR");
    return dir && *dir ? dir : NULL;
}

static uint64_t Hash(uint64_t h, const void* data, size_t size) {
    for (size_t i = 0; i < size; ++i) h = (h ^ ((const unsigned char*)data)[i]) * 1099511628211ULL;
    return h;
}

static const char* TestName(void) {
    const char* name = getenv("HOVREN_COVERAGE_TEST");
    if (name && *name) return name;
    uint64_t h = kHashStart;
    int fd = open("/proc/self/cmdline", O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        unsigned char buf[4096];
        ssize_t n;
        while ((n = read(fd, buf, sizeof buf)) > 0) h = Hash(h, buf, (size_t)n);
        close(fd);
    }
    char hex[17];
    snprintf(hex, sizeof hex, "%016llx", (unsigned long long)h);
    setenv("HOVREN_COVERAGE_TEST", hex, 1);
    return getenv("HOVREN_COVERAGE_TEST");
}

static void WriteUnmapped(void) {
    for (int i = 0; i < moduleCount; ++i) {
        struct Module* m = &modules[i];
        if (m->mapped || !m->flags) continue;
        char path[4200];
        snprintf(path, sizeof path, "%s.flags", m->base);
        int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) continue;
        size_t done = 0;
        while (done < m->count) {
            ssize_t n = write(fd, m->flags + done, m->count - done);
            if (n <= 0) break;
            done += (size_t)n;
        }
        close(fd);
    }
}

// Maps the module's flags onto the file; the pad makes the flag section start and end on a page.
static int MapFlags(struct Module* m, size_t length) {
    const long page = sysconf(_SC_PAGESIZE);
    // Pages that hold other variables too are not mapped: a forked child would share those.
    if (page <= 0 || (uintptr_t)m->flags % (uintptr_t)page != 0 || length % (size_t)page != 0) return 0;
    char path[4200];
    snprintf(path, sizeof path, "%s.flags", m->base);
    int fd = open(path, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return 0;
    // The file stays sparse: only the pages a process reaches take room.
    int ok = ftruncate(fd, (off_t)length) == 0;
    for (size_t at = 0; ok && at < length; at += (size_t)page) {
        size_t i = 0;
        while (i < (size_t)page && !m->flags[at + i]) ++i;
        if (i < (size_t)page) ok = pwrite(fd, m->flags + at, (size_t)page, (off_t)at) == (ssize_t)page;
    }
    ok = ok && mmap(m->flags, length, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_FIXED, fd, 0) != MAP_FAILED;
    close(fd);
    return ok;
}

void __sanitizer_cov_bool_flag_init(char* start, char* stop) {
    if (!Folder() || moduleCount == kMaxModules || stop <= start) return;
    struct Module* m = &modules[moduleCount++];
    m->flags = start;
    m->count = (size_t)(stop - start);
}

void __sanitizer_cov_pcs_init(const uintptr_t* begin, const uintptr_t* end) {
    const char* dir = Folder();
    if (!dir || moduleCount == 0) return;
    struct Module* m = &modules[moduleCount - 1];
    const size_t functions = (size_t)(end - begin) / 2;
    Dl_info info;
    // The flags of this module came just before; a count that does not fit means they were not its own.
    if (m->base[0] || functions > m->count || !dladdr(begin, &info) || !info.dli_fname) return;
    const size_t length = m->count;
    // The main executable's name is empty here: it is the process's own file.
    char path[PATH_MAX];
    if (!realpath(*info.dli_fname ? info.dli_fname : "/proc/self/exe", path)) {
        m->flags = NULL;
        return;
    }
    struct stat st;
    if (stat(path, &st) != 0) {
        m->flags = NULL;
        return;
    }
    uint64_t key = Hash(kHashStart, path, strlen(path));
    const long long parts[] = {(long long)st.st_ino, (long long)st.st_size, (long long)st.st_mtim.tv_sec,
                               (long long)st.st_mtim.tv_nsec};
    key = Hash(key, parts, sizeof parts);
    // An executed program keeps its process id: the clock tells it from the one it replaced.
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    snprintf(m->base, sizeof m->base, "%s/%s-%d.%lld%09ld-%016llx", dir, TestName(), (int)getpid(),
             (long long)now.tv_sec, now.tv_nsec, (unsigned long long)key);
    // The table is written once under a name of this process's own and renamed into place whole.
    char table[4200], partial[4300];
    snprintf(table, sizeof table, "%s/%016llx.pcs", dir, (unsigned long long)key);
    if (access(table, F_OK) != 0) {
        snprintf(partial, sizeof partial, "%s.%d", table, (int)getpid());
        FILE* out = fopen(partial, "we");
        if (!out) {
            m->flags = NULL;
            return;
        }
        fprintf(out, "%s\n", path);
        for (size_t i = 0; i < functions; ++i)
            fprintf(out, "%llx\n", (unsigned long long)(begin[2 * i] - (uintptr_t)info.dli_fbase));
        if (fclose(out) != 0 || rename(partial, table) != 0) {
            unlink(partial);
            m->flags = NULL;
            return;
        }
    }
    m->mapped = MapFlags(m, length);
    if (!m->mapped && !exitHooked) exitHooked = atexit(WriteUnmapped) == 0;
}

// Runs once the libraries' static initialisers have run (the loader starts a process's libraries before the
// executable) and before the executable's own: what the initialisers ran is the same in every process, and
// is not counted as the test's (run-tests' documentation says why).
// What they ran is kept once per build of a module, in <module>.loading (the flag bytes): a change to a
// function that runs while loading reaches every test that loads the module.
__attribute__((constructor(101))) static void ForgetLoading(void) {
    const char* dir = Folder();
    for (int i = 0; i < moduleCount; ++i) {
        struct Module* m = &modules[i];
        if (!m->flags || !m->base[0]) continue;
        const char* key = strrchr(m->base, '-');
        char kept[4200], partial[4300];
        snprintf(kept, sizeof kept, "%s/%s.loading", dir, key ? key + 1 : "");
        if (dir && key && access(kept, F_OK) != 0) {
            snprintf(partial, sizeof partial, "%s.%d", kept, (int)getpid());
            int fd = open(partial, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            size_t done = 0;
            while (fd >= 0 && done < m->count) {
                ssize_t n = write(fd, m->flags + done, m->count - done);
                if (n <= 0) break;
                done += (size_t)n;
            }
            if (fd < 0 || close(fd) != 0 || done < m->count || rename(partial, kept) != 0) unlink(partial);
        }
        memset(m->flags, 0, m->count);
    }
}
