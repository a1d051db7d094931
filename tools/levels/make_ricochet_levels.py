#!/usr/bin/env python3
"""Writes the Ricochet levels: 100 stages, 100 classic levels and 10 hundred-ball levels.

Stages are pictures from pictures.py stacked above four empty rows, with one new kind of cell brought in at a
time and a boss every tenth stage. How strong each stage's bricks are and the score its stars are rated
against come from tools/levels/stages.tsv, which `calibrate.py` fills from the aiming bot's results; without
it every stage has strength 1 and a base score of 0.

The cell ids are those of src/ricochet/round/cell_ids.h; the file notation is that of
assets/ricochet/levels/README.md. Run it from the repository's root; it overwrites the files it makes.
"""
import csv
import os
import random

from pictures import BOSS_FRAMES, PICTURES

B, BALL, BIG, COIN, WIN, WOUT = 1, 2, 3, 4, 5, 6
TLL, TLR, TUR, TUL = 7, 8, 9, 10
COV, LATE, ROT = 11, 12, 13
MH, MV, MOH, MOV = 14, 15, 16, 17
BH, BV, BC, BR = 18, 19, 20, 21
SH, SV, SHR, SHU = 22, 23, 24, 25
APOW, AFULL, AREF, ABIG, ASMALL = 26, 27, 28, 29, 30
BOSS = 31

TRIANGLES = {'L': TLL, 'R': TLR, 'r': TUR, 'l': TUL}
DESTROYABLE = {B, BIG, TLL, TLR, TUR, TUL, COV, LATE, ROT, MH, MV, MOH, MOV, BH, BV, BC, BR}

# The stage that brings in each kind of cell. Bricks and extra balls are there from the first.
INTRODUCED = [
    (2, COIN), (3, 'triangles'), (4, BIG), (5, BH), (6, BV), (7, COV), (8, APOW), (9, LATE),
    (11, BC), (12, 'warps'), (13, AREF), (14, BR), (15, SH), (16, SV), (17, ROT), (18, SHU),
    (19, ABIG), (21, MH), (22, SHR), (23, MV), (24, AFULL), (25, ASMALL), (26, MOH), (27, MOV),
]
REPLACING = {BIG, BH, BV, COV, LATE, BC, BR, ROT}      # take a brick's place in the picture
FILLING = {COIN, APOW, AREF, SH, SV, SHU, ABIG, SHR, AFULL, ASMALL}  # stand in an empty place
MOTORS = {MH, MV, MOH, MOV}                             # run in a row of their own
FIRST_STAGE_OF = {kind: stage for stage, kind in INTRODUCED}

STAGES, CLASSICS, HUNDREDS = 100, 100, 10
CLASSIC_BALLS = 1


def kinds_at(number):
    return [kind for stage, kind in INTRODUCED if stage <= number]


def empty(n):
    return [['.'] * 9 for _ in range(n)]


def cell(kind, durability=None, param=None):
    text = str(kind) if durability is None else f'{kind}:{durability}'
    return text + (f':{param}' if param else '')


class Canvas:
    """A level's rows, bottom first, each slot holding (kind, durability, param) or a covered marker."""

    def __init__(self, rows=0):
        self.rows = [[None] * 9 for _ in range(rows)]

    def grow(self, height):
        while len(self.rows) < height:
            self.rows.append([None] * 9)

    def draw(self, picture, bottom, strength, rng, mirror=False):
        """Draws a picture with its bottom row at `bottom`; bricks grow stronger towards the top."""
        height = len(picture)
        self.grow(bottom + height)
        for i, line in enumerate(picture):
            row = bottom + height - 1 - i
            if mirror:
                line = line[::-1].translate(str.maketrans('LRlr', 'RLrl'))
            for column, mark in enumerate(line):
                if mark == '.':
                    continue
                scale = 1 + 0.05 * (row - bottom)
                value = strength * scale * (1.8 if mark == '%' else 1)
                value = max(1, round(value * rng.uniform(0.9, 1.1)))
                kind = TRIANGLES.get(mark, B)
                self.rows[row][column] = (kind, value, None)

    def bricks(self, bottom, top):
        return [(r, c) for r in range(bottom, top) for c in range(9)
                if self.rows[r][c] and self.rows[r][c][0] == B]

    def holes(self, bottom, top):
        return [(r, c) for r in range(bottom, top) for c in range(9) if self.rows[r][c] is None]

    def put_pair(self, r, c, value):
        """Puts a cell and its mirror image across the middle column."""
        self.rows[r][c] = value
        self.rows[r][8 - c] = value

    def text_rows(self):
        out = []
        for r, row in enumerate(self.rows):
            texts = []
            for c, slot in enumerate(row):
                if slot is None:
                    texts.append('.')
                elif slot[0] == '^':
                    texts.append(f'^{slot[1]},{slot[2]}')
                else:
                    texts.append(cell(*slot))
            out.append(texts)
        return out

    def strength_total(self):
        return sum(s[1] for row in self.rows for s in row if s and s[0] != '^' and s[0] in DESTROYABLE)


def place_big(canvas, bottom, top, strength, rng):
    """A 2 x 2 brick where four bricks of the picture stand together; none where there is no room."""
    spots = [(r, c) for r in range(bottom, top - 1) for c in range(8)
             if all(canvas.rows[r + dr][c + dc] and canvas.rows[r + dr][c + dc][0] == B
                    for dr in (0, 1) for dc in (0, 1))]
    if not spots:
        return False
    spots.sort(key=lambda p: (abs(p[1] + 0.5 - 4), p[0]))
    r, c = spots[0]
    canvas.rows[r][c] = (BIG, max(1, round(strength * 4)), None)
    for dr, dc in ((0, 1), (1, 0), (1, 1)):
        canvas.rows[r + dr][c + dc] = ('^', c, r)
    return True


def sprinkle(canvas, kind, count, bottom, top, strength, rng):
    """Puts count cells of a kind in mirrored pairs (or on the middle column) inside the band."""
    if kind in REPLACING:
        spots = canvas.bricks(bottom, top)
        durability = lambda r, c: canvas.rows[r][c][1]
    else:
        spots = canvas.holes(bottom, top)
        durability = lambda r, c: 1
    spots = [p for p in spots if p[1] <= 4]
    rng.shuffle(spots)
    placed = 0
    for r, c in spots:
        if placed >= count:
            break
        mirror = 8 - c
        if kind in REPLACING:
            if c != 4 and not (canvas.rows[r][mirror] and canvas.rows[r][mirror][0] == B):
                continue
        elif c != 4 and canvas.rows[r][mirror] is not None:
            continue
        canvas.put_pair(r, c, (kind, durability(r, c), None))
        placed += 1 if c == 4 else 2


def motor_row(canvas, row, kind, strength):
    """A row of its own for moving bricks, so that they have room to run."""
    canvas.grow(row + 1)
    canvas.rows[row] = [None] * 9
    columns = (1, 7) if kind in (MH, MOH) else (2, 4, 6)
    for c in columns:
        canvas.rows[row][c] = (kind, max(1, round(strength)), None)


def warp_row(canvas, row, pairs):
    canvas.grow(row + 1)
    canvas.rows[row] = [None] * 9
    for i, name in enumerate(pairs):
        canvas.rows[row][i] = (WIN, 1, name)
        canvas.rows[row][8 - i] = (WOUT, 1, name)


# The first stages are drawn by hand: a picture each to learn on, then pairs.
OPENING = [['heart'], ['smile'], ['house'], ['invader'], ['arrow'], ['mushroom', 'bars'], ['tree', 'checker'],
           ['fish', 'zigzag'], ['rocket', 'waves'], ['crown'], ['cat', 'pyramid'], ['bridge', 'spiral']]


def stage_pictures(number):
    """The pictures of a stage, in the order they are stacked; more of them as the stages go on."""
    count = 1 if number <= 5 else 2 if number <= 30 else 3
    if number <= len(OPENING):
        return OPENING[number - 1][:count]
    return random.Random(number * 7919).sample(sorted(PICTURES), count)


def article(name):
    if name in ('bars', 'waves', 'columns', 'steps'):
        return name
    return ('an ' if name[0] in 'aeiou' else 'a ') + name


def strength_of(number, factor):
    """How strong a stage's plain bricks are: rising with the stage, times the bot's calibration."""
    return (5 + 0.45 * number) * factor


def separator(canvas, row, number, available, newest, rng):
    """The row between two pictures: empty, or the moving bricks or the warps of the stage."""
    canvas.grow(row + 1)
    motors = [k for k in available if k in MOTORS]
    new_motor = [k for k in newest if k in MOTORS]
    if new_motor or (motors and rng.random() < 0.5):
        motor_row(canvas, row, new_motor[0] if new_motor else rng.choice(motors), strength_of(number, 1))
        return True
    if 'warps' in available and ('warps' in newest or rng.random() < 0.4):
        warp_row(canvas, row, ['a'] if number < 40 else ['a', 'b'])
        return True
    return False


def stage(number, factor, base_score):
    rng = random.Random(number * 104729)
    strength = strength_of(number, factor)
    canvas = Canvas(4)
    boss = number % 10 == 0
    available = kinds_at(number)
    newest = [kind for stage_no, kind in INTRODUCED if stage_no == number]
    bands, names = [], []
    bottom = 4
    pictures = []
    if boss:
        frame_name = sorted(BOSS_FRAMES)[(number // 10) % len(BOSS_FRAMES)]
        pictures.append((f'the {frame_name} around the boss', BOSS_FRAMES[frame_name], False))
        pictures += [(article(n), PICTURES[n], True) for n in stage_pictures(number)[:1]]
    else:
        pictures += [(article(n), PICTURES[n], True) for n in stage_pictures(number)]
    for index, (name, picture, may_mirror) in enumerate(pictures):
        if index:
            separator(canvas, bottom - 1, number, available, newest if index == 1 else [], rng)
        canvas.draw(picture, bottom, strength * (1 + 0.15 * index), rng, mirror=may_mirror and rng.random() < 0.5)
        bands.append((bottom, bottom + len(picture)))
        names.append(name)
        bottom += len(picture) + 1
    if len(pictures) == 1 and not boss:
        separator(canvas, bottom - 1, number, available, newest, rng)
    # The newest kind is shown off in the first picture; the older ones come back now and then.
    for kind in newest:
        if kind == BIG:
            place_big(canvas, *bands[0], strength, rng)
        elif kind in REPLACING or kind in FILLING:
            sprinkle(canvas, kind, 4, *bands[0], strength, rng)
    older = [k for k in available if k not in newest and (k in REPLACING or k in FILLING)]
    for band in (bands[1:] if newest else bands):
        if older and rng.random() < 0.8:
            kind = rng.choice(older)
            if kind == BIG:
                place_big(canvas, *band, strength, rng)
            else:
                sprinkle(canvas, kind, 2, *band, strength, rng)
    # Extra balls: a pair in every picture, so that a good round grows.
    for band in bands:
        sprinkle(canvas, BALL, 2, *band, strength, rng)
    if 'triangles' not in available:
        for row in canvas.rows:
            for c, slot in enumerate(row):
                if slot and slot[0] in (TLL, TLR, TUR, TUL):
                    row[c] = (B, slot[1], None)
    if boss:
        for r in range(6, 9):
            for c in range(3, 6):
                canvas.rows[r][c] = None
    for r in range(4):
        canvas.rows[r] = [None] * 9
    while canvas.rows and all(slot is None for slot in canvas.rows[-1]):
        canvas.rows.pop()
    balls = 30 + (number - 1) * 30 // (STAGES - 1)
    title = f'# Stage {number}: ' + ', then '.join(names) + '.'
    header = [title, f'balls {balls}', f'baseScore {base_score}']
    if boss:
        header.append(f'boss {BOSS} {max(1, round(strength * 20))}')
    if number <= 5:
        header.append('helper 0 -2')
    return canvas.text_rows(), header


CLASSIC_SHAPES = ['checker', 'bars', 'zigzag', 'waves', 'columns', 'pyramid', 'funnel', 'frame', 'steps', 'plus']


def classic(number):
    """Ten rows that the mode makes as strong as the phase they arrive in, an extra ball in nearly every row."""
    rng = random.Random(number * 15485863)
    group = (number - 1) // 10
    shape = PICTURES[CLASSIC_SHAPES[(number - 1) % len(CLASSIC_SHAPES)]]
    canvas = Canvas(0)
    lines = (shape * 3)[:10]
    kinds = [TLL, TLR, TUR, TUL, BH, BV, COV, BC, BR, ROT][:2 + group]
    for i, line in enumerate(lines):
        row = 9 - i
        canvas.grow(10)
        if rng.random() < 0.5:
            line = line[::-1]
        for c, mark in enumerate(line):
            if mark == '.':
                continue
            kind = TRIANGLES.get(mark, B)
            if kind == B and rng.random() < 0.04 + 0.01 * group:
                kind = rng.choice(kinds)
            canvas.rows[row][c] = (kind, 1, None)
    for row in range(10):
        holes = [c for c in range(9) if canvas.rows[row][c] is None]
        if not holes:
            c = rng.randrange(9)
            canvas.rows[row][c] = None
            holes = [c]
        if row % 5 != 4 or rng.random() < 0.5:  # about every row
            canvas.rows[row][rng.choice(holes)] = (BALL, 1, None)
        elif group >= 2 and holes:
            canvas.rows[row][rng.choice(holes)] = (COIN, 1, None)
    name = CLASSIC_SHAPES[(number - 1) % len(CLASSIC_SHAPES)]
    return canvas.text_rows(), [f'# Classic {number}: {article(name)}; each row arrives as strong as the phase.',
                                f'balls {CLASSIC_BALLS}']


HUNDRED_PICTURES = ['heart', 'invader', 'skull', 'ghost', 'robot', 'crown', 'target', 'mushroom', 'cat', 'star']


def hundred(number):
    """One volley of a hundred balls against a picture that fills the board's ten rows."""
    rng = random.Random(number * 32452843)
    name = HUNDRED_PICTURES[number - 1]
    picture = PICTURES[name]
    canvas = Canvas(0)
    bottom = 9 - len(picture) + 1
    canvas.draw(picture, bottom, 4 + number, rng)
    canvas.grow(10)
    specials = [BH, BV, BC, BR, COV][:1 + number // 2]
    sprinkle(canvas, rng.choice(specials), 2, bottom, 10, 0, rng)
    if number > 3:
        sprinkle(canvas, APOW, 2, 0, 10, 0, rng)
    for r in range(min(bottom, 2)):
        canvas.rows[r] = [None] * 9
    return canvas.text_rows()[:10], [f'# A hundred balls against {article(name)}.', 'balls 100']


def write(mode, number, rows, header):
    folder = f'assets/ricochet/levels/{mode}'
    os.makedirs(folder, exist_ok=True)
    lines = [header[0], f'mode {mode}', f'level {number}'] + header[1:] + ['rows']
    for row in reversed(rows):
        lines.append(' '.join(f'{c:<6}' for c in row).rstrip())
    with open(f'{folder}/level_{number:07d}.txt', 'w') as out:
        out.write('\n'.join(lines) + '\n')


def read_calibration(path):
    table = {}
    if os.path.exists(path):
        with open(path) as source:
            for entry in csv.DictReader(source, delimiter='\t'):
                table[int(entry['level'])] = (float(entry['strength']), int(entry['baseScore']))
    return table


def write_stages(calibration):
    for n in range(1, STAGES + 1):
        strength, base = calibration.get(n, (1.0, 0))
        rows, header = stage(n, strength, base)
        write('stage', n, rows, header)


def main():
    for folder in ('stage', 'classic', 'ball100'):
        path = f'assets/ricochet/levels/{folder}'
        if os.path.isdir(path):
            for name in os.listdir(path):
                if name.startswith('level_'):
                    os.remove(os.path.join(path, name))
    write_stages(read_calibration('tools/levels/stages.tsv'))
    for n in range(1, CLASSICS + 1):
        rows, header = classic(n)
        write('classic', n, rows, header)
    for n in range(1, HUNDREDS + 1):
        rows, header = hundred(n)
        write('ball100', n, rows, header)


if __name__ == '__main__':
    main()
