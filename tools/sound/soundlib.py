"""Functions shared by the sound and music makers: run sox, hold samples as floats, measure, encode.

Samples are interleaved 32-bit floats in -1..1, handled as Python arrays so that no package beyond
the standard library and the command-line tools is needed.
"""

import array
import math
import os
import subprocess
import sys
import tempfile

RATE = 44100  # samples a second, for every clip and tune
SHORT_WINDOW = 0.05  # seconds of the window behind the short-term loudness of an effect
# Vorbis keeps the result the same from run to run only with a fixed stream serial number.
OGG_SERIAL = "20260314"


def fail(message):
    """Stops the tool with a message on standard error."""
    sys.stderr.write(f"error: {message}\n")
    sys.exit(1)


def run(args):
    """Runs a command; stops the tool with its error output when it fails."""
    done = subprocess.run(args, capture_output=True, text=True)
    if done.returncode != 0:
        fail(f"{' '.join(args)}\n{done.stderr.strip()}")
    return done.stdout


def read_raw(path):
    """Reads a file of native 32-bit floats."""
    samples = array.array("f")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    return samples


def sox_to_floats(inputs, effects, channels):
    """Runs `sox -R <inputs> <raw out> <effects>` and returns its samples; -R keeps noise the same each run."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "out.f32")
        run(["sox", "-R", *inputs, "-t", "f32", "-r", str(RATE), "-c", str(channels), out, *effects])
        return read_raw(out)


def decode(path, channels):
    """Decodes any file that sox reads into floats at RATE with the given channel count."""
    return sox_to_floats([path], [], channels)


def write_ogg(samples, channels, path, quality):
    """Encodes floats as Ogg Vorbis at RATE; quality is oggenc's -q (-1 smallest .. 10)."""
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "in.f32")
        wav = os.path.join(tmp, "in.wav")
        with open(raw, "wb") as f:
            samples.tofile(f)
        run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", str(channels), raw, "-b", "16", wav])
        os.makedirs(os.path.dirname(path), exist_ok=True)
        run(["oggenc", "-Q", "-q", str(quality), "--serial", OGG_SERIAL, "-o", path, wav])


def db(value):
    """Amplitude ratio to decibels; -inf for silence."""
    return 20 * math.log10(value) if value > 0 else float("-inf")


def peak(samples):
    """Largest absolute sample."""
    return max((abs(s) for s in samples), default=0.0)


def rms(samples):
    """Root mean square over every sample."""
    if not samples:
        return 0.0
    return math.sqrt(sum(s * s for s in samples) / len(samples))


def short_term_rms(samples, channels):
    """Loudest RMS over any SHORT_WINDOW stretch: how loud a short effect sounds at its height."""
    window = int(SHORT_WINDOW * RATE) * channels
    if len(samples) <= window:
        return rms(samples)
    squares = [s * s for s in samples]
    total = sum(squares[:window])
    best = total
    for i in range(window, len(squares), channels):
        for c in range(channels):
            total += squares[i + c] - squares[i + c - window]
        best = max(best, total)
    return math.sqrt(max(best, 0.0) / window)


def scale(samples, gain):
    """Multiplies every sample by gain."""
    return array.array("f", (s * gain for s in samples))


def levels(samples, channels, short=True):
    """Peak, whole RMS and (when asked) short-term RMS in dBFS, and the length in seconds."""
    found = {"seconds": len(samples) / channels / RATE, "peak": db(peak(samples)), "rms": db(rms(samples))}
    if short:
        found["short"] = db(short_term_rms(samples, channels))
    return found


def edge_rms(samples, channels, seconds, at_end):
    """RMS of the first or last few milliseconds, to catch silence where a loop should sound."""
    n = int(seconds * RATE) * channels
    return db(rms(samples[-n:] if at_end else samples[:n]))
