#!/usr/bin/env python3
"""Makes the program's start sound, "Quillon.wav": a short, soft two-note
chime (a rising fourth), 0.4 s, 22050 Hz, 16-bit mono, about 18 KB.

    python3 tools/make_sound/make_sound.py [output file]

The default output is res/sound/Quillon.wav beside this tool's repository
root. Only the standard library is used, and the output is deterministic: the
same code gives the same bytes.
"""
import math
import os
import struct
import sys
import wave

RATE = 22050            # samples per second
LENGTH = 0.40           # seconds
PEAK = 0.55             # of full scale: a start sound should not startle

# (start s, frequency Hz, loudness, decay per second): E5 then A5, the second
# note entering while the first still rings.
NOTES = [
    (0.000, 659.25, 0.60, 7.0),
    (0.110, 880.00, 0.75, 6.0),
]
# A bell-like colour: the fundamental with two quiet overtones.
OVERTONES = [(1.0, 1.00), (2.0, 0.30), (3.0, 0.12)]
ATTACK = 0.004          # seconds of fade-in of each note (no click)
RELEASE = 0.060         # seconds of fade-out at the end of the sound


def sample(i, count):
    t = i / RATE
    value = 0.0
    for start, frequency, loudness, decay in NOTES:
        local = t - start
        if local < 0:
            continue
        envelope = loudness * math.exp(-decay * local) * min(1.0, local / ATTACK)
        for multiple, weight in OVERTONES:
            value += envelope * weight * math.sin(2 * math.pi * frequency * multiple * local)
    # The last sample is exactly silent, so stopping makes no click.
    samples_left = count - 1 - i
    return value * min(1.0, samples_left / (RELEASE * RATE))


def render():
    count = int(RATE * LENGTH)
    values = [sample(i, count) for i in range(count)]
    loudest = max(abs(v) for v in values) or 1.0
    scale = PEAK * 32767 / loudest
    return b"".join(struct.pack("<h", int(round(v * scale))) for v in values)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "res", "sound", "Quillon.wav")
    os.makedirs(os.path.dirname(out) or ".", exist_ok=True)
    with wave.open(out, "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(render())
    print("wrote %s (%d bytes)" % (out, os.path.getsize(out)))


if __name__ == "__main__":
    main()
