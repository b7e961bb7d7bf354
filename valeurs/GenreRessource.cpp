// Resource kinds and references: the per-kind split of references, the week
// sets by resource and the hash of reference sets.
#include "valeurs/GenreRessource.h"

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Listes.h"

namespace tessaron {

// Splits resource references by kind and rebuilds them, maps kinds to other classifications, and
// keeps week sets and hashes keyed by references. Numeros is the one place that ties a kind to its
// array, and the conversions to and from tables and lists go through it. DepuisListe fills
// Permutation beside the arrays and EnListe follows it back, so changing an array in between can
// break the round trip. A value outside the enumeration falls to the room array.
TCardinalDynArray& TypeRecNumerosRessourcesParGenre::Numeros(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur:
      return NumerosProfesseur;
    case TypeGenreRessource::Groupe:
      return NumerosGroupe;
    case TypeGenreRessource::Classe:
      return NumerosClasse;
    case TypeGenreRessource::PartieDivision:
      return NumerosPartieDivision;
    case TypeGenreRessource::Salle:
      break;
  }
  return NumerosSalle;
}

const TCardinalDynArray& TypeRecNumerosRessourcesParGenre::Numeros(
    TypeGenreRessource AGenre) const {
  // The other overload selects a field and writes nothing, so dropping const here modifies no
  // object, and the result is const again.
  return const_cast<TypeRecNumerosRessourcesParGenre*>(this)->Numeros(AGenre);
}

TypeRecNumerosRessourcesParGenre TypeRecNumerosRessourcesParGenre::DepuisTableau(
    const TypeTableauNumerosRessourcesParGenre& ATableau) {
  TypeRecNumerosRessourcesParGenre r;
  for (int32_t g = 0; g < KNombreGenresRessource; ++g) {
    auto LGenre = TypeGenreRessource(g);
    // Permutation stays empty on this path, so EnListe on such a record gives an empty list even
    // when the arrays hold numbers.
    r.Numeros(LGenre) = ATableau[LGenre];
  }
  return r;
}

TypeTableauNumerosRessourcesParGenre TypeRecNumerosRessourcesParGenre::EnTableau() const {
  TypeTableauNumerosRessourcesParGenre r;
  for (int32_t g = 0; g < KNombreGenresRessource; ++g) {
    auto LGenre = TypeGenreRessource(g);
    r[LGenre] = Numeros(LGenre);
  }
  return r;
}

TypeRecNumerosRessourcesParGenre TypeRecNumerosRessourcesParGenre::DepuisListe(
    const TGenreRessourceEtNumeroDynArray& AListe) {
  TypeRecNumerosRessourcesParGenre r;
  r.Permutation.reserve(AListe.size());
  for (const TypeGenreRessourceEtNumero& LRessource : AListe) {
    TCardinalDynArray& LNumeros = r.Numeros(LRessource.Genre);
    // The size is read before the number is appended, so it is the position the number is about to
    // take. Room 7, class 3, room 9 give the entries (Salle, 0), (Classe, 0), (Salle, 1) and the
    // room array {7, 9}.
    r.Permutation.push_back({LRessource.Genre, int32_t(LNumeros.size())});
    LNumeros.push_back(LRessource.Numero);
  }
  return r;
}

TGenreRessourceEtNumeroDynArray TypeRecNumerosRessourcesParGenre::EnListe() const {
  TGenreRessourceEtNumeroDynArray r;
  r.reserve(Permutation.size());
  for (const TypeGenreRessourceEtIndice& LEntree : Permutation) {
    const TCardinalDynArray& LNumeros = Numeros(LEntree.Genre);
    // Permutation is a public field, and vector indexing does not check its bounds, so each entry
    // is tested first.
    if (LEntree.Indice < 0 || size_t(LEntree.Indice) >= LNumeros.size())
      ErreurVerificationEtendue();
    r.push_back(CreerGenreRessourceEtNumero(LEntree.Genre, LNumeros[size_t(LEntree.Indice)]));
  }
  return r;
}

namespace {
// 0 teachers, 1 pupils' divisions (groups, classes, class parts), 2 rooms.
int32_t NatureGenreRessource(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur:
      return 0;
    case TypeGenreRessource::Salle:
      return 2;
    default:
      return 1;
  }
}
}  // namespace

bool GenresDeNaturesDifferentes(TypeGenreRessource A, TypeGenreRessource B) {
  return NatureGenreRessource(A) != NatureGenreRessource(B);
}

TypeGenreRessource GenreRessourceDepuisOrdinal(int32_t AOrdinal) {
  // The range is tested before the cast because a kind is one byte: 260 would otherwise wrap to 4
  // and read as Salle.
  if (AOrdinal >= 1 && AOrdinal < KNombreGenresRessource) return TypeGenreRessource(AOrdinal);
  return TypeGenreRessource::Professeur;
}

TypeGenreArticleDispo GenreArticleDispoDeGenreRessource(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Classe:
      return TypeGenreArticleDispo::GA_Classe;
    case TypeGenreRessource::Salle:
      return TypeGenreArticleDispo::GA_Salle;
    default:
      return TypeGenreArticleDispo::GA_Professeur;
  }
}

void TDomaineParRessource::Ajouter(const TypeGenreRessourceEtNumero& ARessource,
                                   const TypeDomaine& ADomaine) {
  // One lookup serves both cases: ADomaine becomes the value of a new key, while an existing entry
  // is left as it was and is merged below.
  auto [LPlace, LNouveau] = try_emplace(ARessource, ADomaine);
  if (!LNouveau) LPlace->second.AjouterDomaine(ADomaine);
}

void TDomaineParRessource::Enlever(const TypeGenreRessourceEtNumero& ARessource,
                                   const TypeDomaine& ADomaine) {
  // Indexing with [] would create an empty entry for an unknown resource, hence find.
  auto LPlace = find(ARessource);
  if (LPlace == end()) return;
  LPlace->second.EnleverDomaine(ADomaine);
  if (LPlace->second.EstVide()) erase(LPlace);
}

uint32_t TComparateurEnsembleRessources::GetHashCode(const TypeEnsembleGenreRessourceEtNumero& A) {
  uint32_t h = 2166136261u;
  auto Melanger = [&h](uint32_t AOctet) { h = (h ^ (AOctet & 0xFF)) * 16777619u; };
  // FNV-1a order, XOR then multiply, wrapping on 32 bits. The mask keeps the low byte, so callers
  // just shift. Numbers that differ only above bit 23 share a hash and are told apart by Equals.
  for (const TypeGenreRessourceEtNumero& r : A) {
    Melanger(uint32_t(r.Genre));
    Melanger(r.Numero);
    Melanger(r.Numero >> 8);
    Melanger(r.Numero >> 16);
  }
  return h;
}

}  // namespace tessaron
