// The timetable client's rights block: two sets of numbered rights (0..255)
// and four numbers, carried in the rights of a users-base group, in the
// teachers' authorisation records (AutKiv) and in the logged-in user's
// rights. The server only carries, cuts, adjusts and converts the numbers;
// their meaning belongs to the client.
//
// Stored form: 80 bytes (the two sets as 32 bytes each, right n as bit
// n mod 8 of byte n div 8, then the four numbers little-endian); an older
// 72-byte form lacks the last two numbers. Any other length is read as far
// as it goes, the missing bytes taken as zero.
//
// Plain values and functions without state: any thread.
#pragma once

#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "database/BaseXiUTI.h"

namespace tessaron {

struct TypeDroitsModeMonoposte;

using TypeEnsembleDroitsKIV = std::bitset<256>;

struct TypeDroitsKIV {
  TypeEnsembleDroitsKIV Droits1;
  TypeEnsembleDroitsKIV Droits2;
  int32_t Nombre1 = 0;
  int32_t Nombre2 = 0;
  int32_t Nombre3 = 0;
  int32_t Nombre4 = 0;
  friend bool operator==(const TypeDroitsKIV&, const TypeDroitsKIV&) = default;
};

inline constexpr size_t CTailleDroitsKIV = 80;
inline constexpr size_t CTailleDroitsKIVAncienne = 72;
inline constexpr size_t CTailleEnsembleDroits = 32;

// A range of rights, bounds included.
struct TypePlageDroits {
  uint8_t Debut;
  uint8_t Fin;
};
// The set of the rights of the ranges.
TypeEnsembleDroitsKIV EnsembleDePlages(std::span<const TypePlageDroits> APlages);
TypeEnsembleDroitsKIV EnsembleDePlages(std::initializer_list<TypePlageDroits> APlages);

// Both sets empty, the four numbers 0.
void ViderDroitsKIV(TypeDroitsKIV& ADroits);
// The defaults of the level, Nombre3 and Nombre4 copied from Nombre1 and
// Nombre2.
void InitialiserDroitsKIV(TypeDroitsKIV& ADroits, TypeGenreAutorisation ANiveau);
// The initial rights of every teacher-authorisation record.
void InitialiserDroitsProfKIV(TypeDroitsKIV& ADroits);
// Cuts both sets to what the level allows and sets the rights every level
// holds (162..255 of the first set, 204..255 of the second); numbers kept.
void NormaliserDroitsKIV(TypeDroitsKIV& ADroits, TypeGenreAutorisation ANiveau);
// Reads a stored block (72 bytes: the older form; any other length as the
// 80-byte form, zero past its end) and normalises it for the level.
void LireDroitsKIV(TypeDroitsKIV& ADroits, TypeGenreAutorisation ANiveau,
                   std::span<const uint8_t> AOctets);
// Normalises ADroits itself for the level, then answers its 80-byte form.
std::vector<uint8_t> EcrireDroitsKIV(TypeDroitsKIV& ADroits, TypeGenreAutorisation ANiveau);
// The super-user's reserved rights, which no level allows: a later
// normalisation takes them away again.
void AjouterDroitsReservesKIV(TypeDroitsKIV& ADroits);
void RetirerDroitsFixesAKIV(TypeDroitsKIV& ADroits);
void RetirerDroitsFixesBKIV(TypeDroitsKIV& ADroits);
// Takes the user-management rights away when ARetirer.
void RetirerDroitsGestionUtilisateursKIV(TypeDroitsKIV& ADroits, bool ARetirer);
// Cuts the rights by the single-workstation switches of a mode (the 28-byte
// options record: switch k at byte k - 1 for rights 1..9, at byte k + 10
// for rights 10..14; Valeur1 and Valeur2 at bytes 12 and 16). No
// normalisation; Nombre3 and Nombre4 are never touched.
void RestreindreDroitsParOptionsKIV(TypeDroitsKIV& ADroits,
                                    const TypeDroitsModeMonoposte& AOptions);

// A set as 32 bytes, and back from the first 32 bytes of an array (zero past
// its end).
std::vector<uint8_t> EnsembleVersOctets(const TypeEnsembleDroitsKIV& AEnsemble);
TypeEnsembleDroitsKIV OctetsVersEnsemble(std::span<const uint8_t> AOctets);

}  // namespace tessaron
