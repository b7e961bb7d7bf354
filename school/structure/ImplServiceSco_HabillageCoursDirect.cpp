// The course-dressing service of a base (IServiceHabillageCoursDirect): the
// classes and class parts that a list of courses shares over some weeks
// named as one group, found by name or created with those components
// (through the group management), then given to each course over the
// weeks all of them cover, in place of the groups there. The classes and
// parts stay in the courses. Under APourTest the courses are only
// examined, every refusal gathered, and nothing is kept. Bound parameters
// cross as Idents; rights are checked at dispatch. Main thread only.
#include <algorithm>
#include <set>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ImplServiceSco_CoursLocal.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/ServicesInscrits.h"
#include "school/interfaces/structure/ServiceSco_GestionGroupe.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/timetable/ServiceSco_HabillageCoursDirect.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

// Dresses courses in three passes: a reference composition is read from the first course, each
// course is examined against it, and only when none is refused are the groups written. The week
// domains drive it: here * intersects two of them, + unites them and - takes one from the other.
// All passes read the course-resource relations of the base, while the writes go through the
// inherited Do... methods, inside the one transaction that NommerGroupe opens. The examination
// must come before the first write, because its result is returned as a set of refusals and not as
// an exception.
class TServiceHabillageCoursDirect : public TServiceAccesCoursDirect,
                                     public virtual IServiceHabillageCoursDirect {
 public:
  TS_CLASSE(TServiceHabillageCoursDirect, TServiceAccesCoursDirect)
  TS_INTERFACES(IServiceHabillageCoursDirect)
  using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

  TypeRefusNommageGroupeCours NommerGroupe(std::span<const uint32_t> AListeCours,
                                           const UString& ANom, const TypeDomaine& ADomaine,
                                           bool APourKIV, bool APourTest,
                                           uint32_t& ANumeroGroupe) override;

 protected:
  void DeclarerProxies() override;

 private:
  // The classes and the class parts of a course: each sorted.
  struct TComposition {
    // Both lists must pass through Trier before they are compared: vectors are equal only element
    // by element in order, so {3, 5} and {5, 3} would count as different compositions.
    std::vector<uint32_t> Classes, Parties;
    bool operator==(const TComposition&) const = default;
  };
  TComposition CompositionSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine) const;
  std::vector<uint32_t> Groupes(uint32_t ACours, const TypeDomaine& ADomaine) const;
  TComposition CompositionDuGroupe(uint32_t AGroupe) const;
  // The weeks of the course's relations with that resource.
  TypeDomaine Semaines(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) const;
  TypeRefusNommageGroupeCours Examiner(uint32_t ACours, const TComposition& AReference,
                                       const TypeDomaine& ADomaine) const;
  void Habiller(uint32_t ACours, const TComposition& AReference, uint32_t AGroupe);
};

namespace {

// The sort has to come first, since std::unique drops adjacent repeats only: {7, 3, 7} becomes {3,
// 7, 7}, then {3, 7}.
void Trier(std::vector<uint32_t>& ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
}

}  // namespace

void TServiceHabillageCoursDirect::DeclarerProxies() {
  TBaseXiSco* B = FBase;
  // The callback captures a local copy of the base pointer, not this, so it does not depend on the
  // service object when it runs.
  RecenserProxy(CreerProxyServiceAssociation(
      IServiceHabillageCoursDirect::IID, [B](IInfoServiceInvocable* i) {
        DeclarerSerialisateurNumeroArticle(i, u"NommerGroupe", u"AListeCours.Elements",
                                           B->XiCours());
        DeclarerSerialisateurNumeroArticle(i, u"NommerGroupe", u"ANumeroGroupe", B->XiGroupe());
      }));
}

// A component counts as soon as one of its weeks falls in the domain; covering the whole domain is
// a separate test, made in Examiner. With a domain of weeks 1 to 10, a class present on weeks 8 to
// 20 is listed.
TServiceHabillageCoursDirect::TComposition TServiceHabillageCoursDirect::CompositionSurDomaine(
    uint32_t ACours, const TypeDomaine& ADomaine) const {
  TComposition r;
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  for (uint32_t n : t->ListerRelationsDuCours(ACours)) {
    const TypeRelationCoursRessource& x = t->Article(n);
    if ((x.DomaineRelation * ADomaine).EstVide()) continue;
    if (x.GenreRessource == TypeGenreRessource::Classe) r.Classes.push_back(x.NumeroRessource);
    if (x.GenreRessource == TypeGenreRessource::PartieDivision)
      r.Parties.push_back(x.NumeroRessource);
  }
  // A class held by two relations, say weeks 1 to 5 and weeks 6 to 10, was pushed twice and must
  // end up listed once, or the comparison with a group's components would fail.
  Trier(r.Classes);
  Trier(r.Parties);
  return r;
}

// Uses the same overlap rule as CompositionSurDomaine, so the groups and the components that
// Examiner compares are taken over the same weeks.
std::vector<uint32_t> TServiceHabillageCoursDirect::Groupes(uint32_t ACours,
                                                            const TypeDomaine& ADomaine) const {
  std::vector<uint32_t> r;
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  for (uint32_t n : t->ListerRelationsDuCoursDeGenre(ACours, TypeGenreRessource::Groupe))
    if (!(t->Article(n).DomaineRelation * ADomaine).EstVide())
      r.push_back(t->Article(n).NumeroRessource);
  Trier(r);
  return r;
}

// Reads the components recorded for the group itself, without regard to weeks, and puts them in
// the same sorted form as a course's composition so that == can compare the two.
TServiceHabillageCoursDirect::TComposition TServiceHabillageCoursDirect::CompositionDuGroupe(
    uint32_t AGroupe) const {
  TComposition r;
  r.Classes = FBase->XiRelationGroupeComposante()->ListerClassesDuGroupe(AGroupe);
  r.Parties = FBase->XiRelationGroupeComposante()->ListerPartiesDuGroupe(AGroupe);
  Trier(r.Classes);
  Trier(r.Parties);
  return r;
}

TypeDomaine TServiceHabillageCoursDirect::Semaines(uint32_t ACours, TypeGenreRessource AGenre,
                                                   uint32_t ARessource) const {
  // The weeks of one resource may be split over several relations, so they are united. The result
  // is not cut to any domain, and a resource the course does not have adds no week.
  TypeDomaine r;
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  for (uint32_t n : t->ListerRelationsDuCoursEtRessource(ACours, AGenre, ARessource))
    r = r + t->Article(n).DomaineRelation;
  return r;
}

// Empty when the course may take the group; an absent or parent course
// gives that alone, any other every refusal it meets.
TypeRefusNommageGroupeCours TServiceHabillageCoursDirect::Examiner(
    uint32_t ACours, const TComposition& AReference, const TypeDomaine& ADomaine) const {
  TypeCours c;
  // These two returns come before any composition is read, so the later tests only deal with an
  // existing course that is not a parent.
  if (!TrouverCours(ACours, c)) return {crngc_CoursInexistant};
  if (c.Parente == TypeParenteCours::CoursPere) return {crngc_CoursPere};
  TypeRefusNommageGroupeCours r;
  const TComposition k = CompositionSurDomaine(ACours, ADomaine);
  // One class part is enough to make a group, but classes alone must be at least two: a course
  // with a single class and no part is refused.
  if (k.Parties.empty() && k.Classes.size() < 2) r.Inclure(crngc_CoursPasDeGroupe);
  const std::vector<uint32_t> g = Groupes(ACours, ADomaine);
  // Refused only when exactly one group is there and it already has this course's composition.
  // With two groups, or one of another composition, the course passes this test and Habiller
  // replaces them.
  if (g.size() == 1 && CompositionDuGroupe(g[0]) == k) r.Inclure(crngc_CoursDejaGroupe);
  // The first course of the list supplied the reference, so it compares equal to itself; this
  // refusal comes from the courses after it.
  if (!(k == AReference)) r.Inclure(crngc_RessourcesDifferentes);
  const TypeDomaine LPotentiel = c.DomainePotentiel * ADomaine;
  auto Constante = [&](TypeGenreRessource AGenre, uint32_t x) {
    // X * L == L holds when X covers all of L. With L at weeks 1 to 10, a class present on weeks 1
    // to 6 gives 1 to 6 and the course is refused as not constant.
    return Semaines(ACours, AGenre, x) * LPotentiel == LPotentiel;
  };
  // all_of is true on an empty list, so a course without components is not refused here but by the
  // test on classes and parts above.
  const bool LConstantes =
      std::all_of(k.Classes.begin(), k.Classes.end(),
                  [&](uint32_t x) { return Constante(TypeGenreRessource::Classe, x); }) &&
      std::all_of(k.Parties.begin(), k.Parties.end(),
                  [&](uint32_t x) { return Constante(TypeGenreRessource::PartieDivision, x); });
  if (!LConstantes) r.Inclure(crngc_RessourcesNonConstantes);
  return r;
}

// The group over the weeks all the course's reference components cover;
// the groups there keep their other weeks.
void TServiceHabillageCoursDirect::Habiller(uint32_t ACours, const TComposition& AReference,
                                            uint32_t AGroupe) {
  TypeCours c;
  LireCours(ACours, c);
  // Starts from all the potential weeks of the course and narrows them with each component.
  // Potential weeks 1 to 10, a class on 1 to 8 and another on 3 to 10 leave weeks 3 to 8.
  TypeDomaine LSemaines = c.DomainePotentiel;
  for (uint32_t x : AReference.Classes)
    LSemaines = LSemaines * Semaines(ACours, TypeGenreRessource::Classe, x);
  for (uint32_t x : AReference.Parties)
    LSemaines = LSemaines * Semaines(ACours, TypeGenreRessource::PartieDivision, x);
  // Without a common week the course is left as it was: no group is removed and none is given.
  if (LSemaines.EstVide()) return;
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  // The old groups must give up these weeks before the new relation is created; in the other order
  // this loop would meet the new relation too and empty it.
  for (uint32_t n : t->ListerRelationsDuCoursDeGenre(ACours, TypeGenreRessource::Groupe)) {
    TypeRelationCoursRessource x = t->Article(n);
    if ((x.DomaineRelation * LSemaines).EstVide()) continue;
    // Works on a copy of the row, which is then written back. A group on weeks 1 to 10 that loses
    // weeks 3 to 8 stays on 1, 2, 9 and 10.
    x.DomaineRelation = x.DomaineRelation - LSemaines;
    // A relation left with no week is deleted, so that no group stays attached to the course over
    // an empty domain.
    if (x.DomaineRelation.EstVide())
      DoSupprimerRelationCoursRessource(n);
    else
      DoModifierRelationCoursRessource(n, x);
  }
  TypeRelationCoursRessource r;
  // The defaults fill the fields not set below, so they must be loaded before the four
  // assignments.
  t->ValeursParDefaut(r);
  r.NumeroCours = ACours;
  r.GenreRessource = TypeGenreRessource::Groupe;
  r.NumeroRessource = AGroupe;
  r.DomaineRelation = LSemaines;
  DoCreerRelationCoursRessource(r);
}

// Returns an empty set on success, with the group's number in ANumeroGroupe. An empty set with
// number 0 means an empty list, or a test in which no course was refused.
TypeRefusNommageGroupeCours TServiceHabillageCoursDirect::NommerGroupe(
    std::span<const uint32_t> AListeCours, const UString& ANom, const TypeDomaine& ADomaine,
    bool APourKIV, bool APourTest, uint32_t& ANumeroGroupe) {
  TypeRefusNommageGroupeCours r;
  ANumeroGroupe = 0;
  if (AListeCours.empty()) return r;
  // Under APourTest nothing is kept, whatever passes.
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  // The reference is taken once, before the loop, and serves the examination, the comparison with
  // an existing group, the creation and the dressing.
  const TComposition LReference = CompositionSurDomaine(AListeCours[0], ADomaine);
  for (uint32_t k : AListeCours) {
    const TypeRefusNommageGroupeCours e = Examiner(k, LReference, ADomaine);
    if (e.EstVide()) continue;
    r = r + e;
    // A real call stops at the first refused course and returns that course's refusals; a test
    // goes on and unites those of the whole list.
    if (!APourTest) break;
  }
  if (!r.EstVide() || APourTest) return r;
  try {
    TXiGroupe* tg = FBase->XiGroupe();
    // APourKIV selects the lookup by name, and the same flag is passed on to the creation when
    // nothing is found.
    uint32_t g = APourKIV ? tg->ChercherParNomKIV(ANom) : tg->ChercherParNomMALVERO(ANom);
    if (g != 0) {
      // A group of that name is reused only if its components are exactly the reference; its
      // components are not changed to fit. The return leaves the transaction unvalidated.
      if (!(CompositionDuGroupe(g) == LReference)) {
        r.Inclure(crngc_GroupeIncompatible);
        return r;
      }
    } else {
      // g is 0 on entry and is used afterwards as the number of the new group. The components must
      // then be added to it before it is given to the courses.
      ServiceRequis<IServiceGroupe>(FBase)->Creer(ANom, APourKIV, false, g);
      IPtr<IServiceGestionGroupe> s = ServiceRequis<IServiceGestionGroupe>(FBase);
      const TypeDateEffet d = TypeDateEffet::MakeAnnuel();
      for (uint32_t x : LReference.Classes)
        s->AjouterUneComposanteAuGroupe(d, d, g, x, TypeGenreRessource::Classe, false, false);
      for (uint32_t x : LReference.Parties)
        s->AjouterUneComposanteAuGroupe(d, d, g, x, TypeGenreRessource::PartieDivision, false,
                                        false);
    }
    for (uint32_t k : AListeCours) Habiller(k, LReference, g);
    LPortee.Valider();
    // Set only after the validation, so the caller is not handed the number of a group that was
    // not kept.
    ANumeroGroupe = g;
  } catch (const Exception&) {
    // A failure while finding, creating or dressing becomes a refusal, and Valider has not
    // completed. The examination lies outside this try, so an exception raised there reaches the
    // caller.
    r.Inclure(crngc_Exception);
    ANumeroGroupe = 0;
  }
  return r;
}

TS_INSCRIRE_SERVICE(TServiceHabillageCoursDirect);

}  // namespace tessaron
