"""A small baseline JPEG encoder (YCbCr, no subsampling) for the placeholder
backgrounds that the game loads as .jpg. Huffman tables are built for each
picture from its own symbols, so flat pictures stay a few KB."""

import heapq
import math
import struct

QUALITY = 85

_LUMINANCE = [
    16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55,
    14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22, 29, 51, 87, 80, 62,
    18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99,
]
_CHROMINANCE = [
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
    24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
] + [99] * 32


def _scaled(table, quality):
    factor = 5000 // quality if quality < 50 else 200 - 2 * quality
    return [min(255, max(1, (q * factor + 50) // 100)) for q in table]


def _zigzag():
    order = sorted(((x, y) for y in range(8) for x in range(8)),
                   key=lambda p: (p[0] + p[1], p[0] if (p[0] + p[1]) % 2 == 0 else p[1]))
    return [y * 8 + x for x, y in order]


ZIGZAG = _zigzag()
_COS = [[math.cos((2 * x + 1) * u * math.pi / 16) * (math.sqrt(0.5) if u == 0 else 1.0) / 2
         for x in range(8)] for u in range(8)]


def _dct(block):
    """Forward 8 x 8 DCT of 64 level-shifted samples (row-major)."""
    rows = [[sum(block[y * 8 + x] * _COS[u][x] for x in range(8)) for u in range(8)] for y in range(8)]
    return [sum(rows[y][u] * _COS[v][y] for y in range(8)) for v in range(8) for u in range(8)]


def _category(value):
    return abs(value).bit_length()


def _quantised_blocks(planes, width, height, tables):
    """Per block row and column, per component: the 64 quantised
    coefficients in zigzag order."""
    blocks = []
    for by in range(0, height, 8):
        for bx in range(0, width, 8):
            mcu = []
            for plane, table in zip(planes, tables):
                samples = [plane[min(by + y, height - 1)][min(bx + x, width - 1)] - 128.0
                           for y in range(8) for x in range(8)]
                if all(s == samples[0] for s in samples):
                    coefficients = [samples[0] * 8] + [0.0] * 63
                else:
                    coefficients = _dct(samples)
                mcu.append([int(round(coefficients[i] / table[i])) for i in ZIGZAG])
            blocks.append(mcu)
    return blocks


def _symbols(blocks, component):
    """Per block, the (table, symbol, extra bits, extra length) of one component."""
    previous = 0
    result = []
    for mcu in blocks:
        coefficients = mcu[component]
        diff = coefficients[0] - previous
        previous = coefficients[0]
        size = _category(diff)
        symbols = [("dc", size, diff, size)]
        run = 0
        last = max((i for i in range(1, 64) if coefficients[i]), default=0)
        for i in range(1, last + 1):
            value = coefficients[i]
            if value == 0:
                run += 1
                continue
            while run > 15:
                symbols.append(("ac", 0xF0, 0, 0))
                run -= 16
            size = _category(value)
            symbols.append(("ac", (run << 4) | size, value, size))
            run = 0
        if last < 63:
            symbols.append(("ac", 0x00, 0, 0))
        result.append(symbols)
    return result


def _huffman_table(frequencies):
    """(counts per length 1..16, symbols in code order, {symbol: (code, length)})
    for the symbols seen; no code is all ones."""
    reserved = 256
    weights = dict(frequencies)
    weights[reserved] = 0
    heap = [(count, symbol, [symbol]) for symbol, count in weights.items()]
    heapq.heapify(heap)
    depth = {symbol: 0 for symbol in weights}
    if len(heap) == 1:
        depth[heap[0][1]] = 1
    while len(heap) > 1:
        a = heapq.heappop(heap)
        b = heapq.heappop(heap)
        for symbol in a[2] + b[2]:
            depth[symbol] += 1
        heapq.heappush(heap, (a[0] + b[0], min(a[1], b[1]), a[2] + b[2]))
    bits = [0] * 33
    for symbol, length in depth.items():
        bits[length] += 1
    # Lengths over 16 folded into shorter ones, as the standard's procedure does.
    for i in range(32, 16, -1):
        while bits[i] > 0:
            j = i - 2
            while bits[j] == 0:
                j -= 1
            bits[i] -= 2
            bits[i - 1] += 1
            bits[j + 1] += 2
            bits[j] -= 1
    # Most frequent first; the reserved symbol last, so it takes the all-ones code.
    order = sorted(weights, key=lambda s: (s == reserved, -weights[s], s))
    lengths = [length for length in range(1, 17) for _ in range(bits[length])]
    codes = {}
    code = 0
    previous_length = lengths[0]
    for symbol, length in zip(order, lengths):
        code <<= length - previous_length
        previous_length = length
        codes[symbol] = (code, length)
        code += 1
    del codes[reserved]
    bits[lengths[-1]] -= 1
    return bits[1:17], [s for s in order if s != reserved], codes


class _BitWriter:
    def __init__(self):
        self.data = bytearray()
        self.value = 0
        self.count = 0

    def put(self, value, length):
        for i in range(length - 1, -1, -1):
            self.value = (self.value << 1) | ((value >> i) & 1)
            self.count += 1
            if self.count == 8:
                self.data.append(self.value)
                if self.value == 0xFF:
                    self.data.append(0x00)
                self.value = 0
                self.count = 0

    def finish(self):
        if self.count:
            self.put((1 << (8 - self.count)) - 1, 8 - self.count)
        return bytes(self.data)


def _segment(marker, body):
    return bytes([0xFF, marker]) + struct.pack(">H", len(body) + 2) + body


def encode(rows, quality=QUALITY):
    """JPEG bytes of `rows` (lists of (r, g, b))."""
    height, width = len(rows), len(rows[0])
    y_plane = [[0.299 * r + 0.587 * g + 0.114 * b for r, g, b in row] for row in rows]
    cb_plane = [[-0.168736 * r - 0.331264 * g + 0.5 * b + 128 for r, g, b in row] for row in rows]
    cr_plane = [[0.5 * r - 0.418688 * g - 0.081312 * b + 128 for r, g, b in row] for row in rows]
    luminance, chrominance = _scaled(_LUMINANCE, quality), _scaled(_CHROMINANCE, quality)
    tables = [luminance, chrominance, chrominance]
    blocks = _quantised_blocks([y_plane, cb_plane, cr_plane], width, height, tables)

    streams = [_symbols(blocks, c) for c in range(3)]
    huffman = {}
    for table_id, components in ((0, [0]), (1, [1, 2])):
        for kind in ("dc", "ac"):
            counts = {}
            for c in components:
                for block in streams[c]:
                    for k, symbol, _, _ in block:
                        if k == kind:
                            counts[symbol] = counts.get(symbol, 0) + 1
            huffman[(kind, table_id)] = _huffman_table(counts)

    writer = _BitWriter()
    for index in range(len(blocks)):
        for c in range(3):
            codes_of = {kind: huffman[(kind, 0 if c == 0 else 1)][2] for kind in ("dc", "ac")}
            for kind, symbol, value, size in streams[c][index]:
                code, length = codes_of[kind][symbol]
                writer.put(code, length)
                if size:
                    writer.put(value if value >= 0 else value + (1 << size) - 1, size)
    scan = writer.finish()

    quant = bytes([0x00] + [luminance[i] for i in ZIGZAG]) + bytes([0x01] + [chrominance[i] for i in ZIGZAG])
    dht = b""
    for (kind, table_id), (bits, symbols, _) in sorted(huffman.items(), key=lambda item: (item[0][1], item[0][0] == "ac")):
        dht += bytes([(0x10 if kind == "ac" else 0x00) | table_id] + bits + symbols)
    frame = bytes([8]) + struct.pack(">HH", height, width) + bytes([3, 1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1])
    scan_header = bytes([3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0])
    return (b"\xff\xd8"
            + _segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
            + _segment(0xDB, quant)
            + _segment(0xC0, frame)
            + _segment(0xC4, dht)
            + _segment(0xDA, scan_header)
            + scan + b"\xff\xd9")
