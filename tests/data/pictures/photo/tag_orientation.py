#!/usr/bin/env python3
"""Writes a copy of a JPEG with a camera-like EXIF block after its start
marker: IFD0 holds a Make entry and the orientation tag.
Usage: tag_orientation.py in.jpg orientation out.jpg [II|MM]"""
import struct
import sys


def exif(orientation, order):
    e = "<" if order == "II" else ">"
    make = b"Camera\0\0"
    entries = 2
    ifd = 8
    make_offset = ifd + 2 + 12 * entries + 4
    tiff = order.encode() + struct.pack(e + "HI", 42, ifd)
    tiff += struct.pack(e + "H", entries)
    tiff += struct.pack(e + "HHII", 0x010F, 2, len(make), make_offset)
    tiff += struct.pack(e + "HHIHH", 0x0112, 3, 1, orientation, 0)
    tiff += struct.pack(e + "I", 0) + make
    return b"Exif\0\0" + tiff


def main():
    src, orientation, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    order = sys.argv[4] if len(sys.argv) > 4 else "II"
    data = open(src, "rb").read()
    payload = exif(orientation, order)
    segment = b"\xff\xe1" + struct.pack(">H", len(payload) + 2) + payload
    open(out, "wb").write(data[:2] + segment + data[2:])


main()
