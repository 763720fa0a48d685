// Export control of libkordyn.so: the library is built with hidden
// visibility, so every class and global that callers use carries KORDYN_API.
#pragma once

#define KORDYN_API __attribute__((visibility("default")))
