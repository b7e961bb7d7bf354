// The service of resource absences, the only road by which they change. An
// absence cancels every course it hits for the weeks concerned (cause
// cacAbsence, its number), or strips the absent resources from a substitute;
// its cancellations live exactly as long as it does: undone when it shrinks
// or goes, the substitutes made for them removed or given their resources
// back. An absence is never cut in place: it is deleted and what remains is
// created anew. The grid entries (a span of week places over weeks) cut the
// absences under them and regroup the resource's touching absences.
//
// Refused before anything is written: a start after the end
// (EArgumentInvalide), an unknown resource or motive
// (EExceptionArticleInexistant). Each operation that writes runs in a level
// of its own, undone whole when anything raises; the multi-resource entry
// has none (each resource's entry stands alone). The timetable's change
// mark is set once the outermost level commits. Rights are checked at
// dispatch. Main thread only.
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "database/CustomNetDonnee.h"
#include "database/NetResultat.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/serialisation/UtilitaireFormatage.h"
#include "invocation/ProxyServiceLocal.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/ServicesInscrits.h"
#include "school/frame/GardesLot.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/timetable/ExceptionsSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_AbsenceRessource.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_CorrectionAbsenceRessource.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_RelationAbsenceRessourceProf.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/life/Aux_InfosAbsence.h"
#include "school/life/MarqueEmploiDuTemps.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_MotifAbsenceRessource.h"
#include "school/model/timetable/TableSco_RelationAbsenceRessourceProf.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/people/RequetesVisuProfesseur.h"
#include "school/queries/timetable/RequetesAbsenceRessource.h"
#include "school/queries/timetable/RequetesAnnulationsCours.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace absence_ressource {

using TAbsence = TypeAbsenceRessource;

// Weeks of the grid entries.
constexpr int32_t KDerniereSemaine = 55;
// Statuses of the courses walked under a new absence. Substitutes, cancelled courses and study
// periods are included on purpose: DoitAnnuler then decides, course by course, whether they are
// cancelled or merely stripped of the absent resource.
constexpr TypeStatutsCours KStatutsAnnulables{
    TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementRemplacement,
    TypeStatutCours::EnseignementAnnule, TypeStatutCours::EnseignementPermanence,
    TypeStatutCours::EnseignementHistorique};
// Narrower set used when an absence is removed: the walk starts from the ordinary courses, and
// NoterSubstitutsSousAbsence goes from each of them to its substitutes.
constexpr TypeStatutsCours KStatutsSubstitues{TypeStatutCours::EnseignementNormal,
                                              TypeStatutCours::EnseignementHistorique};
// Given to each walk over an absence's courses, so creating and removing an absence look at the
// same extent of resources and what one cancelled is found again by the other.
constexpr TypeOptionsParcoursAbsenceRessource KAvecComposantes{
    TypeOptionParcoursAbsenceRessource::opaAvecComposantes};

constexpr auto& Absences = TableSco<&TBaseXiSco::XiAbsenceRessource>;
constexpr auto& Motifs = TableSco<&TBaseXiSco::XiMotifAbsenceRessource>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;

// A domain of one week, the unit in which courses are cancelled and stripped here: a course spread
// over several weeks may be hit in one and untouched in the next.
TypeDomaine Semaine(int32_t w) {
  TypeDomaine d;
  d.AjouterSemaine(w);
  return d;
}

// Read once, kept: later steps may delete it.
TAbsence LireAbsence(TBaseXiSco* B, uint32_t n) {
  // Raises when the number designates no absence. The result is a copy, which the callers still
  // use to re-create the remaining parts after the record is deleted.
  TCustomXi::VerifierArticleExiste(B->XiAbsenceRessource(), n, false);
  return B->XiAbsenceRessource()->Article(n);
}

// Number 0 is answered without a search. The loops below test this before each element, because
// handling one absence can delete others listed with it.
bool Existe(TBaseXiSco* B, uint32_t n) {
  return n && B->XiAbsenceRessource()->TrouverArticle(n) != nullptr;
}

void ControlerPlaces(uint32_t ADebut, uint32_t AFin) {
  // Equal places are accepted and make an absence of one place.
  if (ADebut > AFin) throw EArgumentInvalide(u"Le début de l'absence est après sa fin");
}

void ControlerRessource(TBaseXiSco* B, TypeGenreRessource AGenre, uint32_t ARessource) {
  // Two refusals with different exceptions: a genre that has no table is an invalid argument,
  // while a number unknown in the genre's table is a missing record.
  TXiClientServeur_* t = B->GetTableDeGenreRessource(AGenre);
  if (!t) throw EArgumentInvalide(u"Genre de ressource sans table");
  TCustomXi::VerifierArticleExiste(t, ARessource, false);
}

// The substitutes to remove (weeks) and to give resources back to.
struct TypeDomaineEtRessources {
  // Weeks and resources are gathered side by side, not paired: each resource noted here is later
  // given back over all the weeks of Domaine.
  TypeDomaine Domaine;
  TypeEnsembleGenreRessourceEtNumero Ressources;
};
// Both maps are keyed by the substitute's number, so a substitute met in several weeks or under
// several courses has one entry that accumulates them, and is handled once.
struct TSubstitutsNotes {
  std::map<uint32_t, TypeDomaine> ARetirer;
  std::map<uint32_t, TypeDomaineEtRessources> ARendre;
};

// The internal operations, over one base; every public one of the service
// is built on them.
class TOperationsAbsence {
 public:
  explicit TOperationsAbsence(TBaseXiSco* ABase) : B(ABase) {}

  uint32_t CreerAbsence(const TAbsence& AModele, bool AAnnulations, bool AExceptionnels);
  void ModifierAbsence(uint32_t N, const TAbsence& AModele, bool AAnnulations, bool AExceptionnels);
  void CreerAnnulationsDeLAbsence(uint32_t A, bool AExceptionnels);
  void DesannulerCoursDeLAbsence(uint32_t A, bool ASupprimerSubstitutsStandard);
  void NoterSubstitutsSousAbsence(const TypeInfoCoursSousAbsence& APiece, const TAbsence& AAbsence,
                                  uint32_t A, TSubstitutsNotes& ANotes);
  void AppliquerRetraits(const TSubstitutsNotes& ANotes);
  void AppliquerRestitutions(const TSubstitutsNotes& ANotes);
  void SupprimerAbsence(uint32_t N);
  void TraiterSuppression(uint32_t N, bool AStandard, bool ALies, bool AConserverAccompagnateurs);
  void CreerAnnulationsManquantes(const std::vector<uint32_t>& AAbsences);
  void LibererPlages(uint32_t D, uint32_t F, TypeGenreRessource AGenre, uint32_t ARessource);
  void RegrouperContinues(uint32_t ARessource, TypeGenreRessource AGenre, uint32_t K);
  void TraiterSaisie(uint32_t ARessource, TypeGenreRessource AGenre, uint32_t AMotif, uint32_t Ds,
                     uint32_t Fs, const TypeDomaine& W, bool ASuppression,
                     bool ASupprimerAccompagnateurs, bool AExceptionnels);
  IPtr<IResultat> EnleverSaisieDesAbsences(const std::vector<uint32_t>& AAbsences, uint32_t Ds,
                                           uint32_t Fs, const TypeDomaine& W, bool ASubstituts,
                                           bool AStandard, TypeOptionOperationTableau AOption);
  void EnleverSaisieDeLAbsence(uint32_t E, uint32_t Ds, uint32_t Fs, const TypeDomaine& W,
                               bool ASubstituts, bool AStandard);
  TypeEnsembleCardinal AffecterAccompagnateurs(uint32_t N,
                                               std::span<const uint32_t> AAccompagnateurs,
                                               bool ASuppressionTotale, bool AExceptionnels);
  bool TraiterSuperpositions(TypeGenreRessource AGenre, uint32_t ARessource, IPtr<IErreur>& AErreur,
                             bool AStrict);

 private:
  void AnnulerCoursSousAbsence(uint32_t C, int32_t w, const TAbsence& AAbsence, uint32_t A,
                               bool AExceptionnels);
  bool DoitAnnuler(uint32_t C, int32_t w, const TAbsence& AAbsence, uint32_t A, bool AExceptionnels,
                   const std::vector<uint32_t>& ARelations);
  void Depouiller(uint32_t C, int32_t w, uint32_t A, const std::vector<uint32_t>& ARelations);
  void SupprimerRelations(uint32_t A);
  TypeEnsembleCardinal Accompagnateurs(uint32_t A);
  // The exclusive accompanying absences of E over its very places, each
  // handed to AAction; their teachers, regrouped after the relations of E
  // went.
  template <class F>
  void TraiterAccompagnementsExclusifs(uint32_t E, const TAbsence& e, F&& AAction);
  UString ErreurPeriode(uint32_t ADebut, uint32_t AFin);
  UString TextePlace(int32_t APlace);
  UString NomRessource(TypeGenreRessource AGenre, uint32_t ARessource);
  uint32_t RecreerAvecAccompagnateurs(const TAbsence& AModele,
                                      const TypeEnsembleCardinal& AAccompagnateurs);
  uint32_t RecreerPartie(const TAbsence& e, uint32_t a, uint32_t b,
                         const TypeEnsembleCardinal& AAccompagnateurs, bool AAvecMemo);
  bool SaisieCouvreTouteLAbsence(const TAbsence& e, uint32_t Ds, uint32_t Fs, const TypeDomaine& W);
  std::vector<uint32_t> TrouverAbsencesTouchees(uint32_t ARessource, TypeGenreRessource AGenre,
                                                uint32_t Ds, uint32_t Fs, const TypeDomaine& W);
  // Places in seven full days, the divisor that turns an absolute place into its week. It counts
  // whole calendar weeks, unlike GetPlacesParSemaine, which bounds the places of a grid week
  // elsewhere in this class.
  uint32_t Semaine7() const { return 7 * B->ParametresGrille()->GetPlacesParJour(); }
  // Weeks are numbered from 1. With 10 places a day a week holds 70: place 69 gives 69 / 70 + 1 =
  // 1 and place 70 gives 2.
  int32_t SemaineDe(uint32_t APlace) const { return int32_t(APlace / Semaine7()) + 1; }

  IPtr<IServiceAbsenceRessource> Service() { return ServiceRequis<IServiceAbsenceRessource>(B); }
  IPtr<IServiceSubstitut> Substituts() { return ServiceRequis<IServiceSubstitut>(B); }
  IPtr<IServiceRelationAbsenceRessourceProf> Relations() {
    return ServiceRequis<IServiceRelationAbsenceRessourceProf>(B);
  }

  TBaseXiSco* B;
};

// --- Writing one absence

uint32_t TOperationsAbsence::CreerAbsence(const TAbsence& AModele, bool AAnnulations,
                                          bool AExceptionnels) {
  // The three checks come before the level is opened, so a refused model leaves nothing to undo.
  ControlerPlaces(AModele.PlaceDebut, AModele.PlaceFin);
  ControlerRessource(B, AModele.GenreRessource, AModele.NumeroRessource);
  TCustomXi::VerifierArticleExiste(B->XiMotifAbsenceRessource(), AModele.NumeroMotif, false);
  TAbsence r;
  // Five fields are taken from the model over the defaults. The memo is not one of them, which is
  // why callers that re-create an absence call ModifierMemo afterwards when the text must survive.
  B->XiAbsenceRessource()->ValeursParDefaut(r);
  r.PlaceDebut = AModele.PlaceDebut;
  r.PlaceFin = AModele.PlaceFin;
  r.NumeroMotif = AModele.NumeroMotif;
  r.GenreRessource = AModele.GenreRessource;
  r.NumeroRessource = AModele.NumeroRessource;
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  // The record must be created first, because each cancellation carries the number of the absence
  // that caused it.
  const uint32_t n = B->XiAbsenceRessource()->CreerArticle(r);
  if (AAnnulations) CreerAnnulationsDeLAbsence(n, AExceptionnels);
  MarquerEmploiDuTempsModifie(B);
  LPortee.Valider();
  return n;
}

void TOperationsAbsence::ModifierAbsence(uint32_t N, const TAbsence& AModele, bool AAnnulations,
                                         bool AExceptionnels) {
  ControlerPlaces(AModele.PlaceDebut, AModele.PlaceFin);
  TAbsence r = LireAbsence(B, N);
  r.PlaceDebut = AModele.PlaceDebut;
  r.PlaceFin = AModele.PlaceFin;
  r.NumeroMotif = AModele.NumeroMotif;
  r.GenreRessource = AModele.GenreRessource;
  r.NumeroRessource = AModele.NumeroRessource;
  // The memo is emptied here; RegrouperContinues, which calls this to extend a kept absence,
  // writes the combined memo back once the merge is done.
  r.MemoAbsence.clear();
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  B->XiAbsenceRessource()->Modifier(N, r);
  // This adds cancellations for the new extent without undoing those already made. That fits a
  // merge, where the absence grows; a change that may shorten it must first go through
  // DesannulerCoursDeLAbsence, as ModifierPlaceFin does.
  if (AAnnulations) CreerAnnulationsDeLAbsence(N, AExceptionnels);
  MarquerEmploiDuTempsModifie(B);
  LPortee.Valider();
}

// --- Cancelling the courses under an absence

// An absence cancels its courses in locked weeks too. The locked weeks are
// emptied for the time of the walk rather than forced through the course
// services' reserved arguments, which a client's request may not pass: the
// absence, not the client, decides; the weeks come back on every exit.
void TOperationsAbsence::CreerAnnulationsDeLAbsence(uint32_t A, bool AExceptionnels) {
  // A copy, since the walk below creates cancellations and substitutes while this description is
  // still in use.
  const TAbsence a = LireAbsence(B, A);
  TGardeSemainesVerrouillees LSemaines(B);
  TInfosAbsences LInfos(B, A, false, KAvecComposantes);
  LInfos.ParcourirCours(
      [&](uint32_t c, const TInfosCoursSurAbsence& i, uint32_t) {
        AnnulerCoursSousAbsence(c, int32_t(i.FSemaine), a, A, AExceptionnels);
        return false;
      },
      KStatutsAnnulables, false, 0, 0);
}

void TOperationsAbsence::AnnulerCoursSousAbsence(uint32_t C, int32_t w, const TAbsence& AAbsence,
                                                 uint32_t A, bool AExceptionnels) {
  const TypeCours* c = B->XiCours()->TrouverArticle(C);
  // The course is looked up again because an earlier step of the same walk may have removed it. A
  // parent course is skipped.
  if (!c || c->Parente == TypeParenteCours::CoursPere) return;
  // The resources of the course for this one week, read once and used by both the decision and the
  // strip, so the two judge the same state.
  const std::vector<uint32_t> R =
      B->XiRelationCoursRessource()->ListerRelationsDuCoursSurDomaine(C, Semaine(w));
  if (!DoitAnnuler(C, w, AAbsence, A, AExceptionnels, R)) {
    Depouiller(C, w, A, R);
    return;
  }
  // Leaves it to the cancellation to create the automatic substitutes, and records the absence as
  // cause and number so that DesannulerCoursDeLAbsence can find it again.
  TypeOptionsAnnulationCours o{cCreerSubstitutsAutomatiquesSiAbsence};
  Substituts()->AnnulerCours(C, Semaine(w), cacAbsence, A, o);
}

bool TOperationsAbsence::DoitAnnuler(uint32_t C, int32_t w, const TAbsence& AAbsence, uint32_t A,
                                     bool AExceptionnels, const std::vector<uint32_t>& ARelations) {
  // With the flag set, the status of the course no longer matters: substitutes and study periods
  // are cancelled like the rest. Ajouter passes true, while the re-creations and regroupings pass
  // false.
  if (AExceptionnels) return true;
  const TypeStatutCours s = B->XiCours()->Article(C).StatutCours;
  // An ordinary course is cancelled without further questions. For example, a teacher's absence
  // over an EnseignementNormal course returns true here and never reaches the tests on resources.
  if (s != TypeStatutCours::EnseignementRemplacement && s != TypeStatutCours::EnseignementAnnule &&
      s != TypeStatutCours::EnseignementPermanence)
    return true;
  // An exceptional course: a substitute or a study period.
  if (ARelations.size() == 1) {
    TypeGenreRessource g;
    uint32_t n = 0;
    // When the single resource of the course is the absent one, stripping it would leave a course
    // with nothing in it, so it is cancelled.
    if (B->XiRelationCoursRessource()->GenreEtNumeroRessource(ARelations[0], g, n) &&
        g == AAbsence.GenreRessource && n == AAbsence.NumeroRessource)
      return true;
  }
  // For a class or part of a class this answer alone decides. A teacher also needs the substitute
  // to conform to its course. For the other genres, such as a group or a room, the function
  // returns false and the course is stripped.
  const bool LVide = B->RequetesAnnulationsCours()->AbsenceAnnuleCours(C, A, Semaine(w));
  if (AAbsence.GenreRessource == TypeGenreRessource::Classe ||
      AAbsence.GenreRessource == TypeGenreRessource::PartieDivision)
    return LVide;
  return AAbsence.GenreRessource == TypeGenreRessource::Professeur && LVide &&
         B->RequetesSubstituts()->SubstitutConformeAuCours(C, Semaine(w));
}

// The absent resources taken off the substitute for the week; a strip that
// fails, whatever the system's failure, cancels the course instead.
void TOperationsAbsence::Depouiller(uint32_t C, int32_t w, uint32_t A,
                                    const std::vector<uint32_t>& ARelations) {
  TypeEnsemblesRessources S;
  // Fetches the resources touched by the absence, arranged by genre, and not just the one it
  // names: an absence can also concern components of its resource.
  B->RequetesAbsenceRessource()->RessourcesConcerneesParAbsence(A, S);
  for (uint32_t r : ARelations) {
    TypeGenreRessource g;
    uint32_t n = 0;
    if (!B->XiRelationCoursRessource()->GenreEtNumeroRessource(r, g, n)) continue;
    // Groups are not taken off as such, and a resource the absence does not concern stays on the
    // course.
    if (g == TypeGenreRessource::Groupe || !S[g].Contains(n)) continue;
    const TypeCours* c = B->XiCours()->TrouverArticle(C);
    // Looked up at each turn, since the previous strip may have changed or removed the course.
    // Once it is gone, the remaining relations have no object.
    if (!c) return;
    try {
      // The attempt has a level of its own, which closes as the exception leaves the block. The
      // partial strip is therefore undone before the cancellation below is written, and that
      // cancellation belongs to the caller's level.
      TPorteeTransaction LEssai(B, 0, TypeRepliTransaction::Tables);
      // The resource n is replaced by 0, meaning taken off, while place and duration stay those of
      // the course. AppliquerRestitutions makes the opposite call, from 0 to the resource.
      Substituts()->ModifierRessourceSubstitut(C, g, n, 0, 0, Semaine(w), Semaine(w),
                                               B->XiCours()->PlaceReelle(*c), c->Duree,
                                               cForcerSemainesSaufVerrouillees, {});
      LEssai.Valider();
    } catch (const Exception&) {
      Substituts()->AnnulerCours(C, Semaine(w), cacAbsence, A,
                                 TypeOptionsAnnulationCours{cCreerSubstitutsAutomatiquesSiAbsence});
    }
  }
}

void TOperationsAbsence::DesannulerCoursDeLAbsence(uint32_t A, bool ASupprimerSubstitutsStandard) {
  TypeDomaine LAnnee;
  LAnnee.AjouterIntervalle(1, 52);
  TXiAnnulationCours* t = B->XiAnnulationCours();
  // The list is taken before the loop, and each call undoes a course over its whole domain.
  // Another record of the same course may thus be gone when its turn comes, hence the test for
  // null.
  for (uint32_t n : t->ListerAnnulationsDAbsence(A)) {
    const TypeAnnulationCours* x = t->TrouverArticle(n);
    if (!x) continue;
    Substituts()->DesannulerCours(x->NumeroCours, LAnnee, cacAbsence, A,
                                  ASupprimerSubstitutsStandard);
  }
}

// --- The substitutes of cancelled courses

void TOperationsAbsence::NoterSubstitutsSousAbsence(const TypeInfoCoursSousAbsence& APiece,
                                                    const TAbsence& AAbsence, uint32_t A,
                                                    TSubstitutsNotes& ANotes) {
  const TypeCours* c = B->XiCours()->TrouverArticle(APiece.NumeroCours);
  if (!c || c->Parente == TypeParenteCours::CoursPere) return;
  const int32_t w = APiece.Semaine;
  std::vector<uint32_t> LSubstituts;
  B->RequetesSubstituts()->SubstitutsDuCours(APiece.NumeroCours, Semaine(w), LSubstituts, 0);
  for (uint32_t s : LSubstituts) {
    const TypeCours* x = B->XiCours()->TrouverArticle(s);
    // A substitute that does not run in this week has nothing to remove or give back for it.
    if (!x || !x->DomaineCours.Contient(w)) continue;
    std::vector<uint32_t> O;
    // Other absences cancelling the same course are looked for when a class or part of a class is
    // concerned. For any other genre O stays empty, so the substitute goes to the removals.
    if (AAbsence.GenreRessource == TypeGenreRessource::Classe ||
        AAbsence.GenreRessource == TypeGenreRessource::PartieDivision) {
      TypeDomaine LSemaines;
      TypeGenresRessource LGenres;
      for (TypeGenreRessource g : {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe,
                                   TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision})
        LGenres.Inclure(g);
      B->XiAnnulationCours()->AbsencesAnnulantCours(APiece.NumeroCours, Semaine(w), O, LSemaines,
                                                    LGenres);
      // The absence being removed must not count as a reason to keep the substitute.
      std::erase(O, A);
    }
    // Suppose class absence 12 is removed and teacher absence 15 also cancels the course in week
    // 8. O holds 15, so the substitute keeps its reason to exist and will get the class back for
    // week 8. Without 15, O is empty and the substitute loses week 8.
    if (O.empty()) {
      ANotes.ARetirer[s].AjouterSemaine(w);
      continue;
    }
    TypeDomaineEtRessources& r = ANotes.ARendre[s];
    r.Domaine.AjouterSemaine(w);
    r.Ressources.Add(APiece.RessourcesAbs);
  }
}

void TOperationsAbsence::AppliquerRetraits(const TSubstitutsNotes& ANotes) {
  // A substitute can already be gone, taken by the removal of an earlier one or by the
  // cancellations undone before, so each is looked up first. The removal applies in locked weeks
  // too.
  for (const auto& [s, d] : ANotes.ARetirer)
    if (B->XiCours()->TrouverArticle(s))
      Substituts()->EnleverDomaineSubstitutMemeVerrouille(s, d, 0);
}

void TOperationsAbsence::AppliquerRestitutions(const TSubstitutsNotes& ANotes) {
  for (const auto& [LSubstitut, r] : ANotes.ARendre) {
    // The call returns the number of the substitute that now carries the change, and the next
    // resource must be given to that one; continuing with the first number could address a course
    // that no longer exists.
    uint32_t s = LSubstitut;
    for (const TypeGenreRessourceEtNumero& x : r.Ressources) {
      if (!B->XiCours()->TrouverArticle(s)) break;
      try {
        // Each resource is tried in its own level. The two exceptions caught below mean that it
        // cannot be placed: it is then not given back, what was begun is undone, and the next one
        // is tried. Any other exception goes up and undoes the whole operation.
        TPorteeTransaction LEssai(B, 0, TypeRepliTransaction::Tables);
        s = Substituts()->ModifierRessourceSubstitut(s, x.Genre, 0, x.Numero, 0, r.Domaine,
                                                     r.Domaine, B->XiCours()->PlaceReelleDuCours(s),
                                                     0, cForcerNon, {});
        LEssai.Valider();
      } catch (const EOperationNonApplicable&) {
      } catch (const EErreurPoseSubstitutFairePlace&) {
      }
    }
  }
}

// --- Deletions

void TOperationsAbsence::SupprimerRelations(uint32_t A) {
  // An absence without relations skips the service call. Any refused deletion cancels the whole
  // removal.
  const std::vector<uint32_t> r = B->XiRelationAbsenceRessourceProf()->ListerRelationsDAbsence(A);
  if (!r.empty()) Relations()->SupprimerTableau(r, OOT_AnnulerSiErreur);
}

TypeEnsembleCardinal TOperationsAbsence::Accompagnateurs(uint32_t A) {
  TypeEnsembleCardinal r;
  B->RequetesAbsenceRessource()->ProfesseursAccompagnateurs(A, r);
  return r;
}

// Within the caller's level (the frame's, for Supprimer).
void TOperationsAbsence::SupprimerAbsence(uint32_t N) {
  const TAbsence a = LireAbsence(B, N);
  // The cancellation records still attached are deleted directly, without the handling of
  // substitutes done by DesannulerCours. Callers that need that handling run
  // DesannulerCoursDeLAbsence first, which leaves little or nothing here.
  const std::vector<uint32_t> LAnnulations = B->XiAnnulationCours()->ListerAnnulationsDAbsence(N);
  if (!LAnnulations.empty())
    ServiceRequis<IServiceAnnulationCoursDirect>(B)->SupprimerTableau(LAnnulations,
                                                                      OOT_AnnulerSiErreur);
  if (EstGenreAbsenceAccompagnable(a.GenreRessource) &&
      B->XiRelationAbsenceRessourceProf()->NbArticles() > 0) {
    std::vector<uint32_t> LExclusives;
    // The absences teachers have solely because they accompany this one leave with it. They must
    // be read before SupprimerRelations, which removes the links that tie them to N. A caller
    // wishing to keep them drops the relations beforehand.
    B->RequetesAbsenceRessource()->AbsencesDAccompagnementSeules(N, {}, LExclusives);
    if (!LExclusives.empty()) Service()->SupprimerTableau(LExclusives, OOT_AnnulerSiErreur);
  }
  SupprimerRelations(N);
  // The record goes last, after the cancellations and relations that refer to its number.
  B->XiAbsenceRessource()->Supprimer(N);
  MarquerEmploiDuTempsModifie(B);
}

void TOperationsAbsence::TraiterSuppression(uint32_t N, bool AStandard, bool ALies,
                                            bool AConserverAccompagnateurs) {
  TCustomXi::VerifierArticleExiste(B->XiAbsenceRessource(), N, false);
  // Kept as a copy because NoterSubstitutsSousAbsence needs the genre, while the record is deleted
  // further down.
  const TAbsence a = LireAbsence(B, N);
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  DesannulerCoursDeLAbsence(N, AStandard);
  TSubstitutsNotes LNotes;
  // The substitutes are noted while the absence still exists, since the walk starts from it.
  // Removals are applied at once; resources are given back after the deletion, when they no longer
  // count as absent because of N.
  if (ALies) {
    TInfosAbsences LInfos(B, N, false, KAvecComposantes);
    for (const TypeInfoCoursSousAbsence& i :
         LInfos.InfosCoursSousAbsence(KStatutsSubstitues, true, 0, 0))
      NoterSubstitutsSousAbsence(i, a, N, LNotes);
    AppliquerRetraits(LNotes);
  }
  // Dropping the relations first is what keeps the teachers' absences: SupprimerAbsence then finds
  // no exclusive accompanying absence to take along.
  if (AConserverAccompagnateurs) SupprimerRelations(N);
  Service()->Supprimer(N);
  if (ALies) AppliquerRestitutions(LNotes);
  LPortee.Valider();
}

void TOperationsAbsence::CreerAnnulationsManquantes(const std::vector<uint32_t>& AAbsences) {
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  // Numbers that no longer designate an absence are passed over. The loop shares one level, so a
  // failure undoes the cancellations made for all of them.
  for (uint32_t n : AAbsences)
    if (Existe(B, n)) CreerAnnulationsDeLAbsence(n, false);
  LPortee.Valider();
}

// --- Freeing a span, re-creating what remains

uint32_t TOperationsAbsence::RecreerPartie(const TAbsence& e, uint32_t a, uint32_t b,
                                           const TypeEnsembleCardinal& AAccompagnateurs,
                                           bool AAvecMemo) {
  // Starts from the old absence for its motive and resource and changes just the bounds. The part
  // is a new record with a new number, so numbers held from before the cut are no longer valid.
  TAbsence x = e;
  x.PlaceDebut = a;
  x.PlaceFin = b;
  const uint32_t n = CreerAbsence(x, true, false);
  // CreerAbsence does not carry the memo. Removing a grid entry asks for it to be copied to each
  // remaining part; LibererPlages does not.
  if (AAvecMemo) Service()->ModifierMemo(n, e.MemoAbsence);
  if (EstGenreAbsenceAccompagnable(e.GenreRessource)) {
    // The teachers are linked again to each part, since the relations of the cut absence were
    // deleted with it.
    for (uint32_t t : AAccompagnateurs) {
      uint32_t LCree = 0;
      Relations()->Creer(n, t, LCree);
    }
  }
  return n;
}

template <class F>
void TOperationsAbsence::TraiterAccompagnementsExclusifs(uint32_t E, const TAbsence& e,
                                                         F&& AAction) {
  std::vector<uint32_t> X;
  B->RequetesAbsenceRessource()->AbsencesDAccompagnementSeules(E, {}, X);
  TypeEnsembleCardinal LNotes;
  // Absences are checked again at each turn because AAction may delete several. Those whose bounds
  // differ from the accompanied absence are left uncut.
  for (uint32_t x : X) {
    if (!Existe(B, x)) continue;
    // A copy is needed: AAction usually deletes this absence, and its resource is still read
    // afterwards.
    const TAbsence a = B->XiAbsenceRessource()->Article(x);
    if (a.PlaceDebut != e.PlaceDebut || a.PlaceFin != e.PlaceFin) continue;
    AAction(x, a);
    if (a.GenreRessource == TypeGenreRessource::Professeur) LNotes.Add(a.NumeroRessource);
  }
  // With the relations gone, the later deletion of E does not sweep away the accompanying parts
  // that AAction has just rebuilt. The teachers are regrouped after this, each once, as LNotes is
  // a set.
  SupprimerRelations(E);
  for (uint32_t t : LNotes) Service()->RegrouperContinues(t, TypeGenreRessource::Professeur, 0);
}

void TOperationsAbsence::LibererPlages(uint32_t D, uint32_t F, TypeGenreRessource AGenre,
                                       uint32_t ARessource) {
  std::vector<uint32_t> L;
  B->RequetesAbsenceRessource()->AbsencesDeRessource(AGenre, ARessource, 1, 0, L);
  for (uint32_t E : L) {
    if (!Existe(B, E)) continue;
    const TAbsence e = B->XiAbsenceRessource()->Article(E);
    // The list comes in order of start, so the first absence starting beyond the span ends the
    // search; one that ends before the span is merely skipped.
    if (e.PlaceDebut > F) break;
    if (e.PlaceFin < D) continue;
    TypeEnsembleCardinal LAccompagnateurs;
    // Accompanying teachers matter when a part of the absence will remain. An absence wholly
    // inside the span is deleted outright, and SupprimerAbsence takes the exclusive accompanying
    // ones with it.
    if (EstGenreAbsenceAccompagnable(AGenre) && (e.PlaceDebut < D || e.PlaceFin > F)) {
      LAccompagnateurs = Accompagnateurs(E);
      // The same span is freed in the teachers' own absences, limited to their bounds, so that
      // they keep the same remaining parts as the outing they accompany.
      TraiterAccompagnementsExclusifs(E, e, [&](uint32_t, const TAbsence& x) {
        LibererPlages(std::max(D, x.PlaceDebut), std::min(F, x.PlaceFin), x.GenreRessource,
                      x.NumeroRessource);
      });
    }
    // The cancellations are undone through the substitutes' service before the deletion, which
    // would otherwise erase their records directly.
    DesannulerCoursDeLAbsence(E, false);
    Service()->Supprimer(E);
    // For a span of 20 to 29 and an absence from 15 to 35, the absence is deleted, then 30 to 35
    // and 15 to 19 are created. The comparisons also protect the unsigned arithmetic: D - 1 is
    // computed only when D is above a start that is at least 0.
    if (F < e.PlaceFin) RecreerPartie(e, F + 1, e.PlaceFin, LAccompagnateurs, false);
    if (e.PlaceDebut < D) RecreerPartie(e, e.PlaceDebut, D - 1, LAccompagnateurs, false);
  }
}

// --- Regrouping

void TOperationsAbsence::RegrouperContinues(uint32_t ARessource, TypeGenreRessource AGenre,
                                            uint32_t K) {
  ControlerRessource(B, AGenre, ARessource);
  std::vector<uint32_t> L;
  TRequetesAbsenceRessource* q = B->RequetesAbsenceRessource();
  q->AbsencesDeRessource(AGenre, ARessource, 1, 0, L);
  if (L.empty()) return;
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  // C is the absence into which the following ones are merged. The list is in order of start, so
  // comparing each with the current C is enough to chain several: after a merge, C designates the
  // result.
  uint32_t C = L.front();
  for (size_t i = 1; i < L.size(); ++i) {
    const uint32_t N = L[i];
    if (!Existe(B, N) || N == C) continue;
    // When C has gone or the two cannot be merged, N becomes the new starting point.
    if (!Existe(B, C) || !q->SontAbsencesFusionnables(C, N)) {
      C = N;
      continue;
    }
    // Both are copied, since one or both records are deleted before the merged one is written.
    const TAbsence c = B->XiAbsenceRessource()->Article(C);
    const TAbsence n = B->XiAbsenceRessource()->Article(N);
    TAbsence m = c;
    // The later end is taken because N may lie inside C: 10 to 29 with 15 to 19 stays at 29, while
    // 10 to 29 with 30 to 39 becomes 10 to 39.
    m.PlaceFin = std::max(c.PlaceFin, n.PlaceFin);
    // Different memos are joined on separate lines, and equal ones are not repeated: C with an
    // empty memo simply takes that of N.
    if (!n.MemoAbsence.empty() && n.MemoAbsence != c.MemoAbsence)
      m.MemoAbsence = c.MemoAbsence + (c.MemoAbsence.empty() ? u"" : u"\r\n") + n.MemoAbsence;
    const TypeEnsembleCardinal Tc = Accompagnateurs(C);
    // K is the number the caller wants to keep, or 0 for none. With K equal to one of the two, the
    // other alone is deleted and K is extended in place; otherwise both go and a new record is
    // made. The last argument keeps the accompanying teachers' absences.
    if (K != N) Service()->TraiterSuppression(N, false, false, true);
    if (K != C) Service()->TraiterSuppression(C, false, false, true);
    if (K == N || K == C) {
      ModifierAbsence(K, m, true, false);
      C = K;
    } else {
      C = CreerAbsence(m, true, false);
    }
    // A kept absence still has its relations, so they are read again to avoid creating a second
    // link for the same teacher.
    const TypeEnsembleCardinal LDeja = Accompagnateurs(C);
    for (uint32_t t : Tc) {
      if (LDeja.Contains(t)) continue;
      uint32_t LCree = 0;
      Relations()->Creer(C, t, LCree);
    }
    // Needed on both paths, as ModifierAbsence clears the memo and CreerAbsence ignores it.
    Service()->ModifierMemo(C, m.MemoAbsence);
  }
  LPortee.Valider();
}

// --- Grid entries

std::vector<uint32_t> TOperationsAbsence::TrouverAbsencesTouchees(uint32_t ARessource,
                                                                  TypeGenreRessource AGenre,
                                                                  uint32_t Ds, uint32_t Fs,
                                                                  const TypeDomaine& W) {
  std::vector<uint32_t> L, r;
  B->RequetesAbsenceRessource()->AbsencesDeRessource(AGenre, ARessource, 0, 0, L);
  TRequetesPlaces* rp = B->RequetesPlaces();
  for (uint32_t E : L) {
    const TAbsence& e = B->XiAbsenceRessource()->Article(E);
    // True as soon as one place of the entry falls inside the absence, in a week that both cover.
    // Each grid place is converted separately to an absolute one, so nothing is assumed about the
    // places being contiguous.
    const auto Touchee = [&] {
      for (int32_t w = std::max(1, SemaineDe(e.PlaceDebut));
           w <= std::min(KDerniereSemaine, SemaineDe(e.PlaceFin)); ++w) {
        if (!W.Contient(w)) continue;
        for (uint32_t p = Ds; p <= Fs; ++p) {
          const int32_t a = rp->PlaceAbsolueDeSemaine(p, w);
          if (a >= int32_t(e.PlaceDebut) && a <= int32_t(e.PlaceFin)) return true;
        }
      }
      return false;
    };
    if (Touchee()) r.push_back(E);
  }
  return r;
}

void TOperationsAbsence::TraiterSaisie(uint32_t ARessource, TypeGenreRessource AGenre,
                                       uint32_t AMotif, uint32_t Ds, uint32_t Fs,
                                       const TypeDomaine& W, bool ASuppression,
                                       bool ASupprimerAccompagnateurs, bool AExceptionnels) {
  ControlerPlaces(Ds, Fs);
  ControlerRessource(B, AGenre, ARessource);
  if (AMotif) TCustomXi::VerifierArticleExiste(B->XiMotifAbsenceRessource(), AMotif, false);
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  // The touched absences are listed before any write, since cutting them changes the table.
  // Clearing the span first is what keeps the new entries from lying over old ones.
  const std::vector<uint32_t> T = TrouverAbsencesTouchees(ARessource, AGenre, Ds, Fs, W);
  // ASuppression is also passed as the substitutes flag: linked substitutes are removed or given
  // resources back when the entry erases, not when a new absence replaces the old one.
  if (!T.empty()) EnleverSaisieDesAbsences(T, Ds, Fs, W, ASuppression, false, OOT_AnnulerSiErreur);
  TRequetesAbsenceRessource* q = B->RequetesAbsenceRessource();
  // Calls the action with the worked bounds of the span for each chosen week. A week in which
  // nothing of the span is worked yields no valid bounds and is passed over.
  const auto PourChaqueSemaine = [&](auto&& AAction) {
    for (int32_t w = 1; w <= KDerniereSemaine; ++w) {
      if (!W.Contient(w)) continue;
      const int32_t g = q->PlaceAbsolueDebutOuvree(Ds, w);
      const int32_t h = q->PlaceAbsolueFinOuvree(Fs, w);
      if (g >= 0 && h >= g) AAction(uint32_t(g), uint32_t(h));
    }
  };
  // A motive of 0 without the deletion flag therefore clears the span and creates nothing.
  if (!ASuppression && AMotif) {
    PourChaqueSemaine([&](uint32_t g, uint32_t h) {
      TAbsence x;
      x.PlaceDebut = g;
      x.PlaceFin = h;
      x.NumeroMotif = AMotif;
      x.GenreRessource = AGenre;
      x.NumeroRessource = ARessource;
      CreerAbsence(x, true, AExceptionnels);
    });
  }
  // The entries were created week by week, and the cuts may have left neighbouring pieces; this
  // joins those that can be merged, so that a stretch over several weeks can become one absence
  // again.
  Service()->RegrouperContinues(ARessource, AGenre, 0);
  // Runs after the cut, because it looks for accompaniments of this teacher that no longer have an
  // absence under them. The same relation can turn up in several weeks, hence the search before
  // adding it.
  if (ASuppression && ASupprimerAccompagnateurs && AGenre == TypeGenreRessource::Professeur) {
    std::vector<uint32_t> LRelations;
    PourChaqueSemaine([&](uint32_t g, uint32_t h) {
      std::vector<uint32_t> r;
      q->RelationsAccompagnementSansAbsence(g, h, r, ARessource);
      for (uint32_t x : r)
        if (std::find(LRelations.begin(), LRelations.end(), x) == LRelations.end())
          LRelations.push_back(x);
    });
    if (!LRelations.empty()) Relations()->SupprimerTableau(LRelations, OOT_ContinuerSiErreur);
  }
  LPortee.Valider();
}

IPtr<IResultat> TOperationsAbsence::EnleverSaisieDesAbsences(const std::vector<uint32_t>& AAbsences,
                                                             uint32_t Ds, uint32_t Fs,
                                                             const TypeDomaine& W, bool ASubstituts,
                                                             bool AStandard,
                                                             TypeOptionOperationTableau AOption) {
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  IPtr<IResultat> r = ExecuterSurTableau(
      CreerResultatModificationTableauPartielle(0), B->XiAbsenceRessource(), AAbsences, AOption,
      [&](uint32_t E) {
        // A level for each element inside the common one: a failing absence is undone alone, and
        // AOption then decides whether the others continue.
        TPorteeTransaction LElement(B, 0, TypeRepliTransaction::Tables);
        EnleverSaisieDeLAbsence(E, Ds, Fs, W, ASubstituts, AStandard);
        LElement.Valider();
      },
      false);
  LPortee.Valider();
  return r;
}

// True when removing the entry would leave no part to re-create. Its conditions must stay in step
// with the loop of EnleverSaisieDeLAbsence, because the accompanying teachers are read only when
// this returns false.
bool TOperationsAbsence::SaisieCouvreTouteLAbsence(const TAbsence& e, uint32_t Ds, uint32_t Fs,
                                                   const TypeDomaine& W) {
  TRequetesPlaces* rp = B->RequetesPlaces();
  const uint32_t LPPS = B->ParametresGrille()->GetPlacesParSemaine();
  const int32_t LPremiere = SemaineDe(e.PlaceDebut), LDerniere = SemaineDe(e.PlaceFin);
  for (int32_t i = LPremiere; i <= LDerniere; ++i) {
    // One week outside the entry is enough: the absence will survive there.
    if (!W.Contient(i)) return false;
    const int32_t s = i == LPremiere ? int32_t(e.PlaceDebut) : rp->PlaceAbsolueDeSemaine(0, i);
    const int32_t t = i == LDerniere ? int32_t(e.PlaceFin) : rp->PlaceAbsolueDeSemaine(LPPS - 1, i);
    const int32_t g = rp->PlaceAbsolueDeSemaine(Ds, i), h = rp->PlaceAbsolueDeSemaine(Fs, i);
    // What precedes the entry counts only if it contains a worked place. With s at 100, g at 103
    // and the last worked place before g at 95, f is below s, so nothing worth keeping remains on
    // that side. The test on h does the same after the entry.
    if (s < g) {
      const int32_t f = rp->PlaceTravailleeOuPrecedente(g - 1, true);
      if (f >= 0 && f >= s) return false;
    }
    if (h < t && t >= rp->PlaceTravailleeOuSuivante(h + 1, true)) return false;
  }
  return true;
}

void TOperationsAbsence::EnleverSaisieDeLAbsence(uint32_t E, uint32_t Ds, uint32_t Fs,
                                                 const TypeDomaine& W, bool ASubstituts,
                                                 bool AStandard) {
  // The copy serves the whole method: the record is deleted halfway, and the bounds, motive and
  // memo are still needed for the parts.
  const TAbsence e = LireAbsence(B, E);
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  DesannulerCoursDeLAbsence(E, AStandard);
  TSubstitutsNotes LNotes;
  if (ASubstituts) {
    TInfosAbsences LInfos(B, E, false, KAvecComposantes);
    // Keeps the courses of the chosen weeks that overlap the span. For a span of 4 to 7, a course
    // at place 2 lasting 3 ends at 4 and is kept; one lasting 2 ends at 3 and is left out.
    for (const TypeInfoCoursSousAbsence& i :
         LInfos.InfosCoursSousAbsence(KStatutsSubstitues, true, 0, 0))
      if (W.Contient(i.Semaine) && i.Place <= Fs && i.Place + i.Duree - 1 >= Ds)
        NoterSubstitutsSousAbsence(i, e, E, LNotes);
    AppliquerRetraits(LNotes);
  }
  TypeEnsembleCardinal L;
  // When nothing will remain, L stays empty and the deletion itself takes the exclusive
  // accompanying absences. Otherwise the same entry is removed from those of equal bounds, and the
  // teachers are linked again to the parts.
  if (EstGenreAbsenceAccompagnable(e.GenreRessource) && !SaisieCouvreTouteLAbsence(e, Ds, Fs, W)) {
    L = Accompagnateurs(E);
    TraiterAccompagnementsExclusifs(E, e, [&](uint32_t x, const TAbsence&) {
      EnleverSaisieDeLAbsence(x, Ds, Fs, W, ASubstituts, AStandard);
    });
  }
  Service()->Supprimer(E);
  TRequetesPlaces* rp = B->RequetesPlaces();
  const uint32_t LPPS = B->ParametresGrille()->GetPlacesParSemaine();
  const int32_t LPremiere = SemaineDe(e.PlaceDebut), LDerniere = SemaineDe(e.PlaceFin);
  // The absence is rebuilt week by week between s and t, its own bounds in that week. The first
  // and last weeks use its real start and end, and the weeks between run from the first grid place
  // to the last.
  for (int32_t i = LPremiere; i <= LDerniere; ++i) {
    const int32_t s = i == LPremiere ? int32_t(e.PlaceDebut) : rp->PlaceAbsolueDeSemaine(0, i);
    const int32_t t = i == LDerniere ? int32_t(e.PlaceFin) : rp->PlaceAbsolueDeSemaine(LPPS - 1, i);
    if (t < s) continue;
    if (!W.Contient(i)) {
      // A week outside the entry is put back whole. The pieces of neighbouring weeks are separate
      // records until a regrouping joins them.
      RecreerPartie(e, uint32_t(s), uint32_t(t), L, true);
      continue;
    }
    const int32_t g = rp->PlaceAbsolueDeSemaine(Ds, i), h = rp->PlaceAbsolueDeSemaine(Fs, i);
    // The part before the entry stops at the last worked place. The minimum covers an entry lying
    // beyond the absence: with s 100, t 104 and g 110, f may be 109, and 100 to 104 is restored in
    // full.
    if (s < g) {
      const int32_t f = rp->PlaceTravailleeOuPrecedente(g - 1, true);
      if (f >= 0 && f >= s) RecreerPartie(e, uint32_t(s), uint32_t(std::min(t, f)), L, true);
    }
    // The mirror case: the part after the entry starts at the next worked place, but never before
    // the absence's own start in that week.
    if (h < t) {
      const int32_t f = rp->PlaceTravailleeOuSuivante(h + 1, true);
      if (t >= f) RecreerPartie(e, uint32_t(std::max(f, s)), uint32_t(t), L, true);
    }
  }
  MarquerEmploiDuTempsModifie(B);
  // Done last, once the absence is deleted and its remaining parts are back, so the resources are
  // given back against the final state.
  if (ASubstituts) AppliquerRestitutions(LNotes);
  LPortee.Valider();
}

// --- Accompanying teachers

TypeEnsembleCardinal TOperationsAbsence::AffecterAccompagnateurs(
    uint32_t N, std::span<const uint32_t> AAccompagnateurs, bool ASuppressionTotale,
    bool AExceptionnels) {
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  if (!B->XiAbsenceRessource()->EstAbsenceAccompagnee(N))
    throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
  const TAbsence n = LireAbsence(B, N);
  // The teachers are all checked before the first write.
  for (uint32_t t : AAccompagnateurs) TCustomXi::VerifierArticleExiste(B->XiProfesseur(), t, false);
  const std::vector<uint32_t> A(AAccompagnateurs.begin(), AAccompagnateurs.end());
  TypeEnsembleCardinal M;
  for (uint32_t t : A) M.Add(t);
  std::vector<uint32_t> O;
  // Read before the relations are deleted below, since the accompanying absences are found through
  // them.
  B->RequetesAbsenceRessource()->AbsencesDAccompagnementSeules(N, A, O);
  TXiRelationAbsenceRessourceProf* LRelations = B->XiRelationAbsenceRessourceProf();
  // Teachers missing from the new list lose their relation; those already linked keep it and are
  // skipped when relations are created at the end.
  for (uint32_t r : LRelations->ListerRelationsDAbsence(N))
    if (!M.Contains(LRelations->Article(r).NumeroProf)) Relations()->Supprimer(r);
  TypeEnsembleCardinal LAnciens;
  for (uint32_t x : O) LAnciens.Add(B->XiAbsenceRessource()->Article(x).NumeroRessource);
  // M ends as the new teachers plus the former ones whose absences are affected. From teachers 4
  // and 5 to a list of 5 and 6, M is 5 and 6, joined by 4 if O holds an absence of that teacher.
  // All of them are regrouped and reported to the caller.
  M.Add(LAnciens);
  // Total removal deletes the former absences at once, linked substitutes included. Without it,
  // they are cut week by week in the loop below, under the outing alone.
  if (!O.empty() && ASuppressionTotale)
    Service()->TraiterSuppressionTableau(O, true, true, false, OOT_ContinuerSiErreur);
  TRequetesPlaces* rp = B->RequetesPlaces();
  const int32_t LPremiere = SemaineDe(n.PlaceDebut), LDerniere = SemaineDe(n.PlaceFin);
  for (int32_t i = LPremiere; i <= LDerniere; ++i) {
    int32_t w = 0;
    bool LDebutOuvre = true, LFinOuvre = true;
    // Converts the outing to grid places for this week: its real start in the first week, its real
    // end in the last, and the full grid in between.
    const uint32_t s =
        i == LPremiere ? rp->DecomposerPlaceAbsolue(int32_t(n.PlaceDebut), w, LDebutOuvre) : 0;
    const uint32_t t = i == LDerniere
                           ? rp->DecomposerPlaceAbsolue(int32_t(n.PlaceFin), w, LFinOuvre)
                           : B->ParametresGrille()->GetPlacesParSemaine() - 1;
    // A week whose bound falls on a day that is not worked is passed over.
    if (!LDebutOuvre || !LFinOuvre) continue;
    if (!ASuppressionTotale && LAnciens.Count() > 0) {
      // The former teachers' absences of the outing's motive under this
      // week's span, found again each week: the cut of an earlier week
      // gave them new numbers.
      std::vector<uint32_t> LSousSortie;
      for (uint32_t x : LAnciens)
        for (uint32_t e :
             TrouverAbsencesTouchees(x, TypeGenreRessource::Professeur, s, t, Semaine(i)))
          if (B->XiAbsenceRessource()->Article(e).NumeroMotif == n.NumeroMotif)
            LSousSortie.push_back(e);
      if (!LSousSortie.empty())
        EnleverSaisieDesAbsences(LSousSortie, s, t, Semaine(i), true, false, OOT_ContinuerSiErreur);
    }
    // Each accompanying teacher receives a normal grid entry with the outing's motive, which also
    // clears whatever absence was there and cancels the courses.
    for (uint32_t x : A)
      Service()->TraiterSaisieDeRessourceNumeroDuGenre(x, TypeGenreRessource::Professeur,
                                                       n.NumeroMotif, s, t, Semaine(i), false,
                                                       false, AExceptionnels);
  }
  for (uint32_t x : M) Service()->RegrouperContinues(x, TypeGenreRessource::Professeur, 0);
  // The relations are created after the entries and regroupings, and a teacher already linked to
  // this absence is not linked twice.
  for (uint32_t x : A) {
    if (LRelations->ChercherRelationAbsenceProf(N, x)) continue;
    uint32_t LCree = 0;
    Relations()->Creer(N, x, LCree);
  }
  Service()->RegrouperContinues(n.NumeroRessource, n.GenreRessource, 0);
  LPortee.Valider();
  return M;
}

// --- Overlapping absences of one resource

UString TOperationsAbsence::TextePlace(int32_t APlace) {
  TRequetesPlaces* rp = B->RequetesPlaces();
  UString r = FormaterDate(TUtilitaireDate::GetFormatDateCourt(true, true),
                           rp->DateDePlaceAbsolue(APlace).Valeur);
  UString LHeure;
  // The remainder is the place within the day: with 10 places a day, place 47 is number 7. A place
  // without a time label gives the date alone.
  B->XiLibelleHoraire()->GetStrHeure(
      H_Debut, uint32_t(APlace) % B->ParametresGrille()->GetPlacesParJour(), LHeure);
  if (!LHeure.empty()) r += u" " + UString(u" à ") + u" " + LHeure;
  return r;
}

UString TOperationsAbsence::ErreurPeriode(uint32_t ADebut, uint32_t AFin) {
  TRequetesPlaces* rp = B->RequetesPlaces();
  // The bounds are moved inwards to worked places, the start forwards and the end backwards, so
  // the message names moments that exist in the timetable.
  return u"Du " + TextePlace(rp->PlaceTravailleeOuSuivante(int32_t(ADebut), false)) + u" au " +
         TextePlace(rp->PlaceTravailleeOuPrecedente(int32_t(AFin), false));
}

UString TOperationsAbsence::NomRessource(TypeGenreRessource AGenre, uint32_t ARessource) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur: {
      UString r;
      B->RequetesVisuProfesseur()->GetNomProfesseur(ARessource, MNP_Nom_Prenom, r);
      return r;
    }
    case TypeGenreRessource::Groupe:
      return B->XiGroupe()->Article(ARessource).NomKIV;
    case TypeGenreRessource::Classe:
      return B->XiClasse()->Article(ARessource).Nom;
    case TypeGenreRessource::PartieDivision:
      return B->XiPartieDeClasse()->Article(ARessource).Nom;
    // Any genre not listed above is read as a room, in agreement with the last label of KDuGenre,
    // to which TraiterSuperpositions brings the higher ranks.
    default:
      return B->XiSalle()->Article(ARessource).Nom;
  }
}

// Unlike RecreerPartie, this always copies the memo and links the given teachers without testing
// the genre; with an empty set it creates no relation.
uint32_t TOperationsAbsence::RecreerAvecAccompagnateurs(
    const TAbsence& AModele, const TypeEnsembleCardinal& AAccompagnateurs) {
  const uint32_t n = CreerAbsence(AModele, true, false);
  Service()->ModifierMemo(n, AModele.MemoAbsence);
  for (uint32_t t : AAccompagnateurs) {
    uint32_t LCree = 0;
    Relations()->Creer(n, t, LCree);
  }
  return n;
}

bool TOperationsAbsence::TraiterSuperpositions(TypeGenreRessource AGenre, uint32_t ARessource,
                                               IPtr<IErreur>& AErreur, bool AStrict) {
  std::vector<uint32_t> L;
  TRequetesAbsenceRessource* q = B->RequetesAbsenceRessource();
  q->AbsencesDeRessource(AGenre, ARessource, 1, 0, L);
  if (L.empty()) return false;
  static constexpr const char16_t* KDuGenre[] = {u"du professeur", u"du groupe", u"de la classe",
                                                 u"de la partie de classe", u"de la salle"};
  // The genre's value is used as a rank in the five labels, which must therefore follow the order
  // of the enumeration; values above 4 take the last label.
  const size_t LRang = std::min<size_t>(size_t(AGenre), 4);
  const UString LTitre =
      (AStrict ? u"Des absences de même motif " : u"Des absences de motifs différents ") +
      UString(KDuGenre[LRang]) + u" " + NomRessource(AGenre, ARessource) +
      (AStrict ? u" sont superposées ou non regroupées." : u" sont superposées.");
  IPtr<IErreur> LErreurRessource;
  bool r = false;
  // Adds the messages of this resource to the general report, and does nothing when no overlap was
  // met. It runs on both exits, so what was found before an exception is still reported when the
  // exception goes on.
  const auto Cumuler = [&] {
    if (LErreurRessource)
      CumulerErreur(LErreurRessource, AErreur, u"**** SUPERPOSITION D'ABSENCES RESSOURCE");
  };
  try {
    uint32_t C = L.front();
    for (size_t i = 1; i < L.size(); ++i) {
      const uint32_t N = L[i];
      // An absence may have disappeared through an earlier merge, so both numbers are tested
      // before being compared.
      if (N == C || !Existe(B, N) || !Existe(B, C)) continue;
      TAbsence R1, R2;
      int32_t LMode = KFusionAucune;
      // FusionnerAbsences fills R1 and R2 and sets the mode; when it answers false, the pair needs
      // nothing and N becomes the reference.
      if (!q->FusionnerAbsences(C, N, R2, R1, LMode, AStrict)) {
        C = N;
        continue;
      }
      r = true;
      AjouterErreur(
          ErreurPeriode(R1.PlaceDebut, LMode == KFusionFusion ? R1.PlaceFin : R2.PlaceFin),
          LErreurRessource, LTitre);
      // Both sets of teachers are read before the deletions, which drop the relations but keep the
      // teachers' own absences.
      const TypeEnsembleCardinal Tc = Accompagnateurs(C), Tn = Accompagnateurs(N);
      Service()->TraiterSuppression(C, false, false, true);
      Service()->TraiterSuppression(N, false, false, true);
      // A merge leaves R1 alone, with the teachers of C. A cut also creates R2 with the teachers
      // of N, and C then designates R2, the later piece, for comparison with the next absence.
      C = RecreerAvecAccompagnateurs(R1, Tc);
      if (LMode == KFusionCoupure) C = RecreerAvecAccompagnateurs(R2, Tn);
    }
  } catch (...) {
    Cumuler();
    throw;
  }
  Cumuler();
  return r;
}

// --- The compaction of courses suspended for a batch of entries.

class TGardeCompactage {
 public:
  // The service may be unavailable, in which case the guard does nothing at either end.
  explicit TGardeCompactage(TBaseXiSco* ABase) : FCours(ServiceRecense<IServiceCours>(ABase)) {
    if (FCours) FCours->SuspendreCompactage();
  }
  ~TGardeCompactage() {
    if (!FCours) return;
    // An exception leaving a destructor would end the program, particularly while another one is
    // already unwinding, so it is stopped here.
    try {
      FCours->ReprendreCompactage();
    } catch (...) {
      // Leaving already: the counter is the course service's.
    }
  }
  // A copy would resume the compaction twice for a single suspension.
  TGardeCompactage(const TGardeCompactage&) = delete;
  TGardeCompactage& operator=(const TGardeCompactage&) = delete;

 private:
  IPtr<IServiceCours> FCours;
};

// --- Hooks of the declared operations

void Supprimer(TAppelDeclare& AAppel) {
  TOperationsAbsence(AAppel.Base).SupprimerAbsence(AAppel.Numero);
}

// An element that designates no absence is skipped.
void SupprimerSiExiste(TAppelDeclare& AAppel) {
  // This happens in ordinary use: deleting an earlier element of the array can already have taken
  // this one as an exclusive accompanying absence, and without the test that would raise.
  if (!Existe(AAppel.Base, AAppel.Numero)) return;
  ServiceRequis<IServiceAbsenceRessource>(AAppel.Base)->Supprimer(AAppel.Numero);
}

void TraiterSuppressionElement(TAppelDeclare& AAppel) {
  // Reads a boolean argument by name; the names must match those of the service's method exactly.
  const auto Drapeau = [&](const char16_t* ANom) {
    return *static_cast<const bool*>(AAppel.Parametre(ANom));
  };
  ServiceRequis<IServiceAbsenceRessource>(AAppel.Base)
      ->TraiterSuppression(AAppel.Numero, Drapeau(u"ASupprimerSubstitutsStandard"),
                           Drapeau(u"AGererSubstitutsLies"),
                           Drapeau(u"AConserverAbsencesAccompagnateursLiees"));
}

void ModifierPlaceFinElement(TAppelDeclare& AAppel) {
  ServiceRequis<IServiceAbsenceRessource>(AAppel.Base)
      ->ModifierPlaceFin(AAppel.Numero,
                         *static_cast<const uint32_t*>(AAppel.Parametre(u"APlaceFin")));
}

void ControlerModele(TAppelDeclare& AAppel) {
  // Refuses a reversed span before the record is created from the model.
  const TAbsence& a = *static_cast<const TAbsence*>(AAppel.Enregistrement);
  ControlerPlaces(a.PlaceDebut, a.PlaceFin);
}

// --- The methods written by hand

class TMethodesAbsenceRessource : public TObjetInterfacable,
                                  public TNonApplicable_IServiceAbsenceRessource {
 public:
  TS_CLASSE(TMethodesAbsenceRessource, TObjetInterfacable)
  TS_INTERFACES(IServiceAbsenceRessource)
  explicit TMethodesAbsenceRessource(TBaseXiSco* ABase)
      : TObjetInterfacable(true), B(ABase), FOperations(ABase) {}

  void Ajouter(const TAbsence& AAbsence, uint32_t& ANumeroCree) override {
    // The number is reset at once and assigned only after the commit, so a caller that catches an
    // exception reads 0 and not the number of an absence that was undone.
    ANumeroCree = 0;
    ControlerPlaces(AAbsence.PlaceDebut, AAbsence.PlaceFin);
    ControlerRessource(B, AAbsence.GenreRessource, AAbsence.NumeroRessource);
    TCustomXi::VerifierArticleExiste(B->XiMotifAbsenceRessource(), AAbsence.NumeroMotif, false);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    // The order matters: the span is freed first, so that the new absence is not among those cut;
    // then it is created, and finally merged with its neighbours.
    FOperations.LibererPlages(AAbsence.PlaceDebut, AAbsence.PlaceFin, AAbsence.GenreRessource,
                              AAbsence.NumeroRessource);
    const uint32_t n = FOperations.CreerAbsence(AAbsence, true, true);
    // Passing n as the number to keep makes the merge extend this record instead of replacing it,
    // so the number returned stays valid.
    Service()->RegrouperContinues(AAbsence.NumeroRessource, AAbsence.GenreRessource, n);
    LPortee.Valider();
    ANumeroCree = n;
  }

  // The cancellations are left as they are.
  void ModifierLesPlaces(uint32_t N, uint32_t APlaceDebut, uint32_t APlaceFin) override {
    ControlerPlaces(APlaceDebut, APlaceFin);
    TAbsence a = LireAbsence(B, N);
    a.PlaceDebut = APlaceDebut;
    a.PlaceFin = APlaceFin;
    B->XiAbsenceRessource()->Modifier(N, a);
    MarquerEmploiDuTempsModifie(B);
  }

  // The cancellations follow the new end: undone, then made again over the
  // absence as it now stands, before the regrouping.
  void ModifierPlaceFin(uint32_t N, uint32_t APlaceFin) override {
    TAbsence a = LireAbsence(B, N);
    // Checked against the stored start, since the new end alone says nothing about the order.
    ControlerPlaces(a.PlaceDebut, APlaceFin);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    FOperations.DesannulerCoursDeLAbsence(N, false);
    a.PlaceFin = APlaceFin;
    B->XiAbsenceRessource()->Modifier(N, a);
    FOperations.CreerAnnulationsDeLAbsence(N, false);
    // N is the number to keep, so the caller's number still designates the absence after any
    // merge.
    Service()->RegrouperContinues(a.NumeroRessource, a.GenreRessource, N);
    LPortee.Valider();
  }

  void RegrouperContinues(uint32_t ARessource, const TypeGenreRessource& AGenre,
                          uint32_t K) override {
    FOperations.RegrouperContinues(ARessource, AGenre, K);
  }

  void CreerLesAnnulationsCoursManquantesDues() override {
    FOperations.CreerAnnulationsManquantes(B->XiAbsenceRessource()->GetNumerosArticles());
  }

  void CreerLesAnnulationsCoursManquantesDuesDeLaRessourceDuGenre(
      uint32_t ARessource, const TypeGenreRessource& AGenre) override {
    ControlerRessource(B, AGenre, ARessource);
    std::vector<uint32_t> L;
    B->RequetesAbsenceRessource()->AbsencesDeRessource(AGenre, ARessource, 1, 0, L);
    FOperations.CreerAnnulationsManquantes(L);
  }

  void RegrouperDeTouslesProfesseurs() override {
    // One level around all the teachers: a failure on one undoes the regrouping of the others.
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    for (uint32_t t : B->XiProfesseur()->GetNumerosArticles())
      Service()->RegrouperContinues(t, TypeGenreRessource::Professeur, 0);
    LPortee.Valider();
  }

  void TraiterSaisieDeRessourceNumeroDuGenre(uint32_t ARessource, const TypeGenreRessource& AGenre,
                                             uint32_t AMotif, uint32_t Ds, uint32_t Fs,
                                             const TypeDomaine& W, bool ASuppression,
                                             bool ASupprimerAccompagnateurs,
                                             bool AExceptionnels) override {
    FOperations.TraiterSaisie(ARessource, AGenre, AMotif, Ds, Fs, W, ASuppression,
                              ASupprimerAccompagnateurs, AExceptionnels);
  }

  // No level of its own: each resource's entry commits alone.
  void TraiterSaisieDeRessourcesNumerosDuGenre(std::span<const uint32_t> ARessources,
                                               const TypeGenreRessource& AGenre, uint32_t AMotif,
                                               uint32_t Ds, uint32_t Fs, const TypeDomaine& W,
                                               bool ASuppression, bool ASupprimerAccompagnateurs,
                                               std::span<const uint32_t> AExceptionnels) override {
    // Both guards cover the whole loop and are released on every exit, in reverse order: the
    // compaction of courses resumes before the first guard ends.
    TGardeFairePlace LFairePlace(B);
    TGardeCompactage LCompactage(B);
    for (uint32_t r : ARessources) {
      // The list holds resources, not courses: a resource found in it has its exceptional courses
      // cancelled too, and the others follow the usual decision.
      const bool LExceptionnels =
          std::find(AExceptionnels.begin(), AExceptionnels.end(), r) != AExceptionnels.end();
      Service()->TraiterSaisieDeRessourceNumeroDuGenre(r, AGenre, AMotif, Ds, Fs, W, ASuppression,
                                                       ASupprimerAccompagnateurs, LExceptionnels);
    }
  }

  void TraiterSuppression(uint32_t N, bool AStandard, bool ALies, bool AConserver) override {
    FOperations.TraiterSuppression(N, AStandard, ALies, AConserver);
  }

  // "Modification impossible" for an absence that cannot be accompanied.
  void AffecterAccompagnateursANumero(uint32_t N, std::span<const uint32_t> AAccompagnateurs,
                                      bool ASuppressionTotale, bool AExceptionnels,
                                      std::vector<uint32_t>& AProfsModifies) override {
    // Emptied before the work, so that a refusal leaves no teachers from a previous call in the
    // list.
    AProfsModifies.clear();
    const TypeEnsembleCardinal M = FOperations.AffecterAccompagnateurs(
        N, AAccompagnateurs, ASuppressionTotale, AExceptionnels);
    AProfsModifies = M.GetItems();
  }

  // One level around the loop; AProfsModifies the union of the elements
  // that passed.
  IPtr<IResultat> AffecterAccompagnateursTableau(
      std::span<const uint32_t> AAbsences, std::span<const uint32_t> AAccompagnateurs,
      bool ASuppressionTotale, bool AExceptionnels, std::vector<uint32_t>& AProfsModifies,
      const TypeOptionOperationTableau& AOption) override {
    AProfsModifies.clear();
    TypeEnsembleCardinal LTous;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    IPtr<IResultat> r = ExecuterSurTableau(
        CreerResultatModificationTableauPartielle(0), B->XiAbsenceRessource(), AAbsences, AOption,
        [&](uint32_t n) {
          TPorteeTransaction LElement(B, 0, TypeRepliTransaction::Tables);
          std::vector<uint32_t> LProfs;
          Service()->AffecterAccompagnateursANumero(n, AAccompagnateurs, ASuppressionTotale,
                                                    AExceptionnels, LProfs);
          LElement.Valider();
          // Reached after the element's own commit, so the teachers of an absence that failed are
          // not reported as changed.
          LTous.Add(std::span<const uint32_t>(LProfs));
        },
        false);
    LPortee.Valider();
    AProfsModifies = LTous.GetItems();
    return r;
  }

  IPtr<IResultat> SupprimerToutes(const TypeOptionOperationTableau& AOption) override {
    return Service()->SupprimerTableau(B->XiAbsenceRessource()->GetNumerosArticles(), AOption);
  }

 private:
  IPtr<IServiceAbsenceRessource> Service() { return ServiceRequis<IServiceAbsenceRessource>(B); }

  TBaseXiSco* B;
  TOperationsAbsence FOperations;
};

}  // namespace absence_ressource

const TDeclarationService& DeclarationServiceAbsenceRessource() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace absence_ressource;
  // Built once and shared. The deletion hooks replace the default removal: SupprimerTableau goes
  // element by element to Supprimer, which ends in SupprimerAbsence. LiensGenre pairs a resource
  // number with the argument giving its genre, because the number alone does not tell which table
  // to check. The remaining operations are those of TMethodesAbsenceRessource.
  static const TDeclarationService d{
      .Nom = u"TServiceAbsenceRessource",
      .Interface = IServiceAbsenceRessource::IID,
      .Table = &Absences,
      .Operations = {{.Methode = u"ModifierMemo",
                      .Genre = Modification,
                      .Champ = u"MemoAbsence",
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierMemoTableau",
                      .Genre = Modification,
                      .Champ = u"MemoAbsence",
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierPlaceFinTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .SansSucces = true,
                      .Remplacer = &ModifierPlaceFinElement},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Remplacer = &absence_ressource::Supprimer},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .Remplacer = &SupprimerSiExiste},
                     {.Methode = u"TraiterSuppressionTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .Remplacer = &TraiterSuppressionElement},
                     {.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Avant = &ControlerModele}},
      .Liens = {{.Methode = u"Ajouter",
                 .Parametre = u"AAbsence",
                 .Table = &Absences,
                 .Enregistrement = true},
                {.Methode = u"Ajouter", .Parametre = u"ANumeroCree", .Table = &Absences},
                {.Methode = u"ModifierLesPlaces",
                 .Parametre = u"ANumeroAbsenceRessource",
                 .Table = &Absences},
                {.Methode = u"ModifierPlaceFin",
                 .Parametre = u"ANumeroAbsenceRessource",
                 .Table = &Absences},
                {.Methode = u"TraiterSuppression",
                 .Parametre = u"ANumeroAbsenceRessource",
                 .Table = &Absences},
                {.Methode = u"RegrouperContinues",
                 .Parametre = u"ANumeroAConserver",
                 .Table = &Absences},
                {.Methode = u"AffecterAccompagnateursANumero",
                 .Parametre = u"ANumeroAbsenceRessource",
                 .Table = &Absences},
                {.Methode = u"AffecterAccompagnateursANumero",
                 .Parametre = u"AAccompagnateurs.Elements",
                 .Table = &Professeurs},
                {.Methode = u"AffecterAccompagnateursANumero",
                 .Parametre = u"AProfsModifies.Elements",
                 .Table = &Professeurs},
                {.Methode = u"AffecterAccompagnateursTableau",
                 .Parametre = u"ANumerosAbsencesRessources.Elements",
                 .Table = &Absences},
                {.Methode = u"AffecterAccompagnateursTableau",
                 .Parametre = u"AAccompagnateurs.Elements",
                 .Table = &Professeurs},
                {.Methode = u"AffecterAccompagnateursTableau",
                 .Parametre = u"AProfsModifies.Elements",
                 .Table = &Professeurs},
                {.Methode = u"TraiterSaisieDeRessourceNumeroDuGenre",
                 .Parametre = u"ANumeroMotif",
                 .Table = &Motifs},
                {.Methode = u"TraiterSaisieDeRessourcesNumerosDuGenre",
                 .Parametre = u"ANumeroMotif",
                 .Table = &Motifs}},
      .LiensGenre = {{u"RegrouperContinues", u"ANumeroRessource", u"AGenreRessource",
                      &InfoType<TypeGenreRessource>},
                     {u"CreerLesAnnulationsCoursManquantesDuesDeLaRessourceDuGenre",
                      u"ANumeroRessource", u"AGenreRessource", &InfoType<TypeGenreRessource>},
                     {u"TraiterSaisieDeRessourceNumeroDuGenre", u"ANumeroRessource",
                      u"AGenreRessource", &InfoType<TypeGenreRessource>},
                     {u"TraiterSaisieDeRessourcesNumerosDuGenre", u"ANumerosRessources.Elements",
                      u"AGenreRessources", &InfoType<TypeGenreRessource>},
                     {u"TraiterSaisieDeRessourcesNumerosDuGenre",
                      u"AAnnulerAussiExceptionnelsSiAnnulationPourRessourcesNumeros.Elements",
                      u"AGenreRessources", &InfoType<TypeGenreRessource>}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesAbsenceRessource>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceAbsenceRessource);

namespace absence_ressource {

// The overlap detection and correction, reached in process only.
class TServiceCorrectionAbsenceRessource
    : public TServiceNebrix,
      public TNonApplicable_IServiceCorrectionAbsenceRessource {
 public:
  TS_CLASSE(TServiceCorrectionAbsenceRessource, TServiceNebrix)
  TS_INTERFACES(IServiceCorrectionAbsenceRessource)
  TServiceCorrectionAbsenceRessource(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                     TBaseXiSco* ABase)
      : TServiceNebrix(AListe, ANetBase, ABase), B(ABase) {}

  // Both passes in a simulation rolled back whatever happens: only the
  // report and the answers remain.
  bool DetecterSuperpositions(const TypeGenreRessource& AGenre, uint32_t ARessource,
                              bool& AMotifsDifferents, bool& AMemeMotif,
                              IPtr<IErreur>& AErreur) override {
    AMotifsDifferents = AMemeMotif = false;
    TPorteeTransaction LSimulation(B, 1, TypeRepliTransaction::Tables);
    TOperationsAbsence o(B);
    // The same-motive pass comes first, and the second pass works on the state it leaves inside
    // the simulation. Both add to the same report.
    AMemeMotif = o.TraiterSuperpositions(AGenre, ARessource, AErreur, true);
    AMotifsDifferents = o.TraiterSuperpositions(AGenre, ARessource, AErreur, false);
    LSimulation.Annuler();
    return AMemeMotif || AMotifsDifferents;
  }

  void CorrigerSuperpositions(const TypeGenreRessource& AGenre, uint32_t ARessource,
                              bool& ACorrection, bool AMemeMotif) override {
    ACorrection = false;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    // The report has no way out of this method; the caller learns through ACorrection whether
    // something was corrected. The passes are separate here: AMemeMotif selects the one to run.
    IPtr<IErreur> LRapport;
    ACorrection =
        TOperationsAbsence(B).TraiterSuperpositions(AGenre, ARessource, LRapport, AMemeMotif);
    LPortee.Valider();
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyServiceLocal>(IServiceCorrectionAbsenceRessource::IID));
  }

 private:
  TBaseXiSco* B;
};

}  // namespace absence_ressource

using absence_ressource::TServiceCorrectionAbsenceRessource;
TS_INSCRIRE_SERVICE(TServiceCorrectionAbsenceRessource);

}  // namespace tessaron
