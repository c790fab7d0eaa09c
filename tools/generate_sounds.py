#!/usr/bin/env python3
"""Writes the game's music tracks and tap sound as small WAV files (mono, 16-bit PCM, 22050 Hz).

Run from the repository root:  python3 tools/generate_sounds.py
The output is deterministic, so re-running it leaves the committed files unchanged.
"""

import math
import os
import struct
import wave

RATE = 22050
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# Note names to semitones above A4 (440 Hz).
NOTES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def frequency(note):
    """'C5', 'F#4', 'Bb3' -> Hz; '-' is a rest."""
    if note == "-":
        return 0.0
    name, rest = note[0], note[1:]
    shift = 0
    if rest and rest[0] in "#b":
        shift = 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    semis = NOTES[name] + shift + 12 * (octave - 4)
    return 440.0 * 2.0 ** (semis / 12.0)


def tone(freq, seconds, volume, harmonics=(1.0, 0.3, 0.1)):
    """One note with a short attack and release, so notes join without clicks."""
    count = int(RATE * seconds)
    attack = min(count // 4, int(RATE * 0.01))
    release = min(count // 2, int(RATE * 0.04))
    out = []
    for i in range(count):
        if freq <= 0.0:
            out.append(0.0)
            continue
        t = i / RATE
        value = sum(a * math.sin(2 * math.pi * freq * (k + 1) * t) for k, a in enumerate(harmonics))
        env = 1.0
        if i < attack:
            env = i / attack
        elif i >= count - release:
            env = (count - i) / release
        out.append(value * env * volume / sum(harmonics))
    return out


def melody(notes, bass, beat):
    """A lead line over a bass line; both lists cover the same number of beats, so the track
    ends where it starts and loops without a seam."""
    lead = []
    for note, beats in notes:
        lead += tone(frequency(note), beat * beats, 0.45)
    low = []
    for note, beats in bass:
        low += tone(frequency(note), beat * beats, 0.3, harmonics=(1.0, 0.5))
    length = max(len(lead), len(low))
    lead += [0.0] * (length - len(lead))
    low += [0.0] * (length - len(low))
    return [a + b for a, b in zip(lead, low)]


def tap():
    """A short click: a fast-decaying high blip."""
    count = int(RATE * 0.06)
    return [math.sin(2 * math.pi * 1800 * i / RATE) * math.exp(-i / (RATE * 0.008)) * 0.8 for i in range(count)]


def write(path, samples):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples)
    with wave.open(full, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)
    print(f"{path}: {len(samples) / RATE:.2f} s, {os.path.getsize(full)} bytes")


def main():
    # Lobby: an easy major tune, 16 beats at 120 bpm (4 s).
    write("Music/BGM - Raise Your Glass.wav", melody(
        [("C5", 1), ("E5", 1), ("G5", 1), ("E5", 1), ("F5", 1), ("A5", 1), ("G5", 2),
         ("E5", 1), ("D5", 1), ("C5", 1), ("D5", 1), ("E5", 2), ("C5", 2)],
        [("C3", 4), ("F3", 4), ("G3", 4), ("C3", 4)], 0.25))
    # First level track: quicker, 24 eighth notes at 160 bpm (4.5 s).
    write("Music/BGM - Perfectly Go.wav", melody(
        [("A4", 1), ("C5", 1), ("E5", 1), ("A5", 1), ("G5", 1), ("E5", 1), ("D5", 2),
         ("F5", 1), ("E5", 1), ("D5", 1), ("C5", 1), ("B4", 2), ("E5", 2),
         ("A4", 1), ("C5", 1), ("E5", 1), ("G5", 1), ("A5", 2), ("A4", 2)],
        [("A2", 4), ("F2", 4), ("G2", 4), ("E2", 4), ("A2", 4), ("A2", 4)], 60.0 / 160.0 / 2))
    # Second level track: a swung rhythm, 16 beats of long-short pairs (4 s).
    swing = []
    for a, b in [("G4", "B4"), ("D5", "B4"), ("C5", "E5"), ("G5", "E5"),
                 ("D5", "F#5"), ("A5", "F#5"), ("G5", "D5"), ("B4", "G4")]:
        swing += [(a, 4.0 / 3.0), (b, 2.0 / 3.0)]
    write("Music/BGM - Swinging.wav", melody(swing, [("G2", 4), ("C3", 4), ("D3", 4), ("G2", 4)], 0.25))
    write("Sounds/SFX_-_Tap_08.wav", tap())


if __name__ == "__main__":
    main()
