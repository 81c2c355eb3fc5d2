#!/usr/bin/env python3
"""Tells whether a recording of the program's output holds each sound whole.

Usage: sounds_heard.py <recording.wav> <sound.wav>...   (16-bit mono, one rate)

The sounds are named in the order they start; they may overlap. Each is found
by its first loud samples, after those found before it are taken out of the
recording, and is heard whole when, once it is taken out too, nothing of it is
left in the recording. Exits 1 when a sound is missing or cut short."""
import array
import sys
import wave

# Samples that differ by this much are the same (mixing may round).
TOLERANCE = 8
# How many samples from a sound's first loud one find it in the recording.
PATTERN = 64
LOUD = 256


def samples(path):
    with wave.open(path) as file:
        if file.getsampwidth() != 2 or file.getnchannels() != 1:
            sys.exit(f"{path}: not 16-bit mono")
        data = array.array("h", file.readframes(file.getnframes()))
        if sys.byteorder == "big":
            data.byteswap()
        return data, file.getframerate()


def find(recording, sound, start):
    """Where the sound begins in the recording, at or after start; None when absent."""
    first = next((i for i, value in enumerate(sound) if abs(value) >= LOUD), None)
    if first is None:
        return None
    pattern = sound[first:first + PATTERN]
    head = pattern[0]
    for at in range(start + first, len(recording) - len(pattern) + 1):
        if abs(recording[at] - head) <= TOLERANCE and all(
                abs(recording[at + j] - pattern[j]) <= TOLERANCE for j in range(1, len(pattern))):
            return at - first
    return None


def take_out(recording, sound, offset):
    for j, value in enumerate(sound):
        if 0 <= offset + j < len(recording):
            recording[offset + j] -= value


def heard_share(residue, sound, offset):
    """The share of the sound's sounding samples that the recording held."""
    sounding = [j for j, value in enumerate(sound) if abs(value) >= LOUD // 4]
    held = sum(1 for j in sounding if offset + j < len(residue) and abs(residue[offset + j]) <= TOLERANCE)
    return held / len(sounding) if sounding else 1.0


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    recorded, rate = samples(sys.argv[1])
    residue = array.array("i", recorded)
    found = []
    start = 0
    for path in sys.argv[2:]:
        sound, sound_rate = samples(path)
        if sound_rate != rate:
            sys.exit(f"{path}: {sound_rate} Hz, the recording {rate} Hz")
        offset = find(residue, sound, start)
        if offset is not None:
            take_out(residue, sound, offset)
            start = offset
        found.append((path, sound, offset))
    whole = True
    for path, sound, offset in found:
        name = path.rsplit("/", 1)[-1]
        if offset is None:
            print(f"{name}: not heard")
            whole = False
            continue
        share = heard_share(residue, sound, offset)
        print(f"{name}: at {offset / rate:.3f} s, {100 * share:.1f} % of it heard")
        whole = whole and share >= 0.999
    return 0 if whole else 1


if __name__ == "__main__":
    sys.exit(main())
