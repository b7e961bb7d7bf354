// Names of the class parts, partitions and groups the server creates: names
// assembled from fragments cut down to a maximum length, counters that make
// a name unique, the automatic pattern of a class part and the proposed name
// of a group. Lengths and cuts count UTF-16 code units. The routines read
// the school base and never write; they run in the caller's transaction.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <utility>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/Resultat.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/model/settings/ParametresRessources.h"
#include "school/model/structure/Type_GenreGenerationAutomatiquePartie.h"
#include "valeurs/EnsemblesRessources.h"

namespace tessaron {

class TBaseXiSco;

// Naming a class part failed.
TS_DECLARER_EXCEPTION_SERIALISABLE(ENommagePartie, EExceptionSerialisable);
// Naming a partition or a group failed: ENommageRessource, declared with
// the services' exceptions.

// A piece of a name: never cut below Min; fragments of lower priority are
// cut first; a negative priority is never cut.
struct TypeFragment {
  UString Str;
  int32_t Min = 0;
  int32_t PrioriteTroncage = 0;
};

// The counter markers a pattern may end with.
inline constexpr char16_t CMarqueurNombre[] = u"&#";
inline constexpr char16_t CMarqueurLettre[] = u"&&";

// Maximum lengths of the names made here.
inline constexpr int32_t CLongueurMaxNomPartie = 16;
inline constexpr int32_t CLongueurMaxNomPartition = 12;
inline constexpr int32_t CLongueurMaxNomGroupe = 20;
// The counter gives up past this rank.
inline constexpr int32_t CRangMaxDesambiguisation = 1000;

TypeFragment CreerFragment(UString AStr, int32_t AMin, int32_t APrioriteTroncage);

// The fragments' texts in order, cut by priority until the total fits
// AMaximum or every cuttable fragment is at its minimum (then the name is
// longer than AMaximum).
UString AssemblerFragments(int32_t AMaximum, std::span<const TypeFragment> AFragments);

// The body (1, 3) and the marker (-1, -1; empty without a final marker).
std::pair<TypeFragment, TypeFragment> DecouperMarqueur(UStringView APatron);

// The subject's code, or the first 6 units of its label when the code is
// empty; empty for an absent subject.
UString CodeMatierePourNom(TBaseXiSco& ABase, uint32_t ANumeroMatiere);
// The first 6 units of the subject's label; empty for an absent subject.
UString LibelleCourtMatiere(TBaseXiSco& ABase, uint32_t ANumeroMatiere);

// The name pattern of a new class part of the class, from the resource
// parameters; it may end with a marker; empty for the kinds named by their
// partition (none, thirds, imported).
UString NomAutomatiquePartie(TBaseXiSco& ABase, uint32_t ANumeroClasse,
                             TypeGenreGenerationAutomatiquePartie AGenre, UStringView ATexteLibre,
                             bool ALibelleMatiere, uint32_t ANumeroMatiere);

// The candidate of rank ARang (-1: none): ABase cut to make room for the
// counter (decimal when ANombres, else the code point 64 + ARang). Rank 1
// appends "_" to ABase for the ranks that follow. Raises ENommagePartie when
// the counter alone is longer than AMaximum.
UString Desambiguiser(UString& ABase, int32_t ARang, bool ANombres, int32_t AMaximum);

// The counter rule over any existence test. With AMarqueurs, an empty
// pattern or a final marker starts the counter at 1; otherwise the pattern
// (cut to AMaximum when ACouperPremier) is the first candidate. Past
// CRangMaxDesambiguisation, ALeverEchec raises.
UString NomUniqueSelon(UStringView APatron, int32_t AMaximum, bool AMarqueurs, bool ACouperPremier,
                       const std::function<bool(const UString&)>& AExiste,
                       const std::function<void()>& ALeverEchec);

// A name for a new class part of the partition, unique in it.
UString NomPartieUnique(TBaseXiSco& ABase, UStringView APatron, uint32_t ANumeroPartition);
// A name for a new partition of the class, unique in it.
UString NomPartitionUnique(TBaseXiSco& ABase, UStringView APatron, uint32_t ANumeroClasse);
// A name for a new group, unique over both names of every group.
UString NomGroupeUnique(TBaseXiSco& ABase, UStringView APatron);

// The group name factory.
struct TFactNomGroupes {
  TBaseXiSco* FBase = nullptr;
  bool FSansMatiere = false;
  TypeEnsemblesRessources FRessources;
  UString FChaineCommuneParDefaut;
  UString FStrCodeMatiere;

  // The proposed name of a group of these resources (classes and class
  // parts), upper case, at most 20 units unless the minima forbid it.
  UString ProposerNomGroupe(TBaseXiSco& ABase, const TypeEnsemblesRessources& ARessources,
                            UStringView AStrMatiere);

 private:
  TypeFragment FragmentDuPatron(TEnumOptionsNomGroupe AElement,
                                const std::vector<uint32_t>& AClasses);
  UString InitialeCommune(const std::vector<UString>& ATextes) const;
};

}  // namespace tessaron
