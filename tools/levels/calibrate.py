#!/usr/bin/env python3
"""Tunes the stages with the aiming bot, then writes their base scores and the table of what the bot found.

Each pass writes the levels, lets the bot play every stage several times on the real board
(build/release/bin/ricochet_play_levels) and makes each stage's bricks stronger or weaker until the share of
runs that clear it follows a line from every run on the first stage to about half of them on the last; a
stage that no run clears is always made weaker. The base score is set so that three stars ask for nine
tenths of the bot's best score. Run it from the repository's root after a release build:

    tools/levels/calibrate.py [PASSES] [RUNS]

With 0 passes it only plays the stages as they are and writes the base scores and the table.
"""
import csv
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
import make_ricochet_levels as maker  # noqa: E402

BOT = os.environ.get('RICOCHET_BOT', 'build/release/bin/ricochet_play_levels')
TABLE = 'tools/levels/stages.tsv'
DOC = 'docs/ricochet_stages.md'
WORKERS = 6
THREE_STARS = 0.6  # the share of the base score that three stars ask for


def target_share(number):
    return 1.0 - 0.5 * (number - 1) / (maker.STAGES - 1)


def play(runs, numbers):
    """Runs the bot over the stages, split among a few processes; returns the rows it wrote by stage."""
    chunks = [numbers[i::WORKERS] for i in range(WORKERS)]
    jobs = []
    with tempfile.TemporaryDirectory() as folder:
        for i, chunk in enumerate(chunks):
            for number in chunk:
                out = os.path.join(folder, f'{number}.tsv')
                jobs.append((out, [BOT, 'assets', out, str(runs), str(number), str(number)]))
        results = {}
        running = []
        for out, command in jobs:
            running.append(subprocess.Popen(command, stdout=subprocess.DEVNULL))
            if len(running) >= WORKERS:
                running.pop(0).wait()
        for process in running:
            process.wait()
        for out, _ in jobs:
            with open(out) as source:
                for entry in csv.DictReader(source, delimiter='\t'):
                    results[int(entry['level'])] = entry
    return results


def write_table(calibration):
    with open(TABLE, 'w') as out:
        out.write('level\tstrength\tbaseScore\n')
        for number in sorted(calibration):
            strength, base = calibration[number]
            out.write(f'{number}\t{strength:.3f}\t{base}\n')


def write_doc(results, calibration):
    lines = [
        '# Ricochet stages as the aiming bot plays them',
        '',
        'Written by `tools/levels/calibrate.py`: the bot plays each stage on the real board, headless, with no',
        'item, aiming at the lowest bricks with a jitter of its own each run. "Cleared" counts its runs that',
        'cleared the stage; "best" is its best score, "volleys" the volleys of that run. Three stars ask for',
        f'{THREE_STARS:g} of the base score, set at nine tenths of the best run, which therefore reaches them.',
        '',
        '| stage | pictures | balls | new here | cleared | best | volleys | three stars from | three stars |',
        '|---:|---|---:|---|---:|---:|---:|---:|:---:|',
    ]
    names = {2: 'coin', 3: 'triangles', 4: '2 x 2 brick', 5: 'line bomb', 6: 'column bomb', 7: 'covered brick',
             8: 'power-up', 9: 'brick covered late', 10: 'boss', 11: 'cross bomb', 12: 'warps', 13: 'reflect',
             14: 'area bomb', 15: 'line striker', 16: 'column striker', 17: 'rotating brick', 18: 'shifter up',
             19: 'size up', 21: 'sliding brick', 22: 'random shifter', 23: 'rising brick', 24: 'full power',
             25: 'size down', 26: 'one-way slider', 27: 'one-way riser'}
    for number in range(1, maker.STAGES + 1):
        entry = results[number]
        threshold = round(calibration[number][1] * THREE_STARS)
        with open(f'assets/ricochet/levels/stage/level_{number:07d}.txt') as level:
            title = level.readline().split(':', 1)[1].strip().rstrip('.')
            balls = next(int(line.split()[1]) for line in level if line.startswith('balls '))
        reached = 'yes' if int(entry['best_score']) >= threshold else 'no'
        lines.append(f"| {number} | {title} | {balls} | {names.get(number, '')} | "
                     f"{entry['cleared']} of {entry['runs']} | {entry['best_score']} | {entry['best_volleys']} | "
                     f"{threshold} | {reached} |")
    cleared = sum(1 for n in range(1, maker.STAGES + 1) if int(results[n]['cleared']) > 0)
    lines += ['', f'{cleared} of {maker.STAGES} stages cleared by at least one run; the line rises from every run on',
              'the first stages to about half of them on the last.']
    with open(DOC, 'w') as out:
        out.write('\n'.join(lines) + '\n')


def main():
    passes = int(sys.argv[1]) if len(sys.argv) > 1 else 3
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 6
    calibration = maker.read_calibration(TABLE)
    numbers = list(range(1, maker.STAGES + 1))
    for number in numbers:
        calibration.setdefault(number, (1.0, 0))
    results = {}
    for round_number in range(passes + 1):
        maker.write_stages(calibration)
        results = play(runs, numbers)
        last = round_number == passes
        changed = []
        for number in numbers:
            strength, base = calibration[number]
            cleared = int(results[number]['cleared'])
            share = cleared / runs
            if cleared == 0:
                strength *= 0.75
            elif not last and share < target_share(number) - 0.2:
                strength *= 0.88
            elif not last and share > target_share(number) + 0.15:
                strength *= 1.4 if cleared == runs else 1.15
            else:
                continue
            changed.append(number)
            calibration[number] = (strength, base)
        print(f'pass {round_number}: changed {len(changed)} stages', flush=True)
        if last:
            unclear = [n for n in numbers if int(results[n]['cleared']) == 0]
            if unclear:
                # Those were made weaker above: play them again until each is cleared.
                for _ in range(6):
                    maker.write_stages(calibration)
                    again = play(runs, unclear)
                    results.update(again)
                    unclear = [n for n in unclear if int(again[n]['cleared']) == 0]
                    for n in unclear:
                        calibration[n] = (calibration[n][0] * 0.75, 0)
                    if not unclear:
                        break
    for number in numbers:
        best = int(results[number]['best_score'])
        calibration[number] = (calibration[number][0], max(1, round(best * 0.9 / THREE_STARS)))
    write_table(calibration)
    maker.write_stages(calibration)
    write_doc(results, calibration)
    print(f'{sum(1 for n in numbers if int(results[n]["cleared"]) > 0)} of {len(numbers)} stages cleared')


if __name__ == '__main__':
    main()
