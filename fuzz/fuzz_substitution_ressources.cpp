// Fuzz target: a resource substitution map as a client would send it, with
// relations, weeks, rooms and numbers that may not exist, applied through
// the course-resource service to a small school (a placed course with a
// room, a placed father with two sons, an unplaced course). Either the map
// is applied or the base is left exactly as it was; nothing may crash.
//
// Input: 8 bytes of the raw week filter (any bit, those outside weeks 1 to
// 52 included), then groups of 4 bytes: relation (below 200: a relation of
// the school, else an unknown number), first week, number of weeks, room
// (0: none, below 250: a room of the school, else an unknown number).
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "school/courses/tests/BaseParenteEssai.h"
#include "school/model/timetable/Type_SubstitutionRessources.h"

using namespace tessaron;

namespace {

class TEcoleSubstitutionFuzz : public essai_parente::TBaseParenteEssai {
 public:
  TEcoleSubstitutionFuzz() {
    Facade2->EcrireAjouts = true;
    for (int i = 0; i < 4; ++i) Salles.push_back(NouvelleSalle());
    const uint32_t t = Prof();
    TypeCours c = Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursSimple, 6, 40);
    c.Etat = TypeEtatCours::Pose;
    c.Place = 4;
    c.Periode = TypeGenrePeriode::SemaineAB;
    const uint32_t n = Creer(c);
    Relation(n, TypeGenreRessource::Salle, Salles[0], SemainesDe(6, 40));
    Relation(n, TypeGenreRessource::Professeur, t, SemainesDe(6, 40));
    std::vector<uint32_t> f;
    const uint32_t p = Pere(TypeEtatCours::Pose, 12, f);
    Relation(p, TypeGenreRessource::Salle, Salles[1]);
    Relation(f[0], TypeGenreRessource::Salle, Salles[1]);
    Relation(f[1], TypeGenreRessource::Salle, Salles[2], SemainesDe(1, 20));
    const uint32_t u = Simple();
    Relation(u, TypeGenreRessource::Salle, Salles[3]);
    RelationsConnues = Base->XiRelationCoursRessource()->GetNumerosArticles();
  }
  // The courses and relations as they stand.
  std::string Etat() {
    std::string r;
    TXiCours* tc = Base->XiCours();
    for (uint32_t n : tc->GetNumerosArticles()) {
      const TypeCours& c = tc->Article(n);
      r += "C" + std::to_string(n) + " " + std::to_string(int(c.Etat)) + " " +
           std::to_string(c.Place) + " " + std::to_string(int(c.Periode)) + " " +
           std::to_string(int(c.Parente)) + " " + std::to_string(c.DomainePotentiel.Valeur()) +
           " " + std::to_string(c.DomaineCours.Valeur()) + "\n";
    }
    TXiRelationCoursRessource* tr = Base->XiRelationCoursRessource();
    for (uint32_t n : tr->GetNumerosArticles()) {
      const TypeRelationCoursRessource& x = tr->Article(n);
      r += "R" + std::to_string(n) + " " + std::to_string(x.NumeroCours) + " " +
           std::to_string(x.NumeroRessource) + " " +
           std::to_string(TypeDomaine(x.DomaineRelation).Valeur()) + "\n";
    }
    return r;
  }
  std::vector<uint32_t> Salles;
  std::vector<uint32_t> RelationsConnues;
};

TEcoleSubstitutionFuzz& Ecole() {
  static TEcoleSubstitutionFuzz LEcole;
  return LEcole;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 8 || ATaille > 8 + 4 * 64) return 0;
  TEcoleSubstitutionFuzz& e = Ecole();
  uint64_t LFiltre = 0;
  std::memcpy(&LFiltre, AOctets, 8);
  IPtr<TSubstitutionRessources> m =
      Nouveau<TSubstitutionRessources>(e.Base->XiRelationCoursRessource(), TypeDomaine());
  // Any byte of the filter, the ones outside the weeks included.
  m->FDomaineFiltre = std::bit_cast<TypeDomaine>(LFiltre);
  for (size_t i = 8; i + 4 <= ATaille; i += 4) {
    const uint8_t* g = AOctets + i;
    const uint32_t LRelation =
        g[0] < 200 ? e.RelationsConnues[g[0] % e.RelationsConnues.size()] : 90000u + g[0];
    const uint32_t LSalle = g[3] == 0    ? 0u
                            : g[3] < 250 ? e.Salles[g[3] % e.Salles.size()]
                                         : 99000u + g[3];
    const int32_t LDebut = g[1] % 60;
    TypeDomaine W;
    W.AjouterIntervalle(LDebut, LDebut + g[2] % 53);
    // Written straight into the vectors: the filter is the applier's to keep.
    m->Substitutions[LRelation].SetValeurs(W, LSalle);
  }
  IPtr<ITransactionBase> t = e.Base->DebuterTransaction(0);
  const std::string LAvant = e.Etat();
  const TSubstitutionRessources* s = m.get();
  try {
    e.Ressources->AppliquerSubstitutionRessources(essai_placement::TBasePlacementEssai::Annuel(),
                                                  s);
  } catch (const Exception&) {
    // Refused: the base must be as it was.
    if (e.Etat() != LAvant) __builtin_trap();
  }
  t->Rollback();
  e.Oublier();
  e.Facade2->VerrousVus.clear();
  return 0;
}
