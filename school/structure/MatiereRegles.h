// The rules of the subjects service that stand apart from the base: the
// normalised label that chooses a subject's default meta-subject, the
// dictionary from normalised labels to meta-subject labels (the thirty
// predefined labels, then the optional "Matieres.dbf" beside the program),
// the code of a predefined subject, and the addition of packed marks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

// The label trimmed, then the first matching rule of each family in this
// order, a later one overriding an earlier (tests case-sensitive on the
// label as given): French, mathematics, LV1/LV2/LV3, chemistry, technology.
UString NormaliserLibelleMatiere(UStringView ALibelle);

// The code of a predefined subject: the first six characters of its trimmed
// label in upper case by the locale ("MATIÈR").
UString CodeMatierePredefinie(UStringView ALibelle);

// Sums of marks held as units in the bytes above the low one and
// hundredths (0 to 99) in the low byte: 12.50 + 3.75 = 16.25.
uint32_t AjouterNotesCompactees(uint32_t A, uint32_t B);

// The (MAT, COURT) texts of every record of a dBASE file, in file order;
// raises on a damaged file.
using TLecteurMatieresDbf =
    std::function<std::vector<std::pair<UString, UString>>(const std::filesystem::path& AFichier)>;

// The reader the subjects service uses; none by default (the file is then
// passed over, journalled). Set at start-up.
void DefinirLecteurMatieresDbf(TLecteurMatieresDbf ALecteur);
const TLecteurMatieresDbf& LecteurMatieresDbf();

// "Matieres.dbf" in the program's folder: the executable's, or its parent
// when that folder is "Win32" or "Win64".
std::filesystem::path CheminMatieresDbf(const std::filesystem::path& AExecutable);

// The thirty predefined meta-subject labels, each to itself; then the
// records of the file beside AExecutable when it exists, MAT to COURT,
// those with an empty COURT skipped, earlier keys winning. A damaged file
// (or no reader) is journalled and leaves the thirty labels.
std::map<UString, UString> RemplirDictMatieres(const std::filesystem::path& AExecutable,
                                               const TLecteurMatieresDbf& ALecteur);

}  // namespace tessaron
