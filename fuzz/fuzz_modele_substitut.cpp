// Fuzz target: a substitute model as a client would send it to
// PoserModeleSubstitutTmp (status, duration, weeks, place, forcing,
// reference course, resources and rights precisions, numbers that may not
// exist) over a small school: a placed normal course with a class, a
// substitute of it, a teacher and a room. Either the substitute is placed,
// or the call is refused or gives 0 and the base is exactly as it was;
// nothing may crash.
//
// Input: 10 bytes: status (mod 8), duration (mod 6), place (mod 50: past the
// grid's 40 places a week included), first week and count of the model's
// weeks, forcing (mod 4: one past the last value), reference (0 none, 1 the
// normal course, 2 its substitute, 3 an unknown number), first week and
// count of the replaced weeks, flags (bit 0: allow the last resource to go,
// bit 1: an immediate re-cancellation); then groups of 3 bytes: kind (mod 5
// a resource kind, 5 a rights precision), number (below 200 a row of the
// school, else unknown), weeks (first week in the low 6 bits).
#include <cstdint>
#include <string>
#include <vector>

#include "school/courses/tests/BasePoseSubstitutEssai.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"

using namespace tessaron;

namespace {

class TEcoleModeleFuzz : public TBasePoseSubstitutEssai {
 public:
  TEcoleModeleFuzz() {
    const uint32_t LClasse = Classe();
    Ressources[size_t(TypeGenreRessource::Classe)] = {LClasse, Classe()};
    Ressources[size_t(TypeGenreRessource::Professeur)] = {Professeur()};
    Ressources[size_t(TypeGenreRessource::Salle)] = {NouvelleSalle()};
    NoNormal = CoursA(TypeStatutCours::EnseignementNormal, 2, 1, 40, LClasse);
    Relier(NoNormal, TypeGenreRessource::Professeur, Ressources[0][0], SemainesDe(1, 40));
    NoSub = Substitut(5, 6, NoNormal);
    Relier(NoSub, TypeGenreRessource::Classe, LClasse, SemainesDe(5, 6));
    PrecisionSuppression(NoNormal, Ressources[0][0]);
    Journal.Appels.clear();
  }
  // The courses, relations, cancellations and precisions as they stand.
  std::string Etat() {
    std::string r;
    TXiCours* tc = Base->XiCours();
    for (uint32_t n : tc->GetNumerosArticles()) {
      const TypeCours& c = tc->Article(n);
      r += "C" + std::to_string(n) + " " + std::to_string(int(c.StatutCours)) + " " +
           std::to_string(c.Place) + " " + std::to_string(c.DomaineCours.Valeur()) + "\n";
    }
    TXiRelationCoursRessource* tr = Base->XiRelationCoursRessource();
    for (uint32_t n : tr->GetNumerosArticles())
      r += "R" + std::to_string(n) + " " + std::to_string(tr->Article(n).NumeroCours) + " " +
           std::to_string(tr->Article(n).DomaineRelation.Valeur()) + "\n";
    TXiAnnulationCours* ta = Base->XiAnnulationCours();
    for (uint32_t n : ta->GetNumerosArticles())
      r += "A" + std::to_string(n) + " " +
           std::to_string(ta->Article(n).DomaineAnnulation.Valeur()) + "\n";
    r += "P" + std::to_string(Base->XiPrecisionDroit()->NbArticles());
    return r;
  }
  uint32_t Une(size_t AGenre, uint8_t ANumero) const {
    const std::vector<uint32_t>& l = Ressources[AGenre];
    if (ANumero >= 200 || l.empty()) return 90000u + ANumero;
    return l[ANumero % l.size()];
  }

  std::vector<uint32_t> Ressources[KNombreGenresRessource];
  uint32_t NoNormal = 0;
  uint32_t NoSub = 0;
};

TEcoleModeleFuzz& EcoleModeleFuzz() {
  static TEcoleModeleFuzz LEcole;
  return LEcole;
}

TypeDomaine Semaines(uint8_t APremiere, uint8_t ANombre) {
  TypeDomaine d;
  const int32_t p = 1 + APremiere % 52;
  d.AjouterIntervalle(p, p + ANombre % 8 - 1);
  return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 10 || ATaille > 10 + 3 * 32) return 0;
  TEcoleModeleFuzz& e = EcoleModeleFuzz();
  const uint8_t* o = AOctets;
  TypeModeleSubstitutTmp m;
  const TypeCours v = e.Base.CoursValide();
  m.StatutCours = TypeStatutCours(o[0] % 8);
  m.Duree = o[1] % 6;
  m.Domaine = Semaines(o[3], o[4]);
  m.NumeroMatiere = v.NumeroMatiere;
  m.NumeroPonderation = v.NumeroPonderation;
  m.NumeroSite = v.NumeroSite;
  const uint32_t LPlace = o[2] % 50;
  const TypeForcageSubstitut LForcer = TypeForcageSubstitut(o[5] % 4);
  const uint32_t KRefs[] = {0, e.NoNormal, e.NoSub, 99999};
  uint32_t LRef = KRefs[o[6] % 4];
  const TypeDomaine LRemplace = Semaines(o[7], o[8]);
  const bool LAutoriser = o[9] & 1;
  const TypeDomaine LReannulation = (o[9] & 2) ? Semaines(o[3], 1) : TypeDomaine();
  TypeRecModelesRCRTmp::TypeParGenre LRelations;
  TypeModelePrecisionsDroitsTmp LPrecisions;
  for (size_t i = 10; i + 3 <= ATaille; i += 3) {
    const uint8_t* g = AOctets + i;
    const TypeDomaine W = Semaines(g[2] & 63, uint8_t(g[2] >> 6) + 1);
    if (g[0] % 6 == 5) {
      LPrecisions.push_back(TypeModelePrecisionDroitTmp{TypeGenrePrecisionDroit(g[1] % 3),
                                                        GPDP_Professeur, e.Une(0, g[1])});
      continue;
    }
    const size_t k = g[0] % 6;
    LRelations[k].push_back(TypeModeleRCRTmp{e.Une(k, g[1]), W});
  }
  IPtr<ITransactionBase> t = e.Base->DebuterTransaction(0);
  const std::string LAvant = e.Etat();
  uint32_t LNouveau = 0;
  try {
    LNouveau = e.Pose->PoserModeleSubstitutTmp(
        m, TypeRecModelesRCRTmp::DeTableau(LRelations),
        TypeRecModelePrecisionsDroitsTmp::DeListe(LPrecisions), LRef, LPlace, LRemplace, LAutoriser,
        LForcer, LReannulation);
    // Nothing placed: nothing written either.
    if (LNouveau == 0 && e.Etat() != LAvant) __builtin_trap();
  } catch (const Exception&) {
    if (e.Etat() != LAvant) __builtin_trap();
  }
  if (e.MajAnnulations->Compteur() != 0) __builtin_trap();
  t->Rollback();
  e.Journal.Appels.clear();
  return 0;
}
