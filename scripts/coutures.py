#!/usr/bin/env python3
"""Fails on any library unit that reaches the file system or the clock directly.

Files are reached through the file-system seam (SystemeFichiers(),
foundation/noyau/SystemeFichiers.h), the monotonic clock through IHorloge
(HorlogeCourante(), HorlogeReelle(), foundation/systeme/Horloge.h) and the
calendar time through IHorlogeMurale (HorlogeMurale(),
foundation/noyau/HorlogeMurale.h), so that tests can put theirs in place.

The system layer, where the real implementations make the system calls, is
exactly the units of SYSTEME below (header and source); every other C++
source and header of the tree is checked, except test code (tests/ folders,
essais/, bench/, fuzz/, integration/) and the build tools (tools/).

What counts as a direct call (comments, string and character literals and
#include lines are blanked first; a name preceded by '.', '->' or a
qualifier other than '::' or 'std::' is someone's member, not the call):
  - the C library's calls that name or open a file, or act on an open file's
    data, times, rights or locks: open, openat, creat, fopen, freopen,
    opendir, mkdir, rmdir, unlink, rename, renameat2, remove (one argument:
    std::remove(first, last, value) is the algorithm), link, symlink,
    readlink, realpath, stat, lstat, fstat, statx, statvfs, statfs, access,
    chmod, chown, lchown, truncate, ftruncate, fsync, fdatasync, futimens,
    utimensat, mkstemp, mkdtemp, tmpfile, the xattr calls, flock... (see
    APPELS_FICHIERS); read, write, close, lseek, fcntl and the like are
    left alone: they serve sockets, pipes and eventfds too, and a file's
    descriptor comes from an open that is caught;
  - the C++ file streams (std::ifstream, std::ofstream, std::fstream, their
    basic_ forms and std::filebuf);
  - the std::filesystem operations that query or change the file system
    (exists, status, is_regular_file, file_size, canonical,
    create_directories, remove_all, rename, copy_file, permissions,
    directory_iterator... see OPERATIONS_FILESYSTEM), also through an alias
    'namespace fs = std::filesystem;'; 'using namespace std::filesystem' is
    refused, since it would hide them; path arithmetic, absolute() and
    current_path() (the process's working folder) are not file operations;
  - a read of a clock: time(...), std::time, clock(), clock_gettime,
    gettimeofday, ftime, timespec_get, and now() of every std::chrono clock
    (system_clock, steady_clock, high_resolution_clock, utc_clock...), also
    through an alias 'using Clock = std::chrono::steady_clock;'.

The allow-list (scripts/coutures-permises.txt) holds the sites kept on
purpose, one entry a line, fields separated by '|' (which no field holds):
    path | reason                        every site of the file
    path | function NAME | reason        the sites inside the body of the
                                         function NAME (or CLASS::NAME)
    path | line TEXT | reason            the sites on lines holding TEXT
An entry without a reason, naming no file, or allowing no site fails.

  scripts/coutures.py [--racine DIR] [--permises FILE]
Prints each site as 'file:line: call: ...' and each bad entry as
'allow-list:line: ...', and exits 1 when there is one.
"""
import argparse
import pathlib
import re
import sys

# The units of the system layer: the seams' real implementations.
SYSTEME = (
    "foundation/noyau/SystemeFichiers",
    "foundation/noyau/HorlogeMurale",
    "foundation/systeme/Horloge",
)
# Test code and tools: outside the check.
DOSSIERS_HORS = ("essais", "bench", "fuzz", "integration", "tools")
EXTENSIONS = (".h", ".cpp")

APPELS_FICHIERS = (
    "open", "open64", "openat", "openat2", "creat", "fopen", "fopen64", "freopen", "fdopendir", "opendir",
    "scandir", "scandirat", "nftw", "ftw", "glob",
    "mkdir", "mkdirat", "rmdir", "unlink", "unlinkat", "rename", "renameat", "renameat2", "remove",
    "link", "linkat", "symlink", "symlinkat", "readlink", "readlinkat", "realpath", "canonicalize_file_name",
    "stat", "stat64", "lstat", "lstat64", "fstat", "fstat64", "fstatat", "statx", "statvfs", "fstatvfs",
    "statfs", "fstatfs", "access", "faccessat", "euidaccess", "eaccess",
    "chmod", "fchmod", "fchmodat", "lchmod", "chown", "fchown", "lchown", "fchownat",
    "truncate", "ftruncate", "fsync", "fdatasync", "syncfs", "sync_file_range", "fallocate", "posix_fallocate",
    "utime", "utimes", "lutimes", "futimes", "futimens", "utimensat",
    "mkstemp", "mkstemps", "mkostemp", "mkostemps", "mkdtemp", "tmpfile", "tmpnam", "tempnam",
    "getxattr", "lgetxattr", "fgetxattr", "setxattr", "lsetxattr", "fsetxattr", "listxattr", "llistxattr",
    "flistxattr", "removexattr", "lremovexattr", "fremovexattr",
    "flock", "lockf", "mknod", "mknodat", "mkfifo", "mkfifoat",
)
OPERATIONS_FILESYSTEM = (
    "exists", "status", "symlink_status", "is_block_file", "is_character_file", "is_directory", "is_empty",
    "is_fifo", "is_other", "is_regular_file", "is_socket", "is_symlink", "file_size", "hard_link_count",
    "last_write_time", "permissions", "read_symlink", "canonical", "weakly_canonical", "relative", "proximate",
    "equivalent", "space", "temp_directory_path", "create_directory", "create_directories",
    "create_directory_symlink", "create_hard_link", "create_symlink", "copy", "copy_file", "copy_symlink",
    "remove", "remove_all", "rename", "resize_file", "directory_iterator", "recursive_directory_iterator",
    "directory_entry",
)
HORLOGES_CHRONO = ("system_clock", "steady_clock", "high_resolution_clock", "utc_clock", "tai_clock",
                   "gps_clock", "file_clock")

# A name called as the C library's: nothing or '::' or 'std::' before it,
# and no member access or other qualifier.
APPEL_FICHIER = re.compile(r"(?<![\w.>:])(?:::|std::)?\b(?P<nom>%s)\s*\(" % "|".join(APPELS_FICHIERS))
FLUX_FICHIER = re.compile(r"(?<![\w.>:])(?:std::)?\b(?:basic_)?(?:(?:i|o)?fstream|filebuf)\b")
USING_FILESYSTEM = re.compile(r"\busing\s+namespace\s+(?:::)?std::(?:experimental::)?filesystem\b")
ALIAS_FILESYSTEM = re.compile(r"\bnamespace\s+(\w+)\s*=\s*(?:::)?std::(?:experimental::)?filesystem\s*;")
HORLOGE_CHRONO = re.compile(r"\b(?:%s)\s*::\s*now\s*\(" % "|".join(HORLOGES_CHRONO))
ALIAS_HORLOGE = re.compile(r"\busing\s+(\w+)\s*=\s*(?:::)?(?:std::)?(?:chrono::)?(?:%s)\s*;" % "|".join(HORLOGES_CHRONO))
APPEL_HORLOGE = re.compile(r"(?<![\w.>:])(?:::|std::)?\b(?:time\s*\((?!\s*\))|clock\s*\(\s*\)|"
                           r"clock_gettime\s*\(|gettimeofday\s*\(|ftime\s*\(|timespec_get\s*\()")

MESSAGE_FICHIER = "the file system outside its seam (SystemeFichiers(), foundation/noyau/SystemeFichiers.h)"
MESSAGE_HORLOGE = ("a clock read outside its seams (HorlogeCourante(), foundation/systeme/Horloge.h; "
                   "HorlogeMurale(), foundation/noyau/HorlogeMurale.h)")


# The characters where blanchir has something to decide; it copies the runs
# between them whole.
REMARQUABLE = re.compile(r"""[\n"'/#uULR]""")
INCLUSION = re.compile(r"#\s*include\b")
CHAINE_BRUTE = re.compile(r'(?:u8|u|U|L)?R"([^()\\ ]{0,16})\(')


def blanchir(texte):
    """The text with comments, string and character literals and #include
    lines replaced by blanks, its line breaks kept."""
    sortie = []
    i, n = 0, len(texte)
    debut_ligne = True
    while i < n:
        c = texte[i]
        if debut_ligne and c in " \t":
            sortie.append(c)
            i += 1
            continue
        if debut_ligne and c == "#" and INCLUSION.match(texte, i, i + 40):
            fin = texte.find("\n", i)
            fin = n if fin < 0 else fin
            sortie.append(" " * (fin - i))
            i = fin
            continue
        debut_ligne = c == "\n"
        if texte.startswith("//", i):
            fin = texte.find("\n", i)
            fin = n if fin < 0 else fin
            sortie.append(" " * (fin - i))
            i = fin
            continue
        if texte.startswith("/*", i):
            fin = texte.find("*/", i + 2)
            fin = n if fin < 0 else fin + 2
            sortie.append(re.sub(r"[^\n]", " ", texte[i:fin]))
            i = fin
            continue
        brut = CHAINE_BRUTE.match(texte, i, i + 24) if c in "uULR" else None
        if brut and (i == 0 or not (texte[i - 1].isalnum() or texte[i - 1] == "_")):
            fin = texte.find(")" + brut.group(1) + '"', brut.end())
            fin = n if fin < 0 else fin + len(brut.group(1)) + 2
            sortie.append(re.sub(r"[^\n]", " ", texte[i:fin]))
            i = fin
            continue
        if c == '"' or (c == "'" and not separateur_chiffres(texte, i)):
            j = i + 1
            while j < n and texte[j] != c and texte[j] != "\n":
                j += 2 if texte[j] == "\\" else 1
            fin = min(j + 1, n)
            sortie.append(c + " " * (fin - i - 2) + c if fin - i >= 2 else c)
            i = fin
            continue
        # Up to the next character that may start something: nothing between
        # is a line's start.
        suivant = REMARQUABLE.search(texte, i + 1)
        fin = n if suivant is None else suivant.start()
        sortie.append(texte[i:fin])
        i = fin
    return "".join(sortie)


def separateur_chiffres(texte, i):
    """The quote at i separates digits (1'000'000), rather than opening a
    character literal (u'x', L'x', 'x')."""
    m = re.search(r"[\w']*$", texte[max(0, i - 40):i])
    mot = m.group(0) if m else ""
    return bool(mot) and mot[0].isdigit()


def fonctions(texte):
    """(start, end, name) of the function bodies of a blanked text, the name
    as 'Name' or 'Class::Name'; a lambda's or a local class's body belongs to
    the function around it. A heuristic over braces and the text before them,
    enough for the allow-list's 'function NAME'."""
    corps = []
    pile = []        # per open brace: "portee" (namespace, class...), "fonction", "membre", "bloc"
    debut, nom = 0, ""
    entete = []      # the text since the last ';', '{' or '}' outside functions
    for i, c in enumerate(texte):
        if "fonction" in pile:
            if c == "{":
                pile.append("bloc")
            elif c == "}" and pile.pop() == "fonction":
                corps.append((debut, i, nom))
                entete = []
            continue
        if c == "{":
            tete = "".join(entete)
            if "membre" in pile or initialiseur_membre(tete):
                pile.append("membre")  # the constructor's body comes after it
                entete.append(c)
                continue
            trouve = nom_fonction(tete)
            if trouve is not None:
                pile.append("fonction")
                debut, nom = i, trouve
            else:
                pile.append("portee" if re.search(r"\b(namespace|extern|class|struct|union|enum)\b", tete) else "bloc")
            entete = []
        elif c == "}":
            if pile and pile.pop() == "membre":
                entete.append(c)
            else:
                entete = []
        elif c == ";" and "membre" not in pile:
            entete = []
        else:
            entete.append(c)
    return corps


def initialiseur_membre(tete):
    """The text before '{' ends a constructor's member initialiser: 'T::T(a)
    : FA(a), FB' (the brace initialises FB)."""
    tete = tete.replace("::", "  ")
    return bool(re.search(r"\)[^()]*:", tete)) and bool(re.search(r"\w\s*$", tete)) and \
        not re.search(r"\b(class|struct|union|enum)\b[^()]*$", tete)


def nom_fonction(tete):
    """The qualified name of the function that a text before '{' defines,
    None when it defines none (a namespace, a class, an initialiser)."""
    tete = tete.strip()
    if not tete or re.match(r"(namespace|extern)\b", tete) or re.search(r"=\s*$", tete):
        return None
    if re.search(r"\b(class|struct|union|enum)\b[^()]*$", tete):
        return None
    m = re.search(r"((?:~?\w+\s*::\s*)*~?\w+|operator\s*\S+?)\s*\(", tete)
    if not m or re.match(r"(if|for|while|switch|catch|return|sizeof|decltype)\b", m.group(1)):
        return None
    return re.sub(r"\s+", "", m.group(1))


def appel_unique(texte, debut):
    """The call whose '(' is at debut has one argument at most."""
    profondeur = 0
    for c in texte[debut:]:
        if c in "([{":
            profondeur += 1
        elif c in ")]}":
            profondeur -= 1
            if profondeur == 0:
                return True
        elif c == "," and profondeur == 1:
            return False
    return True


def sites(texte):
    """(blanked text, [(line, call, message, position)]) of the direct calls
    of a C++ text."""
    blanc = blanchir(texte)
    trouves = []

    def ajouter(position, appel, message):
        trouves.append((blanc.count("\n", 0, position) + 1, re.sub(r"\s+", "", appel), message, position))

    for m in APPEL_FICHIER.finditer(blanc):
        if m.group("nom") == "remove" and not appel_unique(blanc, m.end() - 1):
            continue  # std::remove(first, last, value): the algorithm
        ajouter(m.start(), m.group(0), MESSAGE_FICHIER)
    for m in FLUX_FICHIER.finditer(blanc):
        ajouter(m.start(), m.group(0), MESSAGE_FICHIER)
    for m in USING_FILESYSTEM.finditer(blanc):
        ajouter(m.start(), m.group(0), "hides the std::filesystem operations from this check: qualify them")
    prefixes = [r"std\s*::\s*(?:experimental\s*::\s*)?filesystem"] + [re.escape(a) for a in ALIAS_FILESYSTEM.findall(blanc)]
    operation = re.compile(r"(?<![\w.>])(?:::)?(?:%s)\s*::\s*(?:%s)\b(?!\s*::)" % (
        "|".join(prefixes), "|".join(OPERATIONS_FILESYSTEM)))
    for m in operation.finditer(blanc):
        ajouter(m.start(), m.group(0), MESSAGE_FICHIER)
    for m in HORLOGE_CHRONO.finditer(blanc):
        ajouter(m.start(), m.group(0), MESSAGE_HORLOGE)
    for alias in ALIAS_HORLOGE.findall(blanc):
        for m in re.finditer(r"(?<![\w.>])%s\s*::\s*now\s*\(" % re.escape(alias), blanc):
            ajouter(m.start(), m.group(0), MESSAGE_HORLOGE)
    for m in APPEL_HORLOGE.finditer(blanc):
        ajouter(m.start(), m.group(0), MESSAGE_HORLOGE)
    uniques = {}
    for t in sorted(trouves):
        uniques.setdefault(t[:3], t)
    return blanc, list(uniques.values())


def verifiee(relatif):
    """The file is library code outside the system layer."""
    parties = relatif.split("/")
    if parties[0] in DOSSIERS_HORS or "tests" in parties[:-1]:
        return False
    return relatif.rsplit(".", 1)[0] not in SYSTEME


def fichiers(racine):
    for chemin in sorted(racine.rglob("*")):
        relatif = chemin.relative_to(racine)
        if relatif.parts[0].startswith(("build", ".")) or chemin.suffix not in EXTENSIONS:
            continue
        if chemin.is_file() and verifiee(relatif.as_posix()):
            yield relatif.as_posix(), chemin


class Entree:
    def __init__(self, ligne, chemin, genre, valeur, raison):
        self.ligne, self.chemin, self.genre, self.valeur, self.raison = ligne, chemin, genre, valeur, raison
        self.servie = False

    def permet(self, chemin, fonction, texte_ligne):
        if chemin != self.chemin:
            return False
        if self.genre == "function":
            return fonction == self.valeur or fonction.endswith("::" + self.valeur)
        if self.genre == "line":
            return self.valeur in texte_ligne
        return True


def lire_permises(chemin):
    """(entries, faults) of the allow-list."""
    entrees, fautes = [], []
    if not chemin.exists():
        return entrees, fautes
    for numero, ligne in enumerate(chemin.read_text(encoding="utf-8").splitlines(), 1):
        if not ligne.strip() or ligne.lstrip().startswith("#"):
            continue
        lieu = f"allow-list:{numero}"
        champs = [c.strip() for c in ligne.split("|")]
        if len(champs) == 2:
            fichier, ou, raison = champs[0], "", champs[1]
        elif len(champs) == 3:
            fichier, ou, raison = champs
        else:
            fautes.append(f"{lieu}: expected 'path | reason', 'path | function NAME | reason' or "
                          f"'path | line TEXT | reason'")
            continue
        if not re.search(r"\w", raison):
            fautes.append(f"{lieu}: {fichier}: the entry gives no reason")
            continue
        genre, valeur = "", ""
        if ou:
            m = re.fullmatch(r"(function|line)\s+(\S.*)", ou)
            if not m:
                fautes.append(f"{lieu}: {fichier}: '{ou}' is neither 'function NAME' nor 'line TEXT'")
                continue
            genre, valeur = m.group(1), m.group(2)
        entrees.append(Entree(numero, fichier, genre, valeur, raison))
    return entrees, fautes


def verifier(racine, permises):
    """The faults of the tree: direct calls not allowed, and bad entries."""
    entrees, fautes = lire_permises(permises)
    for relatif, chemin in fichiers(racine):
        texte = chemin.read_text(encoding="utf-8", errors="replace")
        blanc, trouves = sites(texte)
        if not trouves:
            continue
        corps = fonctions(blanc)
        lignes = texte.splitlines()
        for numero, appel, message, position in trouves:
            fonction = next((nom for debut, fin, nom in corps if debut <= position <= fin), "")
            texte_ligne = lignes[numero - 1] if numero - 1 < len(lignes) else ""
            admises = [e for e in entrees if e.permet(relatif, fonction, texte_ligne)]
            for e in admises:
                e.servie = True
            if not admises:
                fautes.append(f"{relatif}:{numero}: {appel}: {message}")
    for e in entrees:
        if e.servie:
            continue
        lieu = f"allow-list:{e.ligne}: {e.chemin}"
        if not (racine / e.chemin).is_file():
            fautes.append(f"{lieu}: no such file")
        elif not verifiee(e.chemin):
            fautes.append(f"{lieu}: outside the check (system layer, test code or tools)")
        else:
            quoi = {"function": f"in function {e.valeur}", "line": f"on a line holding '{e.valeur}'"}.get(e.genre, "")
            fautes.append(f"{lieu}: allows nothing: no direct call left {quoi or 'in the file'}".rstrip())
    return entrees, fautes


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--racine", default=pathlib.Path(__file__).resolve().parent.parent, type=pathlib.Path)
    parser.add_argument("--permises", type=pathlib.Path,
                        help="the allow-list (default: scripts/coutures-permises.txt under the root)")
    args = parser.parse_args()
    permises = args.permises or args.racine / "scripts" / "coutures-permises.txt"
    entrees, fautes = verifier(args.racine, permises)
    for f in fautes:
        print(f)
    if fautes:
        print(f"seams: {len(fautes)} fault(s)")
        return 1
    print(f"seams: no direct file-system call or clock read outside the system layer "
          f"({len(entrees)} allowed on purpose)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
