// The violation manager: queries, fixed forced violations, relation walks,
// targeted updates, simulation and trace texts.
#include <algorithm>
#include <cassert>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Format.h"
#include "school/engine/Assouplissements.h"
#include "school/engine/GestionViolations.h"
#include "school/engine/GestionViolationsInterne.h"
#include "school/engine/QuantitesViolation.h"
#include "school/engine/ViolationsPotentielles.h"
#include "school/interfaces/timetable/ServiceSco_PlacementCoursDirect.h"

namespace tessaron {

using namespace gestion_violations;

namespace {

// Answers queries on the recorded violations, decides which ones a relaxation leaves forced, and
// brings them up to date for given resources or courses. Each violation is tied to courses by
// relations, so removing a course is worked out from the weeks its relations say stay violated.
// Similar-violation queries go through two caches while grouped queries are open, and read the
// tables directly otherwise. Several methods work on the current article of a table, so a caller
// positions it first and scope guards put it back afterwards. Fixed forced violations are a
// separate snapshot, built on request and kept until replaced or released.
bool DiagnosticAvecContrainteMatiereGV(TypeDiagnostic d) {
  return (d >= 14 && d <= 19) || (d >= 21 && d <= 28) || d == 48 || d == 63 || d == 64;
}

}  // namespace

// Keeps the weeks of ADomaine whose quantity breaks the normal threshold. With no relaxation there
// is no threshold to measure against, and the whole of ADomaine is returned. Weeks count from 1
// but the quantities are stored from 0, so week 3 reads FQuantiteHebdo[2].
TypeDomaine SemainesEnViolation(const TAssouplissement* AAssouplissement,
                                const TypeViolation& AViolation, const TypeDomaine& ADomaine) {
  if (!AAssouplissement) return ADomaine;
  TypeDomaine r;
  for (int32_t w : ADomaine.ToDynArray())
    if (!AAssouplissement
             ->DeltaSeuilNormal(AViolation.FIdentite, AViolation.FQuantiteHebdo[size_t(w - 1)])
             .FRespecte)
      r.AjouterSemaine(w);
  return r;
}

// --- Lookups

bool TGestionViolationsBase::ChercherViolation(const TViolationPotentielle& AViolation) {
  const uint32_t n = FTableViolation->ChercherViolation(AViolation.Identite());
  if (!n) return false;
  // A hit moves the table's current article onto the violation, which is what
  // LaViolationCouranteEstForcee reads. A miss leaves the position where it was.
  FTableViolation->Courant()->Acceder(n);
  return true;
}

// Only the first three key fields count: resource kind, number and diagnostic. The walk advances
// by rank in the index, so the visitor must not add or remove violations, which would shift the
// ranks under it.
template <class FVisiter>
void TGestionViolationsBase::ParcourirViolationsDeCle(TypeGenreRessource AGenre, uint32_t ANumero,
                                                      TypeDiagnostic ADiag,
                                                      const FVisiter& AVisiter) const {
  TypeViolation LCle;
  LCle.FIdentite.FGenreRessource = AGenre;
  LCle.FIdentite.FNumeroRessource = ANumero;
  LCle.FIdentite.FDiagnostic = ADiag;
  ParcourirNumerosEgaux(*FTableViolation->IndexRessource(), *FTableViolation, &LCle, 3, AVisiter);
}

// Fills the caller's own list and bypasses the cache, so the result stays put whatever queries
// follow.
void TGestionViolationsBase::RessourcesExaminees(
    TypeGenreRessource AGenre, uint32_t ANumero,
    std::vector<TypeGenreRessourceEtNumero>& AListe) const {
  RessourcesLieesViolation(*FBase, DateEffetContexte(), AGenre, ANumero, AListe);
}

// The reference is only good for short use. Outside grouped queries there is one shared buffer,
// overwritten by the next call; inside them the entry lasts until the outermost group ends.
const std::vector<TypeGenreRessourceEtNumero>& TGestionViolationsBase::RessourcesExaminees(
    TypeGenreRessource AGenre, uint32_t ANumero) const {
  if (FRequetesGroupees == 0) {
    RessourcesExaminees(AGenre, ANumero, FRessourcesExaminees);
    return FRessourcesExaminees;
  }
  const TypeDateEffet LDate = DateEffetContexte();
  // Only the first FNombreRessourcesGroupees entries belong to the open group; those beyond are
  // leftovers of earlier groups and must not match. The date is part of the key because the linked
  // resources are looked up at that date.
  for (size_t i = 0; i < FNombreRessourcesGroupees; ++i) {
    const TypeRessourcesExaminees& r = FRessourcesGroupees[i];
    if (r.Genre == AGenre && r.Numero == ANumero && r.Date == LDate) return r.Liste;
  }
  // Slots are reused before the table grows. With 3 slots allocated and 2 in use, the third is
  // overwritten, and its list keeps the memory it already had.
  if (FNombreRessourcesGroupees == FRessourcesGroupees.size()) FRessourcesGroupees.emplace_back();
  TypeRessourcesExaminees& r = FRessourcesGroupees[FNombreRessourcesGroupees++];
  r.Date = LDate;
  r.Genre = AGenre;
  r.Numero = ANumero;
  RessourcesExaminees(AGenre, ANumero, r.Liste);
  return r.Liste;
}

// Groups nest, and only the outermost end drops the cached answers. The counts go back to zero
// while the slots remain for the next group.
void TGestionViolationsBase::FinRequetesGroupees() const {
  assert(FRequetesGroupees > 0 && "grouped queries begun");
  if (--FRequetesGroupees == 0) {
    FNombreRessourcesGroupees = 0;
    FNombreSemblablesGroupees = 0;
  }
}

// Visits the violations of one resource and diagnostic, each with its violated weeks and those
// left once ASaufCours is taken away. Within a group the answer is computed once and replayed, so
// a change made to the tables before the group ends is not seen by a repeated query.
template <class FVisiter>
void TGestionViolationsBase::ParcourirSemblables(TypeGenreRessource AGenre, uint32_t ANumero,
                                                 TypeDiagnostic ADiag, uint32_t ASaufCours,
                                                 const FVisiter& AVisiter) const {
  const auto Lire = [&](uint32_t n) {
    const TypeViolation& v = FTableViolation->Article(n);
    return TypeViolationSemblable{v.FIdentite, v.FDomaineViole,
                                  DomaineVioleSansCours(n, v, ASaufCours)};
  };
  if (FRequetesGroupees == 0) {
    ParcourirViolationsDeCle(AGenre, ANumero, ADiag, [&](uint32_t n) { AVisiter(Lire(n)); });
    return;
  }
  const TypeSemblablesDeCle* LCle = nullptr;
  for (size_t i = 0; i < FNombreSemblablesGroupees && !LCle; ++i) {
    const TypeSemblablesDeCle& c = FSemblablesGroupees[i];
    // The excluded course belongs to the key because SansCours was computed for it; the same
    // resource and diagnostic with another course needs its own entry.
    if (c.Genre == AGenre && c.Numero == ANumero && c.Diagnostic == ADiag &&
        c.SaufCours == ASaufCours)
      LCle = &c;
  }
  if (!LCle) {
    if (FNombreSemblablesGroupees == FSemblablesGroupees.size()) FSemblablesGroupees.emplace_back();
    TypeSemblablesDeCle& c = FSemblablesGroupees[FNombreSemblablesGroupees++];
    c.Genre = AGenre;
    c.Numero = ANumero;
    c.Diagnostic = ADiag;
    c.SaufCours = ASaufCours;
    // A reused slot still holds the list of an earlier group, so it is emptied before being
    // filled.
    c.Liste.clear();
    ParcourirViolationsDeCle(AGenre, ANumero, ADiag,
                             [&](uint32_t n) { c.Liste.push_back(Lire(n)); });
    LCle = &c;
  }
  for (const TypeViolationSemblable& v : LCle->Liste) AVisiter(v);
}

// Starts from the violated weeks and intersects them with what each relation of the course says
// would stay violated in its absence. For a violation on weeks 1 to 4, one relation keeping 1 and
// 2 and another keeping 2 and 3 leave week 2. A course without a relation to the violation changes
// nothing, and course 0 means no course is excluded.
TypeDomaine TGestionViolationsBase::DomaineVioleSansCours(uint32_t ANumero,
                                                          const TypeViolation& AViolation,
                                                          uint32_t ACours) const {
  TypeDomaine d = AViolation.FDomaineViole;
  if (ACours == 0) return d;
  const TypeCours* c = FBase->XiCours()->TrouverArticle(ACours);
  TXiRelationViolationCours& t = *FTableRelationViolationCours;
  const auto Intersecter = [&](TIndexComparaison_* AIndex, const TypeRelationViolationCours& ACle) {
    ParcourirNumerosEgaux(*AIndex, t, &ACle, 1, [&](uint32_t r) {
      const TypeRelationViolationCours& x = t.Article(r);
      // The index gathers the relations of the course with whichever violations it takes part in,
      // so those of other violations are filtered out here.
      if (x.FNumeroViolation == ANumero) d.Intersecter(x.FDomaineVioleSiCoursAbsent);
    });
  };
  // The keys of the four lists of relations of a course (TXiRelationViolationCours).
  TypeRelationViolationCours LCours, LComplice;
  // For a parent course the relations are found through the parent number they carry, which brings
  // in those of its child courses. A course that is not a parent, or not found, is looked up by
  // its own number. Both roles are covered each time: the course itself, and the accomplice.
  if (c && c->Parente == TypeParenteCours::CoursPere) {
    LCours.FNumeroCoursPere = ACours;
    LComplice.FContribution.FNumeroPereDeCompliceEsclave = ACours;
    Intersecter(t.IndexPere(), LCours);
    Intersecter(t.IndexPereDeComplice(), LComplice);
  } else {
    LCours.FNumeroCours = ACours;
    LComplice.FContribution.FNumeroCompliceEsclave = ACours;
    Intersecter(t.IndexCours(), LCours);
    Intersecter(t.IndexComplice(), LComplice);
  }
  return d;
}

// Counts the violations with the same diagnostic on the resource and its linked resources that
// meet ADomaine and still would without ASaufCours. When a course is excluded, the violation
// bearing AIdentite itself is left out; with ASaufCours at 0 it is counted too, which
// LaViolationCouranteEstForcee relies on.
int32_t TGestionViolationsBase::NombreDeViolationsSemblables(const TypeIdentiteViolation& AIdentite,
                                                             const TypeDomaine& ADomaine,
                                                             uint32_t ASaufCours) const {
  if (!FTableViolation) return 0;
  const std::vector<TypeGenreRessourceEtNumero>& LRessources =
      RessourcesExaminees(AIdentite.FGenreRessource, AIdentite.FNumeroRessource);
  int32_t r = 0;
  for (const TypeGenreRessourceEtNumero& g : LRessources)
    ParcourirSemblables(
        g.Genre, g.Numero, AIdentite.FDiagnostic, ASaufCours, [&](const TypeViolationSemblable& v) {
          if (v.DomaineViole.EstDisjoint(ADomaine) || v.SansCours.EstDisjoint(ADomaine)) return;
          if (ASaufCours != 0 && ComparerIdentitesViolations(v.Identite, AIdentite) == 0) return;
          ++r;
        });
  return r;
}

// Tells whether another similar violation overlaps the days of AIdentite, both ends included: days
// 2-4 and 4-5 overlap on day 4. As in the count above, the identity itself only matches when no
// course is excluded.
bool TGestionViolationsBase::ViolationSemblableMemesJours(const TypeIdentiteViolation& AIdentite,
                                                          const TypeDomaine& ADomaine,
                                                          uint32_t ASaufCours) const {
  if (!FTableViolation) return false;
  const std::vector<TypeGenreRessourceEtNumero>& LRessources =
      RessourcesExaminees(AIdentite.FGenreRessource, AIdentite.FNumeroRessource);
  bool r = false;
  for (const TypeGenreRessourceEtNumero& g : LRessources) {
    ParcourirSemblables(
        g.Genre, g.Numero, AIdentite.FDiagnostic, ASaufCours, [&](const TypeViolationSemblable& v) {
          // The visitor cannot stop the walk, so once a match is found the rest is skipped;
          // otherwise a later violation could set r back to false.
          if (r || v.SansCours.EstDisjoint(ADomaine)) return;
          if (v.Identite.FPremierJour > AIdentite.FDernierJour ||
              AIdentite.FPremierJour > v.Identite.FDernierJour)
            return;
          r = ASaufCours == 0 || ComparerIdentitesViolations(v.Identite, AIdentite) != 0;
        });
    if (r) return true;
  }
  return false;
}

TypeDiagnostics TGestionViolationsBase::DiagnosticsViolesPourRessource(TypeGenreRessource AGenre,
                                                                       uint32_t ANumero,
                                                                       const TypeDomaine& ADomaine,
                                                                       uint32_t ASaufCours) const {
  TypeDiagnostics r;
  if (!FTableViolation) return r;
  const std::vector<TypeGenreRessourceEtNumero>& LRessources = RessourcesExaminees(AGenre, ANumero);
  for (const TypeGenreRessourceEtNumero& g : LRessources) {
    TypeViolation LCle;
    LCle.FIdentite.FGenreRessource = g.Genre;
    LCle.FIdentite.FNumeroRessource = g.Numero;
    // Comparing two key fields instead of three walks the resource's violations whatever their
    // diagnostic.
    ParcourirNumerosEgaux(*FTableViolation->IndexRessource(), *FTableViolation, &LCle, 2,
                          [&](uint32_t n) {
                            const TypeViolation& v = FTableViolation->Article(n);
                            // One violation is enough to include a diagnostic, so the costlier
                            // domain computation is skipped for the others that share it.
                            if (r.Contient(v.FIdentite.FDiagnostic)) return;
                            if (!DomaineVioleSansCours(n, v, ASaufCours).EstDisjoint(ADomaine))
                              r.Inclure(v.FIdentite.FDiagnostic);
                          });
  }
  return r;
}

// Works on the current violation, so the violation table must be positioned first. Up to three
// causes can be gathered together: threshold, number of similar violations, number of distinct
// diagnostics. An empty result means not forced, which is also the answer when there is no current
// violation; without a relaxation the threshold cause is returned straight away.
TypeCauseViolationForcee TGestionViolationsBase::LaViolationCouranteEstForcee(
    const TAssouplissement* AAssouplissement, const TypeDomaine& ADomaine) {
  TypeCauseViolationForcee r;
  if (!AAssouplissement) {
    r.Inclure(vfForceeParSeuil);
    return r;
  }
  const uint32_t n = FTableViolation->Courant()->NumeroArticleCourant();
  const TypeViolation* pv = FTableViolation->TrouverArticle(n);
  if (!pv) return r;
  const TypeViolation V = *pv;
  // The causes are judged only on weeks that are at once requested, violated and covered by the
  // relaxation.
  const TypeDomaine D = ADomaine * V.FDomaineViole * AAssouplissement->Domaine();
  // The test uses the DeltaSeuilPlus threshold, not the normal one used when the deltas are fixed.
  // A single week beyond it settles the cause.
  for (int32_t w : D.ToDynArray())
    if (!AAssouplissement->DeltaSeuilPlus(V.FIdentite, V.FQuantiteHebdo[size_t(w - 1)]).FRespecte) {
      r.Inclure(vfForceeParSeuil);
      break;
    }
  // An inactive relaxation allows no violation. The count below includes the current violation, so
  // with 1 allowed, a lone violation passes and a second similar one makes it forced.
  const int32_t LAutorisees = AAssouplissement->Actif()
                                  ? int32_t(AAssouplissement->NbViolationsAutoriseesParRessource())
                                  : 0;
  if (NombreDeViolationsSemblables(V.FIdentite, D, 0) > LAutorisees) r.Inclure(vfForceeParNombre);
  // A maximum of 0 turns this check off. With a maximum of 2, a resource and its linked resources
  // showing 3 distinct diagnostics on these weeks give the cause, while 2 do not.
  const uint32_t LMax = FBase->ParametresCalculateur()->GetMaxContraintesParRessource();
  if (LMax > 0) {
    const TypeDiagnostics d = DiagnosticsViolesPourRessource(V.FIdentite.FGenreRessource,
                                                             V.FIdentite.FNumeroRessource, D, 0);
    int32_t k = 0;
    for (int32_t x = 0; x < KNombreDiagnostics; ++x)
      if (d.Contient(static_cast<TypeDiagnostic>(x))) ++k;
    if (LMax < uint32_t(k)) r.Inclure(vfForceeParNombreDiagnostics);
  }
  return r;
}

int32_t TGestionViolationsBase::NombreDeViolations(const TAssouplissement& AAssouplissement,
                                                   bool ANbForcees) {
  // The loop moves the current article to question each violation, so the caller's position is
  // saved here and restored on return.
  TPositionTable LPosition(FTableViolation->Courant());
  TypeViolation LCle;
  LCle.FIdentite.FDiagnostic = AAssouplissement.Diagnostic();
  int32_t r = 0;
  for (uint32_t n : FTableViolation->IndexDiagnostic()->ChercherNumeros(&LCle, 1)) {
    const TypeViolation& v = FTableViolation->Article(n);
    if (!AAssouplissement.GenresRessource().Contient(v.FIdentite.FGenreRessource)) continue;
    if (v.FDomaineViole.EstDisjoint(AAssouplissement.Domaine())) continue;
    if (ANbForcees) {
      // LaViolationCouranteEstForcee takes no number and reads the current article, hence the move
      // before the call. The full mask leaves the weeks to be limited by the violation and the
      // relaxation alone.
      FTableViolation->Courant()->Acceder(n);
      if (LaViolationCouranteEstForcee(&AAssouplissement,
                                       TypeDomaine::DepuisValeur(TypeDomaine::Masque))
              .EstVide())
        continue;
    }
    ++r;
  }
  return r;
}

// --- Fixed forced violations

void TGestionViolationsBase::FixerLesViolationsForcees(
    const TJeuDAssouplissements& AAssouplissements, const TypeDomaine& ADomaine) {
  if (!GestionActive()) return;
  // The new table is built aside and takes the place of the old one only at the end, so the
  // previous snapshot remains readable during the computation. When management is inactive, the
  // old snapshot is kept as it is.
  auto LTable = std::make_unique<TXiViolationForcee>();
  TPositionTable LPosition(FTableViolation->Courant());
  for (uint32_t n : FTableViolation->GetNumerosArticles()) {
    const TypeViolation V = FTableViolation->Article(n);
    const TAssouplissement* R = AAssouplissements.Element(V);
    // A violation with no matching relaxation has no threshold to compute deltas from and stays
    // out of the snapshot.
    if (!R) continue;
    FTableViolation->Courant()->Acceder(n);
    // The forced test filters only when the set of relaxations is active. Otherwise each violation
    // that has a relaxation is recorded.
    if (AAssouplissements.JeuActif && LaViolationCouranteEstForcee(R, ADomaine).EstVide()) continue;
    TypeViolationForcee f;
    f.FIdentite = V.FIdentite;
    f.FDomaineForce = V.FDomaineViole * ADomaine;
    // FDeltaHebdo is indexed by the week number itself, whereas FQuantiteHebdo starts at 0: week 5
    // writes FDeltaHebdo[5] from FQuantiteHebdo[4]. Weeks outside the forced domain keep their
    // initial delta.
    for (int32_t w : f.FDomaineForce.ToDynArray())
      f.FDeltaHebdo[w] = R->DeltaSeuilNormal(V.FIdentite, V.FQuantiteHebdo[size_t(w - 1)]);
    LTable->Ajouter(f);
  }
  FTableViolationForcee = std::move(LTable);
}

// Afterwards the queries on fixed violations answer null or 0, as they do before a first snapshot
// is made.
void TGestionViolationsBase::LibererLesViolationsForcees() {
  FTableViolationForcee.reset();
}

// The result comes from the snapshot, so it must not be kept across a call that fixes or releases
// the forced violations. Null means either no snapshot or no such identity in it.
const TypeViolationForcee* TGestionViolationsBase::ViolationForceeFixee(
    const TypeIdentiteViolation& AIdentite) const {
  return FTableViolationForcee ? FTableViolationForcee->Chercher(AIdentite) : nullptr;
}

// Looks at this exact resource only; unlike NombreDeViolationsSemblables, it does not extend to
// linked resources. The count reflects the moment of the snapshot, not the current violation
// table.
int32_t TGestionViolationsBase::NombreDeViolationsForceesFixees(TypeGenreRessource AGenreRessource,
                                                                uint32_t ANumeroRessource,
                                                                TypeDiagnostic ADiagnostic,
                                                                const TypeDomaine& ADomaine) const {
  if (!FTableViolationForcee) return 0;
  int32_t r = 0;
  FTableViolationForcee->ParcourirRessource(
      AGenreRessource, ANumeroRessource, [&](const TypeViolationForcee& f) {
        if (f.FIdentite.FDiagnostic == ADiagnostic && !f.FDomaineForce.EstDisjoint(ADomaine)) ++r;
      });
  return r;
}

// Only the deltas of weeks 1 and 2 are written, even when the forced domain covers others. ANumero
// is printed as given and is not used to look anything up.
UString TGestionViolationsBase::StrPointeurViolationForcee(const TypeViolationForcee& AViolation,
                                                           uint32_t ANumero) {
  const TypeIdentiteViolation& i = AViolation.FIdentite;
  return Format(
      u"#%u diag %s %s %u jours %u-%u plage %s dom %s d[%d] %s d[%d] %s",
      {ANumero, LibelleTraceDiagnostic(i.FDiagnostic), TexteGenreRessourceGV(i.FGenreRessource),
       i.FNumeroRessource, unsigned(i.FPremierJour), unsigned(i.FDernierJour),
       LibellePlageViolation(i.FPlage), AViolation.FDomaineForce.ToString(), 1,
       TexteDeltaSeuilViolation(i.FDiagnostic, AViolation.FDeltaHebdo[1]), 2,
       TexteDeltaSeuilViolation(i.FDiagnostic, AViolation.FDeltaHebdo[2])});
}

// --- Relations of the current course

void TGestionViolationsBase::AjouterRelationsViolationsCoursCourant(
    const TypeDomaine& ADomaine, const TypeDiagnostics& ADiagnostics,
    TypeEnsembleCardinal& AListeOuMaitre, TypeEnsembleCardinal& AListeOuEsclave) {
  TXiCours* tc = FBase->XiCours();
  const uint32_t C = tc->Courant()->NumeroArticleCourant();
  const TypeCours* c = tc->TrouverArticle(C);
  if (!c) return;
  TXiRelationViolationCours& t = *FTableRelationViolationCours;
  const bool LPere = c->Parente == TypeParenteCours::CoursPere;
  // An empty set of diagnostics means no filter, not that nothing is wanted.
  const bool LTousDiags = ADiagnostics.EstVide();
  const auto Ajouter = [&](const std::vector<uint32_t>& ARelations, TypeEnsembleCardinal& AListe) {
    for (uint32_t r : ARelations) {
      const TypeRelationViolationCours& x = t.Article(r);
      const TypeViolation* v = FTableViolation->TrouverArticle(x.FNumeroViolation);
      // A relation whose violation is no longer in the table is skipped, since its domain and
      // diagnostic cannot be read.
      if (!v) continue;
      // The three domains must share a week. A contribution on weeks 1-2 to a violation on weeks
      // 2-3 is kept for a request on week 2, but not for one on week 1.
      if ((x.FContribution.FDomaineContribue * ADomaine * v->FDomaineViole).EstVide()) continue;
      if (!LTousDiags && !ADiagnostics.Contient(v->FIdentite.FDiagnostic)) continue;
      AListe.Add(r);
    }
  };
  // The first list receives the relations where the course is the one concerned, the second those
  // where it is the accomplice. A parent course is searched by parent number in both roles.
  // Entries are added without clearing the lists, so a caller can accumulate several courses.
  Ajouter(LPere ? t.ListerRelationsViolationDuPere(C) : t.ListerRelationsViolationDuCours(C),
          AListeOuMaitre);
  Ajouter(LPere ? t.ListerRelationsDePereDeComplice(C) : t.ListerRelationsDeComplice(C),
          AListeOuEsclave);
}

void TGestionViolationsBase::ParcourirRelationsViolationsCoursCourant(
    const TypeProcParcoursViolations& AProc, const TypeDomaine& ADomaine,
    const TypeDiagnostics& ADiagnostics, void* AParam) {
  TypeEnsembleCardinal LMaitre, LEsclave;
  // The relations are collected before the first callback, so the walk does not depend on index
  // ranks while AProc runs.
  AjouterRelationsViolationsCoursCourant(ADomaine, ADiagnostics, LMaitre, LEsclave);
  TPositionTable LPositionR(FTableRelationViolationCours->Courant());
  TPositionTable LPositionV(FTableViolation->Courant());
  for (uint32_t r : LMaitre) {
    FTableRelationViolationCours->Courant()->Acceder(r);
    // A true result from AProc stops the whole walk, the accomplice relations included. Its first
    // argument is false in this loop and true in the next, and the relation to examine is the
    // current article of the relation table.
    if (AProc(false, ADomaine, this, AParam)) return;
  }
  for (uint32_t r : LEsclave) {
    FTableRelationViolationCours->Courant()->Acceder(r);
    if (AProc(true, ADomaine, this, AParam)) return;
  }
}

// --- Targeted updates

void TGestionViolationsBase::MajViolationsRessources(
    const std::vector<TypeGenreRessourceEtNumero>& ATabRessources, const TypeDomaine& ADomaine,
    TypeModeAuto AModeAutomatique) {
  if (!GestionActive()) return;
  if (TraceActive(tcPoserViolation))
    EcrireTraceCalculFormat(u"@@@ Màj violations ressources sur domaine %s @@@",
                            {ADomaine.ToString()});
  // A set, so a course shared by several of the resources is updated once.
  TypeEnsembleCardinal LCours;
  {
    // The inner scope puts the course position back before the update starts, not at the end of
    // the method.
    TPositionCours LPosition(FBase->XiCours());
    std::vector<uint32_t> l;
    for (int32_t g = int32_t(TypeGenreRessource::Professeur);
         g <= int32_t(TypeGenreRessource::Salle); ++g)
      for (const TypeGenreRessourceEtNumero& r : ATabRessources) {
        if (int32_t(r.Genre) != g) continue;
        CoursDeLaRessource(*FBase, DateEffetContexte(), r.Genre, r.Numero, ADomaine, l);
        // Of the courses found through the resources, only those accepted by EstCoursPlacePorteur
        // are updated.
        for (uint32_t k : l)
          if (EstCoursPlacePorteur(k)) LCours.Add(k);
      }
  }
  std::vector<uint32_t> LListe;
  for (uint32_t k : LCours) LListe.push_back(k);
  // In local commit mode the update runs here, with relaxed values borrowed from the pool and
  // handed back afterwards. In the other modes the list goes to the placement service, which must
  // be available on the base.
  if (GetModeCommit() == TypeModeCommit::cCommitLocal) {
    auto v = PrendreValeurs();
    MajViolationsListeCours(LListe, ADomaine, *v, AModeAutomatique);
    RendreValeurs(std::move(v));
  } else {
    ServiceRequis<IServicePlacementCoursDirect>(FBase)->MettreAJourViolations(
        LListe, ADomaine, 0xFFFFFFFFu, AModeAutomatique);
  }
  if (TraceActive(tcPoserViolation)) EcrireTraceCalcul(u"@@@ Fin màj violations ressource @@@");
}

void TGestionViolationsBase::MajViolationsRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                    const TypeDomaine& ADomaine,
                                                    TypeModeAuto AModeAutomatique) {
  TypeGenreRessourceEtNumero r;
  r.Init(AGenre, ANumero);
  MajViolationsRessources({r}, ADomaine, AModeAutomatique);
}

void TGestionViolationsBase::MajViolationsSpecifiques(const TypeDomaine& ADomaine,
                                                      const TypeDiagnostics& ADiagnostics,
                                                      TypeGenreRessource AGenreRessource,
                                                      uint32_t ANumeroRessource,
                                                      IValeursAssouplies& AValeursPlaces,
                                                      TypeModeAuto AModeAutomatique) {
  if (!GestionActive()) return;
  if (TraceActive(tcPoserViolation)) EcrireTraceCalcul(u"@@@ Màj violations spécifiques @@@");
  TXiCours* tc = FBase->XiCours();
  TPositionCours LPosition(tc);
  TPositionTable LPositionV(FTableViolation->Courant());
  TypeEnsembleCardinal LCours;
  // A resource number extends the search to its linked resources, while 0 takes the whole kind
  // without naming a resource.
  if (ANumeroRessource != 0) {
    std::vector<TypeGenreRessourceEtNumero> l;
    RessourcesExaminees(AGenreRessource, ANumeroRessource, l);
    for (const TypeGenreRessourceEtNumero& r : l)
      ListerCoursEnViolation(r.Genre, r.Numero, LCours, ADomaine, ADiagnostics);
  } else {
    ListerCoursEnViolation(AGenreRessource, 0, LCours, ADomaine, ADiagnostics);
  }
  // The courses are all listed before the first update, because the listing walks the violation
  // index by rank and an update may change that index.
  for (uint32_t k : LCours) {
    // The update acts on the current course, so one that cannot be reached is passed over.
    if (!tc->Courant()->Acceder(k)) continue;
    MajViolationsCoursCourant(ADomaine, AValeursPlaces, tc->PlaceReelle(tc->Article(k)),
                              AModeAutomatique, false);
  }
  if (TraceActive(tcPoserViolation)) EcrireTraceCalcul(u"@@@ Fin màj violations spécifiques @@@");
}

// Adds the courses contributing to violations that meet the domain and the diagnostics, an empty
// set of diagnostics accepting them all. The kind Groupe serves here as a request for all kinds,
// and ANumero 0 as a request for all numbers. ACours is added to, not cleared.
void TGestionViolationsBase::ListerCoursEnViolation(TypeGenreRessource AGenre, uint32_t ANumero,
                                                    TypeEnsembleCardinal& ACours,
                                                    const TypeDomaine& ADomaine,
                                                    const TypeDiagnostics& ADiagnostics) {
  const bool LTousGenres = AGenre == TypeGenreRessource::Groupe;
  TypeViolation LCle;
  LCle.FIdentite.FGenreRessource = LTousGenres ? TypeGenreRessource::Professeur : AGenre;
  LCle.FIdentite.FNumeroRessource = ANumero;
  LCle.FIdentite.FDiagnostic = DiagAucun;
  TIndexComparaison_* LIndex = FTableViolation->IndexRessource();
  bool LTrouve = false;
  // LTrouve is deliberately not tested: the key holds DiagAucun and serves as a starting point in
  // the sorted index, from which the walk runs until a stop condition.
  for (int32_t p = LIndex->ChercherPosition(&LCle, 3, LTrouve);; ++p) {
    const uint32_t n = LIndex->NumeroDeRang(p);
    if (n == 0) break;
    const TypeViolation& v = FTableViolation->Article(n);
    if (!LTousGenres && v.FIdentite.FGenreRessource != AGenre) break;
    if (ANumero != 0 && v.FIdentite.FNumeroRessource != ANumero) {
      // With a single kind the index order lets the walk stop at the first other number. Across
      // kinds the number can come back further on: after Professeur 13 there may be a Classe 12,
      // so the walk continues.
      if (LTousGenres) continue;
      break;
    }
    if (v.FDomaineViole.EstDisjoint(ADomaine)) continue;
    if (!ADiagnostics.EstVide() && !ADiagnostics.Contient(v.FIdentite.FDiagnostic)) continue;
    for (uint32_t r : FTableRelationViolationCours->ListerRelationsDeViolation(n)) {
      const TypeRelationViolationCours& x = FTableRelationViolationCours->Article(r);
      if (!x.FContribution.FDomaineContribue.EstDisjoint(ADomaine)) ACours.Add(x.FNumeroCours);
    }
  }
}

// Records for a course, without placing it, the violations it would cause at a place. A parent
// that carries nothing itself is replaced by its children, each simulated with the parent's place
// and frequency. ADomaine is passed down whole, since each child narrows it by its own potential
// domain.
void TGestionViolationsBase::SimulerCoursCourantPose(uint32_t ACours, const TypeDomaine& ADomaine,
                                                     uint32_t APlacePere,
                                                     TypeGenrePeriode AFrequencePere,
                                                     IValeursAssouplies& AValeursPlaces) {
  TXiCours* tc = FBase->XiCours();
  TPositionCours LPosition(tc);
  const TypeCours* pc = tc->TrouverArticle(ACours);
  if (!pc) return;
  const TypeCours c = *pc;
  const TypeDomaine D = ADomaine * c.DomainePotentiel;
  if (c.Parente != TypeParenteCours::CoursPere || EstCoursPorteur(ACours)) {
    TypeInfosPoseViolation LInfos;
    LInfos.PereEstDepose = true;
    // A child's Place is an offset from its parent: with the parent at 40 and a child at 2, the
    // tested place is 42. Other courses are tested at APlacePere itself.
    LInfos.PlaceTestee = APlacePere + (c.Parente == TypeParenteCours::CoursFils ? c.Place : 0);
    LInfos.FrequenceTestee = AFrequencePere;
    std::vector<TViolationPotentielle*> l;
    // The potential violations are looked up at the parent's place, even for a child; the child's
    // own place travels in LInfos.
    AValeursPlaces.ViolationsALaPlace(APlacePere, l);
    for (TViolationPotentielle* v : l)
      if (!v->Domaine().EstDisjoint(D))
        EnregistrerViolation(ACours, D, LInfos, AValeursPlaces.Assouplissements(), *v);
    return;
  }
  for (uint32_t f : tc->ListerCoursFils(ACours))
    SimulerCoursCourantPose(f, ADomaine, APlacePere, AFrequencePere, AValeursPlaces);
}

// --- Trace texts

UString TGestionViolationsBase::StrPointeurViolation(uint32_t ANumero) {
  // Number 0 stands for the current violation. If it no longer exists, only its number is written,
  // so the text can be requested for a destroyed violation.
  if (ANumero == 0) ANumero = FTableViolation->Courant()->NumeroArticleCourant();
  const TypeViolation* pv = FTableViolation->TrouverArticle(ANumero);
  if (!pv) return Format(u"#%u", {ANumero});
  const TypeIdentiteViolation& i = pv->FIdentite;
  const UString LContMat = DiagnosticAvecContrainteMatiereGV(i.FDiagnostic)
                               ? Format(u"contmat %u", {i.FNumeroContrainteMatiere})
                               : UString();
  return Format(
      u"#%u diag %s %s %u jours %u-%u plage %s dom %s %s",
      {ANumero, LibelleTraceDiagnostic(i.FDiagnostic), TexteGenreRessourceGV(i.FGenreRessource),
       i.FNumeroRessource, unsigned(i.FPremierJour), unsigned(i.FDernierJour),
       LibellePlageViolation(i.FPlage), pv->FDomaineViole.ToString(), LContMat});
}

UString TGestionViolationsBase::StrPointeurRelationViolationCours(uint32_t ANumero) {
  if (ANumero == 0) ANumero = FTableRelationViolationCours->Courant()->NumeroArticleCourant();
  const TypeRelationViolationCours* pr = FTableRelationViolationCours->TrouverArticle(ANumero);
  if (!pr) return Format(u"#%u", {ANumero});
  const TypeRelationViolationCours& r = *pr;
  const UString E = r.FContribution.FNumeroCompliceEsclave != 0
                        ? Format(u"(esclave %u) ", {r.FContribution.FNumeroCompliceEsclave})
                        : UString();
  // The parent appears only when it differs from the course, which avoids printing the same number
  // twice.
  const UString F = r.FNumeroCoursPere != r.FNumeroCours
                        ? Format(u"(père %u) ", {r.FNumeroCoursPere})
                        : UString();
  // The contributed quantity can only be put into words with the violation's diagnostic. Once the
  // violation is gone, a shorter text says so and leaves out the quantity and domains.
  const TypeViolation* v = FTableViolation->TrouverArticle(r.FNumeroViolation);
  if (!v)
    return Format(u"#%u cours %u %sviolation %u déjà détruite",
                  {ANumero, r.FNumeroCours, E, r.FNumeroViolation});
  return Format(
      u"#%u cours %u %s%sviolation %u contrib %s domcontrib %s domsiabs %s",
      {ANumero, r.FNumeroCours, F, E, r.FNumeroViolation,
       TexteQuantiteViolation(v->FIdentite.FDiagnostic, r.FContribution.FQuantiteContribuee),
       r.FContribution.FDomaineContribue.ToString(), r.FDomaineVioleSiCoursAbsent.ToString()});
}

}  // namespace tessaron
