#include "environment.h"

#include "text.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

Ttext current_directory()
{
    for (std::size_t size = 256; size <= (std::size_t(1) << 20); size *= 2) {
        char* buffer = static_cast<char*>(std::malloc(size));
        if (!buffer)
            break;
        bool read = getcwd(buffer, size) != nullptr;
        bool too_small = !read && errno == ERANGE;
        Ttext dir(read ? buffer : "");
        std::free(buffer);
        if (!too_small)
            return dir;
    }
    return Ttext("");
}
