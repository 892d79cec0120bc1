"""Turns SVG text into picture files. Editing this module renders everything again."""

import struct
import subprocess
import zlib

from .builder import BuildError

JPEG_QUALITY = 90


def run_tool(command, data):
    """Pipes `data` through a program."""
    try:
        result = subprocess.run(command, input=data, capture_output=True, check=False)
    except FileNotFoundError:
        raise BuildError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        raise BuildError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def verbatim(data):
    return data


def png(document):
    return run_tool(["rsvg-convert"], document.encode())


def jpeg(document):
    opaque = run_tool(["rsvg-convert", "--background-color=white"], document.encode())
    return run_tool(["cjpeg", "-quality", str(JPEG_QUALITY), "-sample", "1x1"], _png_to_ppm(opaque))


def _png_to_ppm(data):
    """Decodes the 8-bit RGB or RGBA PNG that rsvg-convert writes, since cjpeg reads no PNG."""
    width, height, _, colour_type = struct.unpack_from(">IIBB", data, 16)
    channels = 4 if colour_type == 6 else 3
    packed, offset = bytearray(), 8
    while offset < len(data):
        length, kind = struct.unpack_from(">I4s", data, offset)
        if kind == b"IDAT":
            packed += data[offset + 8:offset + 8 + length]
        offset += length + 12
    rows, stride = zlib.decompress(packed), width * channels
    pixels, above = bytearray(), bytes(stride)
    for start in range(0, len(rows), stride + 1):
        above = _unfilter(rows[start], rows[start + 1:start + 1 + stride], above, channels)
        pixels += above
    if channels == 4:
        del pixels[3::4]
    return b"P6 %d %d 255\n" % (width, height) + pixels


def _unfilter(kind, row, above, step):
    if kind == 0:
        return row
    if kind == 2:
        return bytes((value + up) & 255 for value, up in zip(row, above))
    line = bytearray(step) + row
    for index, (up, corner) in enumerate(zip(above, bytes(step) + above)):
        left = line[index]
        if kind == 1 or (kind == 4 and up == corner):
            guess = left
        elif kind == 3:
            guess = (left + up) // 2
        else:
            estimate = left + up - corner
            guess = min(left, up, corner, key=lambda value: abs(estimate - value))
        line[index + step] = (line[index + step] + guess) & 255
    return bytes(line[step:])
