#!/usr/bin/env python3
"""Writes bench/resultats.md from the JSON output of a Google Benchmark run.

    bench_tessaron --benchmark_format=json --benchmark_out=run.json
    python3 scripts/resultats_bench.py run.json [more.json ...] [--sortie bench/resultats.md]

One table of every benchmark of the run(s): real and CPU time, iterations and
the counters. With repetitions only the medians are kept. The head names the
run's date, the machine (its processors and their model) and its load average
when the run began: figures of a shared machine mean little without them. The
model is not in Google Benchmark's output: it is read from /proc/cpuinfo, so
run the script on the machine that ran the benchmarks, or give --modele.
"""
import argparse
import json
import pathlib
import sys

UNITES = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
CHAMPS_FIXES = {
    "name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
    "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit",
    "aggregate_name", "aggregate_unit", "error_occurred", "error_message", "label",
}


class ErreurResultats(Exception):
    pass


def modele_processeur(cpuinfo="/proc/cpuinfo"):
    try:
        for ligne in pathlib.Path(cpuinfo).read_text().splitlines():
            if ligne.lower().startswith("model name"):
                return ligne.split(":", 1)[1].strip()
    except OSError:
        pass
    return "inconnu"


def lire(chemin):
    try:
        donnees = json.loads(pathlib.Path(chemin).read_text())
    except (OSError, json.JSONDecodeError) as e:
        raise ErreurResultats(f"{chemin}: not a Google Benchmark JSON output ({e})")
    if not isinstance(donnees, dict) or "context" not in donnees or "benchmarks" not in donnees:
        raise ErreurResultats(f"{chemin}: no context or benchmarks")
    return donnees


def nombre(v):
    if isinstance(v, float) and not v.is_integer():
        return f"{v:.4g}" if abs(v) < 1e4 else f"{v:,.0f}"
    return f"{int(v):,}"


def duree(v, unite):
    return f"{v:.4g} {unite}"


def lignes_du_tableau(benchmarks):
    medianes = {b.get("run_name") for b in benchmarks
                if b.get("run_type") == "aggregate" and b.get("aggregate_name") == "median"}
    for b in benchmarks:
        nom = b.get("run_name", b.get("name", "?"))
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") != "median":
                continue
        elif nom in medianes:
            continue
        if b.get("error_occurred"):
            yield f"| `{nom}` | error: {b.get('error_message', '')} | | | |"
            continue
        unite = b.get("time_unit", "ns")
        compteurs = [f"{k}={nombre(v)}" for k, v in b.items()
                     if k not in CHAMPS_FIXES and isinstance(v, (int, float))]
        if b.get("label"):
            compteurs.append(str(b["label"]))
        yield (f"| `{nom}` | {duree(b['real_time'], unite)} | {duree(b['cpu_time'], unite)} "
               f"| {nombre(b.get('iterations', 0))} | {', '.join(compteurs)} |")


def ecrire(sources, modele, nproc=None):
    """The text of resultats.md from the runs' JSON objects, the first one's context at the head."""
    contexte = sources[0]["context"]
    charge = contexte.get("load_avg") or []
    texte_charge = ", ".join(f"{c:.2f}" for c in charge) if charge else "unknown"
    processeurs = nproc or contexte.get("num_cpus", "?")
    date = contexte.get("date", "?")
    debut = [
        "# Latest benchmark figures",
        "",
        "Written by `scripts/resultats_bench.py` from the JSON output of one run; do not edit",
        "by hand. What each benchmark measures, its baseline and its goal: `bench/README.md`.",
        "Times are per iteration; a benchmark's ratio to its baseline is in its counters.",
        "",
        f"- Date: {date}",
        f"- Machine: {contexte.get('host_name', '?')}, {processeurs} processors ({modele}), "
        f"{contexte.get('mhz_per_cpu', '?')} MHz",
        f"- Load average at the start (1, 5, 15 min): {texte_charge}",
        f"- Build: {contexte.get('library_build_type', '?')} Google Benchmark library, "
        f"program `{pathlib.Path(contexte.get('executable', '?')).name}`",
        "",
        "| benchmark | real time | CPU time | iterations | counters |",
        "|---|---|---|---|---|",
    ]
    lignes = [l for s in sources for l in lignes_du_tableau(s["benchmarks"])]
    if not lignes:
        raise ErreurResultats("the run holds no benchmark")
    return "\n".join(debut + lignes) + "\n"


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("json", nargs="+", help="Google Benchmark JSON output(s) of one run")
    p.add_argument("--sortie", default=str(pathlib.Path(__file__).resolve().parent.parent / "bench" / "resultats.md"))
    p.add_argument("--modele", help="the processor model (default: /proc/cpuinfo)")
    p.add_argument("--nproc", type=int, help="the processors (default: the run's num_cpus)")
    a = p.parse_args(argv)
    try:
        texte = ecrire([lire(j) for j in a.json], a.modele or modele_processeur(), a.nproc)
    except ErreurResultats as e:
        print(f"resultats_bench: {e}", file=sys.stderr)
        return 1
    pathlib.Path(a.sortie).write_text(texte)
    return 0


if __name__ == "__main__":
    sys.exit(main())
