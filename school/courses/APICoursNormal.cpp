/*
 * Passes operations on courses to the direct services found through the base, and wraps many of
 * them in event announcements. TPatronApi announces the courses before the call, holds back one of
 * their events meanwhile and announces the outcome afterwards; Creation and Modification are the
 * usual ways in. With no publisher, or inside an open transaction, nothing is announced. Deletion
 * and unplacing also hold compaction and the substitutes' updates through TVerrousSuppression,
 * released before the closing events. Two studies make real changes in a transaction and cancel
 * it, so only their answer remains.
 */
#include "school/courses/APICoursNormal.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/systeme/TraceSimple.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/ServicesInscrits.h"
#include "school/courses/OutilsRessourcesCours.h"
#include "school/engine/AnalyseurSuperposition.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/timetable/ExceptionsSubstitut.h"
#include "school/interfaces/timetable/ProxiesServicesCours.h"
#include "school/interfaces/timetable/ServiceSco_CorrectionCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_CoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_ParenteCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_PlacementCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_RessourceCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/structure/RequetesAlternance.h"
#include "school/queries/timetable/RequetesSubstituts.h"

namespace tessaron {

TS_DECLARER_CLASSE_SERIALISABLE(ETropCoursCrees);

namespace {

// The placeholder receives the name of the method that expected a single course.
TS_RESOURCESTRING(RS_TropCoursCrees, u"%s a anormalement créé plus d'un cours");
TS_RESOURCESTRING(RS_FairePlaceInterdite,
                  u"cacPourFairePlace interdite car pas fiable dans DomaineAnnulationSurPlace");
TS_RESOURCESTRING(RS_AnalyseRessourceStatut,
                  u"Analyse d'ajout de ressource : cours ni normal ni historique");
// Receives the number of the course, then the reason, which is either the text of the refusal or
// the message of the exception.
TS_RESOURCESTRING(RS_MajAlternanceEchec,
                  u"MajAlternancesAutomatiquesCalendrier : cours %u abandonné (%s)");

// Indexed by the value of TypeGenreRessource, so the order must follow that enumeration, and a
// kind added there needs its name here. The names are part of the event key, so subscribers depend
// on their spelling.
constexpr const char16_t* KNomsGenresApi[] = {u"Professeur", u"Groupe", u"Classe",
                                              u"PartieDivision", u"Salle"};

// The domain with all the bits of the mask set. It stands for the whole year wherever a caller
// gives no weeks.
TypeDomaine AnneeApi() {
  return TypeDomaine::DepuisValeur(TypeDomaine::Masque);
}

// An effective date with nothing but PermetAction set, for operations whose own signature has no
// date while the service asks for one.
TypeDateEffet DateEffetVideApi() {
  TypeDateEffet d;
  d.PermetAction = true;
  return d;
}

// The current records of the course and relation tables kept across one
// announcement.
class TSauvegardeCourantsApi {
 public:
  // A table may have no current record management, in which case its pointer is null and is
  // skipped both here and in the destructor.
  explicit TSauvegardeCourantsApi(TBaseXiSco* ABase)
      : FCours(ABase->XiCours()->GestionCourant()),
        FRelations(ABase->XiRelationCoursRessource()->GestionCourant()) {
    if (FCours) FCours->Sauver();
    if (FRelations) FRelations->Sauver();
  }
  // Restores in the reverse order of the saving. Being in the destructor, this also happens when a
  // subscriber raises.
  ~TSauvegardeCourantsApi() {
    if (FRelations) FRelations->Restaurer();
    if (FCours) FCours->Restaurer();
  }
  TSauvegardeCourantsApi(const TSauvegardeCourantsApi&) = delete;
  TSauvegardeCourantsApi& operator=(const TSauvegardeCourantsApi&) = delete;

 private:
  // Not owned: they belong to the tables. Copying the guard is forbidden because each save must be
  // matched by one restore.
  TGestionCourant_* FCours;
  TGestionCourant_* FRelations;
};

// Sends one event about one course. The current records are saved around it, so a subscriber that
// moves them does not disturb the code that made the announcement.
void AnnoncerCoursApi(TBaseXiSco* ABase, TypeOperation AOperation, uint32_t ACours) {
  TSauvegardeCourantsApi LSauvegarde(ABase);
  TypeCours c;
  const bool LExiste = ABase->XiCours()->TrouverArticle(ACours) != nullptr;
  // The event gets a pointer to this copy, not to the table's own record, so it stays valid if a
  // subscriber changes the table. For a course that no longer exists the pointer is null and only
  // the number identifies it.
  if (LExiste) c = *ABase->XiCours()->TrouverArticle(ACours);
  ABase->Publisher()->NotifierApi(TAPICoursNormal::KObjetApi, AOperation, LExiste ? &c : nullptr,
                                  ACours);
}

// The two event patterns of one call: blocking and deactivation on entry;
// reactivation, unblocking and the "after" events at Terminer, or at
// destruction when the call raised.
class TPatronApi {
 public:
  // AAvant: the courses announced with B, whose A is held back meanwhile.
  TPatronApi(TBaseXiSco* ABase, std::span<const uint32_t> AAvant, TypeOperation A, TypeOperation B,
             TypeOperation C)
      : FBase(ABase), FApres(AAvant.begin(), AAvant.end()), FOperationApres(C) {
    // Decided once and kept in FActif, so that blocking and unblocking stay paired even if a
    // transaction opens or closes during the call. When false, the object does nothing at all.
    FActif = ABase->Publisher() && !ABase->TransactionEnCours();
    if (!FActif) return;
    TPublisherStd* p = ABase->Publisher();
    p->BloquerApi();
    // The destructor does not run for an object whose constructor raised, so what has been blocked
    // and deactivated so far must be undone here.
    try {
      for (uint32_t c : AAvant) {
        // A missing course gets no event beforehand. It stays in FApres all the same, and Terminer
        // decides what to say about it.
        if (!ABase->XiCours()->TrouverArticle(c)) continue;
        // Sent before the deactivation below, so the event that precedes the operation goes out
        // while the course's events are still active.
        AnnoncerCoursApi(ABase, B, c);
        // The event key is made of the object, the operation and the course number, so only this
        // operation on this course is held back. The key is kept to reactivate exactly the same
        // event.
        std::vector<UString> e = TPublisherStd::EvenementApi(TAPICoursNormal::KObjetApi, A, c);
        p->ActivationEvenement(e, false);
        FDesactives.push_back(std::move(e));
      }
    } catch (...) {
      Liberer();
      throw;
    }
  }
  // Reached without Terminer when the wrapped call raised: the events are unblocked and the
  // closing announcements still go out. Nothing may leave this destructor, since a second
  // exception during unwinding would end the program.
  ~TPatronApi() {
    if (FTermine) return;
    try {
      Terminer();
    } catch (...) {
      // The call's own exception is the one that goes on.
    }
  }
  TPatronApi(const TPatronApi&) = delete;
  TPatronApi& operator=(const TPatronApi&) = delete;

  // The courses announced after the call (the created ones).
  void AnnoncerApres(std::vector<uint32_t> ACours) { FApres = std::move(ACours); }
  // Must come after the work and after the release of the locks held for it, because subscribers
  // are called from here.
  void Terminer() {
    // Set first, so that the destructor does not start again if an announcement below raises.
    FTermine = true;
    if (!FActif) return;
    // Reactivation comes before the announcements. Otherwise the events sent below would be the
    // very ones still held back.
    Liberer();
    // What is announced depends on what became of the course. In Supprimer, which passes
    // cNotifApresModification, a course that is gone is announced as deleted, and one that is
    // still in the table as modified. After a creation, a number that is no longer in the table is
    // not announced.
    for (uint32_t c : FApres) {
      if (FBase->XiCours()->TrouverArticle(c))
        AnnoncerCoursApi(FBase, FOperationApres, c);
      else if (FOperationApres == cNotifApresModification ||
               FOperationApres == cNotifApresSuppression)
        AnnoncerCoursApi(FBase, cNotifApresSuppression, c);
    }
  }

 private:
  // Undoes the constructor: events first, then the one BloquerApi. It must run once per object,
  // which FTermine ensures, or the publisher would be unblocked more often than it was blocked.
  void Liberer() {
    TPublisherStd* p = FBase->Publisher();
    for (const std::vector<UString>& e : FDesactives) p->ActivationEvenement(e, true);
    FDesactives.clear();
    p->DebloquerApi();
  }

  TBaseXiSco* FBase;
  // A copy of the numbers, so the caller's list need not outlive the constructor. Creation
  // replaces it with the courses it obtained.
  std::vector<uint32_t> FApres;
  TypeOperation FOperationApres;
  // Keys of the events switched off so far. If the constructor fails halfway, the list holds just
  // the ones to switch on again.
  std::vector<std::vector<UString>> FDesactives;
  bool FActif = false;
  bool FTermine = false;
};

// AAppel under the pattern; its result.
template <class F>
decltype(auto) SousPatron(TPatronApi& APatron, F&& AAppel) {
  // A void result cannot be kept in a variable, hence the two branches. If AAppel raises, Terminer
  // is not reached here and the destructor of APatron takes over.
  if constexpr (std::is_void_v<decltype(AAppel())>) {
    AAppel();
    APatron.Terminer();
  } else {
    // The result is kept while the closing events go out, then returned by value. Writing "return
    // (r)" with decltype(auto) would return a reference to a local.
    auto r = AAppel();
    APatron.Terminer();
    return r;
  }
}

template <class F>
decltype(auto) Modification(TBaseXiSco* ABase, std::span<const uint32_t> ACours, F&& AAppel) {
  // The service's own "after modification" event for these courses is held back, and Terminer
  // sends one in its place when the call is over. The lambda is run before this function returns,
  // which is why callers can capture by reference.
  TPatronApi p(ABase, ACours, cNotifApresModification, cNotifAvantModification,
               cNotifApresModification);
  return SousPatron(p, std::forward<F>(AAppel));
}

template <class F>
std::vector<uint32_t> Creation(TBaseXiSco* ABase, F&& AAppel) {
  // The new numbers are unknown before the call, so the list is empty and the first two operations
  // are never used. If AAppel raises, FApres is still empty: the publisher is unblocked and no
  // course is announced.
  TPatronApi p(ABase, {}, cNotifGenerique, cNotifGenerique, cNotifApresCreation);
  std::vector<uint32_t> r = AAppel();
  // Zeros stand for courses that were not created. They are left out of the announcement but kept
  // in the result: {41, 0, 42} announces 41 and 42 and returns the three values, so positions keep
  // their meaning for the caller.
  std::vector<uint32_t> LCrees;
  for (uint32_t n : r)
    if (n != 0) LCrees.push_back(n);
  p.AnnoncerApres(std::move(LCrees));
  p.Terminer();
  return r;
}

// The compaction of courses and the substitutes' cancellation updates held
// for the guard's life.
class TVerrousSuppression {
 public:
  // Takes the two holds separately, as the flags ask. The substitute service may be absent, and
  // then there is no second hold. The compaction hold is taken first and released last.
  TVerrousSuppression(TBaseXiSco* ABase, int32_t AConnexion, bool ACompactage, bool AAnnulations)
      : FConnexion(AConnexion) {
    if (ACompactage) {
      FCours = ServiceRequis<IServiceCoursDirect>(ABase);
      // 1 takes the hold and -1 gives it back, under the same connection number.
      FCours->VerrouillerCompactage(1, {}, FConnexion);
    }
    if (AAnnulations) {
      FSubstitut = ServiceRecense<IServiceSubstitut>(ABase);
      try {
        if (FSubstitut) FSubstitut->VerrouillerMajAnnulationsPourFairePlace();
      } catch (...) {
        // The second hold was not obtained, so its pointer is cleared and Liberer gives back only
        // the compaction. This is done by hand because the destructor of an object under
        // construction does not run.
        FSubstitut = nullptr;
        Liberer();
        throw;
      }
    }
  }
  ~TVerrousSuppression() {
    // A failure to release is swallowed here because the destructor may run during unwinding. The
    // normal paths call Liberer themselves, so there the failure reaches the caller.
    try {
      Liberer();
    } catch (...) {
    }
  }
  TVerrousSuppression(const TVerrousSuppression&) = delete;
  TVerrousSuppression& operator=(const TVerrousSuppression&) = delete;
  // May be called twice: each pointer is emptied before its service is called, so the destructor
  // finds nothing left to do after an explicit release.
  void Liberer() {
    if (IPtr<IServiceSubstitut> s = std::exchange(FSubstitut, nullptr))
      s->DeverrouillerMajAnnulationsPourFairePlace();
    if (IPtr<IServiceCoursDirect> c = std::exchange(FCours, nullptr))
      c->VerrouillerCompactage(-1, {}, FConnexion);
  }

 private:
  int32_t FConnexion;
  IPtr<IServiceCoursDirect> FCours;
  IPtr<IServiceSubstitut> FSubstitut;
};

// Turns the single number returned by a service into the list that Creation expects.
std::vector<uint32_t> Un(uint32_t ACours) {
  return {ACours};
}

}  // namespace

// --- ETropCoursCrees

void ETropCoursCrees::Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  // The inherited part, the count, then the numbers: Deserialiser reads in this same order, so the
  // two must change together.
  EExceptionSerialisable::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireInteger(int32_t(FListeCours.size()));
  for (uint32_t n : FListeCours) AFormatter->EcrireCardinal(n);
}

void ETropCoursCrees::Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  EExceptionSerialisable::Deserialiser(AFormatter, AFormat);
  int32_t LNombre = 0;
  // A negative return means that the read failed. A negative count is refused as well, before it
  // is used as a loop bound.
  if (AFormatter->LireInteger(LNombre) < 0 || LNombre < 0)
    throw EReadError(u"ETropCoursCrees illisible");
  // A number takes 4 bytes, so the count is checked against what is left in the stream before the
  // loop starts. With 10 bytes left, at most 2 numbers can follow and a count of 3 is refused.
  // Formatters without a stream skip this check and rely on the reads below.
  if (TStream* LFlux = AFormatter->GetFlux(); LFlux && LNombre > LFlux->Restant() / 4)
    throw EReadError(u"ETropCoursCrees illisible");
  // The object may already hold a list, and the numbers read must replace it, not follow it.
  FListeCours.clear();
  for (int32_t k = 0; k < LNombre; ++k) {
    uint32_t n = 0;
    if (AFormatter->LireCardinal(n) < 0) throw EReadError(u"ETropCoursCrees illisible");
    FListeCours.push_back(n);
  }
}

// --- TAPICoursNormal

TAPICoursNormal::TAPICoursNormal(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                 TBaseXiSco* ABase, int32_t AConnexion)
    : TServiceNebrix(AListe, ANetBase, ABase), FBase(ABase), FConnexion(AConnexion) {}

void TAPICoursNormal::DeclarerProxies() {
  RecenserProxy(CreerProxyServiceCours(IServiceCours::IID));
}

// Reads the relations as they are at the time of the call. A deletion must therefore call this
// before it removes them, while placements call it afterwards.
void TAPICoursNormal::NotifierRessources(std::span<const uint32_t> ACours,
                                         const TypeDomaine& ADomaine) {
  if (!FBase->Publisher() || FBase->TransactionEnCours()) return;
  // One list per kind of resource, since an event names a single kind.
  std::vector<uint32_t> LParGenre[KNombreGenresRessource];
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  for (uint32_t c : ACours)
    for (uint32_t r : t->ListerRelationsDuCoursSurDomaine(c, ADomaine)) {
      const TypeRelationCoursRessource& x = t->Article(r);
      std::vector<uint32_t>& l = LParGenre[size_t(x.GenreRessource)];
      // A resource shared by several courses is kept once: if two courses have teacher 7, the
      // event carries 7 a single time.
      if (std::find(l.begin(), l.end(), x.NumeroRessource) == l.end())
        l.push_back(x.NumeroRessource);
    }
  for (int32_t g = 0; g < KNombreGenresRessource; ++g)
    if (!LParGenre[g].empty()) NotifierRessourcesDuGenre(TypeGenreRessource(g), LParGenre[g]);
}

void TAPICoursNormal::NotifierRessourcesDuGenre(TypeGenreRessource AGenre,
                                                std::span<const uint32_t> ARessources) {
  // Repeats the test of NotifierRessources because ModifierRessources and
  // SetDomaineRelationCoursRessource call this method directly.
  if (!FBase->Publisher() || FBase->TransactionEnCours() || ARessources.empty()) return;
  // Subscribers get a pointer to a vector, so the span is copied into one that lives until the
  // notification returns.
  std::vector<uint32_t> LRessources(ARessources.begin(), ARessources.end());
  TSauvegardeCourantsApi LSauvegarde(FBase);
  FBase->Publisher()->Notifier(
      {UString(CMotApi), UString(u"RESSOURCE"), UString(KNomsGenresApi[size_t(AGenre)])},
      &LRessources);
}

// --- Creation

std::vector<uint32_t> TAPICoursNormal::CreerCoursSimples(
    int32_t ANombreCours, const TypeGenrePeriode& AQuinzainesPotentielles,
    const TypeDomaine& ADomainePotentiel, int32_t ADuree, uint32_t AMatiere,
    std::span<const uint32_t> ANumerosRessources, const TypeGenreRessource& AGenreRessources,
    uint32_t ACalendrier, bool AAutoriserCreationVide, uint32_t AIdentifiantCours,
    std::span<const uint32_t> ASousFamilles) {
  // The lambda runs inside this call, so capturing the parameters by reference is enough. Creation
  // announces the numbers that the service returns.
  return Creation(FBase, [&] {
    return ServiceRequis<IServiceCoursDirect>(FBase)->CreerCoursSimples(
        ANombreCours, AQuinzainesPotentielles, ADomainePotentiel, ADuree, AMatiere,
        ANumerosRessources, AGenreRessources, ACalendrier, AAutoriserCreationVide,
        AIdentifiantCours, ASousFamilles);
  });
}

std::vector<uint32_t> TAPICoursNormal::CreerCoursSimplesParRessource(
    int32_t ANombreCours, const TypeGenrePeriode& AQuinzainesPotentielles,
    const TypeDomaine& ADomainePotentiel, int32_t ADuree, uint32_t AMatiere,
    std::span<const uint32_t> ANumerosRessources, const TypeGenreRessource& AGenreRessources,
    uint32_t ACalendrier, bool AAutoriserCreationVide, uint32_t AIdentifiantCours,
    std::span<const uint32_t> ASousFamilles) {
  std::vector<uint32_t> r;
  // One separate creation per resource, each with its own announcements: 3 resources and 2 courses
  // asked give up to 6 numbers, in the order of the resources. If a later one raises, the earlier
  // ones have already been announced. An empty list of resources creates nothing.
  for (size_t i = 0; i < ANumerosRessources.size(); ++i) {
    const std::vector<uint32_t> c =
        CreerCoursSimples(ANombreCours, AQuinzainesPotentielles, ADomainePotentiel, ADuree,
                          AMatiere, ANumerosRessources.subspan(i, 1), AGenreRessources, ACalendrier,
                          AAutoriserCreationVide, AIdentifiantCours, ASousFamilles);
    r.insert(r.end(), c.begin(), c.end());
  }
  return r;
}

std::vector<uint32_t> TAPICoursNormal::CreerCoursSimplesAvecPPs(uint32_t AMatiere, int32_t ADuree,
                                                                const TypeDomaine& ADomaine,
                                                                std::span<const uint32_t> AClasses,
                                                                uint32_t ACalendrier) {
  return Creation(FBase, [&] {
    return ServiceRequis<IServiceCoursDirect>(FBase)->CreerCoursSimplesAvecPPs(
        AMatiere, ADuree, ADomaine, AClasses, ACalendrier);
  });
}

uint32_t TAPICoursNormal::CreerCoursSimple(
    const TypeGenrePeriode& AQuinzainesPotentielles, const TypeDomaine& ADomainePotentiel,
    int32_t ADuree, uint32_t AMatiere, std::span<const uint32_t> ANumerosRessources,
    const TypeGenreRessource& AGenreRessources, uint32_t ACalendrier, bool AAutoriserCreationVide,
    uint32_t AIdentifiantCours, std::span<const uint32_t> ASousFamilles) {
  // Goes through the list form for a single course, so the announcement is made there. 0 means
  // that none was created.
  const std::vector<uint32_t> r = CreerCoursSimples(
      1, AQuinzainesPotentielles, ADomainePotentiel, ADuree, AMatiere, ANumerosRessources,
      AGenreRessources, ACalendrier, AAutoriserCreationVide, AIdentifiantCours, ASousFamilles);
  return r.empty() ? 0 : r.front();
}

uint32_t TAPICoursNormal::DupliquerUnique(uint32_t ACours,
                                          const TypeDomaineHebdomadaire& ADomainePotentielDuplicata,
                                          bool ASansLesSalles, int32_t ADuree) {
  const std::vector<uint32_t> r = Creation(FBase, [&] {
    // The service wants a list of models, so the single course is wrapped in an array that lives
    // as long as the lambda's call.
    const uint32_t LModele[] = {ACours};
    return ServiceRequis<IServiceCoursDirect>(FBase)->Dupliquer(
        LModele, 0, ADomainePotentielDuplicata, ADuree,
        ASansLesSalles ? dupCreerSurModeleSansLesSalles : dupCreerSurModele);
  });
  // Checked after the creation has ended, so the surplus courses exist and have been announced.
  // The exception carries their numbers so that the caller can deal with them.
  if (r.size() > 1)
    throw ETropCoursCrees(r,
                          Format(RS_TropCoursCrees, {UString(u"TAPICoursNormal.DupliquerUnique")}));
  return r.empty() ? 0 : r.front();
}

std::vector<uint32_t> TAPICoursNormal::Dupliquer(
    std::span<const uint32_t> AListeCoursModeles,
    const TypeDomaineHebdomadaire& ADomainePotentielDuplicata, bool ASansLesSalles) {
  // Several results are expected here, so their number is not checked. No duration can be chosen:
  // the service gets 0, the value DupliquerUnique lets its caller set.
  return Creation(FBase, [&] {
    return ServiceRequis<IServiceCoursDirect>(FBase)->Dupliquer(
        AListeCoursModeles, 0, ADomainePotentielDuplicata, 0,
        ASansLesSalles ? dupCreerSurModeleSansLesSalles : dupCreerSurModele);
  });
}

uint32_t TAPICoursNormal::DupliquerCoursEnSimple(
    uint32_t ACours, const TypeDomaineHebdomadaire& ADomainePotentielDuplicata) {
  // Same path as DupliquerUnique, but the mode asks for a simple course. More than one result is
  // again reported with the numbers created.
  const std::vector<uint32_t> r = Creation(FBase, [&] {
    const uint32_t LModele[] = {ACours};
    return ServiceRequis<IServiceCoursDirect>(FBase)->Dupliquer(
        LModele, 0, ADomainePotentielDuplicata, 0, dupDupliquerEnSimple);
  });
  if (r.size() > 1)
    throw ETropCoursCrees(
        r, Format(RS_TropCoursCrees, {UString(u"TAPICoursNormal.DupliquerCoursEnSimple")}));
  return r.empty() ? 0 : r.front();
}

uint32_t TAPICoursNormal::CreerFils(const TypeDateEffet& ADateEffet, uint32_t ACoursPere,
                                    const TypeGenrePeriode& AQuinzaine, uint32_t APlaceRelative,
                                    uint32_t ADuree, uint32_t AMatiere, uint32_t AAlternance,
                                    uint32_t APonderation) {
  // The wrapped list has exactly one element, so front() is valid even if the service returned 0.
  // In that case 0 is returned and nothing is announced.
  return Creation(FBase,
                  [&] {
                    return Un(ServiceRequis<IServiceCoursDirect>(FBase)->CreerFils(
                        ADateEffet, ACoursPere, AQuinzaine, APlaceRelative, ADuree, AMatiere,
                        AAlternance, APonderation));
                  })
      .front();
}

// Differs from CreerFils in the service used, the one for parentage. The single number is wrapped
// and unwrapped in the same way.
uint32_t TAPICoursNormal::DupliquerFils(const TypeDateEffet& ADateEffet, uint32_t ACoursFils) {
  return Creation(FBase,
                  [&] {
                    return Un(ServiceRequis<IServiceParenteCoursDirect>(FBase)->DupliquerFils(
                        ADateEffet, ACoursFils));
                  })
      .front();
}

std::vector<uint32_t> TAPICoursNormal::CreerCoursImportCoenseignement(
    int32_t ADureeAGenerer, uint32_t AMatiereGenerique, std::span<const uint32_t> AClasses,
    std::span<const uint32_t> AProfs, std::span<const uint32_t> AMatieresPrecisees,
    uint32_t AModalite, const UString& ANomGroupeGEP) {
  // The courses made by an import are announced like the others, together, once the service has
  // returned them.
  return Creation(FBase, [&] {
    return ServiceRequis<IServiceCoursDirect>(FBase)->CreerCoursImportCoenseignement(
        ADureeAGenerer, AMatiereGenerique, AClasses, AProfs, AMatieresPrecisees, AModalite,
        ANomGroupeGEP);
  });
}

std::vector<uint32_t> TAPICoursNormal::CreerCoursImportNonCoenseignement(
    uint32_t AMatiere, std::span<const uint32_t> AClasses, std::span<const uint32_t> AProfs,
    std::span<const int32_t> ADurees, uint32_t AModalite, const UString& ANomGroupeGEP) {
  return Creation(FBase, [&] {
    return ServiceRequis<IServiceCoursDirect>(FBase)->CreerCoursImportNonCoenseignement(
        AMatiere, AClasses, AProfs, ADurees, AModalite, ANomGroupeGEP);
  });
}

// --- Deletion

TypeRefusMultiple TAPICoursNormal::Supprimer(const TypeDateEffet& ADateEffet,
                                             std::span<const uint32_t> AListeCours,
                                             const TypeOptionsSuppressionCours& AOptions) {
  // The service's "after deletion" events are held back. The closing operation is a modification
  // because a course may survive the call, and Terminer turns it into a deletion for those that
  // are gone.
  TPatronApi p(FBase, AListeCours, cNotifApresSuppression, cNotifAvantSuppression,
               cNotifApresModification);
  // Declared after p, so if the service raises, the holds are released before the destructor of p
  // sends its events. The explicit calls below follow the same order.
  TVerrousSuppression v(FBase, FConnexion, true, true);
  // Must come before the deletion: the resources are found through the relations of the courses,
  // which go with them. The whole year is taken because no weeks are given.
  NotifierRessources(AListeCours, AnneeApi());
  TypeRefusMultiple r =
      ServiceRequis<IServiceCoursDirect>(FBase)->Supprimer(ADateEffet, AListeCours, AOptions);
  v.Liberer();
  p.Terminer();
  return r;
}

TypeRefus TAPICoursNormal::SupprimerCours(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                          const TypeOptionsSuppressionCours& AOptions) {
  // RefusDeRefusMultiple reduces the list of refusals to the single one that a one-course call
  // returns. The other one-course forms do the same.
  const uint32_t c[] = {ACours};
  return RefusDeRefusMultiple(Supprimer(ADateEffet, c, AOptions));
}

TypeRefusMultiple TAPICoursNormal::SupprimerSurDomaine(const TypeDateEffet& ADateEffet,
                                                       std::span<const uint32_t> AListeCours,
                                                       const TypeDomaine& ADomaine) {
  // Here the closing operation is itself a deletion, so the courses are announced as deleted at
  // the end whether or not they are still in the table for other weeks.
  TPatronApi p(FBase, AListeCours, cNotifApresSuppression, cNotifAvantSuppression,
               cNotifApresSuppression);
  // Only resources attached during the given weeks are notified, again before the relations are
  // touched.
  NotifierRessources(AListeCours, ADomaine);
  TypeRefusMultiple r = ServiceRequis<IServiceCoursDirect>(FBase)->SupprimerSurDomaine(
      ADateEffet, AListeCours, ADomaine);
  p.Terminer();
  return r;
}

// --- Modifications

#define TS_MODIFICATION_API(Appel) \
  Modification(FBase, AListeCours, [&] { return ServiceRequis<IServiceCoursDirect>(FBase)->Appel; })

TypeRefusMultiple TAPICoursNormal::ModifierLibelle(std::span<const uint32_t> AListeCours,
                                                   const TypeDomaineHebdomadaire& ADomaine,
                                                   uint32_t ALibelle) {
  // The macro relies on names in scope: the parameter must be called AListeCours, since those are
  // the courses announced. The service is looked up inside the lambda, so a failed lookup also
  // goes through the pattern's cleanup.
  return TS_MODIFICATION_API(ModifierLibelle(AListeCours, ADomaine, ALibelle));
}
TypeRefusMultiple TAPICoursNormal::ModifierSite(const TypeDateEffet& ADateEffet,
                                                std::span<const uint32_t> AListeCours,
                                                const TypeDomaineHebdomadaire& ADomaine,
                                                uint32_t ASite) {
  return TS_MODIFICATION_API(ModifierSite(ADateEffet, AListeCours, ADomaine, ASite));
}
TypeRefusMultiple TAPICoursNormal::ModifierPonderation(std::span<const uint32_t> AListeCours,
                                                       const TypeDomaineHebdomadaire& ADomaine,
                                                       uint32_t APonderation) {
  return TS_MODIFICATION_API(ModifierPonderation(AListeCours, ADomaine, APonderation));
}
TypeRefusMultiple TAPICoursNormal::ModifierAlternance(std::span<const uint32_t> AListeCours,
                                                      const TypeDomaineHebdomadaire& ADomaine,
                                                      uint32_t AAlternance) {
  return TS_MODIFICATION_API(ModifierAlternance(AListeCours, ADomaine, AAlternance));
}
TypeRefusMultiple TAPICoursNormal::ModifierModalite(std::span<const uint32_t> AListeCours,
                                                    const TypeDomaineHebdomadaire& ADomaine,
                                                    uint32_t AModalite) {
  return TS_MODIFICATION_API(ModifierModalite(AListeCours, ADomaine, AModalite));
}
TypeRefusMultiple TAPICoursNormal::ModifierCoEnseignement(std::span<const uint32_t> AListeCours,
                                                          const TypeDomaineHebdomadaire& ADomaine,
                                                          bool AValeur) {
  return TS_MODIFICATION_API(ModifierCoEnseignement(AListeCours, ADomaine, AValeur));
}
// The only difference from the form above is the effective date, which is handed to the service as
// received.
TypeRefusMultiple TAPICoursNormal::ModifierCoEnseignementAvecHistorisation(
    const TypeDateEffet& ADateEffet, std::span<const uint32_t> AListeCours,
    const TypeDomaineHebdomadaire& ADomaine, bool AValeur) {
  return TS_MODIFICATION_API(
      ModifierCoEnseignementAvecHistorisation(ADateEffet, AListeCours, ADomaine, AValeur));
}
TypeRefusMultiple TAPICoursNormal::ModifierAvecInterClasse(std::span<const uint32_t> AListeCours,
                                                           const TypeDomaineHebdomadaire& ADomaine,
                                                           bool AValeur) {
  // The service asks for an effective date that this signature does not have, hence the empty one.
  return TS_MODIFICATION_API(
      ModifierAvecInterClasse(DateEffetVideApi(), AListeCours, ADomaine, AValeur));
}
TypeRefusMultiple TAPICoursNormal::ModifierModeRepartitionReel(
    std::span<const uint32_t> AListeCours, const TypeModeRepartition& AMode) {
  // No weeks are given here: the change is asked for the course as a whole. The same holds for the
  // calendar, the printing modes, the failure reason and the splitting flag below.
  return TS_MODIFICATION_API(ModifierModeRepartitionReel(AListeCours, AMode));
}
TypeRefusMultiple TAPICoursNormal::ModifierCalendrier(std::span<const uint32_t> AListeCours,
                                                      uint32_t ACalendrier) {
  return TS_MODIFICATION_API(ModifierCalendrier(AListeCours, ACalendrier));
}
TypeRefusMultiple TAPICoursNormal::ModifierStatutExportationMalVero(
    std::span<const uint32_t> AListeCours, const TypeStatusExportationMalVero& AStatutExport) {
  return TS_MODIFICATION_API(ModifierStatutExportationMalVero(AListeCours, AStatutExport));
}
TypeRefusMultiple TAPICoursNormal::ModifierStatutExportationSTS(
    std::span<const uint32_t> AListeCours, const TypeStatutExportationSTSWEB& AValeur,
    const TypeDomaineHebdomadaire& ADomaine) {
  return TS_MODIFICATION_API(ModifierStatutExportationSTS(AListeCours, AValeur, ADomaine));
}
TypeRefusMultiple TAPICoursNormal::ModifierImpressionMonoBloc(std::span<const uint32_t> AListeCours,
                                                              const TypeImpsMonoBloc& AMode) {
  return TS_MODIFICATION_API(ModifierImpressionMonoBloc(AListeCours, AMode));
}
TypeRefusMultiple TAPICoursNormal::ModifierImpressionSeancesProfs(
    std::span<const uint32_t> AListeCours, const TypeImpSeancesProfs& AMode) {
  return TS_MODIFICATION_API(ModifierImpressionSeancesProfs(AListeCours, AMode));
}
TypeRefusMultiple TAPICoursNormal::ModifierRaisonEchec(std::span<const uint32_t> AListeCours,
                                                       const TypeRaisonEchec& ARaison) {
  return TS_MODIFICATION_API(ModifierRaisonEchec(AListeCours, ARaison));
}
TypeRefusMultiple TAPICoursNormal::ModifierFractionnabilite(std::span<const uint32_t> AListeCours,
                                                            bool AFractionnable) {
  return TS_MODIFICATION_API(ModifierFractionnabilite(AListeCours, AFractionnable));
}
TypeRefusMultiple TAPICoursNormal::ModifierMatiere(
    const TypeDateEffet& ADateEffet, std::span<const uint32_t> AListeCours, uint32_t AMatiere,
    const TypeModaliteDElection& AModaliteDElection) {
  // The subject change takes an effective date and a mode of election, both passed on unread. The
  // refusals come back just as the service gives them.
  return TS_MODIFICATION_API(
      ModifierMatiere(ADateEffet, AListeCours, AMatiere, AModaliteDElection));
}
TypeRefusMultiple TAPICoursNormal::ModifierVerrou(std::span<const uint32_t> AListeCours,
                                                  const TypeVerrou& AVerrou) {
  return TS_MODIFICATION_API(ModifierVerrou(AListeCours, AVerrou));
}
TypeRefusMultiple TAPICoursNormal::ModifierVerrouSurDomaine(std::span<const uint32_t> AListeCours,
                                                            const TypeDomaineHebdomadaire& ADomaine,
                                                            const TypeVerrou& AVerrou) {
  // Same as ModifierVerrou, limited to the given weeks.
  return TS_MODIFICATION_API(ModifierVerrouSurDomaine(AListeCours, ADomaine, AVerrou));
}
TypeRefusMultiple TAPICoursNormal::SetVerrouJaune(std::span<const uint32_t> AListeCours,
                                                  bool AVal) {
  return TS_MODIFICATION_API(SetVerrouJaune(AListeCours, AVal));
}

#undef TS_MODIFICATION_API

TypeRefus TAPICoursNormal::ModifierChoixSemaineCours(uint32_t ACours,
                                                     const TypeChoixSemaine& AValeur,
                                                     const TypeDomaineHebdomadaire& ADomaine) {
  const uint32_t c[] = {ACours};
  // The array c serves both as the list to announce and as the service's argument, and it must
  // outlive the lambda's call, which it does here.
  return RefusDeRefusMultiple(Modification(FBase, c, [&] {
    return ServiceRequis<IServiceCoursDirect>(FBase)->ModifierChoixSemaine(c, AValeur, ADomaine);
  }));
}
TypeRefus TAPICoursNormal::AncrerSeancesPere(uint32_t ACours, bool AAncrer) {
  const uint32_t c[] = {ACours};
  // This service method already returns a single refusal, so there is nothing to reduce.
  return Modification(FBase, c, [&] {
    return ServiceRequis<IServiceParenteCoursDirect>(FBase)->AncrerSeancesPere(ACours, AAncrer);
  });
}

// Declares LCours, which the argument can then name, and returns the reduced refusal. It needs a
// parameter called ACours and brings its own final semicolon, which is why its uses have none. The
// argument calls the list form of this class, which makes the announcements, so they are not
// doubled.
#define TS_UN_COURS_API(Appel)        \
  const uint32_t LCours[] = {ACours}; \
  return RefusDeRefusMultiple(Appel);

TypeRefus TAPICoursNormal::ModifierPonderationCours(uint32_t ACours,
                                                    const TypeDomaineHebdomadaire& ADomaine,
                                                    uint32_t APonderation){
    TS_UN_COURS_API(ModifierPonderation(LCours, ADomaine, APonderation))} TypeRefus
    TAPICoursNormal::ModifierAlternanceCours(uint32_t ACours,
                                             const TypeDomaineHebdomadaire& ADomaine,
                                             uint32_t AAlternance){
        TS_UN_COURS_API(ModifierAlternance(LCours, ADomaine, AAlternance))} TypeRefus
    TAPICoursNormal::ModifierCoEnseignementCours(uint32_t ACours,
                                                 const TypeDomaineHebdomadaire& ADomaine,
                                                 bool AValeur){
        TS_UN_COURS_API(ModifierCoEnseignement(LCours, ADomaine, AValeur))} TypeRefus
    TAPICoursNormal::ModifierCoEnseignementAvecHistorisationCours(
        const TypeDateEffet& ADateEffet, uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
        bool AValeur){
        TS_UN_COURS_API(ModifierCoEnseignementAvecHistorisation(ADateEffet, LCours, ADomaine,
                                                                AValeur))} TypeRefus
    TAPICoursNormal::ModifierModeRepartitionReelCours(uint32_t ACours,
                                                      const TypeModeRepartition& AMode){
        TS_UN_COURS_API(ModifierModeRepartitionReel(LCours, AMode))} TypeRefus
    TAPICoursNormal::ModifierMatiereCours(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                          uint32_t AMatiere,
                                          const TypeModaliteDElection& AModaliteDElection){
        TS_UN_COURS_API(ModifierMatiere(ADateEffet, LCours, AMatiere,
                                        AModaliteDElection))} TypeRefus
    TAPICoursNormal::ModifierVerrouCours(uint32_t ACours, const TypeVerrou& AVerrou){
        TS_UN_COURS_API(ModifierVerrou(LCours, AVerrou))} TypeRefus
    TAPICoursNormal::ModifierVerrouSurDomaineCours(uint32_t ACours,
                                                   const TypeDomaineHebdomadaire& ADomaine,
                                                   const TypeVerrou& AVerrou){
        TS_UN_COURS_API(ModifierVerrouSurDomaine(LCours, ADomaine, AVerrou))} TypeRefus
    TAPICoursNormal::SetVerrouJauneCours(uint32_t ACours, bool AVal){
        TS_UN_COURS_API(SetVerrouJaune(LCours, AVal))} TypeRefus
    TAPICoursNormal::ModifierRaisonEchecCours(uint32_t ACours, const TypeRaisonEchec& ARaison){
        TS_UN_COURS_API(ModifierRaisonEchec(LCours, ARaison))} TypeRefus
    TAPICoursNormal::ModifierFractionnabiliteCours(uint32_t ACours, bool AFractionnable) {
  TS_UN_COURS_API(ModifierFractionnabilite(LCours, AFractionnable))
}

#undef TS_UN_COURS_API

// Forwarded without an announcement pattern: nothing tells subscribers here which courses were
// touched.
void TAPICoursNormal::MajDomainesTousCoursSurModificationPeriode(
    uint32_t ANumeroCalendrier, const TypeDomaine& AAncienDomaine1,
    const TypeDomaine& ANouveauDomaine1, const TypeDomaine& AAncienDomaine2,
    const TypeDomaine& ANouveauDomaine2, bool AForcerSuppressionSubstituts) {
  ServiceRequis<IServiceCoursDirect>(FBase)->MajDomainesTousCoursSurModificationPeriode(
      ANumeroCalendrier, AAncienDomaine1, ANouveauDomaine1, AAncienDomaine2, ANouveauDomaine2,
      AForcerSuppressionSubstituts);
}

void TAPICoursNormal::MajAlternancesAutomatiquesCalendrier(const TypeDomaine& ADomaine,
                                                           uint32_t ACalendrier,
                                                           bool ASeulementAutomatiques) {
  TXiCours* t = FBase->XiCours();
  // The numbers are collected first and the courses changed in a second pass, so the list being
  // walked and the record behind the reference c are not modified during the selection.
  std::vector<uint32_t> LCours;
  for (uint32_t n : t->ListerCoursDeStatut(TypeStatutCours::EnseignementNormal)) {
    const TypeCours& c = t->Article(n);
    // Potential weeks are compared, not the placed ones, so a course that is not yet placed can be
    // taken too. One common week is enough.
    if (c.NumeroCalendrier != ACalendrier || (c.DomainePotentiel * ADomaine).EstVide()) continue;
    if (ASeulementAutomatiques && !c.AlternanceAutomatique) continue;
    LCours.push_back(n);
  }
  for (uint32_t n : LCours) {
    // A change made for an earlier course may have removed this one.
    if (!t->TrouverArticle(n)) continue;
    // A course that fails leaves nothing half-changed: its own transaction
    // is rolled back.
    IPtr<ITransactionBase> LTransaction = FBase->DebuterTransaction(0);
    try {
      // Computed from the record as it stands now, not as it was during the selection.
      const uint32_t a = FBase->RequetesAlternance()->AlternanceDuCours(t->Article(n));
      // Applied to the whole year, while ADomaine served only to select the courses. The call runs
      // inside the transaction opened above, where TPatronApi stays inactive, so it sends no
      // course events.
      const TypeRefus r = ModifierAlternanceCours(n, AnneeApi(), a);
      // A refusal comes back as a value, not as an exception, so it needs its own rollback. It is
      // traced, and the loop goes on with the next course.
      if (!r.EstVide()) {
        LTransaction->Rollback();
        TTraceSimple::Tracer(u"Cours", Format(RS_MajAlternanceEchec, {int64_t(n), RefusEnTexte(r)}),
                             1);
        continue;
      }
      LTransaction->Commit();
    } catch (const std::exception& e) {
      // Same outcome as a refusal: one failing course does not stop the others, and those already
      // committed stay changed.
      LTransaction->Rollback();
      // The project's exceptions carry their text as a UString. For other standard exceptions
      // what() is converted.
      const Exception* x = dynamic_cast<const Exception*>(&e);
      TTraceSimple::Tracer(
          u"Cours", Format(RS_MajAlternanceEchec, {int64_t(n), x ? x->Message() : U(e.what())}), 1);
    }
  }
}

TypeRefusMultiple TAPICoursNormal::RemplacerCalendrier(uint32_t ACalendrierInitial,
                                                       uint32_t ACalendrierRemplacant) {
  // Passed straight on: no course is announced from here, and the refusals are returned as they
  // come.
  return ServiceRequis<IServiceCoursDirect>(FBase)->RemplacerCalendrier(ACalendrierInitial,
                                                                        ACalendrierRemplacant);
}

TypeRefusMultiple TAPICoursNormal::CoursFilsEnSimples(std::span<const uint32_t> AListeCoursPeres,
                                                      std::vector<uint32_t>& ACoursSimplesFinaux) {
  // The service fills ACoursSimplesFinaux, the courses that result, through the reference. Nothing
  // is announced here.
  return ServiceRequis<IServiceCoursDirect>(FBase)->CoursFilsEnSimples(AListeCoursPeres,
                                                                       ACoursSimplesFinaux);
}

TypeRefusMultiple TAPICoursNormal::CoursPeresEnSimples(const TypeDateEffet& ADateEffet,
                                                       std::span<const uint32_t> AListeCoursPeres,
                                                       bool AAutoriserDepose,
                                                       const TypeDomaine& ADomaine) {
  TypeRefusMultiple r = Modification(FBase, AListeCoursPeres, [&] {
    return ServiceRequis<IServiceParenteCoursDirect>(FBase)->CoursPeresEnSimples(
        ADateEffet, AListeCoursPeres, AAutoriserDepose, ADomaine);
  });
  // After the change and over the whole year, even if ADomaine was narrower. The resources are
  // those of the fathers' relations as they stand now.
  NotifierRessources(AListeCoursPeres, AnneeApi());
  return r;
}

TypeRefus TAPICoursNormal::CoursPereEnSimples(const TypeDateEffet& ADateEffet, uint32_t ACoursPere,
                                              bool AAutoriserDepose, const TypeDomaine& ADomaine) {
  const uint32_t c[] = {ACoursPere};
  return RefusDeRefusMultiple(CoursPeresEnSimples(ADateEffet, c, AAutoriserDepose, ADomaine));
}

std::vector<uint32_t> TAPICoursNormal::DupliquerPermuter(uint32_t ACours,
                                                         const TypeDomaineHebdomadaire& ADomaine) {
  const uint32_t c[] = {ACours};
  // Handled as a modification of ACours: this is the one course announced, before and after. The
  // numbers that the service returns are handed to the caller.
  return Modification(FBase, c, [&] {
    return ServiceRequis<IServiceCoursDirect>(FBase)->DupliquerPermuter(ACours, ADomaine);
  });
}

// --- Splits

bool TAPICoursNormal::FractionnementNecessaire(std::span<const uint32_t> AListeCours,
                                               const TypeDomaineHebdomadaire& ADomaine) {
  const TypeDomaine d = ADomaine;
  // If the domain covers the whole year, no course can have weeks outside it, so the courses need
  // not be read.
  if (AnneeApi() <= d) return false;
  TXiCours* t = FBase->XiCours();
  // A split is needed as soon as one course has potential weeks outside the domain. A course on
  // weeks 1 to 10 needs none for the domain 1 to 20, but does for 1 to 5, since weeks 6 to 10
  // would have to go elsewhere. Missing courses are passed over.
  for (uint32_t n : AListeCours)
    if (const TypeCours* c = t->TrouverArticle(n); c && !(c->DomainePotentiel <= d)) return true;
  return false;
}

TypeRefus TAPICoursNormal::Fractionner(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                                       const TypeModeAuto& AModeAutomatique,
                                       uint32_t& ANumeroCree) {
  // Set before the early return, so that 0 tells the caller that no course was created.
  ANumeroCree = 0;
  const uint32_t c[] = {ACours};
  // Nothing to split counts as success: an empty refusal, with neither a service call nor an
  // event.
  if (!FractionnementNecessaire(c, ADomaine)) return {};
  return Modification(FBase, c, [&] {
    return ServiceRequis<IServiceCoursDirect>(FBase)->Fractionner(ACours, ADomaine,
                                                                  AModeAutomatique, ANumeroCree);
  });
}

std::vector<uint32_t> TAPICoursNormal::FractionnerSurPeriode(std::span<const uint32_t> AListeCours,
                                                             uint32_t ANumeroPeriode) {
  const TypePeriodeCalendrier* p = FBase->XiPeriodeCalendrier()->TrouverArticle(ANumeroPeriode);
  // An unknown period is taken as the whole year, for which FractionnementNecessaire is false, so
  // nothing is split.
  const TypeDomaine d = p ? p->DomainePeriode : AnneeApi();
  // One zero per course, so the result lines up with AListeCours: three courses give {0, 0, 0}.
  if (!FractionnementNecessaire(AListeCours, d))
    return std::vector<uint32_t>(AListeCours.size(), 0);
  return Modification(FBase, AListeCours, [&] {
    return ServiceRequis<IServiceCoursDirect>(FBase)->FractionnerPlusieursCours(AListeCours,
                                                                                ANumeroPeriode);
  });
}

// --- Compaction

void TAPICoursNormal::SuspendreCompactage() {
  // Takes a hold under this object's connection number. It has to be given back by one of the two
  // methods below, which pass the same number.
  ServiceRequis<IServiceCoursDirect>(FBase)->VerrouillerCompactage(1, {}, FConnexion);
}
void TAPICoursNormal::ReprendreCompactageCours(std::span<const uint32_t> AListeCours) {
  // Gives the hold back and names the courses concerned, where ReprendreCompactage passes an empty
  // list.
  ServiceRequis<IServiceCoursDirect>(FBase)->VerrouillerCompactage(-1, AListeCours, FConnexion);
}
void TAPICoursNormal::ReprendreCompactage() {
  ServiceRequis<IServiceCoursDirect>(FBase)->VerrouillerCompactage(-1, {}, FConnexion);
}
void TAPICoursNormal::DemanderCompactage(std::span<const uint32_t> AListeCours) {
  // The first flag is off because compaction is what is being asked for, and holding it would work
  // against the call. Only the substitutes' cancellation updates are held meanwhile.
  TVerrousSuppression v(FBase, FConnexion, false, true);
  // 0 neither takes nor gives back a hold, it asks for the compaction of the listed courses. No
  // connection is involved, so 0 is passed there as well.
  ServiceRequis<IServiceCoursDirect>(FBase)->VerrouillerCompactage(0, AListeCours, 0);
  v.Liberer();
}
void TAPICoursNormal::CompacterTout(bool ACoursSeulement) {
  // The request is coded by the length of the list, not by course numbers: a single 0 asks for the
  // courses only, two zeros for everything. DemanderCompactage must therefore not filter out zeros
  // or duplicates.
  if (ACoursSeulement) {
    const uint32_t c[] = {0};
    DemanderCompactage(c);
  } else {
    const uint32_t c[] = {0, 0};
    DemanderCompactage(c);
  }
}
void TAPICoursNormal::DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) {
  ServiceRequis<IServiceCoursDirect>(FBase)->DesactiverRecompactageCoursNumero(ANumeroCours);
}
bool TAPICoursNormal::ForcerCompactageCours(uint32_t ACours1, uint32_t ACours2) {
  // The answer of the service is returned directly, and neither course is announced.
  return ServiceRequis<IServiceCoursDirect>(FBase)->ForcerCompactageCours(ACours1, ACours2);
}

// --- Placement

TypeResultatPlacement TAPICoursNormal::Placer(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                              uint32_t APlace, const TypeGenrePeriode& AQuinzaine,
                                              uint32_t ADuree, const TypeDomaine& ADomaine,
                                              const TypeOptionsPlacementCours& AOptionsPlacement) {
  const uint32_t c[] = {ACours};
  TypeResultatPlacement r;
  {
    // The inner block ends the pattern before the resources are notified, so their event comes
    // after those of the course, also on the refused path.
    TPatronApi p(FBase, c, cNotifApresModification, cNotifAvantModification,
                 cNotifApresModification);
    // An operation that does not apply becomes a partial refusal in the result instead of an
    // exception. What the service had already written into r is kept. Other exceptions go on to
    // the caller, after the destructor of p has unblocked the events.
    try {
      r.Refus = TypeRefus();
      // The blocking conditions are the return value, while the hindering cousins, the number of
      // the split course and the refusal are filled in through references.
      r.ConditionsBloquantes = ServiceRequis<IServicePlacementCoursDirect>(FBase)->Placer(
          ADateEffet, ACours, APlace, AQuinzaine, ADuree, ADomaine, TypeDomaine(),
          AOptionsPlacement, r.CousinsGenants, r.NumeroFractionne, r.Refus);
    } catch (const EOperationNonApplicable&) {
      r.Refus = TypeRefus{CODE_REFUS_PARTIEL};
    }
    p.Terminer();
  }
  // Sent even when the placement was refused, and for the weeks that were asked, not for those
  // obtained.
  NotifierRessources(c, ADomaine);
  return r;
}

TypeResultatPlacement TAPICoursNormal::PlacerSurPlace(
    const TypeDateEffet& ADateEffet, uint32_t ACours, const TypePlaceEtDuree& APlaceEtDuree,
    const TypeOptionsPlacementCours& AOptionsPlacement) {
  // Unpacks the place, period, duration and weeks, so that both forms share one path and one set
  // of events.
  return Placer(ADateEffet, ACours, APlaceEtDuree.Place, APlaceEtDuree.Periode, APlaceEtDuree.Duree,
                APlaceEtDuree.Domaine, AOptionsPlacement);
}

TypeObstaclesSuperposition TAPICoursNormal::PoserFils(const TypeDateEffet& ADateEffet,
                                                      uint32_t ACoursFils, uint32_t APlaceRelative,
                                                      const TypeGenrePeriode& AQuinzaine,
                                                      uint32_t ADuree, const TypeDomaine& ADomaine,
                                                      const TypeOptionsPlacementCours& AOptions,
                                                      std::vector<uint32_t>& ACousinsGenants) {
  // A son can stand only in its own potential weeks: asked for 1 to 20 with potential weeks 5 to
  // 10, it is placed in 5 to 10. If the son does not exist, the weeks are left as asked and the
  // service decides.
  TypeDomaine d = ADomaine;
  if (const TypeCours* f = FBase->XiCours()->TrouverArticle(ACoursFils))
    d = d * f->DomainePotentiel;
  const uint32_t c[] = {ACoursFils};
  TypeObstaclesSuperposition r = Modification(FBase, c, [&] {
    return ServiceRequis<IServicePlacementCoursDirect>(FBase)->PoserFils(
        ADateEffet, ACoursFils, APlaceRelative, AQuinzaine, ADuree, d, AOptions, ACousinsGenants);
  });
  // Uses the narrowed weeks, so resources attached outside them are not notified.
  NotifierRessources(c, d);
  return r;
}

TypeRefusMultiple TAPICoursNormal::Deposer(const TypeDateEffet& ADateEffet,
                                           std::span<const uint32_t> AListeCours,
                                           const TypeDomaine& ADomaine,
                                           const TypeOptionsDeposeCours& AOptionsDepose) {
  // Leaves before any hold is taken or event sent.
  if (AListeCours.empty()) return {};
  TypeRefusMultiple r;
  {
    TPatronApi p(FBase, AListeCours, cNotifApresModification, cNotifAvantModification,
                 cNotifApresModification);
    // Same order as in Supprimer: the holds are released before the closing events, both on the
    // normal path and if the service raises.
    TVerrousSuppression v(FBase, FConnexion, true, true);
    r = ServiceRequis<IServicePlacementCoursDirect>(FBase)->Deposer(
        ADateEffet, AListeCours, ADomaine, TypeDomaine(), AOptionsDepose);
    v.Liberer();
    p.Terminer();
  }
  // Outside the block, hence after the closing events. The courses still exist after being
  // unplaced, so their relations can be read now.
  NotifierRessources(AListeCours, ADomaine);
  return r;
}

TypeRefus TAPICoursNormal::DeposerCours(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                        const TypeDomaine& ADomaine,
                                        const TypeOptionsDeposeCours& AOptionsDepose) {
  const uint32_t c[] = {ACours};
  return RefusDeRefusMultiple(Deposer(ADateEffet, c, ADomaine, AOptionsDepose));
}

TypeRefusMultiple TAPICoursNormal::ModifierDomaine(const TypeDateEffet& ADateEffet,
                                                   std::span<const uint32_t> AListeCours,
                                                   const TypeDomaine& ADomainePotentielAjoute,
                                                   const TypeDomaine& ADomainePotentielEnleve,
                                                   uint32_t ACalendrier,
                                                   const TypeModeModifDomaine& AMode) {
  // Weeks to add and weeks to remove are two separate domains. ModifierDomaineCours computes both
  // from a single target domain.
  return Modification(FBase, AListeCours, [&] {
    return ServiceRequis<IServicePlacementCoursDirect>(FBase)->ModifierDomaine(
        ADateEffet, AListeCours, ADomainePotentielAjoute, ADomainePotentielEnleve, ACalendrier,
        AMode);
  });
}

TypeRefus TAPICoursNormal::ModifierDomaineCours(uint32_t ACours,
                                                const TypeDomaine& ANouveauDomainePotentiel,
                                                uint32_t ACalendrier,
                                                const TypeModeModifDomaine& AMode) {
  TypeCours c;
  // Copied, since the record may change during the call. For a missing course c keeps its default
  // values and the service is still asked.
  if (const TypeCours* p = FBase->XiCours()->TrouverArticle(ACours)) c = *p;
  const uint32_t l[] = {ACours};
  // The target is turned into two differences: from weeks 1 to 10 towards 5 to 15, weeks 11 to 15
  // are added and 1 to 4 removed. Weeks in both are not mentioned to the service.
  return RefusDeRefusMultiple(
      ModifierDomaine(DateEffetVideApi(), l, ANouveauDomainePotentiel - c.DomainePotentiel,
                      c.DomainePotentiel - ANouveauDomainePotentiel, ACalendrier, AMode));
}

void TAPICoursNormal::ActiverViolations(const TypeOptionViolation& AAction) {
  ServiceRequis<IServicePlacementCoursDirect>(FBase)->ActiverViolations(AAction);
}

void TAPICoursNormal::MettreAJourViolations(std::span<const uint32_t> ACours,
                                            const TypeDomaine& ADomaineModifie,
                                            uint32_t AAnciennePlaceVraie,
                                            const TypeModeAuto& AModeAutomatique) {
  // The violations are recomputed without a course event: the courses themselves are not announced
  // as modified.
  ServiceRequis<IServicePlacementCoursDirect>(FBase)->MettreAJourViolations(
      ACours, ADomaineModifie, AAnciennePlaceVraie, AModeAutomatique);
}

// --- Resources

TypeRefusMultiple TAPICoursNormal::ModifierRessources(
    const TypeDateEffet& ADateEffet, std::span<const uint32_t> AListeCours,
    const TypeGenreRessource& AGenreRessources, const std::vector<uint32_t>& ARessourcesRemplacees,
    const std::vector<uint32_t>& ARessourcesRemplacantes, const TypeDomaineHebdomadaire& ADomaine,
    const TypeOptionsModifRessource& AOptions) {
  TypeRefusMultiple r = Modification(FBase, AListeCours, [&] {
    return ServiceRequis<IServiceRessourceCoursDirect>(FBase)->ModifierRessources(
        ADateEffet, AListeCours, AGenreRessources, ARessourcesRemplacees, ARessourcesRemplacantes,
        ADomaine, AOptions);
  });
  // Resources are notified only when no course was refused. One refusal in the list is enough to
  // skip the event.
  if (r.empty()) {
    // Both sides are concerned, those that leave the courses and those that join them. A resource
    // on both sides is listed once: {3, 4} replaced by {4, 5} gives {3, 4, 5}.
    std::vector<uint32_t> LRessources = ARessourcesRemplacees;
    for (uint32_t n : ARessourcesRemplacantes)
      if (std::find(LRessources.begin(), LRessources.end(), n) == LRessources.end())
        LRessources.push_back(n);
    NotifierRessourcesDuGenre(AGenreRessources, LRessources);
  }
  return r;
}

TypeRefus TAPICoursNormal::ModifierRessourceCours(uint32_t ACours,
                                                  const TypeGenreRessource& AGenreRessources,
                                                  uint32_t ARessourceRemplacee,
                                                  uint32_t ARessourceRemplacante,
                                                  const TypeDomaineHebdomadaire& ADomaine,
                                                  const TypeOptionsModifRessource& AOptions) {
  const uint32_t c[] = {ACours};
  std::vector<uint32_t> LRemplacees, LRemplacantes;
  // 0 means none on that side and becomes an empty list. With 0 as the replaced resource the call
  // only adds, with 0 as the replacing one it only removes.
  if (ARessourceRemplacee != 0) LRemplacees.push_back(ARessourceRemplacee);
  if (ARessourceRemplacante != 0) LRemplacantes.push_back(ARessourceRemplacante);
  return RefusDeRefusMultiple(ModifierRessources(DateEffetVideApi(), c, AGenreRessources,
                                                 LRemplacees, LRemplacantes, ADomaine, AOptions));
}

void TAPICoursNormal::AppliquerSubstitutionRessources(const TypeDateEffet& ADateEffet,
                                                      const TSubstitutionRessources*& ASubst) {
  ServiceRequis<IServiceRessourceCoursDirect>(FBase)->AppliquerSubstitutionRessources(ADateEffet,
                                                                                      ASubst);
}

TypeRefus TAPICoursNormal::SetDomaineRelationCoursRessource(
    const TypeDateEffet& ADateEffet, uint32_t ARelation, const TypeDomaineHebdomadaire& ADomaine,
    const TypeGenreRessource& AGenreRessourcesRemplacantes,
    std::span<const uint32_t> ANumerosRessourcesRemplacantes,
    const TypeOptionsModifRessource& AOptions) {
  // The course, kind and resource are copied from the relation before the service runs, because
  // afterwards the record may have changed or gone and x must not be read.
  const TypeRelationCoursRessource* x =
      FBase->XiRelationCoursRessource()->TrouverArticle(ARelation);
  const uint32_t c[] = {x ? x->NumeroCours : 0};
  const TypeGenreRessource LGenre = x ? x->GenreRessource : AGenreRessourcesRemplacantes;
  const uint32_t LRessource = x ? x->NumeroRessource : 0;
  // When the relation does not exist the span has length 0: no course is announced, but the
  // service is still called and gives its own answer.
  TypeRefus r = Modification(FBase, std::span<const uint32_t>(c, x ? 1 : 0), [&] {
    return ServiceRequis<IServiceRessourceCoursDirect>(FBase)->SetDomaineRelationCoursRessource(
        ADateEffet, ARelation, ADomaine, AGenreRessourcesRemplacantes,
        ANumerosRessourcesRemplacantes, AOptions);
  });
  // The resource notified is the one the relation had before the call. 0 means that there was no
  // relation to read.
  if (LRessource != 0) {
    const uint32_t LRessources[] = {LRessource};
    NotifierRessourcesDuGenre(LGenre, LRessources);
  }
  return r;
}

void TAPICoursNormal::ModifierMatiereProfDansCours(uint32_t ACours, uint32_t AProf,
                                                   uint32_t AMatiere) {
  const uint32_t c[] = {ACours};
  // The service returns nothing, so this takes the void branch of SousPatron.
  Modification(FBase, c, [&] {
    ServiceRequis<IServiceRessourceCoursDirect>(FBase)->ModifierMatiereProfDansCours(ACours, AProf,
                                                                                     AMatiere);
  });
}

void TAPICoursNormal::ModifierSemaineDansDomaineAppel(uint32_t ANumeroCours, int32_t ASemaine,
                                                      bool ASaisieProfesseur) {
  const uint32_t c[] = {ANumeroCours};
  Modification(FBase, c, [&] {
    ServiceRequis<IServiceCoursDirect>(FBase)->ModifierSemaineDansDomaineAppel(
        ANumeroCours, ASemaine, ASaisieProfesseur);
  });
}

void TAPICoursNormal::AjouterAppel(uint32_t ANumeroCours, const TypeDomaine& ADomaineAppel,
                                   const TypeDomaine& ADomaineAppelSaisieProf) {
  const uint32_t c[] = {ANumeroCours};
  Modification(FBase, c, [&] {
    // Both domains go to the service in a single call, so the course gets one pair of events for
    // the two.
    ServiceRequis<IServiceCoursDirect>(FBase)->AjouterAppel(ANumeroCours, ADomaineAppel,
                                                            ADomaineAppelSaisieProf);
  });
}

TypeRefus TAPICoursNormal::DifferencierGaev(const TypeDateEffet& ADateEffet, uint32_t ANoCours,
                                            uint32_t ANoGroupeRemplace,
                                            uint32_t& ANoGroupeRemplacant,
                                            const UString& ANouveauNom, bool AGroupeCreeDansKIV) {
  const uint32_t c[] = {ANoCours};
  return Modification(FBase, c, [&] {
    // ANoGroupeRemplacant is passed by reference and can be set by the service. The lambda
    // captures it by reference, so the value reaches the caller.
    return ServiceRequis<IServiceRessourceCoursDirect>(FBase)->DifferencierGaev(
        ADateEffet, ANoCours, ANoGroupeRemplace, ANoGroupeRemplacant, ANouveauNom,
        AGroupeCreeDansKIV);
  });
}

TypeRefusMultiple TAPICoursNormal::AjouterProfsPrincipaux(const TypeDateEffet& ADateEffet,
                                                          std::span<const uint32_t> ANosCours) {
  return Modification(FBase, ANosCours, [&] {
    return ServiceRequis<IServiceRessourceCoursDirect>(FBase)->AjouterProfsPrincipaux(ADateEffet,
                                                                                      ANosCours);
  });
}

// --- Analysis of a resource joining a course

namespace {

// The test course: ACours's record at its place over the weeks, simple,
// with its cancellations and one relation to the resource.
uint32_t CoursDAnalyseRessource(TBaseXiSco* B, uint32_t ACours, const TypeCours& C,
                                const TypePlaceEtDuree& AEmplacement, TypeGenreRessource AGenre,
                                uint32_t ARessource) {
  // Creates real rows, so the caller must have opened a transaction and must cancel it. The
  // correction service is used, and no announcement is made here.
  IPtr<IServiceCorrectionCoursDirect> s = ServiceRequis<IServiceCorrectionCoursDirect>(B);
  TypeCours LTest = C;
  // The copy is cut off from its family and from the original's identifier, so it stands as an
  // independent course at an absolute place, even when ACours is a son placed relative to its
  // father.
  LTest.Parente = TypeParenteCours::CoursSimple;
  LTest.NumeroCoursPere = 0;
  LTest.IdentifiantCours = 0;
  LTest.Place = AEmplacement.Place;
  LTest.Periode = AEmplacement.Periode;
  LTest.Etat = ressources_cours::EtatRacine(B, ACours);
  // Potential and placed weeks are both limited to the weeks under study, so nothing outside them
  // can be found in conflict.
  LTest.DomaineCours = AEmplacement.Domaine;
  LTest.DomainePotentiel = AEmplacement.Domaine;
  const uint32_t LNumero = s->DoCreerCours_Corr(LTest);
  // Needs the number of the new course, so it comes after the creation. Weeks in which the
  // original is cancelled are then cancelled for the test course too.
  ressources_cours::CopierAnnulationsSurCoursTest(B, ACours, LNumero);
  // The new resource is the only relation created here, so the conflicts found come from it and
  // not from the resources the course already has.
  TypeRelationCoursRessource r =
      ressources_cours::RelationCoursTest(B, C, LNumero, AGenre, ARessource, AEmplacement.Domaine);
  s->DoCreerRelationCoursRessource_Corr(r);
  return LNumero;
}

// The substitutes room cannot be made for: red-locked or in locked weeks.
std::vector<uint32_t> SubstitutsInamovibles(TBaseXiSco* B, const TypeEnsembleCardinal& ASubstituts,
                                            const TypeDomaine& W) {
  using O = TypeObstacleSuperposition;
  std::vector<uint32_t> r;
  for (uint32_t n : ASubstituts) {
    const TypeCours* x = B->XiCours()->TrouverArticle(n);
    if (!x) continue;
    // Looks only at the weeks in which the substitute really meets the studied ones, so a lock
    // elsewhere in its year does not count.
    const TypeObstaclesSuperposition o = ObstaclesDuGenant(B, n, *x, 0, W * x->DomaineCours);
    if (o.Contient(O::rasGenantsVerrouillesRouges) ||
        o.Contient(O::rasGenantsSimplesDontSubstitutsVerrouilles))
      r.push_back(n);
  }
  return r;
}

}  // namespace

// Tells what would stand in the way if the resource joined the course, by creating a test course
// with that resource alone at the same place and searching for the courses that hinder it. The raw
// findings are then sorted, because the course itself and its family turn up among them without
// being obstacles.
TypeObstaclesSuperposition TAPICoursNormal::AnalyserAjoutRessource(
    const TypeDateEffet& ADateEffet, uint32_t ACours, const TypeGenreRessource& AGenre,
    uint32_t ARessource, const TypeDomaine& ADomaine, uint32_t AOptions) {
  using O = TypeObstacleSuperposition;
  TXiCours* tc = FBase->XiCours();
  // Comes before Article below, which is then read with a number known to exist.
  TCustomXi::VerifierArticleExiste(tc, ACours, false);
  // A copy, since the test course is added to this same table further down.
  const TypeCours C = tc->Article(ACours);
  if (C.StatutCours != TypeStatutCours::EnseignementNormal &&
      C.StatutCours != TypeStatutCours::EnseignementHistorique)
    throw EArgumentInvalide(Charger(RS_AnalyseRessourceStatut));
  // A father stands where its sons do.
  if (C.Parente == TypeParenteCours::CoursPere || !ressources_cours::RacinePlacee(FBase, ACours))
    return {};
  TypePlaceEtDuree LEmplacement;
  tc->GetPlaceEtDuree(ACours, LEmplacement);
  // Only weeks in which the course is placed and which the caller asked for are studied. With none
  // in common there can be no obstacle.
  LEmplacement.Domaine = LEmplacement.Domaine * ADomaine;
  if (LEmplacement.Domaine.EstVide()) return {};
  // From here on rows are written. The two exits below, the exception and the normal return, both
  // cancel the transaction first.
  TPorteeTransaction t(FBase, 1);
  const uint32_t LTest = CoursDAnalyseRessource(FBase, ACours, C, LEmplacement, AGenre, ARessource);
  // Substitutes are searched for only when the caller asked for them, and the analysis mode
  // follows that choice.
  TAnalyseurSuperposition a(FBase, ADateEffet,
                            (AOptions & cAnalyseRessourceSubstituts)
                                ? cAnalyseAvecSubstitutsKivAnnuel
                                : cAnalyseNormauxKivAnnuel,
                            cAnnulationsModeMemePlace);
  // The test course stands exactly on the original, which would otherwise be found as a hindrance
  // to its own copy.
  a.FCousinAIgnorer = ACours;
  const TypeObstaclesSuperposition LTrouves = a.ChercherGenants(LTest, LEmplacement, {});
  TypeEnsembleCardinal LNormaux, LSubstituts, LHisto, LFreres;
  // Splits the courses found by ChercherGenants into four groups, so it must follow that call.
  a.GetDetailGenantsSimples(LNormaux, LSubstituts, LHisto, LFreres);
  // Rebuilt from the groups instead of returning LTrouves, whose flags may come from courses
  // dropped below. Only the flag for collective obstacles is carried over as it is.
  TypeObstaclesSuperposition r;
  if (LTrouves.Contient(O::rasGenantsCollectifs)) r.Inclure(O::rasGenantsCollectifs);
  const uint32_t LPere = C.Parente == TypeParenteCours::CoursFils ? C.NumeroCoursPere : 0;
  for (uint32_t n : LNormaux) {
    // Dropped are the test course, the original, its father and its own sons: sharing a place with
    // them is normal.
    if (n == LTest || n == ACours || n == LPere || tc->GetNumeroCoursPere(n) == ACours) continue;
    // Brothers have the same father as the course. They count only if the caller set
    // cAnalyseRessourceFreres, and then under their own flag, not as normal courses.
    if (LPere != 0 && tc->GetNumeroCoursPere(n) == LPere) {
      if (AOptions & cAnalyseRessourceFreres)
        r = r + TypeObstaclesSuperposition{O::rasGenantsSimples, O::rasGenantsFreres};
      continue;
    }
    r = r + TypeObstaclesSuperposition{O::rasGenantsSimples, O::rasGenantsSimplesDontNormaux};
  }
  for (uint32_t n : LHisto)
    if (n != ACours)
      r = r + TypeObstaclesSuperposition{O::rasGenantsSimples, O::rasGenantsSimplesDontHistoriques};
  if ((AOptions & cAnalyseRessourceSubstituts) && LSubstituts.Count() > 0) {
    // If the substitutes are to be kept, their presence is an obstacle in itself. Otherwise room
    // can be made, and only those that cannot be moved matter: one is enough to raise, while
    // movable ones add nothing to the result.
    if (AOptions & cAnalyseRessourceSubstitutsConserves) {
      r = r + TypeObstaclesSuperposition{O::rasGenantsSimples, O::rasGenantsSimplesDontSubstituts};
    } else if (const std::vector<uint32_t> LFixes =
                   SubstitutsInamovibles(FBase, LSubstituts, LEmplacement.Domaine);
               !LFixes.empty()) {
      const TypeObstaclesSuperposition LBloquants{O::rasGenantsSimples,
                                                  O::rasGenantsSimplesDontSubstituts,
                                                  O::rasGenantsSimplesDontSubstitutsVerrouilles};
      // Cancelled before the exception is built, so the test course is no longer in the table
      // handed to it. The substitutes listed in LFixes existed before the transaction and are
      // still there.
      t.Annuler();
      throw EErreurPoseSubstitutFairePlace(tc, LBloquants, LEmplacement, LFixes);
    }
  }
  // A study: nothing of it stays.
  t.Annuler();
  return r;
}

// --- Cancellation study

void TAPICoursNormal::DomaineAnnulationSurPlace(uint32_t ACours, const TypePlaceEtDuree& APlace,
                                                TypeDomaine& ADomaine,
                                                const TypeCausesAnnulationCours& ACauses) {
  // Refused at the start, before the output is touched or a transaction opened.
  if (ACauses.Contient(cacPourFairePlace)) throw EArgumentInvalide(Charger(RS_FairePlaceInterdite));
  // Emptied first, so the caller does not keep an old value if something below raises.
  ADomaine = TypeDomaine();
  TPorteeTransaction t(FBase, 1);
  // Declared after the transaction and released before it is cancelled, on the normal path and
  // during unwinding alike.
  TVerrousSuppression v(FBase, FConnexion, true, true);
  TypeOptionsPlacementCours LOptions;
  LOptions.Inclure(cAutoriserFairePlaceVerrouilles);
  LOptions.Inclure(cConserverTousAmenagements);
  LOptions.Inclure(cEtudeAnnulationsGrossiere);
  TypeCours c;
  if (const TypeCours* p = FBase->XiCours()->TrouverArticle(ACours)) c = *p;
  // The course to place may differ from the course to study: a son is moved by placing its father,
  // while the final query is still about ACours.
  uint32_t LCible = ACours;
  TypePlaceEtDuree LPlace = APlace;
  if (c.Parente == TypeParenteCours::CoursFils) {
    TypeCours LPere;
    if (const TypeCours* p = FBase->XiCours()->TrouverArticle(c.NumeroCoursPere)) LPere = *p;
    LCible = c.NumeroCoursPere;
    // The place of a son is counted from the start of its father, so the father goes that much
    // earlier: for a wanted place of 26 and a son at 2, the father is placed at 24. The test
    // avoids an unsigned wrap when the son's own place is the larger one, and gives 0.
    LPlace.Place = APlace.Place > c.Place ? APlace.Place - c.Place : 0;
    // The father is placed with its full length, not with that of the son. If it runs in both
    // weeks A and B it keeps that period, even if the son was asked for only one of them.
    LPlace.Duree = LPere.Duree;
    if (LPere.Periode == TypeGenrePeriode::SemaineAB) LPlace.Periode = TypeGenrePeriode::SemaineAB;
  }
  // A father is not placed at all: for it the query below reads the cancellations as they already
  // are.
  if (c.Parente != TypeParenteCours::CoursPere) {
    std::vector<uint32_t> LCousins;
    uint32_t LFractionne = 0;
    TypeRefus LRefus;
    // The cousins, the split number and the refusal are received because the signature wants them,
    // and then ignored. A refused placement does not stop the study.
    ServiceRequis<IServicePlacementCoursDirect>(FBase)->Placer(
        DateEffetVideApi(), LCible, LPlace.Place, LPlace.Periode, LPlace.Duree, LPlace.Domaine,
        TypeDomaine(), LOptions, LCousins, LFractionne, LRefus);
  }
  // Must run before the transaction is cancelled, because the cancellations caused by the trial
  // placement exist only until then. It is limited to the weeks of the original request and to the
  // causes asked for.
  FBase->RequetesSubstituts()->DomaineAnnulationsCours(ACours, APlace.Domaine, ADomaine, ACauses);
  v.Liberer();
  // A study: nothing of it stays.
  t.Annuler();
}

TS_INSCRIRE_SERVICE(TAPICoursNormal);

}  // namespace tessaron
