#!/usr/bin/env python3
"""Writes the Ricochet levels: the first 20 stages, 20 classic openings and 2 hundred-ball walls.

Each level is drawn here as rows of cells, top row first, in the level file's own notation (see
assets/ricochet/levels/README.md); the cell ids are those of src/ricochet/round/cell_ids.h. Run it from the
repository's root; it overwrites the files it makes and nothing else.
"""
import os
import random

B, BALL, BIG, COIN, WIN, WOUT = 1, 2, 3, 4, 5, 6
TLL, TLR, TUR, TUL = 7, 8, 9, 10
COV, LATE, ROT = 11, 12, 13
MH, MV, MOH, MOV = 14, 15, 16, 17
BH, BV, BC, BR = 18, 19, 20, 21
SH, SV, SHR, SHU = 22, 23, 24, 25
APOW, AFULL, AREF, ABIG, ASMALL = 26, 27, 28, 29, 30
BOSS = 31


def empty(n):
    return [['.'] * 9 for _ in range(n)]


def put(rows, row, col, cell, dur=None, param=None):
    text = str(cell) if dur is None else f'{cell}:{dur}'
    if param:
        text += f':{param}'
    rows[row][col] = text


def big(rows, row, col, dur):
    put(rows, row, col, BIG, dur)
    for dr, dc in ((0, 1), (1, 0), (1, 1)):
        rows[row + dr][col + dc] = f'^{col},{row}'


def write(mode, number, rows, header):
    folder = f'assets/ricochet/levels/{mode}'
    os.makedirs(folder, exist_ok=True)
    lines = [header[0], f'mode {mode}', f'level {number}'] + header[1:] + ['rows']
    for row in reversed(rows):
        lines.append(' '.join(f'{c:<6}' for c in row).rstrip())
    with open(f'{folder}/level_{number:07d}.txt', 'w') as out:
        out.write('\n'.join(lines) + '\n')


def stage(number, rng):
    """Stage n grows in rows, strength and kinds of cells; every fifth stage has a showpiece."""
    height = 11 + number // 2
    rows = empty(height)
    strength = 2 + number
    first = 4
    for r in range(first, height):
        for c in range(9):
            if rng.random() < 0.45 + number * 0.01:
                put(rows, r, c, B, max(1, strength + (r - first) - rng.randint(0, 2)))
    kinds = [(BALL, 1, 0)]
    if number >= 2: kinds.append((COIN, 1, 0))
    if number >= 3: kinds += [(TLL, 0, 1), (TLR, 0, 1), (TUR, 0, 1), (TUL, 0, 1)]
    if number >= 4: kinds += [(COV, 0, 1), (LATE, 0, 1)]
    if number >= 5: kinds += [(BH, 0, 1), (BV, 0, 1)]
    if number >= 6: kinds += [(APOW, 1, 0), (AREF, 1, 0)]
    if number >= 7: kinds += [(ROT, 0, 1), (SH, 1, 0), (SV, 1, 0)]
    if number >= 8: kinds += [(BC, 0, 1), (BR, 0, 1), (SHR, 1, 0)]
    if number >= 9: kinds += [(AFULL, 1, 0), (ABIG, 1, 0), (ASMALL, 1, 0), (SHU, 1, 0)]
    if number >= 11: kinds += [(MOH, 0, 1)]
    for r in range(first, height):
        for c in range(9):
            if rows[r][c] == '.' and rng.random() < 0.12:
                cell, supporter, destroyable = rng.choice(kinds)
                put(rows, r, c, cell, 1 if supporter else strength + r - first)
    boss = number % 5 == 0
    if number >= 2 and not boss:
        r = first + 2 + number % 3
        if r + 1 < height:
            c = 3 + number % 2
            for dr in (0, 1):
                for dc in (0, 1):
                    rows[r + dr][c + dc] = '.'
            big(rows, r, c, strength * 3)
    if number >= 10 and number % 2 == 0:
        r = height - 2
        rows[r] = ['.'] * 9
        put(rows, r, 0, WIN, 1, 'a')
        put(rows, r, 8, WOUT, 1, 'a')
    if number >= 12:
        r = height - 1
        rows[r] = ['.'] * 9
        for c in (1, 4, 7):
            put(rows, r, c, MH if c == 4 else B, strength)
    for r in range(first):
        rows[r] = ['.'] * 9
    if boss:
        for r in range(6, 9):
            for c in range(3, 6):
                rows[r][c] = '.'
    total = sum(int(cell.split(':')[1]) for row in rows for cell in row if ':' in cell and cell.split(':')[0].isdigit()
                and int(cell.split(':')[0]) in (B, BIG, TLL, TLR, TUR, TUL, COV, LATE, ROT, MH, MV, MOH, MOV, BH, BV, BC, BR))
    header = [f'# Stage {number}{": the boss waits in the middle" if boss else ""}.', f'balls {8 + number}',
              f'baseScore {max(300, total * 12)}']
    if boss:
        header.append(f'boss {BOSS} {60 + number * 25}')
    if number == 1:
        header.append('helper 0 -2')
    return rows, header


def classic(number, rng):
    rows = empty(10)
    for r in range(10):
        for c in range(9):
            roll = rng.random()
            if roll < 0.42:
                put(rows, r, c, B, 1)
            elif roll < 0.47:
                put(rows, r, c, BALL, 1)
            elif roll < 0.5 and number > 3:
                put(rows, r, c, rng.choice((TLL, TLR, TUR, TUL, BH, BV, COV)), 1)
    return rows, [f'# Classic {number}: ten rows, made as strong as the phase when they arrive.', 'balls 1']


def main():
    rng = random.Random(20260314)
    for n in range(1, 21):
        rows, header = stage(n, rng)
        write('stage', n, rows, header)
    for n in range(1, 21):
        rows, header = classic(n, rng)
        write('classic', n, rows, header)
    wall = empty(11)
    for r in range(4, 11):
        for c in range(9):
            put(wall, r, c, B, 20 * (r - 3))
    write('ball100', 1, wall, ['# A hundred balls against one tall wall.', 'balls 100'])
    mix = empty(11)
    for r in range(4, 11):
        for c in range(9):
            put(mix, r, c, (BH, BV, B, COV)[(r + c) % 4] if (r + c) % 3 else B, 15 * (r - 2))
    write('ball100', 2, mix, ['# A hundred balls against bombs and shields.', 'balls 100'])


if __name__ == '__main__':
    main()
