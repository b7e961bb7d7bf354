#!/usr/bin/env python3
"""bench/resultats.md from a small Google Benchmark JSON sample."""
import json
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import resultats_bench  # noqa: E402

CONTEXTE = {
    "date": "2026-12-28T10:25:19+00:00", "host_name": "vm", "executable": "/x/bench/bench_tessaron",
    "num_cpus": 15, "mhz_per_cpu": 2450, "load_avg": [0.53, 1.57, 3.47], "library_build_type": "release",
}


def iteration(nom, reel, cpu, **compteurs):
    return {"name": nom, "run_name": nom, "run_type": "iteration", "iterations": 12, "real_time": reel,
            "cpu_time": cpu, "time_unit": "ms", **compteurs}


def agregat(nom, genre, reel):
    return {"name": f"{nom}_{genre}", "run_name": nom, "run_type": "aggregate", "aggregate_name": genre,
            "iterations": 5, "real_time": reel, "cpu_time": reel, "time_unit": "ms"}


class Resultats(unittest.TestCase):
    def ecrire(self, benchmarks, *options):
        dossier = tempfile.TemporaryDirectory()
        self.addCleanup(dossier.cleanup)
        d = pathlib.Path(dossier.name)
        (d / "run.json").write_text(json.dumps({"context": CONTEXTE, "benchmarks": benchmarks}))
        code = resultats_bench.main([str(d / "run.json"), "--sortie", str(d / "r.md"), *options])
        return code, (d / "r.md").read_text() if (d / "r.md").exists() else ""

    def test_tete_et_lignes(self):
        code, texte = self.ecrire([iteration("BM_Lire", 48.6, 40.5, ratio_cp=7.2),
                                   iteration("BM_Ecrire/1", 12.25, 3.0, label="dd")],
                                  "--modele", "AMD EPYC")
        self.assertEqual(code, 0)
        self.assertIn("- Date: 2026-12-28T10:25:19+00:00", texte)
        self.assertIn("- Machine: vm, 15 processors (AMD EPYC)", texte)
        self.assertIn("- Load average at the start (1, 5, 15 min): 0.53, 1.57, 3.47", texte)
        self.assertIn("| `BM_Lire` | 48.6 ms | 40.5 ms | 12 | ratio_cp=7.2 |", texte)
        self.assertIn("| `BM_Ecrire/1` | 12.25 ms | 3 ms | 12 | dd |", texte)

    def test_les_repetitions_donnent_leur_mediane(self):
        b = [iteration("BM_A", 1.0, 1.0), iteration("BM_A", 3.0, 3.0), agregat("BM_A", "mean", 2.0),
             agregat("BM_A", "median", 2.5), agregat("BM_A", "stddev", 1.0)]
        _, texte = self.ecrire(b, "--modele", "m")
        lignes = [l for l in texte.splitlines() if l.startswith("| `BM_A`")]
        self.assertEqual(lignes, ["| `BM_A` | 2.5 ms | 2.5 ms | 5 |  |"])

    def test_une_erreur_est_ecrite(self):
        b = [{"name": "BM_X", "run_name": "BM_X", "run_type": "iteration", "error_occurred": True,
              "error_message": "base absente"}]
        _, texte = self.ecrire(b, "--modele", "m")
        self.assertIn("| `BM_X` | error: base absente |", texte)

    def test_entrees_refusees(self):
        dossier = tempfile.TemporaryDirectory()
        self.addCleanup(dossier.cleanup)
        d = pathlib.Path(dossier.name)
        (d / "coupe.json").write_text('{"context": {}, "benchmarks": [{"name": "BM_A"')
        (d / "vide.json").write_text(json.dumps({"context": CONTEXTE, "benchmarks": []}))
        for nom in ("coupe.json", "vide.json", "absent.json"):
            with self.subTest(nom=nom):
                self.assertEqual(resultats_bench.main([str(d / nom), "--sortie", str(d / "r.md")]), 1)
                self.assertFalse((d / "r.md").exists())


if __name__ == "__main__":
    unittest.main()
