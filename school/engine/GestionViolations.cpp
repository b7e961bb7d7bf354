// The violation manager: writes, recording after a placement, withdrawal.
#include "school/engine/GestionViolations.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/JournauxEvenements.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/Assouplissements.h"
#include "school/engine/DomainesPourCalcul.h"
#include "school/engine/FabriqueJeuDeContraintes.h"
#include "school/engine/GestionViolationsInterne.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/OptimisationsCoursPeres.h"
#include "school/engine/QuantitesViolation.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/engine/ViolationsPotentielles.h"
#include "school/interfaces/timetable/ServiceSco_Violation.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/queries/timetable/RequetesRessource.h"

namespace tessaron {

using namespace gestion_violations;

// --- TXiViolationForcee

bool TXiViolationForcee::Ajouter(const TypeViolationForcee& AViolation) {
  // The key is the image of the whole identity, so two forced violations with the same identity
  // count as one. The second is refused with false and the one already stored is left unchanged.
  const TypeImageIdentiteViolation LImage = ImageIdentiteViolation(AViolation.FIdentite);
  if (FParIdentite.contains(LImage)) return false;
  // Both indexes store the size of FArticles before the push below, which is the position the new
  // article is about to take. Pushing first would make every entry point one place too far.
  FParIdentite.emplace(LImage, FArticles.size());
  FParRessource.emplace(
      CleRessource(AViolation.FIdentite.FGenreRessource, AViolation.FIdentite.FNumeroRessource),
      FArticles.size());
  FArticles.push_back(AViolation);
  return true;
}

// Gives a pointer to the stored article itself, not a copy, or null when no forced violation has
// this identity.
const TypeViolationForcee* TXiViolationForcee::Chercher(
    const TypeIdentiteViolation& AIdentite) const {
  auto i = FParIdentite.find(ImageIdentiteViolation(AIdentite));
  return i == FParIdentite.end() ? nullptr : &FArticles[i->second];
}

// --- TGestionViolations

TGestionViolations::TGestionViolations(TBaseXiSco* ABase, TOptimisationsCoursPeres* AOptimPere)
    : TPersistable(ABase),
      FBase(ABase),
      FOptimPere(AOptimPere),
      FContraintes(CreerJeuDeContraintesCours(ABase, AOptimPere, false)) {
  // The qualified name binds the call to this class's own version. During construction the derived
  // part does not exist yet, so no override could run here anyway.
  TGestionViolations::AttacherTables();
}

TGestionViolations::~TGestionViolations() {
  TGestionViolations::DetacherTables();
}

void TGestionViolations::AttacherTables() {
  FTableViolation = FBase->XiViolation();
  FTableRelationViolationCours = FBase->XiRelationViolationCours();
}

// Only the pointers are dropped. The tables come from FBase and nothing is deleted here.
void TGestionViolations::DetacherTables() {
  FTableViolation = nullptr;
  FTableRelationViolationCours = nullptr;
}

TypeDateEffet TGestionViolations::DateEffetContexte() const {
  return FContraintes->ContexteCours()->DateEffet();
}

// This version gives an empty text for any number. The write methods below use the result only in
// their trace lines.
UString TGestionViolations::StrPointeurViolation(uint32_t) {
  return {};
}

// --- TGestionViolationsBase: life

TGestionViolationsBase::TGestionViolationsBase(TBaseXiSco* ABase,
                                               TOptimisationsCoursPeres* AOptimPere)
    : TGestionViolations(ABase, AOptimPere), TRequetesViolations(ABase) {}

TGestionViolationsBase::~TGestionViolationsBase() {
  FCoursDejaRevusSiRepasTouche.Clear();
  FTableViolationForcee.reset();
}

// Null when what TRequetesViolations finds for the base is not a violation manager. The static
// GestionActive accepts that null, so both calls can be chained without a test between them.
TGestionViolationsBase* TGestionViolationsBase::DeLaBase(const TBaseXiSco& ABase) {
  return dynamic_cast<TGestionViolationsBase*>(TRequetesViolations::DeLaBase(ABase));
}

bool TGestionViolationsBase::GestionActive(const TGestionViolationsBase* AGestion) {
  return AGestion && AGestion->GestionActive();
}

// A base without calculator parameters counts as inactive, and recording and withdrawal then
// return at once.
bool TGestionViolationsBase::GestionActive() const {
  const TParametresCalculateur* p = FBase->ParametresCalculateur();
  return p && p->GetViolationsActives();
}

uint32_t TGestionViolationsBase::PasDePlace() const {
  return FBase->ParametresGrille()->GetPlacesParSemaine();
}

// Tells which course of a family carries the violations, so that a father and his sons are not
// both counted. With the optimisation on, a totally homogeneous father 10 carries them and his
// sons 11 and 12 do not. If the father is not homogeneous, or the optimisation is off, the sons
// carry them and he does not. The optimisation test comes first, so FOptimPere is dereferenced
// only once that test has passed.
bool TGestionViolationsBase::EstCoursPorteur(uint32_t ANumeroCours) const {
  const TypeCours* c = FBase->XiCours()->TrouverArticle(ANumeroCours);
  if (!c) return false;
  switch (c->Parente) {
    case TypeParenteCours::CoursSimple:
      return true;
    case TypeParenteCours::CoursPere:
      return TOptimisationsCoursPeres::AvecOptimisationCoursPeres(FOptimPere) &&
             FOptimPere->EstCoursTotalementHomogene(ANumeroCours);
    case TypeParenteCours::CoursFils:
      return !(TOptimisationsCoursPeres::AvecOptimisationCoursPeres(FOptimPere) &&
               FOptimPere->EstCoursTotalementHomogene(c->NumeroCoursPere));
  }
  // Reached only for a Parente value outside the three cases, which carries nothing.
  return false;
}

bool TGestionViolationsBase::EstCoursPlacePorteur(uint32_t ANumeroCours) const {
  const TypeCours* c = FBase->XiCours()->TrouverArticle(ANumeroCours);
  return c && EstPlace(*c) && EstCoursPorteur(ANumeroCours);
}

// --- Writes

IPtr<IServiceViolation> TGestionViolationsBase::Service() const {
  return ServiceRequis<IServiceViolation>(FBase);
}

// Counts and reports a failed write without throwing. The event log is used if one is available,
// the calculation trace if it is active, and the counter goes up in both cases.
void TGestionViolationsBase::SignalerEchecEcriture(const char* AOperation, uint32_t ANumero,
                                                   const char* AMessage) {
  ++FNombreEchecsEcriture;
  // Operation and article number only: the message may carry personal data.
  (void)AMessage;
  const UString LTexte = Format(u"Gestion des violations : échec de %s (article %u)",
                                {DepuisUtf8(AOperation), ANumero});
  if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
    j->AjouterEvenement(u"Base", u"Violations", 1, LTexte, u"");
  if (OptionsLibrairies().trace.actif) EcrireTraceCalcul(LTexte);
}

// Common path of the writes. AFaire must run inside a transaction the caller has opened, which
// debug builds assert. An exception derived from std::exception is reported and becomes false, so
// the caller decides how to go on. Other exceptions pass through.
bool TGestionViolationsBase::Ecrire(const char* AOperation, uint32_t ANumero,
                                    const std::function<void()>& AFaire) {
  assert(FBase->TransactionEnCours());
  try {
    AFaire();
    return true;
  } catch (const std::exception& e) {
    SignalerEchecEcriture(AOperation, ANumero, e.what());
  }
  return false;
}

// Success needs both a write that did not throw and a non-zero number. On failure ANumero is 0,
// the value the callers read as "no violation".
bool TGestionViolationsBase::CreerViolation(TypeViolation& AViolation, uint32_t& ANumero) {
  uint32_t n = 0;
  const bool ok =
      Ecrire("CreerSurModele", 0, [&] { Service()->CreerSurModele(AViolation, n); }) && n != 0;
  ANumero = ok ? n : 0;
  // Reads the article back, so that the caller goes on with what the table holds rather than with
  // what it submitted.
  if (ok) AViolation = FTableViolation->Article(n);
  if (TraceActive(tcPoserViolation2))
    EcrireTraceCalculFormat(
        u"... ptr violation créé %s%s",
        {ok ? StrPointeurViolation(n) : UString(), ok ? UString() : UString(u" !!!ECHEC!!!")});
  return ok;
}

bool TGestionViolationsBase::ModifierViolation(uint32_t ANumero, const TypeViolation& AViolation) {
  // The service is given a copy, which leaves the caller's article untouched whatever the write
  // does to its argument.
  TypeViolation v = AViolation;
  const bool ok =
      Ecrire("ModifierSurModele", ANumero, [&] { Service()->ModifierSurModele(ANumero, v); });
  if (TraceActive(tcPoserViolation2))
    EcrireTraceCalculFormat(
        u"... ptr violation modifié %s%s",
        {StrPointeurViolation(ANumero), ok ? UString() : UString(u" !!!ECHEC!!!")});
  return ok;
}

bool TGestionViolationsBase::DetruireViolation(uint32_t ANumero) {
  // Traced before the delete, while the number still designates an existing article.
  if (TraceActive(tcPoserViolation2))
    EcrireTraceCalculFormat(u"... ptr violation détruit %s", {StrPointeurViolation(ANumero)});
  return Ecrire("Supprimer", ANumero, [&] { Service()->Supprimer(ANumero); });
}

// Same contract as CreerViolation: on success the relation is read back from the table, on failure
// the number is 0. A failure is reported under the course number, since the relation has none yet.
bool TGestionViolationsBase::CreerRelation(TypeRelationViolationCours& ARelation,
                                           uint32_t& ANumero) {
  uint32_t n = 0;
  const bool ok = Ecrire("CreerRelationCoursSurModele", ARelation.FNumeroCours,
                         [&] { Service()->CreerRelationCoursSurModele(ARelation, n); }) &&
                  n != 0;
  ANumero = ok ? n : 0;
  if (ok) ARelation = FTableRelationViolationCours->Article(n);
  if (TraceActive(tcPoserViolation2))
    EcrireTraceCalculFormat(u"... ptr relation cours/violation créé %s%s",
                            {ok ? StrPointeurRelationViolationCours(n) : UString(),
                             ok ? UString() : UString(u" !!!ECHEC!!!")});
  return ok;
}

bool TGestionViolationsBase::ModifierRelation(uint32_t ANumero,
                                              const TypeRelationViolationCours& ARelation) {
  TypeRelationViolationCours r = ARelation;
  const bool ok = Ecrire("ModifierRelationCoursSurModele", ANumero,
                         [&] { Service()->ModifierRelationCoursSurModele(ANumero, r); });
  if (TraceActive(tcPoserViolation2))
    EcrireTraceCalculFormat(
        u"... ptr relation cours/violation modifié %s%s",
        {StrPointeurRelationViolationCours(ANumero), ok ? UString() : UString(u" !!!ECHEC!!!")});
  return ok;
}

bool TGestionViolationsBase::DetruireRelation(uint32_t ANumero) {
  if (TraceActive(tcPoserViolation2))
    EcrireTraceCalculFormat(u"... ptr relation cours/violation détruit %s",
                            {StrPointeurRelationViolationCours(ANumero)});
  // The violation number is taken before the delete, because r points to the article that is about
  // to go.
  const TypeRelationViolationCours* r = FTableRelationViolationCours->TrouverArticle(ANumero);
  const uint32_t v = r ? r->FNumeroViolation : 0;
  if (!Ecrire("SupprimerRelationCours", ANumero,
              [&] { Service()->SupprimerRelationCours(ANumero); }))
    return false;
  // A violation lives only as long as it has a relation, so removing the last one removes it too.
  // Callers that loop over relations must therefore expect the violation to disappear on the way.
  if (v && FTableViolation->ArticleExiste(v) &&
      FTableRelationViolationCours->ListerRelationsDeViolation(v).empty()) {
    if (TraceActive(tcPoserViolation2))
      EcrireTraceCalculFormat(u"!!! subsistait une violation %u sans relations (détruite)", {v});
    DetruireViolation(v);
  }
  return true;
}

// --- Recording after a placement

void TGestionViolationsBase::MajSurPoseCoursCourant(const TypeDomaine& ADomainePlacement,
                                                    IValeursAssouplies& AValeursPlaces,
                                                    TypeModeAuto AModeAutomatique) {
  if (!GestionActive()) return;
  TXiCours* tc = FBase->XiCours();
  const uint32_t LCours = tc->Courant()->NumeroArticleCourant();
  const TypeCours c = tc->Article(LCours);
  // Only the weeks that belong both to the placement and to the course count: a placement over
  // weeks 1 to 10 of a course held in weeks 5 to 20 gives weeks 5 to 10.
  const TypeDomaine D = ADomainePlacement * c.DomaineCours;
  PoserViolationsCoursCourant(D, AValeursPlaces);
  // The lunch re-evaluation reads a place of the week: a son's effective place.
  tc->Courant()->Acceder(LCours);
  MajSurEmpietementMidi(tc->PlaceReelle(c), c.Duree, AModeAutomatique, D,
                        AValeursPlaces.Assouplissements(), true);
}

// Records each potential violation of the place that meets ADomaine, for the course under the
// cursor. True when PoserViolation returned true for at least one of them. The cursor is back on
// that course on return.
bool TGestionViolationsBase::PoserViolationsCoursCourant(const TypeDomaine& ADomaine,
                                                         IValeursAssouplies& AValeursPlaces) {
  TXiCours* tc = FBase->XiCours();
  const uint32_t LCours = tc->Courant()->NumeroArticleCourant();
  const TypeCours c = tc->Article(LCours);
  const bool LFils = c.Parente == TypeParenteCours::CoursFils;
  const uint32_t LPere = LFils ? c.NumeroCoursPere : LCours;
  // The potential violations of a son are looked up at his father's place, not at the place stored
  // in his own article.
  const uint32_t LPlace = LFils ? tc->Article(c.NumeroCoursPere).Place : c.Place;
  const bool LTrace = OptionsLibrairies().trace.actif;
  TSujetsTrace LSujets(LTrace);
  LSujets.Cours(LCours);
  LSujets.Place(LPlace);
  std::vector<TViolationPotentielle*> LListe;
  AValeursPlaces.ViolationsALaPlace(LPlace, LListe);
  const uint32_t LPlacePere = tc->Article(LPere).Place;
  if (LListe.empty()) {
    if (TraceActive(tcPoserViolation2))
      EcrireTraceCalculFormat(u"VPOSE COURS %u place %u dom %s (père %u place %u) SANS violations",
                              {LCours, LPlace, ADomaine.ToString(), LPere, LPlacePere});
    return false;
  }
  if (TraceActive(tcPoserViolation))
    EcrireTraceCalculFormat(u"VPOSE COURS %u place %u dom %s (père %u place %u) avec violations :",
                            {LCours, LPlace, ADomaine.ToString(), LPere, LPlacePere});
  bool r = false;
  for (TViolationPotentielle* v : LListe) {
    if (v->Domaine().EstDisjoint(ADomaine)) continue;
    TSujetsTrace LSujetsViolation(LTrace);
    LSujetsViolation.Diagnostic(v->Identite().FDiagnostic);
    LSujetsViolation.Ressource(v->Identite().FGenreRessource, v->Identite().FNumeroRessource);
    if (TraceActive(tcPoserViolation))
      EcrireTraceCalculFormat(u"   POSE VIOLATION %s sur domaine %s",
                              {v->FormatViolation(), ADomaine.ToString()});
    // PoserViolation takes its course from the cursor, and recording the previous violation may
    // have moved it to other courses of the resource.
    tc->Courant()->Acceder(LCours);
    // The call stands to the left of the operator on purpose: with r first, short-circuiting would
    // skip the remaining violations after the first success.
    r = PoserViolation(*v, ADomaine, AValeursPlaces.Assouplissements()) || r;
  }
  if (TraceActive(tcPoserViolation))
    EcrireTraceCalculFormat(u"FIN VPOSE cours %u place %u", {LCours, LPlace});
  tc->Courant()->Acceder(LCours);
  return r;
}

bool TGestionViolationsBase::PoserViolation(TViolationPotentielle& AViolation,
                                            const TypeDomaine& ADomaine,
                                            TJeuDAssouplissements* AAssouplissements) {
  // Violations with the pvTransitoire range are not written to the tables.
  if (AViolation.Identite().FPlage == pvTransitoire) return false;
  const TypeDomaine D = ADomaine * DomaineCalculateur(*FBase);
  const uint32_t LCours = FBase->XiCours()->Courant()->NumeroArticleCourant();
  EnregistrerViolation(LCours, D, TypeInfosPoseViolation{}, AAssouplissements, AViolation);
  // The answer comes from the table, not from EnregistrerViolation: true when a violation with
  // this identity is stored once the recording is done.
  return FTableViolation->ChercherViolation(AViolation.Identite()) != 0;
}

// Computes what the course under the cursor contributes to the violation, limited to the weeks in
// which it can take part. False means no week is left. ANumeroMaitre is non-zero when the course
// is only the slave of a pair, whose contribution is then carried by the master.
bool TGestionViolationsBase::EtudierContribution(
    TViolationPotentielle& AViolation, const TypeDomaine& ADomaine, TypeInfosPoseViolation& AInfos,
    bool AEstCoursEvalue, TypeContributionViolation& AContrib, uint32_t& ANumeroMaitre) {
  TXiCours* tc = FBase->XiCours();
  const uint32_t LCours = tc->Courant()->NumeroArticleCourant();
  const TypeCours& c = tc->Courant()->Contenu;
  ANumeroMaitre = 0;
  if (!AInfos.PereEstDepose && TraceActive(tcPoserViolation2))
    EcrireTraceCalculFormat(u"   étude complicité cousin %u", {LCours});
  // When the father has been withdrawn, the weeks the course could occupy (DomainePotentiel)
  // replace those it does occupy.
  const TypeDomaine Dc = ADomaine * (AInfos.PereEstDepose ? c.DomainePotentiel : c.DomaineCours);
  if (Dc.EstVide()) return false;
  AContrib = AViolation.ContributionCoursCourant(AInfos, AEstCoursEvalue, ANumeroMaitre);
  AContrib.FDomaineContribue.Intersecter(Dc);
  return !AContrib.FDomaineContribue.EstVide();
}

// Creates or extends the stored violation for course ACours. It studies the course's own
// contribution, finds or creates the article, rebuilds the weekly quantities and accomplice counts
// from the courses of the resource, then writes the violation and refreshes what each relation
// says about the course's absence. False means that the course has no violation recorded by this
// call, and a violation that lost its reason may have been deleted on the way.
bool TGestionViolationsBase::EnregistrerViolation(uint32_t ACours, const TypeDomaine& ADomaine,
                                                  TypeInfosPoseViolation AInfos,
                                                  TJeuDAssouplissements* AAssouplissements,
                                                  TViolationPotentielle& AViolation) {
  TXiCours* tc = FBase->XiCours();
  tc->Courant()->Acceder(ACours);
  const TypeCours c = tc->Article(ACours);
  // With the father withdrawn, the frequency under test decides the weeks instead of the course's
  // own period.
  const TypeGenrePeriode LFrequence = AInfos.PereEstDepose ? AInfos.FrequenceTestee : c.Periode;
  const TypeDomaine D =
      ADomaine * DomaineCalculateur(*FBase) *
      FBase->ParametresAnnee()->GetDomaineFrequence(FrequencePlaceDeGenrePeriode(LFrequence));
  // Dv holds the weeks this call works on, those shared by the placement, the calculator, the
  // frequency and the violation. Weekly figures outside Dv keep their stored values.
  const TypeDomaine Dv = D * AViolation.Domaine();
  if (Dv.EstVide()) return false;
  const TypeIdentiteViolation& LIdentite = AViolation.Identite();
  const TAssouplissement* LAssouplissement =
      AAssouplissements ? AAssouplissements->Element(AViolation) : nullptr;
  const bool LTrace2 = !AInfos.PereEstDepose && TraceActive(tcPoserViolation2);

  TypeContributionViolation LContribution;
  uint32_t M = 0;
  if (!EtudierContribution(AViolation, Dv, AInfos, true, LContribution, M)) {
    if (c.Parente != TypeParenteCours::CoursFils)
      TraceCritique(
          Format(u"Cours %u non-fils n'est pas complice de sa propre violation", {ACours}),
          u"A ETUDIER");
    return false;
  }

  uint32_t n = FTableViolation->ChercherViolation(LIdentite);
  TypeDomaine Dold;
  bool LCree = false;
  TypeViolation W;
  if (n) {
    W = FTableViolation->Article(n);
    Dold = W.FDomaineViole;
    if (LTrace2) EcrireTraceCalculFormat(u"... existait avant sur domaine %s", {Dold.ToString()});
    // A stored violation with the same identity but another FDebutDP or FDureeDP cannot be
    // extended. It is removed with its relations, and the code below starts again from nothing,
    // hence n back to 0 and Dold emptied.
    if (W.FDebutDP != AViolation.DebutDP() || W.FDureeDP != AViolation.DureeDP()) {
      AbandonnerViolation(n, LAssouplissement, true);
      n = 0;
      Dold.Vider();
    }
  }
  if (!n) {
    // Starts from a blank article, since W may still hold the figures of the violation just
    // abandoned.
    W = TypeViolation();
    W.FIdentite = LIdentite;
    W.FDebutDP = AViolation.DebutDP();
    W.FDureeDP = AViolation.DureeDP();
    W.FDomaineViole = Dv;
    if (!CreerViolation(W, n)) return false;
    LCree = true;
  }

  // Old and new weeks are joined. With Dold at weeks 1 to 4 and Dv at 3 to 6, the violation covers
  // 1 to 6. A recalculation then rebuilds weeks 3 to 6 and leaves 1 and 2 alone.
  W.FDomaineViole = Dold + Dv;
  // Recounting is needed when the article is new, when its weeks grow, or when the course is a
  // slave, whose part can only be found through its master. Otherwise the stored figures stay and
  // only weeks new to the course's relation are added.
  const bool LRecalcul = LCree || W.FDomaineViole != Dold || M != 0;
  if (LRecalcul) {
    for (int32_t w : Dv.ToDynArray()) {
      // Weeks are numbered from 1 and the arrays from 0, hence w - 1 here and in the other weekly
      // loops. Clearing first keeps courses already counted from being added twice.
      W.FQuantiteHebdo[size_t(w - 1)] = TypeQuantiteViolation();
      W.FNbComplicesHebdo[size_t(w - 1)] = 0;
    }
  } else if (LTrace2) {
    EcrireTraceCalcul(u"... recalcul des complices inutile");
  }

  // A course that is no slave justifies the violation by itself. A slave does so only if a master
  // found in the loop below names it.
  bool LGarderCours = M == 0;
  TypeEnsembleCardinal LRecalculees;
  {
    TPositionCours LPosition(tc);
    if (M == 0) {
      tc->Courant()->Acceder(ACours);
      // AjouterContribution may return 0, which is added like any other number. It matches no
      // relation, because CreerRelation accepts only non-zero numbers.
      LRecalculees.Add(AjouterContribution(LIdentite.FDiagnostic, LContribution, LRecalcul,
                                           AInfos.PereEstDepose, n, W));
    }
    if (LRecalcul) {
      std::vector<uint32_t> LAutres;
      CoursDeLaRessource(*FBase, DateEffetContexte(), LIdentite.FGenreRessource,
                         LIdentite.FNumeroRessource, D, LAutres);
      // The sons of a carrier father count through it.
      std::vector<uint32_t> LSansFils;
      // Drops a son when his father is also in the list and carries the violations for the family.
      // Counting both would add the same course twice to the week.
      for (uint32_t k : LAutres) {
        const TypeCours* kc = tc->TrouverArticle(k);
        if (!kc) continue;
        if (kc->Parente == TypeParenteCours::CoursFils &&
            std::find(LAutres.begin(), LAutres.end(), kc->NumeroCoursPere) != LAutres.end() &&
            EstCoursPorteur(kc->NumeroCoursPere))
          continue;
        LSansFils.push_back(k);
      }
      // The master a slave names takes part even when it is a course of a
      // content or container of the resource (the cousins of the
      // constraint), which the resource's courses leave out.
      if (M != 0 && std::find(LSansFils.begin(), LSansFils.end(), M) == LSansFils.end())
        LSansFils.push_back(M);
      for (uint32_t k : LSansFils) {
        // The placed course has been dealt with above, and a course that is not placed or does not
        // carry violations cannot be an accomplice.
        if (k == ACours || !EstCoursPlacePorteur(k)) continue;
        tc->Courant()->Acceder(k);
        TypeInfosPoseViolation LInfosK;
        TypeContributionViolation x;
        uint32_t MK = 0;
        // A course that turns out to be a slave is skipped, because the relation of its master
        // already counts for both.
        if (!EtudierContribution(AViolation, Dv, LInfosK, false, x, MK) || MK != 0) continue;
        // This master names the placed course as its slave, which is the reason to keep the
        // violation when M is not 0.
        if (x.FNumeroCompliceEsclave == ACours) LGarderCours = true;
        LRecalculees.Add(AjouterContribution(LIdentite.FDiagnostic, x, true, false, n, W));
      }
      // A master-slave violation gathers the conflicts of several pairs of
      // courses under one identity, while the potential violation names one
      // pair: the relations of the other pairs, which no course above
      // contributes to, keep their stored part in the weeks cleared.
      if (dynamic_cast<const TViolationMaitreEsclave*>(&AViolation))
        for (uint32_t r : FTableRelationViolationCours->ListerRelationsDeViolation(n)) {
          // Relations counted in this pass are already in the totals. Those for which
          // AjouterContribution returned 0, such as an unchanged pair, are picked up here from
          // their stored contribution.
          if (LRecalculees.Contains(r)) continue;
          const TypeRelationViolationCours& x = FTableRelationViolationCours->Article(r);
          // A relation that names a slave stands for two courses, so it weighs 2. Two such pairs
          // in the same week give a count of 4.
          const int32_t LPoids = x.FContribution.FNumeroCompliceEsclave != 0 ? 2 : 1;
          for (int32_t w : (x.FContribution.FDomaineContribue * Dv).ToDynArray()) {
            AjouterQuantiteViolation(LIdentite.FDiagnostic, W.FQuantiteHebdo[size_t(w - 1)],
                                     x.FContribution.FQuantiteContribuee);
            W.FNbComplicesHebdo[size_t(w - 1)] += LPoids;
          }
        }
    }
  }
  // The course is a slave and no master named it, so nothing supports the violation any more.
  if (!LGarderCours) {
    AbandonnerViolation(n, LAssouplissement, true);
    return false;
  }
  ModifierViolation(n, W);
  // For a son, the weeks whose quantity still respects the normal threshold of the relaxation are
  // taken out, and the article is then written a second time. If no week remains, the violation is
  // removed.
  if (c.Parente == TypeParenteCours::CoursFils) {
    if (LAssouplissement)
      for (int32_t w : Dv.ToDynArray())
        if (LAssouplissement->DeltaSeuilNormal(W.FIdentite, W.FQuantiteHebdo[size_t(w - 1)])
                .FRespecte)
          W.FDomaineViole.EnleverSemaine(w);
    if (W.FDomaineViole.EstVide()) {
      AbandonnerViolation(n, LAssouplissement, true);
      return false;
    }
    ModifierViolation(n, W);
  }
  // The refresh below reads the cursor to find the father of a son, so it must be back on the
  // placed course and not on the last accomplice studied.
  tc->Courant()->Acceder(ACours);
  // Without a relaxation, the refresh relies on the accomplice counts alone.
  MajDomainesViolesSiCoursAbsents(n, nullptr, TypeEnsembleCardinal());
  return true;
}

// Stores the current course's relation to the violation and adds its part to the weekly figures of
// AViolation. Those figures change only in memory, and the caller has to write the article.
// Returns the relation number, or 0 when nothing was added or a write failed.
uint32_t TGestionViolationsBase::AjouterContribution(TypeDiagnostic ADiagnostic,
                                                     TypeContributionViolation AContrib,
                                                     bool ARecalcul, bool APereEstDepose,
                                                     uint32_t ANumeroViolation,
                                                     TypeViolation& AViolation) {
  TXiCours* tc = FBase->XiCours();
  const uint32_t LCours = tc->Courant()->NumeroArticleCourant();
  // One course may have several relations to the same violation, one per slave it names, so the
  // slave is part of the search key.
  uint32_t r = ChercherRelation(*FTableRelationViolationCours, ANumeroViolation, LCours,
                                AContrib.FNumeroCompliceEsclave);
  TypeRelationViolationCours R;
  if (!r) {
    R.FNumeroCours = LCours;
    R.FNumeroCoursPere = tc->Article(LCours).NumeroCoursPere;
    R.FNumeroViolation = ANumeroViolation;
    R.FContribution = AContrib;
    if (!CreerRelation(R, r)) return 0;
  } else {
    R = FTableRelationViolationCours->Article(r);
    const TypeDomaine LAncien = R.FContribution.FDomaineContribue;
    // The relation already covers these weeks and needs no write. Without recalculation its part
    // is still in the totals. A relation naming a slave is not added here either: the 0 keeps it
    // out of LRecalculees, so that the master-slave loop of EnregistrerViolation adds its stored
    // part once.
    if (AContrib.FDomaineContribue <= LAncien) {
      if (!ARecalcul || AContrib.FNumeroCompliceEsclave != 0) return 0;
    } else {
      // Without recalculation, only the new weeks may be added, as the others were not cleared. If
      // the relation covers weeks 1 to 4 and the contribution is 3 to 6, weeks 5 and 6 are added.
      // With recalculation 3 to 6 are. The stored relation covers 1 to 6 in both cases.
      if (!ARecalcul) AContrib.FDomaineContribue = AContrib.FDomaineContribue - LAncien;
      R.FContribution.FDomaineContribue = LAncien + AContrib.FDomaineContribue;
      if (!APereEstDepose && TraceActive(tcPoserViolation2))
        EcrireTraceCalculFormat(u"...(ancien domaine complice = %s)", {LAncien.ToString()});
      if (!ModifierRelation(r, R)) return 0;
    }
  }
  const int32_t LPoids = R.FContribution.FNumeroCompliceEsclave != 0 ? 2 : 1;
  for (int32_t w : AContrib.FDomaineContribue.ToDynArray()) {
    // The quantity is that of the relation as stored, not the one just computed when the relation
    // already existed. MajSurDeposeCoursCourant subtracts this same stored quantity, so adding and
    // removing balance.
    AjouterQuantiteViolation(ADiagnostic, AViolation.FQuantiteHebdo[size_t(w - 1)],
                             R.FContribution.FQuantiteContribuee);
    AViolation.FNbComplicesHebdo[size_t(w - 1)] += LPoids;
  }
  return r;
}

// Computes for each relation the weeks that would stay violated if its course were absent, and
// stores them in the relation. Relations in AExclues are about to be deleted and are skipped.
void TGestionViolationsBase::MajDomainesViolesSiCoursAbsents(
    uint32_t AViolation, const TAssouplissement* AAssouplissement,
    const TypeEnsembleCardinal& AExclues) {
  if (TraceActive(tcPoserViolation2))
    EcrireTraceCalcul(u"... màj domaines violés si cours absents");
  const TypeViolation* v = FTableViolation->TrouverArticle(AViolation);
  if (!v) return;
  // Works on a copy, since DetruireRelation below may delete the violation while the loop still
  // reads it.
  const TypeViolation V = *v;
  TXiCours* tc = FBase->XiCours();
  const uint32_t LCourant = tc->Courant()->NumeroArticleCourant();
  const TypeCours* cc = tc->TrouverArticle(LCourant);
  const uint32_t LPereDuFils =
      cc && cc->Parente == TypeParenteCours::CoursFils ? cc->NumeroCoursPere : 0;
  for (uint32_t n : FTableRelationViolationCours->ListerRelationsDeViolation(AViolation)) {
    if (AExclues.Contains(n)) continue;
    TypeRelationViolationCours R = FTableRelationViolationCours->Article(n);
    // Starts from all the violated weeks: those to which the course contributes nothing stay
    // violated without it.
    TypeDomaine d = V.FDomaineViole;
    for (int32_t w : R.FContribution.FDomaineContribue.ToDynArray()) {
      if (!d.Contient(w)) continue;
      // With two accomplices or fewer, at most one is left once the course is gone, and the week
      // is no longer violated. With three, two remain, so the week stays unless the relaxation
      // accepts the quantity left without the course.
      bool LEnlever = V.FNbComplicesHebdo[size_t(w - 1)] <= 2;
      if (!LEnlever && AAssouplissement) {
        TypeQuantiteViolation q = V.FQuantiteHebdo[size_t(w - 1)];
        RetirerQuantiteViolation(V.FIdentite.FDiagnostic, q, R.FContribution.FQuantiteContribuee);
        LEnlever = AAssouplissement->DeltaSeuilNormal(V.FIdentite, q).FRespecte;
      }
      if (LEnlever) d.EnleverSemaine(w);
    }
    // When the current course is a son, his father's relation to the same violation is removed, so
    // that the family does not count twice.
    if (LPereDuFils != 0 && R.FNumeroCours == LPereDuFils) {
      DetruireRelation(n);
      continue;
    }
    // Nothing has changed, so the write is spared.
    if (d == R.FDomaineVioleSiCoursAbsent) continue;
    R.FDomaineVioleSiCoursAbsent = d;
    ModifierRelation(n, R);
  }
}

void TGestionViolationsBase::AbandonnerViolation(uint32_t AViolation,
                                                 const TAssouplissement* AAssouplissement,
                                                 bool AAvecRelations) {
  const TypeViolation* v = FTableViolation->TrouverArticle(AViolation);
  if (!v) return;
  // Must come before the deletions, as it reads the violated weeks through v. The relaxation is
  // told that they shrink to none.
  if (AAssouplissement) AAssouplissement->ReviserDomaine(TypeDomaine(), v->FDomaineViole);
  // The relations refer to the violation: they go first, and the last one
  // takes the violation with it. Without AAvecRelations the caller has
  // marked them for deletion; they go now all the same.
  (void)AAvecRelations;
  for (uint32_t r : FTableRelationViolationCours->ListerRelationsDeViolation(AViolation))
    if (FTableRelationViolationCours->ArticleExiste(r)) DetruireRelation(r);
  // Covers a violation that had no relation at all. Otherwise the last DetruireRelation has
  // normally taken it away already.
  if (FTableViolation->ArticleExiste(AViolation)) DetruireViolation(AViolation);
}

// --- Withdrawal

void TGestionViolationsBase::MajSurDeposeCours(uint32_t ANumeroCours,
                                               const TypeDomaine& ADomaineDepose,
                                               TJeuDAssouplissements* AAssouplissements,
                                               uint32_t AAnciennePlaceVraie,
                                               TypeModeAuto AModeAutomatique) {
  if (!GestionActive()) return;
  TXiCours* tc = FBase->XiCours();
  TPositionCours LPosition(tc);
  // A course that cannot be reached has nothing to withdraw.
  if (!tc->Courant()->Acceder(ANumeroCours)) return;
  MajSurDeposeCoursCourant(ADomaineDepose, AAssouplissements, AAnciennePlaceVraie,
                           AModeAutomatique);
}

// Takes the current course's contributions out of its violations over the withdrawn weeks. Each
// violation is reduced, or abandoned when no week is left, then the relations of the other courses
// are narrowed to the weeks that remain. Relations to delete are only marked during the loop and
// go at the end.
void TGestionViolationsBase::MajSurDeposeCoursCourant(const TypeDomaine& ADomaineDepose,
                                                      TJeuDAssouplissements* AAssouplissements,
                                                      uint32_t AAnciennePlaceVraie,
                                                      TypeModeAuto AModeAutomatique) {
  if (!GestionActive()) return;
  TXiCours* tc = FBase->XiCours();
  const uint32_t LCours = tc->Courant()->NumeroArticleCourant();
  const TypeCours c = tc->Article(LCours);
  TSujetsTrace LSujets(OptionsLibrairies().trace.actif);
  LSujets.Cours(LCours);
  LSujets.Place(AAnciennePlaceVraie);
  if (TraceActive(tcPoserViolation))
    EcrireTraceCalculFormat(u"VDEPOSE COURS %u de place %u sur domaine %s",
                            {LCours, AAnciennePlaceVraie, ADomaineDepose.ToString()});
  TypeEnsembleCardinal LMaitre, LEsclave, LMarquees;
  AjouterRelationsViolationsCoursCourant(ADomaineDepose, TypeDiagnostics{}, LMaitre, LEsclave);
  std::vector<uint32_t> LOrdre;
  // Relations from the master set are handled before those from the slave set.
  for (uint32_t r : LMaitre) LOrdre.push_back(r);
  for (uint32_t r : LEsclave) LOrdre.push_back(r);
  for (uint32_t nr : LOrdre) {
    if (LMarquees.Contains(nr)) continue;
    // The relation may have gone since the list was made, when an earlier turn abandoned its
    // violation.
    const TypeRelationViolationCours* pr = FTableRelationViolationCours->TrouverArticle(nr);
    if (!pr) continue;
    TypeRelationViolationCours R = *pr;
    const TypeDomaine Dr = R.FContribution.FDomaineContribue * ADomaineDepose;
    if (Dr.EstVide()) continue;
    const TypeViolation* pv = FTableViolation->TrouverArticle(R.FNumeroViolation);
    if (!pv) continue;
    TypeViolation V = *pv;
    const uint32_t nv = R.FNumeroViolation;
    const TypeDomaine Dold = V.FDomaineViole;
    const TAssouplissement* LAssouplissement =
        AAssouplissements ? AAssouplissements->Element(V) : nullptr;
    // Same weight as in AjouterContribution, so that the count comes back to what it was before
    // the course was added.
    const int32_t LPoids = R.FContribution.FNumeroCompliceEsclave != 0 ? 2 : 1;
    for (int32_t w : Dr.ToDynArray()) {
      TypeQuantiteViolation& q = V.FQuantiteHebdo[size_t(w - 1)];
      RetirerQuantiteViolation(V.FIdentite.FDiagnostic, q, R.FContribution.FQuantiteContribuee);
      int32_t& k = V.FNbComplicesHebdo[size_t(w - 1)];
      k -= LPoids;
      // A violated week needs at least two accomplices. With three, withdrawing one leaves 2 and
      // the week stays; with two, it leaves 1 and the week goes. A master-slave pair alone drops
      // from 2 to 0. The week also goes when the relaxation accepts the quantity left.
      if (k <= 1 ||
          (LAssouplissement && LAssouplissement->DeltaSeuilNormal(V.FIdentite, q).FRespecte))
        V.FDomaineViole.EnleverSemaine(w);
    }
    // Listed before AbandonnerViolation, which deletes these relations. Their numbers are then
    // marked so that later turns skip them.
    const std::vector<uint32_t> LRelationsV =
        FTableRelationViolationCours->ListerRelationsDeViolation(nv);
    if (V.FDomaineViole.EstVide()) {
      AbandonnerViolation(nv, LAssouplissement, false);
      for (uint32_t x : LRelationsV) LMarquees.Add(x);
      continue;
    }
    if (LAssouplissement) LAssouplissement->ReviserDomaine(V.FDomaineViole, Dold);
    ModifierViolation(nv, V);
    // A relation lying wholly within the withdrawn weeks is marked. Otherwise it keeps the rest:
    // weeks 1 to 10 with 4 to 6 withdrawn become 1 to 3 and 7 to 10.
    if (R.FContribution.FDomaineContribue <= ADomaineDepose) {
      LMarquees.Add(nr);
    } else {
      R.FContribution.FDomaineContribue = R.FContribution.FDomaineContribue - ADomaineDepose;
      ModifierRelation(nr, R);
    }
    // Weeks that are no longer violated must not remain in the other courses' relations either. A
    // relation left without any week is marked for deletion.
    if (V.FDomaineViole != Dold) {
      for (uint32_t x : LRelationsV) {
        if (LMarquees.Contains(x)) continue;
        TypeRelationViolationCours Rx = FTableRelationViolationCours->Article(x);
        const TypeDomaine d = Rx.FContribution.FDomaineContribue * V.FDomaineViole;
        if (d.EstVide()) {
          LMarquees.Add(x);
        } else if (d != Rx.FContribution.FDomaineContribue) {
          Rx.FContribution.FDomaineContribue = d;
          ModifierRelation(x, Rx);
        }
      }
    }
    MajDomainesViolesSiCoursAbsents(nv, LAssouplissement, LMarquees);
  }
  // Deletion waits until here because removing a last relation deletes its violation, which the
  // loop was still updating. The existence test skips relations already deleted with an abandoned
  // violation.
  for (uint32_t x : LMarquees)
    if (FTableRelationViolationCours->ArticleExiste(x)) DetruireRelation(x);
  tc->Courant()->Acceder(LCours);
  // The old place is passed because the course is leaving it, and the final false marks a
  // withdrawal where MajSurPoseCoursCourant passes true.
  MajSurEmpietementMidi(AAnciennePlaceVraie, c.Duree, AModeAutomatique, ADomaineDepose,
                        AAssouplissements, false);
}

}  // namespace tessaron
