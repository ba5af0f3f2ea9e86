#pragma once
#include <cstdint>

// A window as the core names it: the operating system's handle, opaque.
enum class tfensterid : std::uintptr_t {};
