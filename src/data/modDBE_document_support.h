#pragma once
// The booking and purchase-order files' name for the data layer's shared helpers, which live in
// DbeSupport (next keys, counts, logged statements, code numbers).
#include "data/DbeSupport.h"

namespace modDBE::docrows {
using namespace ::DbeSupport;
}  // namespace modDBE::docrows
