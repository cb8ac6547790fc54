#pragma once
// The 16F84A's port pins by their place in its ports, highest bit first, for
// tests that set a whole port: trisA(0) is RA4, trisB(0) is RB7. Read from
// the chip table's rows, not from the order of the fields.

#include <cstddef>

#include "chips/chiptable.h"

namespace tavrune {

inline const PortBit& bit84(std::size_t port, int i) {
  return chipOf(ChipId::PIC16F84A).ports[port].bits[static_cast<std::size_t>(i)];
}
inline Field trisA(int i) { return bit84(0, i).direction; }
inline Field portA(int i) { return bit84(0, i).level; }
inline Field trisB(int i) { return bit84(1, i).direction; }
inline Field portB(int i) { return bit84(1, i).level; }

inline const int kPortAPins = static_cast<int>(chipOf(ChipId::PIC16F84A).ports[0].bits.size());
inline const int kPortBPins = static_cast<int>(chipOf(ChipId::PIC16F84A).ports[1].bits.size());

}  // namespace tavrune
