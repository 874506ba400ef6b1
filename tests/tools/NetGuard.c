/* Preloaded into a run of the game by tests: writes one line per name lookup and per outgoing address
 * ("lookup NAME", "connect ADDRESS", "send ADDRESS") to the file named by HOVREN_NETGUARD_LOG, so a test can
 * tell which hosts a run tried to reach. It only records; every call goes on to the C library. */
#define _GNU_SOURCE
#include <arpa/inet.h>
#include <dlfcn.h>
#include <netdb.h>
#include <netinet/in.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>

static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;

static void record(const char* kind, const char* what) {
    const char* path = getenv("HOVREN_NETGUARD_LOG");
    if (!path || !*path) return;
    pthread_mutex_lock(&lock);
    FILE* f = fopen(path, "a");
    if (f) {
        fprintf(f, "%s %s\n", kind, what);
        fclose(f);
    }
    pthread_mutex_unlock(&lock);
}

static void record_address(const char* kind, const struct sockaddr* a) {
    char text[INET6_ADDRSTRLEN + 16] = "";
    if (!a) return;
    if (a->sa_family == AF_INET) {
        const struct sockaddr_in* in = (const struct sockaddr_in*)a;
        inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
    } else if (a->sa_family == AF_INET6) {
        const struct sockaddr_in6* in6 = (const struct sockaddr_in6*)a;
        inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text);
    } else {
        return; /* local sockets are not network traffic */
    }
    record(kind, text);
}

int connect(int fd, const struct sockaddr* address, socklen_t length) {
    static int (*real)(int, const struct sockaddr*, socklen_t);
    if (!real) real = (int (*)(int, const struct sockaddr*, socklen_t))dlsym(RTLD_NEXT, "connect");
    record_address("connect", address);
    return real(fd, address, length);
}

ssize_t sendto(int fd, const void* buffer, size_t size, int flags, const struct sockaddr* address,
               socklen_t length) {
    static ssize_t (*real)(int, const void*, size_t, int, const struct sockaddr*, socklen_t);
    if (!real)
        real = (ssize_t(*)(int, const void*, size_t, int, const struct sockaddr*, socklen_t))dlsym(RTLD_NEXT,
                                                                                                   "sendto");
    if (address) record_address("send", address);
    return real(fd, buffer, size, flags, address, length);
}

int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints, struct addrinfo** res) {
    static int (*real)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
    if (!real)
        real = (int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**))dlsym(
            RTLD_NEXT, "getaddrinfo");
    if (node) record("lookup", node);
    return real(node, service, hints, res);
}
