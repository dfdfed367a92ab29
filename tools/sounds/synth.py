"""The small synthesiser behind the recipes. Each kind of layer turns its settings into mono samples."""

import math

RATE = 44100
TAU = 2 * math.pi

# Partials as (frequency ratio, strength). The higher ones of a decaying tone die sooner.
TIMBRES = {
    "sine": [(1, 1)],
    "soft": [(1, 1), (2, 0.25), (3, 0.08)],
    "reed": [(1, 1), (2, 0.6), (3, 0.5), (4, 0.3), (5, 0.2), (6, 0.1)],
    "wood": [(1, 1), (2.57, 0.35), (4.1, 0.15)],
    "bell": [(1, 1), (2.76, 0.25), (5.4, 0.06)],
}

# The two lowest resonances of a small throat, in hertz.
VOWELS = {
    "a": (1000, 1650), "e": (620, 2500), "i": (400, 3100), "o": (600, 1050), "u": (400, 850), "m": (280, 420),
}
BLOCK = 32


def along(points, progress):
    """The value at 0..1 of a line through evenly spaced points."""
    if len(points) == 1:
        return points[0]
    place = progress * (len(points) - 1)
    index = min(int(place), len(points) - 2)
    return points[index] + (points[index + 1] - points[index]) * (place - index)


class Layer:
    """The settings of one line of a recipe, for one of its repeats."""

    def __init__(self, settings, repeat, dice):
        self.settings = settings
        self.repeat = repeat
        self.dice = dice
        self.shift = 2 ** ((self.number("step", 0) * repeat + self.number("detune", 0) * dice.uniform(-1, 1)) / 12)

    def has(self, name):
        return name in self.settings

    def text(self, name, default=None):
        return self.settings[name] if default is None else self.settings.get(name, default)

    def number(self, name, default=None):
        return float(self.text(name, default))

    def path(self, name, default=None):
        return [float(point) for point in self.text(name, default).split(">")]

    def seconds(self, name, default=None):
        return self.number(name, default) * self.number("pace", 1)

    def start(self):
        return (self.seconds("at", 0) + self.seconds("every", 0) * self.repeat
                + self.seconds("scatter", 0) * self.dice.random())

    def gain(self):
        return self.number("gain", 1) * self.number("fade", 1) ** self.repeat

    def wave(self, name):
        """A "depth@rate" setting as a function of time."""
        depth, rate = map(float, self.text(name, "0@0").split("@"))
        return lambda time: depth * math.sin(TAU * rate * time)

    def moments(self):
        """(time, progress) of every sample."""
        count = int(self.seconds("length") * RATE)
        return [(index / RATE, index / count) for index in range(count)]

    def shaped(self, samples, attack=0.003, release=0.012):
        """Applies the level line and the tremolo, and rounds off both ends so that they do not click."""
        levels, tremolo = self.path("level", "1"), self.wave("tremolo")
        count, rise, fall = len(samples), self.number("attack", attack) * RATE, release * RATE
        return [sample * along(levels, index / count) * (1 + tremolo(index / RATE))
                * min(1, index / rise, (count - index) / fall) for index, sample in enumerate(samples)]


def tone(layer):
    pitches = [math.log(pitch * layer.shift) for pitch in layer.path("pitch")]
    partials, vibrato = TIMBRES[layer.text("timbre", "sine")], layer.wave("vibrato")
    decay = layer.number("decay", "inf")
    samples, phase = [], 0.0
    for time, progress in layer.moments():
        phase += TAU * math.exp(along(pitches, progress)) * 2 ** (vibrato(time) / 12) / RATE
        samples.append(sum(strength * math.sin(phase * ratio) * math.exp(-time * math.sqrt(ratio) / decay)
                           for ratio, strength in partials))
    return layer.shaped(samples)


def noise(layer):
    """White noise through two band-pass filters whose centre follows `band`."""
    bands = [math.log(band * layer.shift) for band in layer.path("band")]
    damping, decay = 1 / layer.number("focus", 1), layer.number("decay", "inf")
    samples, stages = [], [[0.0, 0.0], [0.0, 0.0]]
    for time, progress in layer.moments():
        slope = math.tan(math.pi * math.exp(along(bands, progress)) / RATE)
        sample = layer.dice.uniform(-1, 1)
        for stage in stages:
            band = (stage[0] + slope * (sample - stage[1])) / (1 + slope * (slope + damping))
            stage[:] = 2 * band - stage[0], stage[1] + 2 * slope * band
            sample = band
        samples.append(sample * math.exp(-time / decay) / math.sqrt(slope))
    return layer.shaped(samples)


def voice(layer):
    """One sung syllable: the harmonics of a gliding pitch, coloured by the vowels that it passes through."""
    tune, vibrato, quiver = layer.path("tune"), layer.wave("vibrato"), layer.wave("quiver")
    base, throat = layer.number("base", 520) * layer.shift, layer.number("throat", 1)
    spread, bright = layer.number("spread", 1), layer.number("bright", 1)
    resonances = list(zip(*(VOWELS[vowel] for vowel in layer.text("say"))))
    samples, phase, strengths = [], 0.0, []
    for index, (time, progress) in enumerate(layer.moments()):
        pitch = base * 2 ** ((along(tune, progress) * spread + vibrato(time) + quiver(time)) / 12)
        if index % BLOCK == 0:
            low, high = (along(line, progress) * throat for line in resonances)
            strengths = [(1 / (1 + ((pitch * harmonic - low) / 220) ** 2)
                          + 0.6 * bright / (1 + ((pitch * harmonic - high) / 300) ** 2)) / math.sqrt(harmonic)
                         for harmonic in range(1, min(24, int(6000 / pitch)) + 1)]
            strengths[0] += 0.35
            total = math.hypot(*strengths)
            strengths = [strength / total for strength in strengths]
        phase += TAU * pitch / RATE
        samples.append(sum(strength * math.sin(phase * harmonic) for harmonic, strength in enumerate(strengths, 1)))
    return layer.shaped(samples, attack=0.015, release=0.035)


LAYERS = {"tone": tone, "noise": noise, "voice": voice}


def mix(samples, layer, start, gain):
    """Adds a layer so that it peaks at `gain`."""
    offset, scale = int(start * RATE), gain / max(map(abs, layer))
    samples.extend([0.0] * (offset + len(layer) - len(samples)))
    for index, sample in enumerate(layer, offset):
        samples[index] += sample * scale
