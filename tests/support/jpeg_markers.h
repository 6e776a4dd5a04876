#pragma once

#include <cstdint>
#include <string>

// The payload of an EXIF APP1 marker laid out as cameras write it: IFD0 with
// a Make entry, then the orientation entry; in big-endian ("MM") or
// little-endian ("II") order.
std::string ExifPayload(int orientation, bool bigEndian);

// jpeg with a marker segment (code after 0xFF, length, payload) inserted
// right after its start-of-image marker.
std::string WithSegment(const std::string& jpeg, std::uint8_t code, const std::string& payload);
