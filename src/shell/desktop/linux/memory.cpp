/*
 * Caps glibc's malloc at one arena, which all threads then share.
 */
#include "shell/desktop/memory.h"

#include <malloc.h>

void tuneMemoryForDesktop()
{
    mallopt(M_ARENA_MAX, 1);
}
