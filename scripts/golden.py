#!/usr/bin/env python3
"""Golden master of the whole program: random but realistic sessions typed
through the headless front-end, with everything they leave behind.

    scripts/golden.py record BINARY OUTDIR [--count N] [--seed S]
    scripts/golden.py compare OUTDIR_A OUTDIR_B

`record` runs N sessions (designs on both paths and in both unit systems,
calculations, the feedline utility, every save kind with random answers,
recalls, reports on the screen and to both printers, layout drawings) and
keeps, per session, the key script, the final screen, the transcript, the
shapes and every file the session wrote. Record before a restructuring and
after it, then `compare`: any byte that differs is a change of behaviour.
"""
import filecmp
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile


def num(rng, choices):
    return rng.choice(choices)


def design_block(rng):
    f1 = num(rng, ["3.5", "7", "10", "14", "13.5", "20", "28", "50", "144", "2", "1.8", "420", "5.1"])
    fh = num(rng, ["30", "14.35", "54", "148", "29.7", "450", "4", "15.3", "35", "1296", "60"])
    metric = rng.random() < 0.5
    if metric:
        dias = [num(rng, ["12.7", "19.05", "25", "6", "10", "30", "3"]) for _ in range(3)]
    else:
        dias = [num(rng, [".5", ".75", "1", "1.25", ".25", ".375", "2"]) for _ in range(3)]
    s = "D%s\n%s\n%s\n%s\n%s\n" % (f1, fh, dias[0], dias[1], dias[2])
    if rng.random() < 0.6:
        tau = num(rng, [".9", ".85", ".8", ".95", ".93", ".88", ".78", ".97", ".76171"])
        sigma = num(rng, [".06", ".16", ".1", ".04", ".08", ".14", ".18", ".2", ".22", ".05"])
        s += "Y\n%s\n%s\n\n" % (tau, sigma)
    else:
        n = num(rng, ["11", "8", "14", "20", "5", "30", "48", "4.5", "2", "12"])
        boom = num(rng, ["300", "240", "25", "10", "150", "7.5", "600", "48"])
        s += "N\n%s\n%s\n\n\n" % (n, boom)
    return s, metric


def calc_block(rng):
    z = num(rng, ["200", "100", "150", "300", "450", "80", "50", "600", "120"])
    s = "C\n\n%s\n" % z
    if rng.random() < 0.4:
        s += "Y\n%s\n%s\n\n" % (num(rng, [".5", ".75", "1", "12", "20"]), num(rng, ["Y", "N", ""]))
    else:
        s += "N\n"
    return s


def name(rng, ext):
    return "f%d%s" % (rng.randrange(1000), ext)


def save_block(rng):
    kind = rng.choice("LNWA")
    freq = num(rng, ["14", "21", "0", "7.1", "146", "-5", "30"])
    if kind == "L":
        return "SL%s\n\n" % name(rng, ".LPA")
    if kind == "N":
        return "SN%s\n%s\n%s\n%s\n%s\n%s\n%s\n\n" % (
            num(rng, ["y", "N", ""]), name(rng, ".NEC"), "LPDA", "14-30 MHz", "TAU .9", "me", freq)
    if kind == "W":
        s = "SW%s\ndesc\n%s\n" % (name(rng, ".ANT"), freq)
        if rng.random() < 0.5:
            s += "y\n%s\n" % num(rng, ["10", "45", "90", "0", "30"])
        else:
            s += "N\n"
        s += num(rng, ["N\n", "Y\n12\n", "\n6\n", "Y\n.5\n3\n"]) + "\n"
        return s
    s = "SA%s\ndesc\n%s\n%s\n%s\n" % (name(rng, ".ANT"), freq, num(rng, ["2", "1.5", "4"]), num(rng, [".5", ".25"]))
    s += num(rng, ["N\n", "Y\n12\n", "\n6\n"]) + "\n"
    return s


def session(rng):
    s = rng.choice(["N\n", "Ny\n", "n\nY\n", "N\nn\n"])
    blocks = rng.randrange(2, 9)
    for _ in range(blocks):
        r = rng.random()
        if r < 0.25:
            s += design_block(rng)[0]
        elif r < 0.45:
            s += calc_block(rng)
        elif r < 0.65:
            s += save_block(rng)
        elif r < 0.72:
            s += "R%s\n" % rng.choice(["f1.LPA", "nope.LPA", ""])
        elif r < 0.82:
            s += "P%s" % rng.choice(["V" + "\n" * 8, "P" + "\n" * 4, "A" + "\n" * 4, "M"])
        elif r < 0.88:
            s += "E" + rng.choice(["\n", "1\n20\n\n", "Y\n.92\n.1\n\n", "9\n", "\n\n\n"])
        elif r < 0.93:
            s += rng.choice(["{F1}\n\n\n\n", "{F10}\nC\n", "{F10}\nM\n", "Q\nC\n"])
        else:
            s += rng.choice(["x", "\n", "D{F10}\nM\n", "C", "S", "P"])
    end = rng.random()
    if end < 0.3:
        s += "PL"
    elif end < 0.4:
        s += "Q"
    return s


def record(binary, outdir, count, seed):
    binary = os.path.abspath(binary)
    os.makedirs(outdir, exist_ok=True)
    rng = random.Random(seed)
    for i in range(count):
        keys = session(rng)
        if rng.random() < 0.75:
            # Most sessions start from a design that calculates, so the saves,
            # reports and drawings after it have something to work on.
            f1 = rng.choice(["3.5", "7", "14", "50", "144", "13"])
            ratio = rng.choice(["2", "1.5", "2.2", "1.3", "3"])
            fh = "%g" % (float(f1) * float(ratio))
            d = rng.choice([".5\n.75\n.75", "1\n1.25\n1", ".25\n.5\n.375"])
            tail = rng.choice(["Y\n.9\n.06\n\n", "Y\n.85\n.14\n\n", "N\n12\n300\n\n\n", "Y\n.93\n.16\n\n"])
            keys = "N\nD%s\n%s\n%s\n%s" % (f1, fh, d, tail) + calc_block(rng) + \
                "".join(save_block(rng) for _ in range(rng.randrange(0, 4))) + keys[2:]
        out = os.path.join(outdir, "%04d" % i)
        os.makedirs(out, exist_ok=True)
        with open(os.path.join(out, "keys"), "w") as f:
            f.write(keys)
        with tempfile.TemporaryDirectory(prefix="veldar-golden-") as work:
            env = dict(os.environ)
            env.pop("VELDAR_LPT1", None)
            env.pop("VELDAR_LPT2", None)
            p = subprocess.run([binary, "--keys", os.path.join(out, "keys"), "--screen", "_screen", "--transcript",
                                "_transcript", "--shapes", "_shapes"], cwd=work, env=env, capture_output=True)
            with open(os.path.join(out, "_status"), "w") as f:
                f.write("%d\n%s" % (p.returncode, p.stderr.decode(errors="replace")))
            for n in sorted(os.listdir(work)):
                if n.startswith("_"):
                    # The recall's listing shows the working directory: kept as one fixed name.
                    with open(os.path.join(work, n), "rb") as f:
                        data = f.read().replace(work.encode(), b"/WORK")
                    with open(os.path.join(out, n), "wb") as f:
                        f.write(data)
                else:
                    shutil.copy(os.path.join(work, n), os.path.join(out, n))


def masked(path):
    with open(path, "rb") as f:
        return re.sub(rb"[-+.0-9E]+ Bytes free", b"# Bytes free", f.read())


def compare(a, b):
    bad = 0
    for d in sorted(os.listdir(a)):
        da, db = os.path.join(a, d), os.path.join(b, d)
        la = sorted(os.listdir(da))
        lb = sorted(os.listdir(db)) if os.path.isdir(db) else []
        if la != lb:
            print("%s: files differ: %s / %s" % (d, la, lb))
            bad += 1
            continue
        _, mismatch, errors = filecmp.cmpfiles(da, db, la, shallow=False)
        # The free space the recall's listing shows changes from run to run.
        mismatch = [n for n in mismatch if masked(os.path.join(da, n)) != masked(os.path.join(db, n))]
        if mismatch or errors:
            print("%s: %s" % (d, " ".join(mismatch + errors)))
            bad += 1
    print("%d sessions, %d differ" % (len(os.listdir(a)), bad))
    return 1 if bad else 0


def main():
    args = sys.argv[1:]
    if len(args) >= 3 and args[0] == "record":
        count, seed = 400, 1
        rest = args[3:]
        while rest:
            if rest[0] == "--count":
                count = int(rest[1])
            elif rest[0] == "--seed":
                seed = int(rest[1])
            rest = rest[2:]
        record(args[1], args[2], count, seed)
        return 0
    if len(args) == 3 and args[0] == "compare":
        return compare(args[1], args[2])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
