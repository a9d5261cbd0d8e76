"""Checks the built sounds as the game will hear them.

Run with: /usr/bin/python3 -m unittest discover -s art/sound -p 'test_*.py'
The sounds are built first (incrementally) into FENNORY_ASSET_DIR, or into a scratch folder.
"""
import os
import subprocess
import sys
import tempfile
import unittest

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from analyse import decode, level_db, seam_jump  # noqa: E402

# Every file that the game's sound table names, by how it is played.
TUNES = ["BGM_01", "BGM_02", "BGM_03", "BGM_04", "BGM_05"]
LOOPED = ["num", "count", "P001_chew", "P002_foam", "P002_water", "P002_wind", "P003_mmove",
          "P003_machine", "P004_slide", "P005_int", "P006_dig", "P006_onsand"]
ONE_SHOTS = [
    "button", "pick", "stepcorrect", "complete", "com_giftopen", "com_idea", "close", "popup",
    "camera", "title_1", "move_in", "P001_particles", "P002_fleadead1", "P002_fleadead2",
    "P002_fleadead3", "P002_card", "P002_press", "P002_popboom", "P002_brush", "P002_perfume",
    "P002_boom", "P005_gain", "P005_collide", "P005_fete", "P005_jump", "P005_gainfly", "P006_find",
    "P006_boom", "P007_landwood", "P007_water2", "P007_fall", "P007_shot", "P007_jumpon",
    "P008_takepho", "P008_raise", "P008_viewer", "P008_correct", "P008_wrong", "P009_box",
    "P032_buildin"]
VOICES = (
    ["P001_tech01"] + [f"P001_instr{i:02d}" for i in range(1, 5)]
    + [f"P002_tech{i:02d}" for i in range(1, 12)] + [f"P003_tech{i:02d}" for i in range(1, 9)]
    + ["P004_tech01", "P004_tech02", "P005_tech01", "P005_instr01", "P005_instr02"]
    + [f"P006_tech{i:02d}" for i in range(1, 6)]
    + ["P007_tech01", "P007_instr01", "P007_tech02", "P007_tech03"]
    + [f"P008_tech{i:02d}" for i in range(1, 5)] + [f"P008_instr{i:02d}" for i in range(1, 4)]
    + [f"P008_pho{i:02d}" for i in range(1, 4)] + [f"P008_clo{i:02d}" for i in range(1, 7)]
    + ["P009_tech01", "P009_tech02"] + [f"P009_instr{i:02d}" for i in range(1, 5)]
    + [f"P032_tech{i:02d}" for i in range(1, 4)] + ["P035_instr01"]
    + ["com_nocoin", "pet01_happy", "pet01_sad", "pet01_chaw", "com_praise01", "com_praise02",
       "com_praise03", "title", "com_perday", "com_finish01", "com_finish02", "com_think01",
       "com_think02", "com_count", "com_fashion01", "com_fashion02"])

# Seconds each kind may last: a voice longer than this would hold up what waits for its end.
LENGTHS = {"tune": (30.0, 90.0), "loop": (0.3, 2.5), "effect": (0.1, 3.0), "voice": (0.6, 2.5)}
# Sounds whose use fixes their length more tightly than their kind does.
SPECIAL_LENGTHS = {
    "com_count": (3.0, 4.2),      # three, two, one, go: a picture every 0.8 s
    "P008_instr02": (0.8, 2.0),   # the judges start when it ends
    "P005_int": (0.3, 0.6),       # stopped 0.6 s after it starts
    "P001_chew": (0.3, 2.0),      # stopped 2 s after each bite
    "button": (0.1, 0.4), "pick": (0.1, 0.4), "P002_popboom": (0.05, 0.3),
}


def kind_of(name):
    if name in TUNES:
        return "tune"
    if name in LOOPED:
        return "loop"
    return "voice" if name in VOICES else "effect"


class BuiltSounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = None
        out = os.environ.get("FENNORY_ASSET_DIR")
        if not out:
            cls.scratch = tempfile.TemporaryDirectory()
            out = cls.scratch.name
        cls.sound_dir = os.path.join(out, "sound")
        subprocess.run([sys.executable, os.path.join(HERE, "make.py"), out], check=True)
        cls.sounds = {}
        for name in TUNES + LOOPED + ONE_SHOTS + VOICES:
            path = os.path.join(cls.sound_dir, name + ".mp3")
            if os.path.exists(path):
                cls.sounds[name] = decode(path)

    @classmethod
    def tearDownClass(cls):
        if cls.scratch:
            cls.scratch.cleanup()

    def test_every_file_of_the_table_is_built(self):
        names = TUNES + LOOPED + ONE_SHOTS + VOICES
        self.assertEqual((len(TUNES), len(LOOPED) + len(ONE_SHOTS), len(VOICES)), (5, 52, 80))
        self.assertEqual(len(set(names)), 137)
        missing = [n for n in names if n not in self.sounds]
        self.assertEqual(missing, [])

    def test_lengths_fit_where_they_are_played(self):
        for name, (x, rate) in self.sounds.items():
            low, high = SPECIAL_LENGTHS.get(name, LENGTHS[kind_of(name)])
            with self.subTest(name):
                self.assertEqual(rate, 44100)
                self.assertTrue(low <= x.shape[1] / rate <= high, f"{x.shape[1] / rate:.2f} s")

    def test_nothing_clips_and_nothing_is_silent(self):
        for name, (x, _) in self.sounds.items():
            with self.subTest(name):
                self.assertLess(level_db(np.max(np.abs(x))), -1.0)
                self.assertGreater(level_db(np.sqrt(np.mean(x * x))), -35.0)

    def test_music_sits_below_effects_and_voices(self):
        def loudness(names):
            return [level_db(np.sqrt(np.mean(self.sounds[n][0] ** 2))) for n in names]
        loudest_tune = max(loudness(TUNES))
        self.assertLess(loudest_tune, np.median(loudness(ONE_SHOTS)) - 5.0)
        self.assertLess(loudest_tune, np.median(loudness(VOICES)) - 6.0)

    def test_loops_join_without_a_click_or_a_gap(self):
        for name in TUNES + LOOPED:
            x, rate = self.sounds[name]
            mono = x.mean(axis=0)
            edge = int(0.01 * rate)
            windows = mono[:len(mono) // edge * edge].reshape(-1, edge)
            levels = [level_db(np.sqrt(np.mean(w ** 2))) for w in windows]
            with self.subTest(name):
                self.assertLess(seam_jump(mono), 3.0)
                # Encoder padding would leave an edge quieter than any moment inside the loop.
                quietest_inside = min(levels[5:-5])
                self.assertGreater(min(levels[0], levels[-1]), quietest_inside - 6.0)

    def test_one_shots_start_and_end_at_rest(self):
        for name in ONE_SHOTS + VOICES:
            x, rate = self.sounds[name]
            mono = x.mean(axis=0)
            with self.subTest(name):
                self.assertLess(np.max(np.abs(mono[:8])), 0.05)
                self.assertLess(np.max(np.abs(mono[-int(0.005 * rate):])), 0.02)

    def test_a_second_build_remakes_nothing(self):
        before = {n: os.stat(os.path.join(self.sound_dir, n + ".mp3")).st_mtime_ns for n in self.sounds}
        subprocess.run([sys.executable, os.path.join(HERE, "make.py"), os.path.dirname(self.sound_dir)],
                       check=True)
        after = {n: os.stat(os.path.join(self.sound_dir, n + ".mp3")).st_mtime_ns for n in self.sounds}
        self.assertEqual(before, after)


if __name__ == "__main__":
    unittest.main()
