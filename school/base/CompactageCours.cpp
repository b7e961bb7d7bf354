/*
 * Merges courses that match in everything but their weeks into one course covering the weeks of
 * both. CompacterCours searches partners for a course until none is left, while CompacterDeuxCours
 * takes a given pair and first aligns their identifiers; both end in FusionnerCours. That method
 * merges the course, then its sons, and deletes the absorbed ones last, because the steps before
 * still read them. Courses and links are written through FEcrivain, annexes move through FAcces,
 * and follow-up work goes to the TAppelsMoteurCours registered on the base, or to a default whose
 * calls do nothing.
 */
#include "school/base/CompactageCours.h"

#include <algorithm>
#include <set>
#include <utility>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ImplServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_SubstitutDirect.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/structure/RequetesAlternance.h"

namespace tessaron {

// --- TAppelsMoteurCours

TAppelsMoteurCours::TAppelsMoteurCours(TBaseXi* ABase) : TObjetInterfacable(false), FBase(ABase) {}

// Registers under the key of TAppelsMoteurCours itself, so an object of a derived class is found
// by GetAppelsMoteurCours too. An object built without a base, like the shared default, is not
// registered.
void TAppelsMoteurCours::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  if (FBase) FBase->AjouterObjetDeClasse(ClasseStatique(), this);
}

// The default refuses and sets the new number to 0, so a caller cannot take a leftover value for a
// created course.
TypeRefus TAppelsMoteurCours::FractionnerCours(uint32_t, const TypeDomaine&, TypeModeAuto,
                                               uint32_t& ANouveau) {
  ANouveau = 0;
  return TypeRefus{CODE_REFUS_NON_IMPLEMENTE};
}
// These empty bodies let a merge run to its end on a base where no engine has registered itself.
void TAppelsMoteurCours::MajViolationsCoursNumero(uint32_t, const TypeDomaine&) {}
void TAppelsMoteurCours::MajSurCompactageCoursNumero(uint32_t, uint32_t) {}
void TAppelsMoteurCours::SubstitutionApresFusion(uint32_t, uint32_t) {}
void TAppelsMoteurCours::SubstitutsApresCompactage(uint32_t, uint32_t, const TypeDomaine&) {}
void TAppelsMoteurCours::AnalyserSuperpositionApresCompactage(uint32_t) {}
void TAppelsMoteurCours::FixerOptimisationsCoursPeres(const TypeDomaine&) {}
void TAppelsMoteurCours::LibererOptimisationsCoursPeres() {}

// The static_cast relies on the key: what is registered under it must be a TAppelsMoteurCours or
// derive from it.
TAppelsMoteurCours* GetAppelsMoteurCours(const TBaseXi* ABase) {
  if (ABase)
    if (TObjetInterfacable* o = ABase->GetObjetDeClasse(TAppelsMoteurCours::ClasseStatique()))
      return static_cast<TAppelsMoteurCours*>(o);
  // Created at the first call that finds nothing registered, then shared by all bases; it has to
  // stay without state of its own. Callers here use the result without a null test.
  static TAppelsMoteurCours* const LDefaut = CreerNonCompte<TAppelsMoteurCours>(nullptr);
  return LDefaut;
}

// --- TCompactageCours

namespace {

// Failed and still-to-place courses count as one state when pieces are compared; Fusionner then
// decides which of the two the merged course keeps.
bool EstNonPlace(TypeEtatCours AEtat) {
  return AEtat == TypeEtatCours::EnEchec || AEtat == TypeEtatCours::APoser;
}

using TypeRessourcesCours = std::set<std::pair<TypeGenreRessource, uint32_t>>;

}  // namespace

// The three pointers are kept as given and used without a null test, so they must stay valid while
// the object is at work.
TCompactageCours::TCompactageCours(TBaseXiSco* ABase, TServiceAccesCoursDirect* AAcces,
                                   IServiceCoursBasNiveau* AEcrivain)
    : FBase(ABase), FAcces(AAcces), FEcrivain(AEcrivain) {}

// Once a domain contains the whole school year it is widened to the full mask, so a year put
// together from parts equals one set as full. A domain lacking a single week of the year comes
// back unchanged.
TypeDomaine TCompactageCours::AnneeSiComplete(const TypeDomaine& ADomaine) const {
  if (FBase->ParametresAnnee()->GetDomaineAnneeScolaire() <= ADomaine)
    return TypeDomaine::DepuisValeur(TypeDomaine::Masque);
  return ADomaine;
}

// Finds the link of ACours to the same resource at the same rank, as a course may be linked to one
// resource several times. LRang counts the equal links before ARelation on its own course: for the
// second link to a teacher it is 1, so the first match on ACours is passed over and the second
// returned. With one match there, the result is 0.
uint32_t TCompactageCours::RelationCorrespondante(const TypeRelationCoursRessource& ARelation,
                                                  uint32_t ACours) {
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  int32_t LRang = 0;
  for (uint32_t n : t->ListerRelationsDuCours(ARelation.NumeroCours)) {
    const TypeRelationCoursRessource& r = t->Article(n);
    if (r.GenreRessource != ARelation.GenreRessource ||
        r.NumeroRessource != ARelation.NumeroRessource)
      continue;
    if (r.Ident == ARelation.Ident) break;
    ++LRang;
  }
  // LRang is decremented after the resource tests have passed, so links to other resources do not
  // use up the rank.
  for (uint32_t n : t->ListerRelationsDuCours(ACours)) {
    const TypeRelationCoursRessource& r = t->Article(n);
    if (r.GenreRessource == ARelation.GenreRessource &&
        r.NumeroRessource == ARelation.NumeroRessource && LRang-- == 0)
      return n;
  }
  return 0;
}

// Compares paired links on alternation, weighting, subject and group name. A difference refuses
// the merge when at least one link seen carries a setting of its own.
bool TCompactageCours::RelationsEquivalentes(uint32_t AA, uint32_t AB) {
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  TypeCours LDefaut;
  FBase->XiCours()->ValeursParDefaut(LDefaut);
  const uint32_t LSansMatiere = FBase->XiMatiere()->NumeroMatiereVide();
  auto Specifique = [&](const TypeRelationCoursRessource& r) {
    return r.NumeroAlternance != LDefaut.NumeroAlternance || r.NumeroPonderation != 0 ||
           r.NumeroMatiere != LSansMatiere || !r.NomGroupe.empty();
  };
  const uint32_t LMatiereA = FBase->XiCours()->GetNumeroMatiere(AA);
  const uint32_t LMatiereB = FBase->XiCours()->GetNumeroMatiere(AB);
  bool LSpecifique = false, LEgales = true;
  for (uint32_t n : t->ListerRelationsDuCours(AA)) {
    const TypeRelationCoursRessource& r = t->Article(n);
    LSpecifique = LSpecifique || Specifique(r);
    const uint32_t m = RelationCorrespondante(r, AB);
    // A link without a counterpart has nothing to be compared with, yet its own settings have
    // already been counted in LSpecifique.
    if (m == 0) continue;
    const TypeRelationCoursRessource& s = t->Article(m);
    LSpecifique = LSpecifique || Specifique(s);
    // An empty subject on a link stands for the course's subject. A link left empty on a course of
    // subject 7 thus equals a link that names 7.
    const uint32_t LMatiereR = r.NumeroMatiere == LSansMatiere ? LMatiereA : r.NumeroMatiere;
    const uint32_t LMatiereS = s.NumeroMatiere == LSansMatiere ? LMatiereB : s.NumeroMatiere;
    if (r.NumeroAlternance != s.NumeroAlternance || r.NumeroPonderation != s.NumeroPonderation ||
        LMatiereR != LMatiereS || r.NomGroupe != s.NomGroupe)
      LEgales = false;
  }
  return LEgales || !LSpecifique;
}

// Sets are compared, so neither the order of the links nor a resource linked twice makes a
// difference.
bool TCompactageCours::RessourcesEgales(uint32_t AA, uint32_t AB) {
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  auto Ressources = [t](uint32_t c) {
    TypeRessourcesCours r;
    for (uint32_t n : t->ListerRelationsDuCours(c)) {
      const TypeRelationCoursRessource& x = t->Article(n);
      r.emplace(x.GenreRessource, x.NumeroRessource);
    }
    return r;
  };
  return Ressources(AA) == Ressources(AB);
}

// A missing course, or a course paired with itself, is not compatible.
bool TCompactageCours::PiecesCompatibles(uint32_t AA, uint32_t AB) {
  const TypeCours* a = FBase->XiCours()->TrouverArticle(AA);
  const TypeCours* b = FBase->XiCours()->TrouverArticle(AB);
  return a && b && AA != AB && PiecesCompatibles(*a, AA, *b, AB);
}

bool TCompactageCours::PiecesCompatibles(const TypeCours& A, uint32_t na, const TypeCours& B,
                                         uint32_t nb) {
  if (A.Parente != B.Parente) return false;
  if (A.Parente == TypeParenteCours::CoursPere && A.CoursFilsVolatiles != B.CoursFilsVolatiles)
    return false;
  if (A.NumeroMatiere != B.NumeroMatiere || A.NumeroSite != B.NumeroSite ||
      A.NumeroPonderation != B.NumeroPonderation || A.NumeroModalite != B.NumeroModalite ||
      A.CoEnseignement != B.CoEnseignement)
    return false;
  if (A.ModaliteDElection != B.ModaliteDElection || A.AvecInterClasse != B.AvecInterClasse ||
      !(A.InfosCours == B.InfosCours) || A.NumeroLibelle != B.NumeroLibelle)
    return false;
  // Different states are accepted when neither course is placed, for example one failed and one
  // still to place.
  if (A.Etat != B.Etat && !(EstNonPlace(A.Etat) && EstNonPlace(B.Etat))) return false;
  if (A.Place != B.Place || A.Duree != B.Duree || A.Periode != B.Periode ||
      A.ChoixSemaine != B.ChoixSemaine)
    return false;
  // Both pairs of domains must share no week: weeks 1 and 3 merge with 2 and 4, but not with 3 and
  // 5. Merging unites the domains, so a common week would turn two sessions into one.
  if (!A.DomaineCours.EstDisjoint(B.DomaineCours) ||
      !A.DomainePotentiel.EstDisjoint(B.DomainePotentiel))
    return false;
  // Fusionner recalculates the alternation and marks it automatic, which would overwrite one set
  // by hand on either course.
  if (!A.AlternanceAutomatique || !B.AlternanceAutomatique ||
      A.StatutExportationSTSWEB != B.StatutExportationSTSWEB)
    return false;
  // Unless the course admits partial resources, both must use the same ones, because a link keeps
  // its own weeks after the merge. Sons are spared the finer comparison of links on the next line.
  if (!A.AdmetRessourcesPartielles() && !RessourcesEgales(na, nb)) return false;
  return A.Parente == TypeParenteCours::CoursFils || RelationsEquivalentes(na, nb);
}

// Pairs sons one to one, entry k of the result being the partner of son k of AA. A used partner is
// erased so that it cannot serve twice, and one son without a partner empties the whole result.
std::vector<uint32_t> TCompactageCours::ApparierFils(uint32_t AA, uint32_t AB) {
  TXiCours* t = FBase->XiCours();
  const std::vector<uint32_t> LFilsA = t->ListerCoursFils(AA);
  std::vector<uint32_t> LRestants = t->ListerCoursFils(AB);
  if (LFilsA.size() != LRestants.size()) return {};
  std::vector<uint32_t> r;
  for (uint32_t x : LFilsA) {
    auto i = std::find_if(LRestants.begin(), LRestants.end(),
                          [&](uint32_t y) { return PiecesCompatibles(x, y); });
    if (i == LRestants.end()) return {};
    r.push_back(*i);
    LRestants.erase(i);
  }
  return r;
}

// Returns the first compatible course with the same identifier and calendar, or 0. For a father,
// compatibility is not enough: the number of sons must agree and each son needs a compatible one
// under the candidate.
uint32_t TCompactageCours::TrouverPartenaire(uint32_t ACours) {
  TXiCours* t = FBase->XiCours();
  const TypeCours* c = t->TrouverArticle(ACours);
  if (!c) return 0;
  for (uint32_t p : t->ListerParIdentifiantEtCalendrier(c->IdentifiantCours, c->NumeroCalendrier)) {
    if (p == ACours || !PiecesCompatibles(ACours, p)) continue;
    if (c->Parente != TypeParenteCours::CoursPere) return p;
    // Every son of the course has a partner among the sons of p.
    const std::vector<uint32_t> LFils = t->ListerCoursFils(ACours);
    if (LFils.size() != t->ListerCoursFils(p).size()) continue;
    bool LApparies = true;
    for (uint32_t x : LFils) {
      const TypeCours& f = t->Article(x);
      bool LTrouve = false;
      for (uint32_t y : t->ListerParIdentifiantEtCalendrier(f.IdentifiantCours, f.NumeroCalendrier))
        if (y != x && t->GetNumeroCoursPere(y) == p && PiecesCompatibles(x, y)) {
          LTrouve = true;
          break;
        }
      if (!LTrouve) {
        LApparies = false;
        break;
      }
    }
    if (LApparies) return p;
  }
  return 0;
}

// Moves the content of AB into AA but leaves AB in place; deletion is up to FusionnerCours. Both
// courses are copied first, so the later steps still have B's original values after the writes.
void TCompactageCours::Fusionner(uint32_t AA, uint32_t AB) {
  TXiCours* t = FBase->XiCours();
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  TypeCours A = t->Article(AA);
  const TypeCours B = t->Article(AB);
  for (uint32_t n : tr->ListerRelationsDuCours(AB)) {
    TypeRelationCoursRessource r = tr->Article(n);
    // A resource present on both sides keeps one link with the weeks of both. Otherwise AB's link
    // is copied to AA as a new one, its Ident set to 0 and its weeks unchanged.
    if (const uint32_t s = RelationCorrespondante(r, AA)) {
      TypeRelationCoursRessource x = tr->Article(s);
      x.DomaineRelation = AnneeSiComplete(x.DomaineRelation + r.DomaineRelation);
      FEcrivain->DoModifierRelationCoursRessource(s, x);
    } else {
      r.Ident = 0;
      r.NumeroCours = AA;
      FEcrivain->DoCreerRelationCoursRessource(r);
    }
  }
  // Read again after the link writes, so that the final DoModifierCours starts from the course as
  // it now stands and not from the copy taken at the top.
  A = t->Article(AA);
  A.DomainePotentiel = AnneeSiComplete(A.DomainePotentiel + B.DomainePotentiel);
  // The real weeks stay the exact union, without the widening applied to the potential ones.
  A.DomaineCours = A.DomaineCours + B.DomaineCours;
  // Failure wins over still-to-place: if A is to be placed and B failed, A becomes failed and, its
  // reason being undetermined, takes B's.
  if (A.Etat == TypeEtatCours::APoser) A.Etat = B.Etat;
  if (A.Etat == TypeEtatCours::EnEchec && A.RaisonEchec == TypeRaisonEchec::Indetermine)
    A.RaisonEchec = B.RaisonEchec;
  if (B.EstExtrait) A.EstExtrait = true;
  // Must follow the union of the weeks, since the alternation is worked out from the merged
  // course.
  A.NumeroAlternance = FBase->RequetesAlternance()->AlternanceDuCours(A);
  A.AlternanceAutomatique = true;
  // The two modes go opposite ways: a personalised real mode on A gives way to B's, while a
  // personalised requested mode on B is imposed on A.
  if (A.ModeRepartitionReel == TypeModeRepartition::Personnalise)
    A.ModeRepartitionReel = B.ModeRepartitionReel;
  if (B.ModeRepartition == TypeModeRepartition::Personnalise)
    A.ModeRepartition = TypeModeRepartition::Personnalise;
  // Written before the calls below, so that the engine and the services find the merged course in
  // the table.
  FEcrivain->DoModifierCours(AA, A);
  TAppelsMoteurCours* m = GetAppelsMoteurCours(FBase);
  // Mind the argument order: the absorbed course comes first here and in the transfers, but second
  // in MajSurCompactageCoursNumero.
  m->SubstitutionApresFusion(AB, AA);
  // A father is left out; its sons get this call from their own Fusionner.
  if (A.Parente != TypeParenteCours::CoursPere &&
      A.Place != FBase->ParametresGrille()->GetPlacesParSemaine())
    m->MajSurCompactageCoursNumero(AA, AB);
  FAcces->TransfererAnnexesCours(AB, AA, true, B.DomaineCours);
  if (B.StatutCours == TypeStatutCours::EnseignementNormal)
    if (IPtr<IServiceSubstitutDirect> s = ServiceRecense<IServiceSubstitutDirect>(FBase))
      s->TransfererAmenagementsCours(AB, AA, B.DomaineCours, cTransfertFractionnementCompactage);
}

// The options let the deletion pass over locks and closed weeks, as AA already carries the
// absorbed content and the duplicate must go.
void TCompactageCours::Supprimer(uint32_t ACours) {
  TypeDateEffet LVide;
  LVide.PermetAction = true;
  ServiceRequis<IServiceCours>(FBase)->SupprimerCours(
      LVide, ACours,
      TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles,
                                  cSupprimerAussiSurDomaineCloture, cPourCompactage});
}

void TCompactageCours::FusionnerCours(uint32_t AA, uint32_t AB) {
  TXiCours* t = FBase->XiCours();
  const TypeCours B = t->Article(AB);
  Fusionner(AA, AB);
  std::vector<uint32_t> LFilsAbsorbes;
  if (t->Article(AA).Parente == TypeParenteCours::CoursPere) {
    // Partners are found through the shared identifier and calendar, which CompacterDeuxCours has
    // to align beforehand. The search does not stop at the first match: a son can absorb several
    // whose weeks are disjoint, and the list keeps any of them from being merged twice.
    for (uint32_t x : t->ListerCoursFils(AA)) {
      const TypeCours& f = t->Article(x);
      for (uint32_t y : t->ListerParIdentifiantEtCalendrier(f.IdentifiantCours, f.NumeroCalendrier))
        if (y != x && t->GetNumeroCoursPere(y) == AB &&
            std::find(LFilsAbsorbes.begin(), LFilsAbsorbes.end(), y) == LFilsAbsorbes.end() &&
            PiecesCompatibles(x, y)) {
          Fusionner(x, y);
          LFilsAbsorbes.push_back(y);
        }
    }
  }
  TAppelsMoteurCours* m = GetAppelsMoteurCours(FBase);
  if (t->Article(AA).StatutCours == TypeStatutCours::EnseignementNormal)
    m->SubstitutsApresCompactage(AB, AA, B.DomaineCours);
  m->AnalyserSuperpositionApresCompactage(AB);
  // Sons go before their father, and each is checked first in case an earlier deletion has already
  // removed it.
  for (uint32_t y : LFilsAbsorbes)
    if (t->ArticleExiste(y)) Supprimer(y);
  Supprimer(AB);
}

// Works on the course named by NumeroCoursPere, not on ACours itself, and returns whether at least
// one merge took place.
bool TCompactageCours::CompacterCours(uint32_t ACours) {
  TXiCours* t = FBase->XiCours();
  const TypeCours* c = t->TrouverArticle(ACours);
  if (!c) return false;
  const uint32_t p = c->NumeroCoursPere;
  if (!t->ArticleExiste(p)) return false;
  bool r = false;
  // The search restarts after each merge because p has changed: with pieces on weeks 1, 2 and 3,
  // the first takes in the second, then the third. Each pass deletes the partner it used, so the
  // candidates run out.
  while (const uint32_t b = TrouverPartenaire(p)) {
    FusionnerCours(p, b);
    r = true;
  }
  return r;
}

// The two courses may have different identifiers. The checks come before the first write, so a
// false result leaves the base untouched.
bool TCompactageCours::CompacterDeuxCours(uint32_t AA, uint32_t AB) {
  TXiCours* t = FBase->XiCours();
  if (!PiecesCompatibles(AA, AB)) return false;
  TypeCours A = t->Article(AA);
  const TypeCours B = t->Article(AB);
  if (A.Parente == TypeParenteCours::CoursFils) return false;
  if (A.Parente == TypeParenteCours::CoursPere) {
    const std::vector<uint32_t> LFilsA = t->ListerCoursFils(AA);
    const std::vector<uint32_t> LPaires = ApparierFils(AA, AB);
    // With two sons on AA a failed pairing returns 0 pairs, and 0 != 2 stops here.
    if (LPaires.size() != LFilsA.size()) return false;
    for (size_t k = 0; k < LFilsA.size(); ++k) {
      // Each son takes the identifier of its partner, or FusionnerCours would not find the pair
      // and the partner's content would not be merged.
      TypeCours f = t->Article(LFilsA[k]);
      f.IdentifiantCours = t->Article(LPaires[k]).IdentifiantCours;
      FEcrivain->DoModifierCours(LFilsA[k], f);
    }
  }
  A.IdentifiantCours = B.IdentifiantCours;
  FEcrivain->DoModifierCours(AA, A);
  FusionnerCours(AA, AB);
  return true;
}

}  // namespace tessaron
