/*
 * Values the minutes of a day as possible starts for a meeting, then picks the best one and
 * derives from the values how little urgent the meeting is. The evaluator applies the constraint
 * set, which puts the table cursors on the meeting and its session, runs the course-level
 * constraints once, then makes one pass for the teacher and one for each responsible. In a pass,
 * the person's other placed meetings of the session, the cousins, forbid or penalise starts. The
 * constraints read the shared context and the cursors, so both must be set before a level is
 * applied.
 */
#include "school/engine/Rencontres.h"

#include <algorithm>
#include <charconv>

#include "database/OptionsLibrairies.h"
#include "foundation/serialisation/Mathematique.h"
#include "school/base/BaseXiSco.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/CourantSauve.h"
#include "school/engine/Diagnostics.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/engine/ValeursPlaces.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoRencontres.h"
#include "school/model/people/TablesScoPersonnels.h"

namespace tessaron {

namespace {

constexpr uint32_t KMinutesParHeure = 60;
// All values lie in this one week, so the domain, the overlapping starts and the final reading of
// the values must share it.
constexpr int32_t KSemaine = 1;

// The session's first minute and its end, within the day.
struct TBornesSession {
  uint32_t Debut;
  // Exclusive: the first minute after the session.
  uint32_t Fin;
};

TBornesSession BornesSession(const TypeSessionRencontre& ASession) {
  const uint32_t debut = std::min(ASession.DebutSession, KPlacesRencontre);
  // Summed in 64 bits so that a large duration cannot wrap, then cut at the day's end: a session
  // from 1400 lasting 60 minutes ends at 1440, not 1460.
  const uint64_t fin = uint64_t(ASession.DebutSession) + ASession.Duree;
  return {debut, uint32_t(std::min<uint64_t>(fin, KPlacesRencontre))};
}

// Depends on the last move of the cursor: during a walk over cousins this is the cousin, not the
// meeting evaluated.
const TypeRencontre& RencontreCourante(TBaseXiSco& ABase) {
  return ABase.XiRencontre()->Courant()->Contenu;
}
const TypeSessionRencontre& SessionCourante(TBaseXiSco& ABase) {
  return ABase.XiSessionRencontre()->Courant()->Contenu;
}

// Taken from the context because the cursor stands on a cousin while the cousin constraints run.
uint32_t DureeEvaluee(const TContrainte& AContrainte) {
  return AContrainte.Contexte()->CoursAEvaluer.Duree;
}

// The cousin's minutes C .. F - 1 within the day; none (false) for a cousin
// placed past the day's end.
bool MinutesCousin(const TypeRencontre& ACousin, uint32_t& ADebut, uint32_t& AFin) {
  if (ACousin.Place >= KPlacesRencontre) return false;
  ADebut = ACousin.Place;
  AFin = uint32_t(std::min<uint64_t>(uint64_t(ACousin.Place) + ACousin.Duree, KPlacesRencontre));
  // A cousin of zero duration occupies nothing and gives false too.
  return AFin > ADebut;
}

// The unavailable minutes of the element's record, if any, forbid every
// start whose meeting covers one of them.
void InterdireIndisponibilites(TBaseXiSco& ABase, const TContrainte& AContrainte,
                               TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine,
                               TypeGenreRencontre AGenre, uint32_t AElement) {
  TXiDisponibiliteRencontre* table = ABase.XiDisponibiliteRencontre();
  const uint32_t session = ABase.XiSessionRencontre()->Courant()->NumeroArticleCourant();
  const uint32_t numero = table->ChercherDisponibilite(session, AGenre, AElement);
  if (!numero) return;
  TCourantSauve<TypeDisponibiliteRencontre> courant(*table);
  courant.Acceder(numero);
  const TypeDisponibiliteRencontre& dispo = table->Courant()->Contenu;
  TypeDiagnostic cause = DiagAucun;
  TypeGenreDiagnostic genre = TypeGenreDiagnostic::DiagnoPourCours;
  // The cause follows the genre stored in the record, not AGenre. A person's unavailability is
  // reported against the resource, the session's against the course.
  switch (dispo.GenreElement) {
    case GR_Professeur:
    case GR_Responsable:
      cause = DiagIndisponibiliteDureRessource;
      genre = TypeGenreDiagnostic::DiagnoPourRessource;
      break;
    case GR_Session:
      cause = DiagIndisponibiliteCours;
      break;
    default:
      return;  // DiagAucun forbids nothing
  }
  const TBornesSession b = BornesSession(SessionCourante(ABase));
  const uint32_t d = DureeEvaluee(AContrainte);
  // Only minutes of the session are looked at. For a 15-minute meeting, an unavailable minute 610
  // rules out the starts 596 to 610.
  for (uint32_t m = b.Debut; m < b.Fin; ++m)
    if (EstPlaceIndisponible(dispo.Indisponibilites, int32_t(m)))
      AValeursPlaces.InterdireSurPlace(ADomaine, m, d, nullptr, cause, genre);
}

TypeDiagnostics Causes(std::initializer_list<TypeDiagnostic> A) {
  return TypeDiagnostics(A);
}

// "(cousin N)" written into the text's own storage.
void TexteCousin(UString& ATexte, uint32_t ANumero) {
  // A 32-bit number has at most 10 digits, so the conversion cannot run out of room and its error
  // code needs no test.
  char chiffres[16];
  const auto r = std::to_chars(chiffres, chiffres + sizeof chiffres, ANumero);
  ATexte.assign(u"(cousin ");
  for (const char* c = chiffres; c != r.ptr; ++c) ATexte.push_back(char16_t(*c));
  ATexte.push_back(u')');
}

// The course under test on channels 7 to 11 for one application.
class TRencontreEnTest {
 public:
  explicit TRencontreEnTest(uint32_t ARencontre) : FActif(OptionsLibrairies().trace.actif) {
    if (FActif) TracesCalculateur().PushCoursEnTest(KCanaux, ARencontre);
  }
  ~TRencontreEnTest() {
    if (FActif) TracesCalculateur().PopCoursEnTest(KCanaux);
  }
  TRencontreEnTest(const TRencontreEnTest&) = delete;
  TRencontreEnTest& operator=(const TRencontreEnTest&) = delete;

 private:
  static constexpr TypeTracesCalculateur KCanaux{tcEvaluationContraintes, tcEvaluationInterdiction,
                                                 tcEvaluationDecrementVI, tcEvaluationIncrementVP,
                                                 tcEvaluationAppel};
  // Kept from the constructor so that the destructor pops exactly when a push was made, even if
  // the trace option changes in between.
  bool FActif;
};

// The set's test method for the length of one application.
class TModeSolutionEchecPose {
 public:
  TModeSolutionEchecPose(const TypeTestSolutionEchec*& AChamp, const TypeTestSolutionEchec* AValeur)
      : FChamp(AChamp) {
    FChamp = AValeur;
  }
  // Runs also when a constraint raises, so the set does not keep a pointer to a method whose
  // caller has gone. The field returns to null, not to its former value.
  ~TModeSolutionEchecPose() { FChamp = nullptr; }
  TModeSolutionEchecPose(const TModeSolutionEchecPose&) = delete;
  TModeSolutionEchecPose& operator=(const TModeSolutionEchecPose&) = delete;

 private:
  const TypeTestSolutionEchec*& FChamp;
};

// The placed meetings of the list but one, in the session, ascending.
void GarderCousins(TBaseXiSco& ABase, std::span<const uint32_t> ARencontres, uint32_t ASession,
                   uint32_t AExclue, std::vector<uint32_t>& ACousins) {
  // Emptied before ARencontres is read, so the two must not share storage; the callers use
  // FCousins and FRencontres. The order of the input is kept.
  ACousins.clear();
  for (uint32_t n : ARencontres) {
    if (n == AExclue) continue;
    const TypeRencontre* r = ABase.XiRencontre()->TrouverArticle(n);
    if (r && r->NumeroSessionRencontre == ASession && RencontreEstPlacee(*r)) ACousins.push_back(n);
  }
}

}  // namespace

// One week of one day: 24 sequences of 60 places give 1440 places, one per minute, which 45
// bitsets cover at 32 places each. The Moins1 fields must stay one below their counterparts.
TypeInfoGrilleCalcul GrilleRencontres() {
  TypeInfoGrilleCalcul g;
  g.JoursParSemaine = 1;
  g.JoursParSemaineMoins1 = 0;
  g.SequencesParJour = 24;
  g.PlacesParSequence = KMinutesParHeure;
  g.PlacesParJour = KPlacesRencontre;
  g.PlacesParJourMoins1 = KPlacesRencontre - 1;
  g.PlacesParSemaine = KPlacesRencontre;
  g.PlacesParSemaineMoins1 = KPlacesRencontre - 1;
  g.BitsetsParSemaine = 45;
  g.BitsetsParSemaineMoins1 = 44;
  return g;
}

TypeDomaine DomaineRencontres() {
  TypeDomaine d;
  d.AjouterSemaine(KSemaine);
  return d;
}

// --- TJeuDeContraintesRencontres

TJeuDeContraintesRencontres::TJeuDeContraintesRencontres(
    TBaseXiSco* ABaseXiSco, std::unique_ptr<TContexteContraintes> AContexte)
    : TJeuDeContraintes(ABaseXiSco, TypeDiagnostics(), std::move(AContexte)) {}

// Leaves the values in AValeursPlaces and, when ADiagnostics is given, the causes there. The
// guards declared at the top put back the cursors, the trace and the test method on the way out,
// also after an exception.
void TJeuDeContraintesRencontres::AppliquerContraintesRencontreNumero(
    uint32_t ARencontre, TDiagnostics* ADiagnostics, TValeursPlaces& AValeursPlaces,
    const TypeDiagnostics& ADiagnosticsInactifs, const TypeTestSolutionEchec* AModeSolutionEchec) {
  TBaseXiSco& base = *FBaseXiSco;
  TXiRencontre* rencontres = base.XiRencontre();
  TypeRencontre rencontre;
  // A copy, because the cursor moves over the cousins while these fields are still needed.
  rencontres->LireExistant(ARencontre, rencontre);
  TCourantSauve<TypeRencontre> courantRencontre(*rencontres);
  courantRencontre.Acceder(ARencontre);
  TCourantSauve<TypeSessionRencontre> courantSession(*base.XiSessionRencontre());
  if (!courantSession.Acceder(rencontre.NumeroSessionRencontre)) {
    TypeSessionRencontre absente;
    base.XiSessionRencontre()->LireExistant(rencontre.NumeroSessionRencontre, absente);  // raises
  }
  TRencontreEnTest enTest(ARencontre);
  TModeSolutionEchecPose mode(FModeSolutionEchec, AModeSolutionEchec);

  TContexteContraintes& contexte = *Contexte();
  // Rebuilt at each application so that no option of the previous meeting survives.
  contexte.OptionsEvaluation = TypeOptionsEvaluation{oeAvecMeilleurePlace};
  if (ADiagnostics) contexte.OptionsEvaluation.Inclure(oeAvecDiagnostic);
  if (AModeSolutionEchec && *AModeSolutionEchec)
    contexte.OptionsEvaluation.Inclure(oeAvecSolutionEchec);
  contexte.CoursAEvaluer = {ARencontre, rencontre.Duree, rencontre.NonUrgence, KPlacesRencontre};
  // No person is evaluated yet: the genre is neither Professeur nor Groupe until the passes below
  // set one.
  contexte.RessourceAEvaluer = {TypeGenreRessource::Salle, 0};
  contexte.SetDiagnosticsInactifs(ADiagnosticsInactifs);
  const TypeDomaine domaine = DomaineRencontres();
  AValeursPlaces.Initialiser(&contexte, ADiagnostics, nullptr, domaine, false);

  if (TraceCalculActive(tcEvaluationAppel, false) ||
      TraceCalculActive(tcEvaluationContraintes, false))
    EcrireTraceCalculFormat(u"APPLICATION CONTRAINTES rencontre %u", {ARencontre});
  if (TraceCalculActive(tcEvaluationContraintes, false))
    EcrireTraceCalcul(u"   Contraintes d'initialisation et de cours");
  AppliquerNiveau(ncContrainteDInitialisation, AValeursPlaces, domaine);
  AppliquerNiveau(ncContrainteDeCours, AValeursPlaces, domaine);

  // The teacher's pass.
  rencontres->RencontresProfesseurSession(rencontre.NumeroSessionRencontre,
                                          rencontre.NumeroProfesseur, FRencontres);
  // The teacher's list is already limited to the session; the filter still takes out the meeting
  // itself and those not placed.
  GarderCousins(base, FRencontres, rencontre.NumeroSessionRencontre, ARencontre, FCousins);
  contexte.RessourceAEvaluer = {TypeGenreRessource::Professeur, rencontre.NumeroProfesseur};
  AppliquerContraintesRessourceEtCousins(AValeursPlaces, domaine, FCousins);

  // One pass per responsible invited.
  TXiRelationRencontreResponsable* relations = base.XiRelationRencontreResponsable();
  relations->ResponsablesRencontre(ARencontre, FResponsables);
  for (uint32_t responsable : FResponsables) {
    relations->RencontresResponsable(responsable, FRencontres);
    // Here the session test matters, since the responsible's meetings are asked for without a
    // session. A cousin shared with the teacher is applied again in this pass.
    GarderCousins(base, FRencontres, rencontre.NumeroSessionRencontre, ARencontre, FCousins);
    if (TraceCalculActive(tcEvaluationContraintes, false)) {
      const TypeResponsable* r = base.XiResponsable()->TrouverArticle(responsable);
      EcrireTraceCalculFormat(
          u"   Contraintes pour responsable %s (%u)",
          {NomPersonneTrace(r ? UStringView(r->Nom) : UStringView(), responsable), responsable});
    }
    // A responsible travels as the genre Groupe, which the availability, break and quality
    // constraints test to recognise one.
    contexte.RessourceAEvaluer = {TypeGenreRessource::Groupe, responsable};
    AppliquerNiveau(ncContrainteDeRessource, AValeursPlaces, domaine);
    AppliquerNiveauSurCousins(ncContrainteDeCousin, AValeursPlaces, FCousins, domaine);
  }

  if (TraceCalculActive(tcEvaluationContraintes, false))
    EcrireTraceCalculFormat(u"FIN APPLICATION CONTRAINTES rencontre %u", {ARencontre});
  AValeursPlaces.ValiderSurContexte();
}

// --- TContrainteIndirecteRencontre

void TContrainteIndirecteRencontre::AppliquerSurCousins(std::span<const uint32_t> ACousins,
                                                        TValeursPlaces& AValeursPlaces,
                                                        const TypeDomaine& ADomaine) {
  TGestionCourant<TypeRencontre>& courant = *FBaseXiSco->XiRencontre()->Courant();
  {
    // The inner scope ends before Finaliser, so that the cursor is back on the evaluated meeting
    // when it runs.
    TCourantSauve<TypeRencontre> sauve(*FBaseXiSco->XiRencontre());
    Initialiser(AValeursPlaces, ADomaine);
    for (uint32_t cousin : ACousins) {
      courant.Acceder(cousin);
      TexteCousin(FStrCousinATracer, cousin);
      Appliquer(AValeursPlaces, ADomaine);
    }
  }
  // Finaliser runs even without a cousin, so an implementation must cope with Initialiser having
  // been followed by nothing.
  TCourantSauve<TypeRencontre> sauve(*FBaseXiSco->XiRencontre());
  Finaliser(AValeursPlaces, ADomaine);
}

// --- The direct constraints

TContrainteHorsGrille::TContrainteHorsGrille(TBaseXiSco* ABase)
    : TContrainte(ABase, Causes({DiagHorsGrille}), nullptr) {}

void TContrainteHorsGrille::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  const uint32_t d = DureeEvaluee(*this);
  const TBornesSession b = BornesSession(SessionCourante(*FBaseXiSco));
  // A one-minute meeting started inside the session cannot overrun it, and with Fin at 0 the bound
  // Fin - 1 would wrap.
  if (d < 2 || b.Fin == 0) return;
  // First start that overruns: with the end at 1080 and 15 minutes, 1066 to 1079 are forbidden
  // while 1065 ends exactly on time. The comparison prevents an unsigned wrap for a very long
  // meeting. The range already lists starts, hence the duration 0 passed below.
  const uint32_t debut = b.Fin + 1 > d ? b.Fin + 1 - d : 0;
  AValeursPlaces.Interdire(ADomaine, debut, b.Fin - 1, 0, nullptr, nullptr, DiagHorsGrille,
                           TypeGenreDiagnostic::DiagnoPourCours, false);
}

TContrainteChevauchementHeures::TContrainteChevauchementHeures(TBaseXiSco* ABase)
    : TContrainte(ABase, Causes({DiagHorsGrille}), nullptr) {}

void TContrainteChevauchementHeures::Appliquer(TValeursPlaces& AValeursPlaces,
                                               const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  const uint32_t d = DureeEvaluee(*this);
  if (d <= 1) return;
  const uint32_t p = AValeursPlaces.InfoBase().PlacesParSequence;
  const TBornesSession b = BornesSession(SessionCourante(*FBaseXiSco));
  // Begins at the first hour boundary strictly after the session's first minute: 540 for a session
  // from 480, as no start of the session can straddle 480.
  for (uint32_t heure = (b.Debut / p + 1) * p; heure <= b.Fin; heure += p) {
    // With 15 minutes and the boundary 600, the starts 586 to 599 straddle it, while 585 ends on
    // it and stays allowed. A meeting of more than 60 minutes keeps no start before the last
    // boundary.
    const uint32_t premier = heure + 1 > d ? heure + 1 - d : 0;
    for (uint32_t s = premier; s < heure; ++s)
      AValeursPlaces.InterdirePlace(ADomaine, s, DiagHorsGrille,
                                    TypeGenreDiagnostic::DiagnoPourCours, false);
  }
}

TContrainteIndisponibilitesSessionRencontre::TContrainteIndisponibilitesSessionRencontre(
    TBaseXiSco* ABase)
    : TContrainte(ABase, Causes({DiagIndisponibiliteCours}), nullptr) {}

void TContrainteIndisponibilitesSessionRencontre::Appliquer(TValeursPlaces& AValeursPlaces,
                                                            const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  const uint32_t session = FBaseXiSco->XiSessionRencontre()->Courant()->NumeroArticleCourant();
  InterdireIndisponibilites(*FBaseXiSco, *this, AValeursPlaces, ADomaine, GR_Session, session);
}

TContrainteIndisponibilitesRessourceRencontre::TContrainteIndisponibilitesRessourceRencontre(
    TBaseXiSco* ABase)
    : TContrainte(ABase, Causes({DiagIndisponibiliteDureRessource}), nullptr) {}

void TContrainteIndisponibilitesRessourceRencontre::Appliquer(TValeursPlaces& AValeursPlaces,
                                                              const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  const TypeRessourceContexte& r = Contexte()->RessourceAEvaluer;
  // Any genre but Groupe is read as a teacher, which holds because this level is applied only in
  // the passes for the teacher and the responsibles.
  const TypeGenreRencontre genre =
      r.Genre == TypeGenreRessource::Groupe ? GR_Responsable : GR_Professeur;
  InterdireIndisponibilites(*FBaseXiSco, *this, AValeursPlaces, ADomaine, genre, r.Numero);
}

// --- The cousin constraints

TContrainteNonSimultaneiteRessourceRencontre::TContrainteNonSimultaneiteRessourceRencontre(
    TBaseXiSco* ABase)
    : TContrainteIndirecteRencontre(ABase, Causes({DiagOccupe, DiagOccupeVerrouilleDure}),
                                    nullptr) {}

void TContrainteNonSimultaneiteRessourceRencontre::Appliquer(TValeursPlaces& AValeursPlaces,
                                                             const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  const TypeRencontre& cousin = RencontreCourante(*FBaseXiSco);
  uint32_t c = 0, f = 0;
  if (!MinutesCousin(cousin, c, f)) return;
  const TypeDiagnostic cause = cousin.Etat == TypeEtatCours::Impose ? DiagOccupeVerrouilleDure
                               : cousin.Etat == TypeEtatCours::Pose ? DiagOccupe
                                                                    : DiagAucun;
  const TContexteContraintes& contexte = *Contexte();
  const uint32_t d = contexte.CoursAEvaluer.Duree;
  const TypeTestSolutionEchec* test =
      static_cast<TJeuDeContraintesRencontres*>(Jeu())->ModeSolutionEchec();
  int32_t increment = 0;
  // The method receives the cousin first, then the evaluated meeting. When it accepts, the
  // overlapping starts take its increment instead of being forbidden, so they remain candidates.
  // The null and empty checks must come before the call.
  if (contexte.AvecOption(oeAvecSolutionEchec) && test && *test &&
      (*test)(FBaseXiSco->XiRencontre()->Courant()->NumeroArticleCourant(),
              contexte.CoursAEvaluer.Numero, increment)) {
    AValeursPlaces.Incrementer(ADomaine, c, f - 1, d, nullptr, increment, nullptr, cause,
                               TypeGenreDiagnostic::DiagnoPourRessource);
    return;
  }
  // With a cousin from 600 to 619 and a 15-minute meeting, the starts 586 to 619 are lost. Start
  // 620 stays open here; a break is left to TContrainteSuccessionRencontre.
  AValeursPlaces.Interdire(ADomaine, c, f - 1, d, nullptr, nullptr, cause,
                           TypeGenreDiagnostic::DiagnoPourRessource, true);
}

TContrainteSuccessionRencontre::TContrainteSuccessionRencontre(TBaseXiSco* ABase)
    : TContrainteIndirecteRencontre(ABase, Causes({DiagIndisponibiliteSoupleCours}), nullptr),
      FGenants(int32_t(KPlacesRencontre)) {}

namespace {

// The session's break for the genre evaluated; 0 for another genre.
uint32_t PauseSession(const TypeSessionRencontre& ASession, TypeGenreRessource AGenre) {
  if (AGenre == TypeGenreRessource::Professeur) return ASession.DureeInterRencontresProfesseurs;
  if (AGenre == TypeGenreRessource::Groupe) return ASession.DureeInterRencontresResponsables;
  return 0;
}

}  // namespace

// Appliquer relies on a zero break being turned away here: its range after the cousin would
// otherwise end at f - 1, before its own beginning.
bool TContrainteSuccessionRencontre::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteIndirecteRencontre::Applicable(ADomaine)) return false;
  return PauseSession(SessionCourante(*FBaseXiSco), Contexte()->RessourceAEvaluer.Genre) != 0;
}

void TContrainteSuccessionRencontre::Appliquer(TValeursPlaces& AValeursPlaces,
                                               const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  const TypeRencontre& cousin = RencontreCourante(*FBaseXiSco);
  uint32_t c = 0, f = 0;
  if (!MinutesCousin(cousin, c, f)) return;
  const TBornesSession b = BornesSession(SessionCourante(*FBaseXiSco));
  const uint32_t g =
      PauseSession(SessionCourante(*FBaseXiSco), Contexte()->RessourceAEvaluer.Genre);
  const uint32_t d = DureeEvaluee(*this);
  FGenants.Vider();
  // Starts whose meeting overlaps the cousin itself, cut at the session's beginning: 586 to 619
  // for 15 minutes and a cousin from 600 to 619.
  const uint32_t premierChevauchant = std::max(b.Debut, c + 1 > d ? c + 1 - d : 0);
  for (uint32_t s = premierChevauchant; s < f; ++s) FGenants.Ajouter(KSemaine, int32_t(s));
  const TypeGenreDiagnostic genre = TypeGenreDiagnostic::DiagnoPourRessource;
  // The range holds the minutes of the break before the cousin, and a start is lost when its
  // meeting covers one of them. With c at 600, a break of 5 and 15 minutes, the minutes 595 to 599
  // exclude the starts 581 to 599; 580 is the last allowed. c - g is computed only where it stays
  // after the session's beginning, so it cannot wrap.
  if (b.Debut < c)
    AValeursPlaces.Interdire(ADomaine, uint64_t(b.Debut) + g < c ? c - g : b.Debut, c - 1, d,
                             nullptr, &FGenants, DiagIndisponibiliteSoupleCours, genre, true);
  // After the cousin the range is given directly in starts, hence the duration 0: with f at 620
  // and a break of 5, 620 to 624 are forbidden and 625 is the first allowed.
  if (f < b.Fin)
    AValeursPlaces.Interdire(ADomaine, f,
                             uint32_t(std::min<uint64_t>(b.Fin - 1, uint64_t(f) + g - 1)), 0,
                             nullptr, nullptr, DiagIndisponibiliteSoupleCours, genre, true);
}

TContrainteQualiteRessourceRencontre::TContrainteQualiteRessourceRencontre(TBaseXiSco* ABase)
    : TContrainteIndirecteRencontre(ABase, TypeDiagnostics(), nullptr) {}

void TContrainteQualiteRessourceRencontre::Initialiser(TValeursPlaces& AValeursPlaces,
                                                       const TypeDomaine& ADomaine) {
  TContrainteIndirecteRencontre::Initialiser(AValeursPlaces, ADomaine);
  // Neutral values for the minimum and maximum taken over the cousins. FPlaceLiberation still at 0
  // in Finaliser means that no cousin occupied a minute.
  FPlaceDebutPresence = KPlacesRencontre;
  FPlaceLiberation = 0;
  FDistance.fill(TypeDistance{});
}

// Writes no value: it records the cousin in the fields, and Finaliser turns them into penalties
// once all the cousins are known.
void TContrainteQualiteRessourceRencontre::Appliquer(TValeursPlaces&, const TypeDomaine&) {
  const TypeRencontre& cousin = RencontreCourante(*FBaseXiSco);
  uint32_t c = 0, f = 0;
  if (!MinutesCousin(cousin, c, f)) return;
  const TBornesSession b = BornesSession(SessionCourante(*FBaseXiSco));
  const uint32_t d = DureeEvaluee(*this);
  // Overlapping starts get 0 on both sides. These zeros are what stops a walk begun from another
  // cousin.
  for (uint32_t s = c >= d ? c - d + 1 : 0; s < f; ++s) FDistance[s] = {0, 0};
  FPlaceDebutPresence = std::min(FPlaceDebutPresence, c);
  FPlaceLiberation = std::max(FPlaceLiberation, f);
  if (c >= d) {
    // Backward from the last start that ends at the cousin.
    uint32_t n = 0;
    // Apres counts from the cousin after the gap and Avant from the gap's other edge, both from 1.
    // For 10 minutes and cousins at 600 to 619 and 650 to 659, the gap holds the starts 620 to
    // 640: 620 gets Avant 1 and Apres 21, 640 the reverse. The signed index lets the loop end when
    // the session begins at 0.
    for (int64_t s = int64_t(c) - d; s >= int64_t(b.Debut) && FDistance[size_t(s)].Apres != 0; --s)
      FDistance[size_t(s)].Apres = ++n;
    for (uint32_t i = 0; i < n; ++i) FDistance[c - d - i].Avant = n - i;
  }
  if (uint64_t(c) + d <= KPlacesRencontre) {
    // Forward from the first start after the cousin.
    uint32_t n = 0;
    // Numbers the starts up to the next cousin already recorded or the session's end; a cousin
    // visited later renumbers the part it cuts off.
    for (uint32_t s = f; s < b.Fin && FDistance[s].Avant != 0; ++s) FDistance[s].Avant = ++n;
    for (uint32_t i = 0; i < n; ++i) FDistance[f + i].Apres = n - i;
  }
}

void TContrainteQualiteRessourceRencontre::Finaliser(TValeursPlaces& AValeursPlaces,
                                                     const TypeDomaine& ADomaine) {
  TContrainteIndirecteRencontre::Finaliser(AValeursPlaces, ADomaine);
  if (FPlaceLiberation == 0) return;
  const TypeGenreRessource genreRessource = Contexte()->RessourceAEvaluer.Genre;
  const bool personne = genreRessource == TypeGenreRessource::Professeur ||
                        genreRessource == TypeGenreRessource::Groupe;
  const TypeRegroupementRencontre regroupement =
      FBaseXiSco->ParametresCalculateur()->GetRegroupementRencontres();
  // Weight per minute of longer presence: -30 for a teacher and -35 for a responsible when the
  // settings group the meetings of that kind, -5 otherwise.
  int32_t a = 0;
  if (genreRessource == TypeGenreRessource::Professeur)
    a = regroupement.Contient(rrProfs) ? -30 : -5;
  else if (genreRessource == TypeGenreRessource::Groupe)
    a = regroupement.Contient(rrResponsables) ? -35 : -5;
  const TBornesSession b = BornesSession(SessionCourante(*FBaseXiSco));
  const uint32_t d = DureeEvaluee(*this);
  const TypeGenreDiagnostic genre = TypeGenreDiagnostic::DiagnoPourRessource;
  // Clamped while still in 64 bits, since narrowing first could change the value or its sign.
  auto penalite = [](int64_t v) {
    return int32_t(std::clamp<int64_t>(v, -KValeurMax, KValeurMax));
  };
  if (a != 0) {
    // Before the first cousin, a start costs the minutes it adds to the presence: with presence
    // from 600, 15 minutes and weight -30, start 585 loses 450 and start 570 loses 900.
    if (uint64_t(b.Debut) + d <= FPlaceDebutPresence)
      for (uint32_t s = b.Debut; s + d <= FPlaceDebutPresence; ++s)
        AValeursPlaces.IncrementerPlace(
            ADomaine, s, penalite(int64_t(a) * (FPlaceDebutPresence - s)), DiagAucun, genre);
    // After the last cousin, the added presence runs to the meeting's end: for a person free at
    // 660, start 660 with 15 minutes also loses 450 at weight -30.
    for (uint32_t s = FPlaceLiberation; s < b.Fin; ++s)
      AValeursPlaces.IncrementerPlace(ADomaine, s,
                                      penalite(int64_t(a) * (int64_t(d) + s - FPlaceLiberation)),
                                      DiagAucun, genre);
  }
  if (!personne) return;
  for (uint32_t s = FPlaceDebutPresence + 1; s + 2 <= FPlaceLiberation && s < KPlacesRencontre;
       ++s) {
    const TypeDistance& x = FDistance[s];
    if (x.Avant == 0 || x.Avant == KNonFixe || x.Apres == KNonFixe) continue;
    // The penalty is the idle time left around the meeting plus its smaller part once more, which
    // favours starts against a cousin. In a gap of 21 starts, the first gives 21 + 2 - 3 = 20 and
    // the middle one 11 + 22 - 3 = 30; an exact fit, 1 and 1, gives 0.
    const int64_t grand = std::max(x.Avant, x.Apres), petit = std::min(x.Avant, x.Apres);
    if (const int64_t p = grand + 2 * petit - 3)
      AValeursPlaces.IncrementerPlace(ADomaine, s, penalite(-p), DiagAucun, genre);
  }
}

// --- Unit-level

std::unique_ptr<TJeuDeContraintesRencontres> CreerJeuDeContraintesRencontres(
    TBaseXiSco* ABaseXiSco) {
  auto jeu = std::make_unique<TJeuDeContraintesRencontres>(
      ABaseXiSco, std::make_unique<TContexteContraintes>(GrilleRencontres()));
  // This level depends on no person and runs once per application; the two levels below run again
  // in each pass.
  std::vector<std::unique_ptr<TContrainte>> cours;
  cours.push_back(std::make_unique<TContrainteHorsGrille>(ABaseXiSco));
  cours.push_back(std::make_unique<TContrainteChevauchementHeures>(ABaseXiSco));
  cours.push_back(std::make_unique<TContrainteIndisponibilitesSessionRencontre>(ABaseXiSco));
  jeu->AjouterContraintes(ncContrainteDeCours, std::move(cours));
  std::vector<std::unique_ptr<TContrainte>> ressource;
  ressource.push_back(std::make_unique<TContrainteIndisponibilitesRessourceRencontre>(ABaseXiSco));
  jeu->AjouterContraintes(ncContrainteDeRessource, std::move(ressource));
  std::vector<std::unique_ptr<TContrainte>> cousins;
  cousins.push_back(std::make_unique<TContrainteNonSimultaneiteRessourceRencontre>(ABaseXiSco));
  cousins.push_back(std::make_unique<TContrainteSuccessionRencontre>(ABaseXiSco));
  cousins.push_back(std::make_unique<TContrainteQualiteRessourceRencontre>(ABaseXiSco));
  jeu->AjouterContraintes(ncContrainteDeCousin, std::move(cousins));
  return jeu;
}

// Unlike GarderCousins, keeps the meetings that are not placed.
std::vector<uint32_t> RencontresLiees(TBaseXiSco* ABase, uint32_t ARencontre, bool AAvecElle) {
  TypeRencontre rencontre;
  ABase->XiRencontre()->LireExistant(ARencontre, rencontre);
  std::vector<uint32_t> r;
  ABase->XiRencontre()->RencontresProfesseurSession(rencontre.NumeroSessionRencontre,
                                                    rencontre.NumeroProfesseur, r);
  std::vector<uint32_t> responsables, leurs;
  TXiRelationRencontreResponsable* relations = ABase->XiRelationRencontreResponsable();
  relations->ResponsablesRencontre(ARencontre, responsables);
  for (uint32_t responsable : responsables) {
    relations->RencontresResponsable(responsable, leurs);
    for (uint32_t n : leurs) {
      const TypeRencontre* m = ABase->XiRencontre()->TrouverArticle(n);
      if (m && m->NumeroSessionRencontre == rencontre.NumeroSessionRencontre) r.push_back(n);
    }
  }
  // A meeting sharing both the teacher and a responsible arrives more than once; unique removes
  // only neighbours, so the sort must come first.
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  if (!AAvecElle) r.erase(std::remove(r.begin(), r.end(), ARencontre), r.end());
  return r;
}

// Adds to AGenantes without emptying it. When the result is false, the set may already hold
// conflicts found before the imposed meeting.
bool RencontresGenantes(TBaseXiSco* ABase, uint32_t ARencontre, uint32_t APlace,
                        TypeEnsembleCardinal& AGenantes, bool AAccepterImposees) {
  TypeRencontre rencontre;
  ABase->XiRencontre()->LireExistant(ARencontre, rencontre);
  const uint64_t fin = uint64_t(APlace) + rencontre.Duree;
  for (uint32_t n : RencontresLiees(ABase, ARencontre, false)) {
    const TypeRencontre& m = ABase->XiRencontre()->Article(n);
    // The ranges exclude their ends: a 15-minute meeting at 600 does not conflict with one
    // starting at 615, but does with one at 614.
    if (!(APlace < uint64_t(m.Place) + m.Duree && m.Place < fin)) continue;
    if (!AAccepterImposees && m.Etat == TypeEtatCours::Impose) return false;
    AGenantes.Add(n);
  }
  return true;
}

// --- TEvaluateurRencontre

TEvaluateurRencontre::TEvaluateurRencontre(TBaseXiSco* ABase)
    : FBaseXiSco(ABase),
      FContraintes(CreerJeuDeContraintesRencontres(ABase)),
      FValeursPlaces(
          std::make_unique<TValeursPlaces>(FContraintes->ContexteRencontres()->InfoBase)),
      FDiagnostics(std::make_unique<TDiagnostics>(
          ABase, KPlacesRencontre, TypeDomaine::DepuisValeur(TypeDomaine::Masque))) {}

TEvaluateurRencontre::~TEvaluateurRencontre() = default;

// The pointers handed out name objects the evaluator owns, and the next evaluation overwrites
// their contents. The new non-urgence is stored in the meeting.
uint32_t TEvaluateurRencontre::EvaluerRencontre(uint32_t ARencontre, bool AAvecDiagnostic,
                                                TDiagnostics*& ADiagnostics,
                                                TValeursPlaces*& AValeursPlaces,
                                                const TypeDiagnostics& ADiagnosticsInactifs) {
  const uint32_t r = EvaluerPlacesRencontre(ARencontre, 0, ADiagnosticsInactifs, AAvecDiagnostic,
                                            nullptr, KPlacesRencontre, true);
  ADiagnostics = AAvecDiagnostic ? FDiagnostics.get() : nullptr;
  AValeursPlaces = FValeursPlaces.get();
  return r;
}

// Gives KPlacesRencontre when no start qualifies. The non-urgence is stored here too, computed
// from the starts between the two bounds alone.
uint32_t TEvaluateurRencontre::MeilleurePlaceRencontre(
    uint32_t ARencontre, uint32_t APlaceDebut, const TypeDiagnostics& ADiagnosticsInactifs,
    const TypeTestSolutionEchec* AModeSolutionEchec, uint32_t APlaceFin) {
  return EvaluerPlacesRencontre(ARencontre, APlaceDebut, ADiagnosticsInactifs, false,
                                AModeSolutionEchec, APlaceFin, true);
}

// An absent meeting or person counts as impossible, a meeting not placed as possible. The meeting
// is not its own cousin, so only others can occupy its place. A break that is too short does not
// count, as its cause is not among the three tested.
bool TEvaluateurRencontre::PlaceRencontreImpossiblePourResponsable(uint32_t ANumeroRencontre,
                                                                   uint32_t ANumeroResponsable) {
  const TypeRencontre* r = FBaseXiSco->XiRencontre()->TrouverArticle(ANumeroRencontre);
  if (!r || FBaseXiSco->XiResponsable()->ArticleAbsent(ANumeroResponsable)) return true;
  if (r->Place >= KPlacesRencontre || !RencontreEstPlacee(*r)) return false;
  const uint32_t place = r->Place;
  EvaluerPlacesRencontre(ANumeroRencontre, place, TypeDiagnostics(), true, nullptr, place, false);
  const TypeDiagnostics d = FDiagnostics->DiagnosticsRessourceNumeroDuGenre(
      TypeGenreRessource::Groupe, ANumeroResponsable,
      TypeDomaine::DepuisValeur(TypeDomaine::Masque), place);
  return d.Contient(DiagOccupe) || d.Contient(DiagOccupeVerrouilleDure) ||
         d.Contient(DiagIndisponibiliteDureRessource);
}

void TEvaluateurRencontre::InvaliderSaufRencontre(uint32_t ARencontre) {
  FValeursPlaces->InvaliderSaufCours(ARencontre);
}

bool TEvaluateurRencontre::PresenceIndisponibiliteDure(uint32_t ANumeroRencontre, uint32_t APlace) {
  TypeDiagnostics inactifs;
  // Everything is switched off, then five causes are switched on again; of these, only the
  // resource's unavailability decides the result.
  for (int32_t d = 0; d < KNombreDiagnostics; ++d) inactifs.Inclure(TypeDiagnostic(d));
  for (TypeDiagnostic d : {DiagIndisponibiliteDureRessource, DiagOccupeCoursPrioritaire, DiagOccupe,
                           DiagOccupeVerrouilleDure, DiagHorsGrille})
    inactifs.Exclure(d);
  EvaluerPlacesRencontre(ANumeroRencontre, APlace, inactifs, true, nullptr, APlace, false);
  // Tested after the evaluation, so an absent meeting still raises, and before the diagnostics are
  // asked about a place outside the day.
  if (APlace >= KPlacesRencontre) return false;
  return FDiagnostics
      ->DiagnosticsCumulRessources(TypeDomaine::DepuisValeur(TypeDomaine::Masque), APlace)
      .Contient(DiagIndisponibiliteDureRessource);
}

// The constraints are applied to the whole day; the two bounds only limit which starts are then
// compared and counted.
uint32_t TEvaluateurRencontre::EvaluerPlacesRencontre(
    uint32_t ARencontre, uint32_t APlaceDebut, const TypeDiagnostics& ADiagnosticsInactifs,
    bool AAvecDiagnostic, const TypeTestSolutionEchec* AModeSolutionEchec, uint32_t APlaceFin,
    bool AEcrireNonUrgence) {
  const bool avecTest = AModeSolutionEchec && *AModeSolutionEchec;
  FContraintes->AppliquerContraintesRencontreNumero(
      ARencontre, AAvecDiagnostic ? FDiagnostics.get() : nullptr, *FValeursPlaces,
      ADiagnosticsInactifs, avecTest ? AModeSolutionEchec : nullptr);
  TXiRencontre* table = FBaseXiSco->XiRencontre();
  TypeRencontre rencontre;
  table->LireExistant(ARencontre, rencontre);
  // By reference: a copy of the session would copy its label.
  const TBornesSession b = BornesSession(FBaseXiSco->XiSessionRencontre()
                                             ->GetArticleExistant(rencontre.NumeroSessionRencontre)
                                             ->Enregistrement);

  // Twice the stored non-urgence, without overflow. With a test method a start must exceed it: for
  // 40 stored, a value of 80 is dropped and 81 kept.
  int32_t seuil = rencontre.NonUrgence;
  TMethodesMathematique::IncrementerSansDebordement(seuil, rencontre.NonUrgence);
  struct TypeCandidat {
    int32_t Valeur = KValeurImpossible;
    uint32_t Place = KPlacesRencontre;
  };
  // A place of KPlacesRencontre marks a slot still empty. With values 10, 30, 30 and 20 at 600 to
  // 603, the best ends as 601 and the second as 602.
  TypeCandidat meilleur, second;
  int32_t nombre = 0;
  const uint32_t premier = std::max(APlaceDebut, b.Debut);
  // Last start that ends within the session: 1065 for an end at 1080 and 15 minutes. Signed,
  // because a meeting longer than Fin gives a negative bound, and so an empty loop.
  const int64_t dernier = std::min<int64_t>(
      {int64_t(APlaceFin), int64_t(b.Fin) - rencontre.Duree, int64_t(KPlacesRencontre) - 1});
  for (int64_t p = premier; p <= dernier; ++p) {
    const uint32_t s = uint32_t(p);
    if (!FValeursPlaces->Possible(KSemaine, s)) continue;
    const int32_t v = FValeursPlaces->GetValeur(KSemaine, s);
    if (avecTest && v <= seuil) continue;
    ++nombre;
    // Ascending starts: an equal value never displaces an earlier start.
    if (v > second.Valeur || second.Place == KPlacesRencontre) {
      if (v > meilleur.Valeur || meilleur.Place == KPlacesRencontre) {
        second = meilleur;
        meilleur = {v, s};
      } else {
        second = {v, s};
      }
    }
  }

  int32_t u;
  if (nombre == 0) {
    FResponsables.clear();
    FBaseXiSco->XiRelationRencontreResponsable()->ResponsablesRencontre(ARencontre, FResponsables);
    u = TMethodesMathematique::ProduitSansDebordement(FOptionsEval.CoefNonUrgenceDernierePlace,
                                                      int32_t(rencontre.Duree));
    TMethodesMathematique::IncrementerSansDebordement(u, int32_t(FResponsables.size()));
  } else {
    // With two starts or more this is zero or below: values 30 and 10 give -20, and a wider lead
    // of the best start lowers the non-urgence further. With a single start, the second still
    // holds KValeurImpossible.
    u = second.Valeur;
    TMethodesMathematique::IncrementerSansDebordement(u, -meilleur.Valeur);
  }
  u = TMethodesMathematique::ProduitSansDebordement(FOptionsEval.CoefNonUrgencePartieValeurs, u);
  // The square fits in 32 bits: 1440 starts at most give 2073600.
  TMethodesMathematique::IncrementerSansDebordement(
      u, TMethodesMathematique::ProduitSansDebordement(FOptionsEval.CoefNonUrgenceNombrePlaces,
                                                       nombre * nombre));
  TMethodesMathematique::IncrementerSansDebordement(
      u, FOptionsEval.IncrementNonUrgenceParPriorite[PrioriteRencontre(rencontre)]);
  // The two place checks pass false, so that asking a question leaves the table unchanged; an
  // equal value is not written again.
  if (AEcrireNonUrgence && u != rencontre.NonUrgence) {
    rencontre.NonUrgence = u;
    table->Modifier(ARencontre, rencontre);
  }
  return meilleur.Place;
}

}  // namespace tessaron
