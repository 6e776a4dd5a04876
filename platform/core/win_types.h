#pragma once

#include <cstdint>

// The integer truth values of the platform interfaces: nonzero is success.
// Macros, as other C libraries (libjpeg) define them the same way.
using BOOL = int;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
