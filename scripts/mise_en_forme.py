#!/usr/bin/env python3
"""Fails on a changed line of C++ that clang-format would change.

The lines checked are those that differ between the working tree and the
merge base of HEAD with the base commit: git clang-format (clang-format 14,
the style of the tree's .clang-format) formats them, and any change it makes
is a fault, printed as a diff. Lines nobody changed are left alone, so that
the tree is held to the style one change at a time.

The base, first found:
  - --base REV, or the environment's TESSARON_BASE_FORMAT (a pull request's
    CI names its target branch, e.g. origin/main: only the branch's own
    lines are checked);
  - the commit in scripts/format-base (one line, '#' starts a comment):
    every line changed after it is held to the style. On a clean clone of a
    branch, the merge base of HEAD with that commit is the commit itself
    whenever the branch starts after it.
Without a git work tree, or when the base is not in the history (a shallow
clone, an archive), the check is skipped and says why.

  scripts/mise_en_forme.py [--racine DIR] [--base REV]
Exits 1 on a misformatted changed line, 2 when clang-format or git is
missing, 0 otherwise.
"""
import argparse
import os
import pathlib
import shutil
import subprocess
import sys

EXTENSIONS = "h,hpp,hxx,cpp,cc,cxx"
FICHIER_BASE = "scripts/format-base"


def outil(*noms):
    """The first of noms found on the PATH, else None."""
    for nom in noms:
        chemin = shutil.which(nom)
        if chemin:
            return chemin
    return None


def git(racine, *args):
    """Runs git in racine: (exit status, stdout stripped)."""
    p = subprocess.run(["git", *args], cwd=racine, capture_output=True, text=True)
    return p.returncode, p.stdout.strip()


def base_enregistree(racine):
    """The commit named by scripts/format-base, else None."""
    chemin = pathlib.Path(racine) / FICHIER_BASE
    if not chemin.is_file():
        return None
    for ligne in chemin.read_text().splitlines():
        ligne = ligne.split("#", 1)[0].strip()
        if ligne:
            return ligne
    return None


def commit_de_base(racine, base):
    """The merge base of HEAD with base: (commit, None) or (None, why skipped)."""
    if git(racine, "rev-parse", "--is-inside-work-tree") != (0, "true"):
        return None, "not a git work tree"
    if not base:
        return None, f"no base ({FICHIER_BASE} names none)"
    code, commit = git(racine, "rev-parse", "--verify", "--quiet", f"{base}^{{commit}}")
    if code != 0:
        return None, f"base {base} is not in the history (shallow clone?)"
    code, fusion = git(racine, "merge-base", "HEAD", commit)
    if code != 0:
        return None, f"HEAD and base {base} share no history"
    return fusion, None


def verifier(racine, base):
    """(exit status, report lines) of the check of racine against base."""
    git_clang_format = outil("git-clang-format-14", "git-clang-format")
    clang_format = outil("clang-format-14", "clang-format")
    if not shutil.which("git") or not git_clang_format or not clang_format:
        return 2, ["format: git, git-clang-format or clang-format is missing (package clang-format)"]
    commit, pourquoi = commit_de_base(racine, base)
    if not commit:
        return 0, [f"format: skipped: {pourquoi}"]
    # clang-format 14's git clang-format exits 0 whatever it finds: a fault
    # is a diff in its output.
    p = subprocess.run([sys.executable, git_clang_format, "--binary", clang_format, "--style", "file",
                        "--extensions", EXTENSIONS, "--diff", commit, "--"],
                       cwd=racine, capture_output=True, text=True,
                       env={**os.environ, "GIT_PAGER": "cat", "GIT_CONFIG_NOSYSTEM": "1"})
    if p.returncode != 0:
        return 2, [f"format: git clang-format failed ({p.returncode})", p.stderr.strip()]
    sortie = p.stdout.rstrip("\n")
    if "\ndiff --git " in "\n" + sortie:
        fichiers = [ligne.split(" b/", 1)[-1] for ligne in sortie.splitlines() if ligne.startswith("diff --git ")]
        return 1, [sortie, f"format: {len(fichiers)} file(s) with misformatted changed lines since "
                           f"{commit[:12]}: {', '.join(fichiers)}",
                   f"  fix them with: git clang-format --style file --extensions {EXTENSIONS} {commit[:12]}"]
    return 0, [f"format: the lines changed since {commit[:12]} are formatted"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--racine", default=pathlib.Path(__file__).resolve().parent.parent, type=pathlib.Path)
    parser.add_argument("--base", help="the base revision (default: TESSARON_BASE_FORMAT, else "
                                       f"the commit of {FICHIER_BASE})")
    args = parser.parse_args()
    base = args.base or os.environ.get("TESSARON_BASE_FORMAT") or base_enregistree(args.racine)
    code, lignes = verifier(args.racine, base)
    for ligne in lignes:
        print(ligne)
    return code


if __name__ == "__main__":
    sys.exit(main())
