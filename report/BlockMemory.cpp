/*
 * Allocates report blocks with malloc, so that BlockMemory's deleter can release them with free.
 */
#include "report/BlockMemory.h"

#include <new>

BlockMemory AllocateBlock(std::size_t bytes)
{
    void* const memory = std::malloc(bytes == 0 ? 1 : bytes);
    if (!memory)
        throw std::bad_alloc();
    return BlockMemory(static_cast<std::byte*>(memory));
}
