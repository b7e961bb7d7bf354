// The query object of substitute courses and cancelled weeks.
#include "school/queries/timetable/RequetesSubstituts.h"

#include <algorithm>
#include <bit>

#include "database/IndexXi.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/core/ListesEnPlace.h"
#include "school/queries/core/RequetesPlaces.h"
#include "valeurs/EnsemblesRessources.h"

namespace tessaron {

namespace {

// Works out which weeks a course loses and why, how a substitute compares with its nominal course,
// and which nominal course stands behind a given one. Most answers come from the substitute
// relations, which tie a normal course to a substitute over some weeks, and from the recorded
// cancellations. ComparerSubstitutAuNominal turns a substitute into a set of bits that
// ClassementSubstitut and the tests on replacements then read. Historical substitutes are kept
// apart from the others: their weeks count as historised, not as substituted. Nothing is cached
// between calls.
bool TousBitsSubst(TypeComparaisonSubstitut AComparaison, TypeComparaisonSubstitut ABits) {
  return (AComparaison & ABits) == ABits;
}

// An empty A is included in every B, so callers that need a real match also test Count() before
// relying on this.
bool EstSousEnsembleSubst(const TypeEnsembleCardinal& A, const TypeEnsembleCardinal& B) {
  return A <= B;
}

bool SeRencontrentSubst(const TypeEnsembleCardinal& A, const TypeEnsembleCardinal& B) {
  return (A * B).Count() != 0;
}

}  // namespace

TRequetesSubstituts::TRequetesSubstituts(
    TXiCours* ACours, TXiRelationCoursSubstitut* ARelationsSubstitut,
    TXiRelationCoursRessource* ARelationsCours, TXiAnnulationCours* AAnnulations,
    TXiRelationConseilCoursMaintenu* ACoursMaintenus, TRequetesRessource* ARessources,
    TRequetesCoursDeRessource* ACoursDeRessource, TRequetesGroupe* AGroupes,
    TRequetesPlaces* APlaces, TParametresAnnee* AAnnee, TRequetesSessionsConseil* ASessionsConseil,
    TRequetesConseils* ARequetesConseils)
    : FCours(ACours),
      FRelationsSubstitut(ARelationsSubstitut),
      FRelationsCours(ARelationsCours),
      FAnnulations(AAnnulations),
      FCoursMaintenus(ACoursMaintenus),
      FRessources(ARessources),
      FCoursDeRessource(ACoursDeRessource),
      FGroupes(AGroupes),
      FPlaces(APlaces),
      FAnnee(AAnnee),
      FSessionsConseil(ASessionsConseil),
      FRequetesConseils(ARequetesConseils) {}

TypeStatutCours TRequetesSubstituts::Statut(uint32_t ACours) const {
  return FCours->GetStatutCours(ACours);
}

// Both bounds are inclusive: a course at place 10 with a length of 3 gives 10 and 12. The place
// comes from PlaceReelle, not straight from the Place field.
void TRequetesSubstituts::Creneau(const TypeCours& ACours, uint32_t& ADebut, uint32_t& AFin) const {
  ADebut = FCours->PlaceReelle(ACours);
  AFin = ADebut + ACours.Duree - 1;  // a length of 0 wraps (unsigned)
}

// --- Lost weeks.

void TRequetesSubstituts::DomaineAnnulationsCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                  TypeDomaine& AResultat,
                                                  TypeCausesAnnulationCours ACauses) {
  // The result is emptied before ADomaine is read, so the two must not be the same object. Each
  // cause below adds its weeks unbounded, and the single intersection at the end brings them back
  // within ADomaine.
  AResultat.Vider();
  if (!(ACauses * KCausesAnnulationEnregistrees).EstVide()) {
    // The indexes read in place: the substitute constraint set asks this
    // for every cousin of every evaluation.
    TypeAnnulationCours LCle;
    LCle.NumeroCours = ACours;
    TTamponNumeros LAnnulations;
    ChercherNumerosEnPlace(*FAnnulations->IndexCours(), &LCle, 1, *LAnnulations);
    for (uint32_t n : *LAnnulations) {
      const TypeAnnulationCours& a = FAnnulations->Article(n);
      if (ACauses.Contient(a.GenreCauseAnnulation)) AResultat.AjouterDomaine(a.DomaineAnnulation);
    }
  }
  // One relation table serves two causes: the status of the substitute decides, relation by
  // relation, whether its weeks are historised or substituted. Asking for cacSubstitut alone thus
  // leaves out the weeks held by a historical course.
  const bool LSubstitut = ACauses.Contient(cacSubstitut);
  const bool LHistorique = ACauses.Contient(cacHistorique);
  if (LSubstitut || LHistorique) {
    TypeRelationCoursSubstitut LCle;
    LCle.NumeroCoursNormal = ACours;
    TTamponNumeros LRelations;
    ChercherNumerosEnPlace(*FRelationsSubstitut->IndexNormal(), &LCle, 1, *LRelations);
    for (uint32_t n : *LRelations) {
      const TypeRelationCoursSubstitut& r = FRelationsSubstitut->Article(n);
      const bool LEstHistorique =
          Statut(r.NumeroCoursSubstitut) == TypeStatutCours::EnseignementHistorique;
      if (LEstHistorique ? LHistorique : LSubstitut) AResultat.AjouterDomaine(r.Domaine);
    }
  }
  // Without FConseils the two council causes add no week, even when they are asked for.
  if (FConseils) {
    TypeDomaine LSemaines;
    if (ACauses.Contient(cacSessionConseil)) {
      FConseils->SemainesSessionsConseil(ACours, LSemaines);
      AResultat.AjouterDomaine(LSemaines);
    }
    if (ACauses.Contient(cacConseilDeClasse)) {
      LSemaines.Vider();
      FConseils->SemainesConseilsDeClasse(ACours, ADomaine, LSemaines);
      AResultat.AjouterDomaine(LSemaines);
    }
  }
  // Only normal and historical courses lose weeks to holidays; for the other statuses this cause
  // adds nothing. The days off are looked up on the course's own weeks, at the real place for a
  // child course and at the stored place otherwise.
  if (ACauses.Contient(cacJourFerie)) {
    const TypeCours* c = FCours->TrouverArticle(ACours);
    if (c && (c->StatutCours == TypeStatutCours::EnseignementNormal ||
              c->StatutCours == TypeStatutCours::EnseignementHistorique)) {
      const uint32_t LPlace =
          c->Parente == TypeParenteCours::CoursFils ? FCours->PlaceReelle(*c) : c->Place;
      TypeDomaine LFeries;
      FPlaces->DomaineNonTravailleDePlace(LPlace, c->DomaineCours, LFeries);
      AResultat.AjouterDomaine(LFeries);
    }
  }
  AResultat.Intersecter(ADomaine);
}

bool TRequetesSubstituts::AAnnulationSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                                TypeCausesAnnulationCours ACauses) {
  // Since the weeks found are already cut to ADomaine, one week left is enough for a yes; an empty
  // ADomaine gives false.
  TypeDomaine r;
  DomaineAnnulationsCours(ACours, ADomaine, r, ACauses);
  return !r.EstVide();
}

// A week is historised in two ways, both collected here: a historical course replaces the normal
// one that week, or a cancellation was recorded with the cause cacHistorique. A week found both
// ways counts once. AResultat is emptied first and must not be ADomaine itself.
void TRequetesSubstituts::SemainesHistoriseesDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                     TypeDomaine& AResultat) {
  AResultat.Vider();
  for (uint32_t n : FRelationsSubstitut->ListerRelationsDuCoursNormal(ACours)) {
    const TypeRelationCoursSubstitut& r = FRelationsSubstitut->Article(n);
    if (Statut(r.NumeroCoursSubstitut) == TypeStatutCours::EnseignementHistorique)
      AResultat.AjouterDomaine(r.Domaine * ADomaine);
  }
  for (uint32_t n : FAnnulations->ListerAnnulationsDuCours(ACours)) {
    const TypeAnnulationCours& a = FAnnulations->Article(n);
    if (a.GenreCauseAnnulation == cacHistorique)
      AResultat.AjouterDomaine(a.DomaineAnnulation * ADomaine);
  }
}

// The weeks the course still holds itself. With weeks 1 to 10 of which 3 and 4 are historised, a
// normal course keeps 1, 2 and 5 to 10. Other statuses keep all their weeks, and an unknown course
// gives an empty result.
void TRequetesSubstituts::DomaineEffectifCours(uint32_t ACours, TypeDomaine& AResultat) {
  AResultat.Vider();
  const TypeCours* c = FCours->TrouverArticle(ACours);
  if (!c) return;
  AResultat = c->DomaineCours;
  if (c->StatutCours == TypeStatutCours::EnseignementNormal) {
    TypeDomaine LHistorisees;
    // AResultat, already holding the course's weeks, serves as the bound here; the output needs
    // its own variable because the call empties it before reading the bound.
    SemainesHistoriseesDuCours(ACours, AResultat, LHistorisees);
    AResultat.EnleverDomaine(LHistorisees);
  }
}

bool TRequetesSubstituts::EstCoursDeReferenceSurDomaine(uint32_t ACours,
                                                        const TypeDomaine& ADomaine) {
  const TypeCours* c = FCours->TrouverArticle(ACours);
  if (!c || c->Parente == TypeParenteCours::CoursPere ||
      (c->StatutCours != TypeStatutCours::EnseignementNormal &&
       c->StatutCours != TypeStatutCours::EnseignementHistorique))
    return false;
  TypeDomaine LHistorisees;
  SemainesHistoriseesDuCours(ACours, ADomaine, LHistorisees);
  // Each week asked for must be one of the course's own or a historised one. With own weeks 5 and
  // 6 and week 3 historised, {3, 5} passes and {3, 4} does not; an empty ADomaine passes.
  return ADomaine <= c->DomaineCours + LHistorisees;
}

// --- Substitutes against their nominal course.

bool TRequetesSubstituts::SubstitutConformeAuCours(uint32_t ASubstitut,
                                                   const TypeDomaine& ADomaine) {
  constexpr TypeComparaisonSubstitut KConforme =
      CSub_MemesBornes | CSub_MemesClasses | CSub_MemeMatiere;
  const TypeComparaisonSubstitut c = ComparerSubstitutAuNominal(ASubstitut, ADomaine);
  return (c & CSub_SansNominal) == 0 && (c & KConforme) == KConforme;
}

// Builds the bits in stages: slot, weeks and subject, then classes, then professors and rooms.
// CSub_SansNominal comes back alone when there is no nominal or either record cannot be found, so
// callers test it before reading the absence of another bit as a difference.
TypeComparaisonSubstitut TRequetesSubstituts::ComparerSubstitutAuNominal(
    uint32_t ASubstitut, const TypeDomaine& ADomaine) {
  const uint32_t LNominal = FRelationsSubstitut->CoursNormalDuSubstitut(ASubstitut);
  const TypeCours* s = FCours->TrouverArticle(ASubstitut);
  const TypeCours* n = FCours->TrouverArticle(LNominal);
  if (LNominal == 0 || !s || !n) return CSub_SansNominal;
  const TypeCours& S = *s;  // records are read in place
  const TypeCours& N = *n;

  TypeEnsemblesRessources RS, RN;
  // The two sides are read over different weeks: the substitute over ADomaine, the nominal over
  // the weeks the substitute is recorded for.
  FRelationsCours->EnsemblesRessourcesDuCoursSurDomaine(ASubstitut, ADomaine, RS);
  FRelationsCours->EnsemblesRessourcesDuCoursSurDomaine(
      LNominal, FRelationsSubstitut->DomaineDuSubstitut(ASubstitut), RN);
  const auto& SProfs = RS[TypeGenreRessource::Professeur];
  const auto& NProfs = RN[TypeGenreRessource::Professeur];
  const auto& SClasses = RS[TypeGenreRessource::Classe];
  const auto& NClasses = RN[TypeGenreRessource::Classe];
  const auto& SParties = RS[TypeGenreRessource::PartieDivision];
  const auto& NParties = RN[TypeGenreRessource::PartieDivision];
  const auto& SSalles = RS[TypeGenreRessource::Salle];
  const auto& NSalles = RN[TypeGenreRessource::Salle];

  TypeComparaisonSubstitut r = 0;
  const uint32_t SDebut = S.Place;
  const uint32_t SFin = S.Place + S.Duree - 1;
  uint32_t NDebut, NFin;
  Creneau(N, NDebut, NFin);
  if (S.Duree == N.Duree) r |= CSub_MemeDuree;
  // The branches exclude one another, and equal bounds also count as inside. For a nominal on 10
  // to 13, a substitute on 11 to 12 is inside, one on 9 to 14 covers it, and one on 8 to 11 gets
  // none of these bits.
  if (SDebut == NDebut && SFin == NFin)
    r |= CSub_MemesBornes | CSub_DansCreneau;
  else if (SDebut >= NDebut && SFin <= NFin)
    r |= CSub_DansCreneau;
  else if (SDebut <= NDebut && SFin >= NFin)
    r |= CSub_CouvreCreneau;
  if (S.DomaineCours <= N.DomaineCours) r |= CSub_DomaineInclus;
  if (S.NumeroMatiere == N.NumeroMatiere) r |= CSub_MemeMatiere;

  // CSub_MemesRessources needs classes, parts, professors and rooms all equal. The weaker bits are
  // set along with it because the blocks below are skipped in that case, and callers test those
  // weaker bits too.
  if (SClasses == NClasses && SParties == NParties) {
    r |= CSub_MemesClasses | CSub_ClassesParmi | CSub_ClasseCommune;
    if (SProfs == NProfs && SSalles == NSalles)
      r |= CSub_MemesRessources | CSub_ProfesseursParmi | CSub_MemesProfesseurs | CSub_MemesSalles |
           CSub_SallesParmi;
  }
  // A substitute with no class, part or group is kept out: its empty sets would be included in
  // those of any nominal and would pass for classes among the nominal's.
  if (!(r & CSub_MemesClasses) &&
      SClasses.Count() + SParties.Count() + RS[TypeGenreRessource::Groupe].Count() != 0) {
    if (EstSousEnsembleSubst(SClasses, NClasses) && EstSousEnsembleSubst(SParties, NParties))
      r |= CSub_ClassesParmi | CSub_ClasseCommune;
    else if (SeRencontrentSubst(SClasses, NClasses) || SeRencontrentSubst(SParties, NParties))
      r |= CSub_ClasseCommune;
  }
  // Professors and rooms are judged separately here, so one can match while the other differs. Two
  // empty sets are equal, but an empty set against a filled one does not count as being among it,
  // hence the Count() tests.
  if (!(r & CSub_MemesRessources)) {
    if (SProfs == NProfs)
      r |= CSub_ProfesseursParmi | CSub_MemesProfesseurs;
    else if (SProfs.Count() != 0 && EstSousEnsembleSubst(SProfs, NProfs))
      r |= CSub_ProfesseursParmi;
    if (SSalles == NSalles)
      r |= CSub_MemesSalles | CSub_SallesParmi;
    else if (SSalles.Count() != 0 && EstSousEnsembleSubst(SSalles, NSalles))
      r |= CSub_SallesParmi;
    // Exactly one professor swapped: {1, 2} against {1, 3} shares {1} and leaves one on each side,
    // so the bit is set. {1, 2} against {3, 4} leaves two on each side and does not set it.
    if (SProfs.Count() == NProfs.Count()) {
      const TypeEnsembleCardinal LCommuns = SProfs * NProfs;
      if ((SProfs - LCommuns).Count() == 1 && (NProfs - LCommuns).Count() == 1)
        r |= CSub_UnProfesseurChange;
    }
  }
  return r;
}

// The order of the tests matters, the first match giving the rank. The bits of LDeplacement are
// all in LRemplacement, so the stricter set goes first; likewise LRestriction contains
// CSub_ClassesParmi and must precede the test on that bit alone. Same resources, subject and
// length but another slot gives 2; the same with another length gives 3 unless the slot lies
// inside the nominal's and the weeks are included, which gives 1.
TypeClassementSubstitut TRequetesSubstituts::ClassementSubstitut(TypeComparaisonSubstitut c) {
  constexpr TypeComparaisonSubstitut LRemplacement =
      CSub_DansCreneau | CSub_DomaineInclus | CSub_MemesRessources | CSub_MemeMatiere;
  constexpr TypeComparaisonSubstitut LDeplacement = CSub_MemesRessources | CSub_MemeMatiere;
  constexpr TypeComparaisonSubstitut LRestriction =
      CSub_MemesBornes | CSub_DansCreneau | CSub_MemeDuree | CSub_DomaineInclus |
      CSub_ProfesseursParmi | CSub_ClassesParmi | CSub_SallesParmi;
  if (c & CSub_SansNominal) return 6;
  if (TousBitsSubst(c, LRemplacement)) return (c & CSub_MemesBornes) ? 0 : 1;
  if (TousBitsSubst(c, LDeplacement)) return (c & CSub_MemeDuree) ? 2 : 3;
  if (TousBitsSubst(c, LRestriction)) return 7;
  if (c & CSub_ClassesParmi) return (c & CSub_MemesBornes) ? 4 : 5;
  return 8;
}

bool TRequetesSubstituts::EstSubstitutRestrictionDuNominal(uint32_t ASubstitut,
                                                           const TypeDomaine& ADomaine) {
  // Unlike rank 7 of ClassementSubstitut, this accepts a shorter slot inside the nominal's but
  // requires the same subject. A substitute with exactly the nominal's resources also passes,
  // since equal sets count as included.
  return TousBitsSubst(ComparerSubstitutAuNominal(ASubstitut, ADomaine),
                       CSub_DansCreneau | CSub_DomaineInclus | CSub_ProfesseursParmi |
                           CSub_MemeMatiere | CSub_ClassesParmi | CSub_SallesParmi);
}

// Historical substitutes are dropped whatever the options; each option then removes one more kind.
// The list is emptied first and ends in increasing course number.
void TRequetesSubstituts::SubstitutsDuCours(uint32_t ANominal, const TypeDomaine& ADomaine,
                                            std::vector<uint32_t>& AListe, uint32_t AOptions) {
  AListe.clear();
  for (uint32_t s : FRelationsSubstitut->SubstitutsDuCoursSurDomaine(ANominal, ADomaine)) {
    const TypeStatutCours LStatut = Statut(s);
    if (LStatut == TypeStatutCours::EnseignementHistorique) continue;
    if ((AOptions & KSubSansPermanences) && LStatut == TypeStatutCours::EnseignementPermanence)
      continue;
    // Rank 1 is a replacement with the nominal's resources and subject, on included weeks, in a
    // strictly smaller part of the slot. The status is tested first so that the costly comparison
    // runs for replacements only.
    if ((AOptions & KSubSansRestrictions) && LStatut == TypeStatutCours::EnseignementRemplacement &&
        ClassementSubstitut(ComparerSubstitutAuNominal(s, ADomaine)) == 1)
      continue;
    AListe.push_back(s);
  }
  std::sort(AListe.begin(), AListe.end());
}

// With ATous, every substitute examined must suit and the first that does not ends the search with
// false; otherwise one suitable substitute is enough. When none is examined the answer is false in
// both modes.
bool TRequetesSubstituts::SubstitutRemplace(uint32_t ANominal, const TypeDomaine& ADomaine,
                                            bool ATous, int32_t APlace, bool APermanence) {
  std::vector<uint32_t> LSubstituts;
  SubstitutsDuCours(ANominal, ADomaine, LSubstituts, KSubSansRestrictions);
  bool r = false;
  for (uint32_t s : LSubstituts) {
    const TypeCours* c = FCours->TrouverArticle(s);
    if (!c) continue;
    // An APlace of -1 means any place. Otherwise a substitute that does not occupy the place is
    // ignored and does not count as a failure: with a permanence on 10 to 11 and another kind on
    // 14 to 15, ATous gives true at place 10 and false at -1.
    if (APlace != -1) {
      uint32_t LDebut, LFin;
      Creneau(*c, LDebut, LFin);
      const uint32_t p = static_cast<uint32_t>(APlace);
      if (p < LDebut || p > LFin) continue;
    }
    bool LConvient;
    if (APermanence) {
      LConvient = c->StatutCours == TypeStatutCours::EnseignementPermanence;
    } else {
      const TypeComparaisonSubstitut LComparaison = ComparerSubstitutAuNominal(s, ADomaine);
      LConvient = TousBitsSubst(LComparaison, CSub_MemesClasses | CSub_ProfesseursParmi) &&
                  !(LComparaison & CSub_MemesRessources);
    }
    if (LConvient) {
      r = true;
      if (!ATous) break;
    } else if (ATous) {
      return false;
    }
  }
  return r;
}

bool TRequetesSubstituts::EstRemplaceParPermanence(uint32_t ANominal, const TypeDomaine& ADomaine,
                                                   bool ATous, int32_t APlace) {
  return SubstitutRemplace(ANominal, ADomaine, ATous, APlace, true);
}

bool TRequetesSubstituts::EstRemplaceParChangementDeProfesseur(uint32_t ANominal,
                                                               const TypeDomaine& ADomaine,
                                                               bool ATous, int32_t APlace) {
  return SubstitutRemplace(ANominal, ADomaine, ATous, APlace, false);
}

// The nominal's professors over the weeks of the substitute, less those the substitute has itself
// on ADomaine. Nominal {4, 7} and substitute {7, 9} give {4}. The set is empty when there is no
// nominal course.
void TRequetesSubstituts::ProfesseursRemplacesDuSubstitut(uint32_t ASubstitut,
                                                          const TypeDomaine& ADomaine,
                                                          TypeEnsembleCardinal& AProfesseurs) {
  AProfesseurs.Clear();
  const uint32_t LNominal = FRelationsSubstitut->CoursNormalDuSubstitut(ASubstitut);
  if (LNominal == 0) return;
  FRelationsCours->EnsembleRessourcesDuCours(LNominal, TypeGenreRessource::Professeur,
                                             FRelationsSubstitut->DomaineDuSubstitut(ASubstitut),
                                             AProfesseurs);
  TypeEnsembleCardinal LPropres;
  FRelationsCours->EnsembleRessourcesDuCours(ASubstitut, TypeGenreRessource::Professeur, ADomaine,
                                             LPropres);
  AProfesseurs = AProfesseurs - LPropres;
}

bool TRequetesSubstituts::EstRemplacementSansNominal(uint32_t ACours) {
  const TypeCours* c = FCours->TrouverArticle(ACours);
  // Only the replacement status qualifies: a cancelled or permanence course without a nominal
  // gives false, as does an unknown course.
  return c && c->StatutCours == TypeStatutCours::EnseignementRemplacement &&
         FRelationsSubstitut->CoursNormalDuSubstitut(ACours) == 0;
}

// --- Nominal courses.

void TRequetesSubstituts::ChercherCoursNominaux(uint32_t ACours, const TypeDomaine& ADomaine,
                                                std::vector<TypeCoursEtSemaines>& AListe) {
  AListe.clear();
  // Started afresh for each search; it carries the courses already visited through the recursion.
  std::vector<uint32_t> LRencontres;
  ChercherNominaux(ACours, ADomaine, AListe, LRencontres);
}

// Appends to AListe without emptying it, as the recursive calls add to the same list. The way to
// the answer depends on the status: a normal course looks down to its historical courses, a
// historical one climbs to its normal courses, and the substitute statuses follow their relations.
void TRequetesSubstituts::ChercherNominaux(uint32_t ACours, const TypeDomaine& ADomaine,
                                           std::vector<TypeCoursEtSemaines>& AListe,
                                           std::vector<uint32_t>& ARencontres) {
  // Recorded before anything else, so that a historical course linked back to one already visited
  // cannot make the recursion loop.
  ARencontres.push_back(ACours);
  const TypeCours* p = FCours->TrouverArticle(ACours);
  if (!p) return;
  const TypeCours& c = *p;
  switch (c.StatutCours) {
    case TypeStatutCours::EnseignementNormal: {
      // A father course is its own answer, with an empty set of weeks; callers must accept an
      // entry without weeks.
      if (c.Parente == TypeParenteCours::CoursPere) {
        AListe.emplace_back(ACours, TypeDomaine());
        return;
      }
      TypeDomaine LHistorisees;
      SemainesHistoriseesDuCours(ACours, c.DomaineCours, LHistorisees);
      // Weeks still held by the normal course itself. With weeks 1 to 5, of which 1 and 2 are
      // historised, asking for {2, 3} gives {3} and stops there. Asking for {1, 2} leaves nothing,
      // and only then are the historical courses covering those weeks listed.
      const TypeDomaine W = (c.DomaineCours - LHistorisees) * ADomaine;
      if (!W.EstVide()) {
        AListe.emplace_back(ACours, W);
        return;
      }
      for (uint32_t s : FRelationsSubstitut->SubstitutsDuCours(ACours)) {
        const TypeCours* h = FCours->TrouverArticle(s);
        if (!h || h->StatutCours != TypeStatutCours::EnseignementHistorique) continue;
        const TypeDomaine LSemaines = h->DomaineCours * ADomaine;
        if (!LSemaines.EstVide()) AListe.emplace_back(s, LSemaines);
      }
      return;
    }
    case TypeStatutCours::EnseignementHistorique: {
      const TypeDomaine W = c.DomaineCours * ADomaine;
      if (!W.EstVide()) {
        AListe.emplace_back(ACours, W);
        return;
      }
      // The historical course has no week in ADomaine, so the search goes up to the normal courses
      // it stands for, which may in turn yield their other historical courses.
      for (uint32_t n : FRelationsSubstitut->CoursNormauxDuSubstitut(ACours))
        if (std::find(ARencontres.begin(), ARencontres.end(), n) == ARencontres.end())
          ChercherNominaux(n, ADomaine, AListe, ARencontres);
      return;
    }
    case TypeStatutCours::EnseignementRemplacement:
    case TypeStatutCours::EnseignementAnnule:
    case TypeStatutCours::EnseignementPermanence: {
      const std::vector<uint32_t> LRelations =
          FRelationsSubstitut->ListerRelationsDuCoursSubstitut(ACours);
      for (uint32_t n : LRelations) {
        const TypeRelationCoursSubstitut& r = FRelationsSubstitut->Article(n);
        const TypeDomaine W = r.Domaine * ADomaine;
        // When the relation has no week in ADomaine, its full weeks are given instead, so the
        // nominal course is still found for a question asked outside them.
        AListe.emplace_back(r.NumeroCoursNormal, W.EstVide() ? r.Domaine : W);
      }
      // A substitute without any relation stands as its own nominal; its weeks may be empty here,
      // as there is no fallback to the full domain.
      if (LRelations.empty()) AListe.emplace_back(ACours, c.DomaineCours * ADomaine);
      return;
    }
    case TypeStatutCours::ConseilDeClasse:
      // Class councils have no nominal course: callers must filter them out beforehand or handle
      // the exception.
      throw EArgumentException(u"ChercherCoursNominaux pour non-cours");
  }
}

void TRequetesSubstituts::CoursNominalEtSubstituts(uint32_t ACours, const TypeDomaine& ADomaine,
                                                   std::vector<uint32_t>& AListe,
                                                   TypeDomaine& ASemaines) {
  AListe.clear();
  ASemaines.Vider();
  if (!FCours->ArticleExiste(ACours)) return;
  std::vector<TypeCoursEtSemaines> LNominaux;
  ChercherCoursNominaux(ACours, ADomaine, LNominaux);
  if (LNominaux.empty()) return;
  // Only the first nominal found is used; a substitute tied to several is shown with that one
  // alone. Both names refer into LNominaux, which must stay unchanged until the end.
  const auto& [LNominal, W] = LNominaux.front();
  ASemaines = W;
  AListe.push_back(LNominal);
  // Reached for a father course, for instance: the nominal stays alone in the list, since no week
  // is left on which to look for substitutes.
  if (W.EstVide()) return;
  for (uint32_t s : FRelationsSubstitut->SubstitutsDuCoursSurDomaine(LNominal, W))
    if (Statut(s) != TypeStatutCours::EnseignementHistorique) AListe.push_back(s);
}

// Keeps what is worth telling apart from the nominal. Everything but a replacement is kept; a
// replacement is kept when it fits in none of its nominals, or when none of its relations has
// exactly its weeks. A nominal on 10 to 13 whose only replacement is on 10 to 11, with included
// weeks and a matching relation, ends as an empty list.
void TRequetesSubstituts::CoursNominalEtSubstitutsDistincts(uint32_t ACours,
                                                            const TypeDomaine& ADomaine,
                                                            std::vector<uint32_t>& AListe) {
  std::vector<uint32_t> LTous;
  TypeDomaine LSemaines;
  CoursNominalEtSubstituts(ACours, ADomaine, LTous, LSemaines);
  AListe.clear();
  if (LTous.size() <= 1) return;
  for (uint32_t x : LTous) {
    const TypeCours* p = FCours->TrouverArticle(x);
    if (!p || p->StatutCours != TypeStatutCours::EnseignementRemplacement) {
      AListe.push_back(x);
      continue;
    }
    const TypeCours& c = *p;
    uint32_t XDebut, XFin;
    Creneau(c, XDebut, XFin);
    const std::vector<uint32_t> LNominaux = FRelationsSubstitut->CoursNormauxDuSubstitut(x);
    bool LDansUnNominal = false;
    for (uint32_t n : LNominaux) {
      const TypeCours* q = FCours->TrouverArticle(n);
      // To fit, the replacement must have its weeks included in the nominal's as well as its slot;
      // one nominal meeting both is enough.
      if (!q || !(c.DomaineCours <= q->DomaineCours)) continue;
      uint32_t NDebut, NFin;
      Creneau(*q, NDebut, NFin);
      if (NDebut <= XDebut && XFin <= NFin) {
        LDansUnNominal = true;
        break;
      }
    }
    const std::vector<uint32_t> LRelations =
        FRelationsSubstitut->ListerRelationsDuCoursSubstitut(x);
    // all_of is true on an empty list, so the test on LRelations keeps a replacement without
    // relations from being counted here.
    const bool LDomainesAutres =
        !LRelations.empty() && std::all_of(LRelations.begin(), LRelations.end(), [&](uint32_t r) {
          return !(FRelationsSubstitut->Article(r).Domaine == c.DomaineCours);
        });
    if ((!LNominaux.empty() && !LDansUnNominal) || LDomainesAutres) AListe.push_back(x);
  }
  // One course left has nothing to be distinguished from, so the result holds either no course or
  // at least two.
  if (AListe.size() < 2) AListe.clear();
}

// --- Weeks between dates.

void TRequetesSubstituts::SemainesDuCoursEntreDates(uint32_t ACours, TypeDomaine& AResultat,
                                                    TDateTime ADebut, TDateTime AFin) {
  AResultat.Vider();
  const TypeCours* c = FCours->TrouverArticle(ACours);
  if (!c) return;
  const uint32_t LPlace = FCours->PlaceReelle(*c);
  // One bit per week: countr_zero reads the lowest one and s &= s - 1 clears it, so weeks come in
  // increasing order and the loop runs once per week held. From bits 2 and 4 it takes week 2, then
  // 4, then stops at 0. Both dates are inclusive.
  for (uint64_t s = c->DomaineCours.Valeur(); s != 0; s &= s - 1) {
    const int32_t w = std::countr_zero(s);
    const double LDate = FPlaces->DateDePlaceEtSemaine(LPlace, w).Valeur;
    if (ADebut.Valeur <= LDate && LDate <= AFin.Valeur) AResultat.AjouterSemaine(w);
  }
}

void TRequetesSubstituts::SemainesAnnulationEntreDates(uint32_t AAnnulation, TypeDomaine& AResultat,
                                                       TDateTime ADebut, TDateTime AFin) {
  AResultat.Vider();
  const TypeAnnulationCours* a = FAnnulations->TrouverArticle(AAnnulation);
  if (!a) return;
  const TypeDomaine LAnnulees = a->DomaineAnnulation;
  // The scan starts from the weeks of the cancelled course, so a cancelled week that is no longer
  // among them is left out, even if it lies between the dates.
  SemainesDuCoursEntreDates(a->NumeroCours, AResultat, ADebut, AFin);
  AResultat.Intersecter(LAnnulees);
}

// Each association is optional, a null pointer skipping its whole scan. They are added to and not
// emptied here, so the caller supplies empty ones for a fresh result. ACauses filters the
// cancellations only.
void TRequetesSubstituts::CollecterSubstitutionsEtAnnulations(
    TAssociationCardinalDomaine* ARemplacements, TAssociationCardinalDomaine* ASubstituts,
    TAssociationCardinalDomaine* AAnnulations, TypeCausesAnnulationCours ACauses, TDateTime ADebut,
    TDateTime AFin) {
  TypeDomaine LSemaines, LTotal;
  if (ARemplacements) {
    for (TypeStatutCours t :
         {TypeStatutCours::EnseignementRemplacement, TypeStatutCours::EnseignementAnnule,
          TypeStatutCours::EnseignementPermanence})
      for (uint32_t c : FCours->ListerCoursDeStatut(t)) {
        SemainesDuCoursEntreDates(c, LSemaines, ADebut, AFin);
        if (!LSemaines.EstVide()) ARemplacements->AjouterDomaine(c, LSemaines, LTotal);
      }
  }
  if (ASubstituts) {
    for (TypeStatutCours t :
         {TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementHistorique})
      for (uint32_t c : FCours->ListerCoursDeStatut(t)) {
        if (FCours->EstCoursPere(c)) continue;
        SemainesDuCoursEntreDates(c, LSemaines, ADebut, AFin);
        if (LSemaines.EstVide()) continue;
        TypeDomaine X;
        // X holds the weeks between the dates that are lost to a substitute other than a
        // historical one. It is separate from LSemaines because the call empties its result before
        // applying the bound.
        DomaineAnnulationsCours(c, LSemaines, X, TypeCausesAnnulationCours{cacSubstitut});
        if (X.EstVide()) continue;
        for (uint32_t n : FRelationsSubstitut->ListerRelationsDuCoursNormalSurDomaine(c, X)) {
          const TypeRelationCoursSubstitut r = FRelationsSubstitut->Article(n);
          const TypeCours* s = FCours->TrouverArticle(r.NumeroCoursSubstitut);
          // The relations met on the weeks X can still include historical substitutes, so they are
          // dropped again here.
          if (!s || s->StatutCours == TypeStatutCours::EnseignementHistorique) continue;
          const TypeDomaine LAjout =
              r.Domaine.NombreSemaines() < 2 ? s->DomaineCours : r.Domaine * X;
          ASubstituts->AjouterDomaine(r.NumeroCoursSubstitut, LAjout, LTotal);
        }
      }
  }
  if (AAnnulations) {
    // The scan relies on the causes being consecutive values between these two bounds; a cause
    // declared outside them would not be collected, even if ACauses contains it.
    for (int32_t g = cacAbsence; g <= cacMalveroSuperposition; ++g) {
      const auto LCause = static_cast<TypeCauseAnnulationCours>(g);
      if (!ACauses.Contient(LCause)) continue;
      for (uint32_t a : FAnnulations->ListerAnnulationsDeCause(LCause)) {
        SemainesAnnulationEntreDates(a, LSemaines, ADebut, AFin);
        if (!LSemaines.EstVide())
          AAnnulations->AjouterDomaine(FAnnulations->Article(a).NumeroCours, LSemaines, LTotal);
      }
    }
  }
}

void TRequetesSubstituts::CoursDeSubstitutionEntreLesDates(
    TDateTime ADebut, TDateTime AFin, TAssociationCardinalDomaine* AAssociation) {
  // The empty set of causes has no effect, since no association of cancellations is passed; only
  // courses of the three substitute statuses are collected.
  CollecterSubstitutionsEtAnnulations(AAssociation, nullptr, nullptr, {}, ADebut, AFin);
}

}  // namespace tessaron
