// Fuzz target: the split of a complex course into lessons
// (TServiceCoursComplexe::CreerSeancesCours) with a description read from
// bytes of outside: the mode, the root's duration and period, the
// partitions and parts to create, the pupil resources, and the teacher and
// group precisions with their indices, over a small base (four classes, four
// teachers, a group). Every index and reference is client data. A call
// either generates one son course per lesson or leaves the base, its locked
// weeks and its compaction lock as they were; nothing may crash.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "school/courses/tests/BaseCoursComplexeEssai.h"

using namespace tessaron;

namespace {

// The bytes read in order; zeros past the end.
class TLecteur {
 public:
  TLecteur(const uint8_t* AOctets, size_t ATaille) : FOctets(AOctets), FTaille(ATaille) {}
  uint8_t Octet() { return FPos < FTaille ? FOctets[FPos++] : 0; }
  // A small signed index: -2 .. 13.
  int32_t Indice() { return int32_t(Octet() % 16) - 2; }

 private:
  const uint8_t* FOctets;
  size_t FTaille;
  size_t FPos = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  essai_cours_complexe::TBaseCoursComplexeEssai e;
  TLecteur l(AOctets, ATaille);
  // The rows a description may name: a number past them names nothing.
  std::vector<uint32_t> LClasses, LProfs;
  for (int i = 0; i < 4; ++i) LClasses.push_back(e.Classe());
  for (int i = 0; i < 4; ++i) LProfs.push_back(e.Prof());
  const uint32_t LGroupe =
      e.Groupe({CreerGenreRessourceEtNumero(TypeGenreRessource::Classe, LClasses[0]),
                CreerGenreRessourceEtNumero(TypeGenreRessource::Classe, LClasses[1])});
  auto LNumero = [&](const std::vector<uint32_t>& ATous) -> uint32_t {
    const uint8_t o = l.Octet();
    return o % 8 < ATous.size() ? ATous[o % 8] : (o % 8 == 7 ? 0 : 900 + o);
  };

  const auto LMode = TypeModeRepartitionCours(l.Octet() % 9);
  const uint8_t LForme = l.Octet();
  const TypeGenrePeriode LPeriode = TypeGenrePeriode(LForme % 4 == 3 ? 2 : LForme % 4);
  const TypeEtatCours LEtat = (LForme >> 2) % 3 == 0   ? TypeEtatCours::APoser
                              : (LForme >> 2) % 3 == 1 ? TypeEtatCours::Pose
                                                       : TypeEtatCours::Impose;
  const uint32_t LRacine = e.Racine(1 + l.Octet() % 8, LEtat, 2, LPeriode);
  const int32_t LDebut = 1 + l.Octet() % 40;
  const TypeDomaine LDomaine = SemainesDe(LDebut, std::min(40, LDebut + int32_t(l.Octet() % 40)));

  std::vector<TypeInfoPartition> LPartitions(l.Octet() % 3);
  for (TypeInfoPartition& p : LPartitions)
    p = {LNumero(LClasses), TypeGenreGenerationAutomatiquePartie(l.Octet() % 11), u"P",
         bool(l.Octet() & 1)};
  std::vector<TypeInfoPartie> LParties(l.Octet() % 4);
  for (TypeInfoPartie& p : LParties) {
    const uint8_t o = l.Octet();
    p = {u"G&#", LNumero(LClasses), o & 1 ? 0u : 900u + o,
         TypeGenreGenerationAutomatiquePartie(o % 11), 1};
  }
  TypeRecNumerosRessourcesParGenre LRess;
  for (int i = l.Octet() % 4; i > 0; --i) LRess.NumerosClasse.push_back(LNumero(LClasses));
  if (l.Octet() & 1) LRess.NumerosGroupe.push_back(LGroupe);
  std::vector<TypePrecisionProf> LPrecProfs(l.Octet() % 5);
  for (TypePrecisionProf& p : LPrecProfs) p = {LNumero(LProfs), 0, 0, 0, {}};
  std::vector<TypePrecisionGroupe> LPrecGroupes(l.Octet() % 5);
  for (TypePrecisionGroupe& g : LPrecGroupes) {
    g.GroupeReutilise = l.Octet() % 5 == 0 ? LGroupe : 0;
    for (int i = l.Octet() % 3; i > 0; --i)
      g.LstEleves.push_back({bool(l.Octet() & 1), l.Indice()});
  }
  const std::vector<TypeInfoPartie> LMat(LParties.begin(),
                                         LParties.begin() + std::ptrdiff_t(LParties.size() / 2));
  const std::vector<TypeInfoPartie> LSaufMat(LParties.begin() + std::ptrdiff_t(LParties.size() / 2),
                                             LParties.end());

  const TypeDomaine LVerrou = SemainesDe(5, 6);
  e.Base->ParametresConfiguration()->SetDomaineVerrouSemaines(LVerrou);
  const std::vector<size_t> LAvant = e.Comptes();
  std::vector<uint32_t> LGroupes, LFils;
  uint32_t LFrac = 0;
  bool LCree = false;
  try {
    LCree = e.Complexe->CreerSeancesCours({}, LRacine, LDomaine, LMode, LPartitions, LMat, LSaufMat,
                                          LRess, LPrecProfs, LPrecGroupes, LGroupes, LFils, LFrac);
  } catch (const Exception&) {
    LCree = false;
  }
  if (!(e.Base->ParametresConfiguration()->GetDomaineVerrouSemaines() == LVerrou)) std::abort();
  if (e.Compteur() != 0) std::abort();
  if (!LCree) {
    if (e.Comptes() != LAvant || LFrac != 0) std::abort();
    return 0;
  }
  // One son per lesson, each inside its father, one final group per group
  // precision.
  if (LGroupes.size() != LPrecGroupes.size()) std::abort();
  const TypeCours LPere = e.Lire(LRacine);
  for (uint32_t f : LFils) {
    if (!f) continue;
    const TypeCours x = e.Lire(f);
    if (x.NumeroCoursPere != LRacine || x.Place + x.Duree > LPere.Duree) std::abort();
  }
  return 0;
}
