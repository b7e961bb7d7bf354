/*
 * Completes the parent-teacher meetings of a session, for a whole class or for one pupil. Each
 * pupil's existing meetings are first brought into line with the current legal responsibles and
 * with the pupil's choice of separate or joint meetings. Then, teacher by teacher, the code works
 * out the subjects to discuss, pairs the meetings of separated responsibles, creates what is
 * lacking, hands out the subjects and removes surplus meetings. One object serves a whole run and
 * keeps its working state in fields, so the steps depend on their order: pupil, then responsibles,
 * then teacher. Tables are only read here; changes go through the services and the FRemplacer
 * callback.
 */
#include "school/services/GenerationRencontres.h"

#include <algorithm>
#include <utility>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Exceptions.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationRencontreMatiere.h"
#include "school/interfaces/life/ServiceSco_RelationRencontreResponsable.h"
#include "school/interfaces/life/ServiceSco_RencontreDirect.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoRencontres.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/queries/grading/RequetesEquipePedagogique.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/timetable/RequetesRencontres.h"

namespace tessaron {

namespace {

bool Contient(const std::vector<uint32_t>& AListe, uint32_t AValeur) {
  return std::find(AListe.begin(), AListe.end(), AValeur) != AListe.end();
}

bool ARelationEleveResponsable(TBaseXiSco* B, uint32_t AEleve) {
  return !B->XiRelationEleveResponsable()->ListerParEleve(AEleve).empty();
}

}  // namespace

void TInternesServiceRencontre::DeterminerStatutsCoursEtAnnulationsPrisEnCompte(
    bool AAvecCoursExceptionnels, TypeStatutsCours& AStatuts,
    TypeCausesAnnulationCours& AAnnulations) {
  // Both results are overwritten, so nothing the caller left in them survives. Without exceptional
  // lessons only normal teaching counts and no cancellation cause is accepted.
  AStatuts = TypeStatutsCours{TypeStatutCours::EnseignementNormal};
  AAnnulations = TypeCausesAnnulationCours{};
  if (!AAvecCoursExceptionnels) return;
  AStatuts.Inclure(TypeStatutCours::EnseignementRemplacement);
  AStatuts.Inclure(TypeStatutCours::EnseignementAnnule);
  AStatuts.Inclure(TypeStatutCours::EnseignementHistorique);
  for (TypeCauseAnnulationCours c :
       {cacAbsence, cacManuelle, cacPourFairePlace, cacTemporaire, cacSubstitut, cacSessionConseil,
        cacConseilDeClasse, cacHistorique, cacMalveroSuperposition})
    AAnnulations.Inclure(c);
}

TInternesServiceRencontre::TInternesServiceRencontre(
    IServiceRencontreDirect* AServiceRencontre, TBaseXiSco* ABase,
    const TRemplacerResponsableDeRencontre& ARemplacer, uint32_t ANumeroSession,
    uint32_t AChoixResponsable)
    : FServiceRencontre(AServiceRencontre),
      FBaseXiSco(ABase),
      FRemplacer(ARemplacer),
      FNoSession(ANumeroSession),
      FChoixResponsable(AChoixResponsable) {
  TBaseXiSco* B = FBaseXiSco;
  FNoMatiereVide = B->XiMatiere()->NumeroMatiereVide();
  FDomaineDeLaSession = B->RequetesRencontres()->DomaineDeLaSession(ANumeroSession);
  // An empty session domain has no bounds to ask for, so the two dates then keep the values they
  // had before this call.
  if (!FDomaineDeLaSession.EstVide())
    B->ParametresAnnee()->GetBornesDatesDomaine(FDomaineDeLaSession, FDateDebut, FDateFin);
  TypeSessionRencontre s;
  B->XiSessionRencontre()->LireExistant(ANumeroSession, s);
  FDureeParDefaut = s.DureeRencontreParDefaut;
  FDoublerDureeParDefaut = s.DoublerDureeRencontreParDefaut;
  FChoixMatiereRencontre = s.ChoixMatiereRencontre;
}

void TInternesServiceRencontre::CompleterRencontresDeClassePourSession(
    IServiceRencontreDirect* AServiceRencontre, TBaseXiSco* ABase,
    const TRemplacerResponsableDeRencontre& ARemplacer, uint32_t ANumeroSession,
    uint32_t ANumeroClasse) {
  // The 3 selects both legal responsibles, see CalculerResponsables. The same object serves all
  // the pupils of the class, which works because TraiterEleve resets what belongs to one pupil.
  TInternesServiceRencontre g(AServiceRencontre, ABase, ARemplacer, ANumeroSession, 3);
  for (uint32_t e :
       ABase->RequetesRencontres()->ListerElevesDeClassePourSession(ANumeroClasse, ANumeroSession))
    if (ARelationEleveResponsable(ABase, e)) g.TraiterEleve(e, ANumeroClasse);
}

void TInternesServiceRencontre::CompleterRencontresDeElevePourSession(
    IServiceRencontreDirect* AServiceRencontre, TBaseXiSco* ABase,
    const TRemplacerResponsableDeRencontre& ARemplacer, uint32_t ANumeroSession,
    uint32_t ANumeroEleve, uint32_t AChoixResponsable) {
  TInternesServiceRencontre g(AServiceRencontre, ABase, ARemplacer, ANumeroSession,
                              AChoixResponsable);
  // The first date is passed as both bounds: the class that counts is the one the pupil is in on
  // the day the session starts, even if the pupil changes class later.
  const uint32_t LClasse =
      ABase->RequetesEleve()->ClasseDEleve(ANumeroEleve, g.FDateDebut, g.FDateDebut);
  // Nothing is created and no error is raised when the pupil has no class that day, the class is
  // not part of the session, or the pupil has no responsible.
  if (LClasse != 0 &&
      ABase->XiRelationClasseSessionRencontre()->ClasseDansSession(LClasse, ANumeroSession) &&
      ARelationEleveResponsable(ABase, ANumeroEleve))
    g.TraiterEleve(ANumeroEleve, LClasse);
}

std::vector<uint32_t> TInternesServiceRencontre::ParentsLegaux() const {
  TXiRelationEleveResponsable* t = FBaseXiSco->XiRelationEleveResponsable();
  std::vector<uint32_t> r;
  // A vacant rank gives 0 and is skipped; one person holding both ranks is listed once.
  for (uint32_t LRang : {1u, 2u})
    if (const uint32_t p = t->GetResponsableLegal(FNoEleve, LRang); p != 0 && !Contient(r, p))
      r.push_back(p);
  return r;
}

uint32_t TInternesServiceRencontre::PremierResponsable(uint32_t ARencontre) const {
  const std::vector<uint32_t> l =
      FBaseXiSco->XiRelationRencontreResponsable()->ListerResponsablesDeRencontre(ARencontre);
  // 0 stands for a meeting without responsible. It is never a key of
  // FAutreResponsableEleveSepareParResponsable, so the lookups made with it simply find nothing.
  return l.empty() ? 0 : l.front();
}

void TInternesServiceRencontre::TraiterEleve(uint32_t AEleve, uint32_t AClasse) {
  TBaseXiSco* B = FBaseXiSco;
  FNoEleve = AEleve;
  FRencontresSeparees = B->XiEleve()->GetRencontresSepareesDesResponsables(AEleve);
  // Emptied before the query fills it, so that no presence of the previous pupil remains.
  FDomainePresence = TypeDomaine();
  B->RequetesEleve()->DomaineAppartenanceClasse(AEleve, AClasse, FDateDebut, FDateFin, true,
                                                FDomainePresence);
  // Reconciling comes first because it changes who attends the meetings, and the separation step
  // then tests how many responsibles each one has. Both run even if no teacher is found below.
  ReconcilierResponsables();
  AppliquerSeparationResponsables();

  FListeMatiereDureeParProf.Vider();
  TypeSessionRencontre s;
  B->XiSessionRencontre()->LireExistant(FNoSession, s);
  TypeStatutsCours LStatuts;
  TypeCausesAnnulationCours LAnnulations;
  DeterminerStatutsCoursEtAnnulationsPrisEnCompte(s.AvecCoursExceptionnels, LStatuts, LAnnulations);
  B->RequetesEquipePedagogique()->EnsembleEquipePedagogiqueDeLEleve(
      AEleve, FDomainePresence, AClasse, LAnnulations, LStatuts, &FListeMatiereDureeParProf,
      s.AvecCoursGAEV ? TypeModeGAEV::mgTous : TypeModeGAEV::mgSansGAEV, true, false, false);
  std::vector<uint32_t> LProfesseurs = FListeMatiereDureeParProf.NumerosRessource();
  if (LProfesseurs.empty()) return;
  // The list's own order is a hash's: by number, the same from run to run.
  std::sort(LProfesseurs.begin(), LProfesseurs.end());
  // Must precede PreparerProfesseur, which filters the existing meetings by FResponsables and
  // pairs them through the map filled here.
  CalculerResponsables();
  if (FResponsables.empty()) return;
  for (uint32_t p : LProfesseurs) {
    PreparerProfesseur(p);
    // A teacher left with no subject to discuss should have no meeting: those already there with
    // the selected responsibles are deleted instead of completed.
    if (FMatieresATraiter.empty()) {
      if (!FRencontresExistantes.empty())
        FServiceRencontre->SupprimerTableau(FRencontresExistantes,
                                            OOT_ContinuerSiErreurRetourSucces);
    } else {
      TraiterProfesseur();
    }
  }
}

void TInternesServiceRencontre::ReconcilierResponsables() {
  TBaseXiSco* B = FBaseXiSco;
  TXiRelationRencontreResponsable* t = B->XiRelationRencontreResponsable();
  // The yardstick is both legal responsibles, whatever FChoixResponsable says, so completing for
  // one parent does not push the other out of a meeting.
  const std::vector<uint32_t> R = ParentsLegaux();
  for (uint32_t q : B->XiRencontre()->ListerParEleveEtSession(FNoEleve, FNoSession)) {
    const uint32_t LProfesseur = B->XiRencontre()->GetNumeroProfesseur(q);
    std::vector<uint32_t> M = t->ListerResponsablesDeRencontre(q);
    std::sort(M.begin(), M.end());
    for (uint32_t LAncien : M) {
      if (Contient(R, LAncien)) continue;
      // An earlier turn of this loop may have replaced or detached someone, so the meeting is
      // looked up again before it is touched.
      if (!B->XiRencontre()->ArticleExiste(q)) break;
      std::vector<uint32_t> LCandidats;
      // Candidates are recomputed for each outgoing responsible, so a replacement just made
      // counts. With legal responsibles 7 and 9 and a meeting attended by 5 and 7, 5 has to go and
      // 9 is the only candidate. If 9 has no meeting yet with this teacher for this pupil, 9 takes
      // the place of 5; otherwise 5 is just taken off.
      for (uint32_t c : R)
        if (!t->ResponsableDeRencontre(q, c)) LCandidats.push_back(c);
      std::sort(LCandidats.begin(), LCandidats.end());
      uint32_t LNouveau = 0;
      for (uint32_t c : LCandidats)
        if (!t->ResponsableARencontreAvec(FNoSession, c, LProfesseur, FNoEleve)) {
          LNouveau = c;
          break;
        }
      if (LNouveau != 0)
        FRemplacer(q, LAncien, LNouveau);
      else
        FServiceRencontre->SupprimerOuDetacherResponsable(q, LAncien);
    }
  }
}

void TInternesServiceRencontre::AppliquerSeparationResponsables() {
  TBaseXiSco* B = FBaseXiSco;
  if (!ARelationEleveResponsable(B, FNoEleve)) return;
  TRequetesRencontres* q = B->RequetesRencontres();
  // Each service call is made only if some meeting contradicts the pupil's setting, so a pupil
  // already in order causes no write.
  if (FRencontresSeparees && q->RencontresAvecPlusieursResponsables(FNoEleve, FNoSession))
    FServiceRencontre->SeparerResponsablesDElevePourSession(FNoEleve, FNoSession);
  else if (!FRencontresSeparees && q->RencontresAvecUnSeulResponsable(FNoEleve, FNoSession))
    FServiceRencontre->ReunirResponsablesDElevePourSession(FNoEleve, FNoSession);
}

void TInternesServiceRencontre::CalculerResponsables() {
  TXiRelationEleveResponsable* t = FBaseXiSco->XiRelationEleveResponsable();
  const uint32_t a = t->GetResponsableLegal(FNoEleve, 1);
  const uint32_t b = t->GetResponsableLegal(FNoEleve, 2);
  FResponsables.clear();
  // The choice is 1 for the first legal responsible, 2 for the second and 3 for both. Any other
  // value leaves the set empty, and TraiterEleve then stops before the teachers.
  if (a != 0 && (FChoixResponsable == 1 || FChoixResponsable == 3)) FResponsables.insert(a);
  if (b != 0 && (FChoixResponsable == 2 || FChoixResponsable == 3)) FResponsables.insert(b);
  FAutreResponsableEleveSepareParResponsable.clear();
  // Filled in both directions, and only for two distinct responsibles met separately. Elsewhere an
  // empty map is the sign that meetings are not to be paired.
  if (FRencontresSeparees && a != 0 && b != 0 && a != b) {
    FAutreResponsableEleveSepareParResponsable[a] = b;
    FAutreResponsableEleveSepareParResponsable[b] = a;
  }
}

bool TInternesServiceRencontre::EstAppariee(uint32_t ARencontre) const {
  return FAutreRencontreAutreResponsableParRencontre.contains(ARencontre);
}

// Stored both ways, so either meeting finds its twin and the map holds two entries per pair;
// PreparerProfesseur relies on that count.
void TInternesServiceRencontre::Lier(uint32_t A, uint32_t AB) {
  FAutreRencontreAutreResponsableParRencontre[A] = AB;
  FAutreRencontreAutreResponsableParRencontre[AB] = A;
}

// Links the meeting with the first free candidate attended by the other responsible. It does
// nothing if the meeting is already paired, if its first responsible is not one of the separated
// two, or if no candidate fits.
void TInternesServiceRencontre::Apparier(uint32_t ARencontre,
                                         const std::vector<uint32_t>& ACandidates) {
  if (EstAppariee(ARencontre)) return;
  const auto i = FAutreResponsableEleveSepareParResponsable.find(PremierResponsable(ARencontre));
  if (i == FAutreResponsableEleveSepareParResponsable.end()) return;
  TXiRelationRencontreResponsable* t = FBaseXiSco->XiRelationRencontreResponsable();
  for (uint32_t c : ACandidates)
    if (c != ARencontre && !EstAppariee(c) && t->ResponsableDeRencontre(c, i->second)) {
      Lier(ARencontre, c);
      return;
    }
}

void TInternesServiceRencontre::PreparerProfesseur(uint32_t AProfesseur) {
  TBaseXiSco* B = FBaseXiSco;
  FNoProfesseur = AProfesseur;
  FRencontresTraitees.clear();
  FRencontresParMatiereExistantes.clear();
  FRencontresExistantes.clear();
  FAutreRencontreAutreResponsableParRencontre.clear();
  FMatieresModifieesParRencontreExistante.clear();
  FMatieresATraiter.clear();
  // A working copy, because the fallback below changes the choice for this teacher alone and the
  // session's choice must hold for the next one.
  FChoixMatiereRencontreATraiter = FChoixMatiereRencontre;
  const auto Utile = [&](uint32_t m) { return m != 0 && m != FNoMatiereVide; };

  // A teacher without a usable preferred subject falls through to the next test and gets the
  // subject taught longest to the pupil. The base's empty subject never counts as usable.
  if (FChoixMatiereRencontreATraiter == GCMR_PreferentielleProf) {
    const uint32_t LPref = B->XiProfesseur()->GetNumeroMatierePref(AProfesseur);
    if (Utile(LPref))
      FMatieresATraiter.insert(LPref);
    else
      FChoixMatiereRencontreATraiter = GCMR_LaPlusEnseignee;
  }
  if (FChoixMatiereRencontreATraiter == GCMR_LaPlusEnseignee) {
    if (const uint32_t m = FListeMatiereDureeParProf.MatiereMaxDureeDeRessource(AProfesseur);
        Utile(m))
      FMatieresATraiter.insert(m);
  } else if (FChoixMatiereRencontreATraiter == GCMR_Toutes ||
             FChoixMatiereRencontreATraiter == GCMR_NMatieresNRencontres) {
    for (uint32_t m : FListeMatiereDureeParProf.NumerosMatieresDeRessource(AProfesseur))
      if (Utile(m)) FMatieresATraiter.insert(m);
  }
  const bool LN = FChoixMatiereRencontreATraiter == GCMR_NMatieresNRencontres;

  TXiRelationRencontreResponsable* t = B->XiRelationRencontreResponsable();
  for (uint32_t q :
       B->XiRencontre()->ListerParSessionEleveEtProfesseur(FNoSession, FNoEleve, AProfesseur)) {
    const bool LInvite = std::any_of(FResponsables.begin(), FResponsables.end(),
                                     [&](uint32_t p) { return t->ResponsableDeRencontre(q, p); });
    // A meeting attended by none of the selected responsibles stays out of the list, so it is
    // neither counted, changed nor deleted later.
    if (!LInvite) continue;
    FRencontresExistantes.push_back(q);
    if (LN)
      for (uint32_t m : B->XiRelationRencontreMatiere()->ListerNumerosMatiereDeRencontre(q))
        FRencontresParMatiereExistantes[m].insert(q);
  }

  // Pairing by shared subject goes first. Take 10 (first parent, maths), 11 (first parent,
  // physics), 12 (second parent, physics) and 13 (second parent, maths): this pass links 10 with
  // 13 and 11 with 12, where the list order alone would have linked 10 with 12.
  if (LN && !FAutreResponsableEleveSepareParResponsable.empty()) {
    for (const auto& [m, LRencontres] : FRencontresParMatiereExistantes) {
      const std::vector<uint32_t> LCandidates(LRencontres.begin(), LRencontres.end());
      for (uint32_t r : LCandidates) Apparier(r, LCandidates);
    }
    // With two map entries per pair, a smaller size means some meeting is still alone; those are
    // paired regardless of subject.
    if (FAutreRencontreAutreResponsableParRencontre.size() < FRencontresExistantes.size())
      for (uint32_t r : FRencontresExistantes) Apparier(r, FRencontresExistantes);
  }

  // Counts all the subjects the teacher has with the pupil, not those retained, so a meeting about
  // the preferred subject alone can still be doubled. With one meeting per subject the duration
  // stays single.
  FDoublerDureeParDefautATraiter =
      FDoublerDureeParDefaut && !LN &&
      FListeMatiereDureeParProf.NumerosMatieresDeRessource(AProfesseur).size() > 1;
  FForcerPasRencontre =
      B->RequetesRencontres()->ProfesseurAbsentPourSession(AProfesseur, FNoSession);
}

void TInternesServiceRencontre::TraiterProfesseur() {
  const bool LN = FChoixMatiereRencontreATraiter == GCMR_NMatieresNRencontres;
  const size_t n = FRencontresExistantes.size();
  // With nothing to preserve, the subjects are given at creation and AffecterMatieres is not
  // needed. CreerRencontre itself makes one meeting per responsible when they are separated.
  if (n == 0) {
    if (LN)
      for (uint32_t m : FMatieresATraiter) CreerRencontre({m}, 0);
    else
      CreerRencontre(std::vector<uint32_t>(FMatieresATraiter.begin(), FMatieresATraiter.end()), 0);
    return;
  }
  // The number of meetings wanted: 3 subjects with a meeting each and 2 separated responsibles
  // make 6; the same subjects in a single meeting make 2, or 1 if the parents come together.
  size_t N = LN ? FMatieresATraiter.size() : 1;
  if (FRencontresSeparees) N *= FResponsables.size();
  size_t LSurplus = 0;
  if (n < N) {
    if (FAutreResponsableEleveSepareParResponsable.empty()) {
      while (FRencontresExistantes.size() < N) CreerRencontre({}, 0);
    } else {
      // Walks a copy, because CreerRencontre appends to FRencontresExistantes and would invalidate
      // the iterators. Missing twins come before new pairs: with one subject and only the first
      // parent's meeting present, the twin brings the count to the 2 wanted and the loop below
      // adds none.
      const std::vector<uint32_t> LExistantes = FRencontresExistantes;
      for (uint32_t q : LExistantes)
        if (!EstAppariee(q))
          if (const uint32_t LJumelle = CreerRencontreAutreResponsable(q); LJumelle != 0)
            Lier(q, LJumelle);
      while (FRencontresExistantes.size() < N) {
        const std::vector<uint32_t> LCreees = CreerRencontre({}, 0);
        if (LCreees.size() >= 2) Lier(LCreees[0], LCreees[1]);
      }
    }
  } else {
    LSurplus = n - N;
  }
  // Has to run before the surplus is removed, since it marks in FRencontresTraitees the meetings
  // to keep. Those created above have no subject until this call.
  AffecterMatieres(N);
  TXiRencontre* t = FBaseXiSco->XiRencontre();
  for (uint32_t q : FRencontresExistantes) {
    if (LSurplus == 0) break;
    if (FRencontresTraitees.contains(q) || !t->ArticleExiste(q)) continue;
    // A meeting created by hand is kept but still uses up one unit of the surplus.
    --LSurplus;
    if (!t->Article(q).CreationManuelle) FServiceRencontre->Supprimer(q);
  }
}

// Returns the new meetings in the order of the responsibles and appends them to
// FRencontresExistantes, which is what lets the filling loops of TraiterProfesseur end. A non-zero
// AResponsable gives exactly one meeting, for that person; 0 serves the whole of FResponsables.
std::vector<uint32_t> TInternesServiceRencontre::CreerRencontre(
    const std::vector<uint32_t>& AMatieres, uint32_t AResponsable) {
  TBaseXiSco* B = FBaseXiSco;
  TypeRencontre r;
  B->XiRencontre()->ValeursParDefaut(r);
  r.NumeroSessionRencontre = FNoSession;
  r.NumeroEleve = FNoEleve;
  r.NumeroProfesseur = FNoProfesseur;
  r.Duree = FDoublerDureeParDefautATraiter ? 2 * FDureeParDefaut : FDureeParDefaut;
  if (FForcerPasRencontre) {
    // As the wish itself would: a meeting the teacher cannot hold is not
    // indispensable.
    r.VoeuProfesseur = TypeVoeuRencontre::PasRencontre;
    r.EstIndispensable = false;
  }
  uint32_t LCree = 0;
  FServiceRencontre->CreerSurModele(r, LCree);
  FRencontresExistantes.push_back(LCree);
  std::vector<uint32_t> LCreees{LCree};
  IPtr<IServiceRelationRencontreMatiere> rm = ServiceRequis<IServiceRelationRencontreMatiere>(B);
  // Subjects are attached to the first meeting only, and nothing below adds any to a copy, so this
  // has to stay ahead of Dupliquer. A refusal here propagates to the caller.
  for (uint32_t m : AMatieres) {
    uint32_t LRelation = 0;
    rm->Creer(LCree, m, LRelation);
  }
  IPtr<IServiceRelationRencontreResponsable> rr =
      ServiceRequis<IServiceRelationRencontreResponsable>(B);
  uint32_t LRelation = 0;
  if (AResponsable != 0) {
    rr->Creer(LCree, AResponsable, LRelation);
    return LCreees;
  }
  bool LPremier = true;
  for (uint32_t p : FResponsables) {
    // The first responsible takes the meeting just created. The others join it when meetings are
    // joint; when separate, each gets a duplicate of the latest one.
    if (LPremier || !FRencontresSeparees) {
      rr->Creer(LCree, p, LRelation);
      LPremier = false;
      continue;
    }
    uint32_t LCopie = 0;
    FServiceRencontre->Dupliquer(LCreees.back(), LCopie);
    FRencontresExistantes.push_back(LCopie);
    LCreees.push_back(LCopie);
    rr->Creer(LCopie, p, LRelation);
  }
  return LCreees;
}

uint32_t TInternesServiceRencontre::CreerRencontreAutreResponsable(uint32_t ARencontre) {
  const auto i = FAutreResponsableEleveSepareParResponsable.find(PremierResponsable(ARencontre));
  // 0 tells the caller there is no twin to link: the meeting has no responsible, or its first one
  // is not of the separated pair.
  if (i == FAutreResponsableEleveSepareParResponsable.end()) return 0;
  return CreerRencontre({}, i->second).front();
}

void TInternesServiceRencontre::SupprimerRelationsMatiere(std::vector<uint32_t> ARelations) {
  if (ARelations.empty()) return;
  ServiceRequis<IServiceRelationRencontreMatiere>(FBaseXiSco)
      ->SupprimerTableau(ARelations, OOT_AnnulerSiErreur);
}

// Unlike the direct calls in CreerRencontre, a refusal is absorbed, so one rejected subject does
// not stop the remaining subjects, meetings or pupils.
void TInternesServiceRencontre::CreerRelationMatiereSansErreur(uint32_t ARencontre,
                                                               uint32_t AMatiere) {
  try {
    uint32_t LRelation = 0;
    ServiceRequis<IServiceRelationRencontreMatiere>(FBaseXiSco)
        ->Creer(ARencontre, AMatiere, LRelation);
  } catch (const Exception&) {
    // The relations service refused: the meeting stays as it was.
  }
}

void TInternesServiceRencontre::GarderSeulementMatiere(uint32_t ARencontre, uint32_t AMatiere) {
  TXiRelationRencontreMatiere* t = FBaseXiSco->XiRelationRencontreMatiere();
  std::vector<uint32_t> LAutres;
  // From subjects 4 and 7 with 7 wanted, only the relation to 4 goes. From 4 alone, the list is
  // empty after the deletion and the relation to 7 is created, hence the second reading of the
  // table.
  for (uint32_t r : t->ListerParRencontre(ARencontre))
    if (t->Article(r).NumeroMatiere != AMatiere) LAutres.push_back(r);
  SupprimerRelationsMatiere(std::move(LAutres));
  if (t->ListerParRencontre(ARencontre).empty())
    CreerRelationMatiereSansErreur(ARencontre, AMatiere);
}

// Ending the walk of step 3 once N meetings are handled ends only the walk:
// the user's subjects are put back and an absent teacher's meetings marked
// whatever the count.
void TInternesServiceRencontre::AffecterMatieres(size_t ANombreVoulu) {
  TBaseXiSco* B = FBaseXiSco;
  TXiRelationRencontreMatiere* t = B->XiRelationRencontreMatiere();
  // The user's subjects are noted before any relation is deleted, because they are carried by
  // those relations and would be lost with them. Relations to subjects not retained are gathered
  // first and removed once the walk of the table is over.
  for (uint32_t q : FRencontresExistantes) {
    std::vector<uint32_t> LUtilisateur, LHors;
    for (uint32_t r : t->ListerParRencontre(q)) {
      const TypeRelationRencontreMatiere& x = t->Article(r);
      if (x.NumeroMatiereUtilisateur != 0 && x.NumeroMatiereUtilisateur != FNoMatiereVide &&
          !Contient(LUtilisateur, x.NumeroMatiereUtilisateur))
        LUtilisateur.push_back(x.NumeroMatiereUtilisateur);
      if (!FMatieresATraiter.contains(x.NumeroMatiere)) LHors.push_back(r);
    }
    if (!LUtilisateur.empty()) FMatieresModifieesParRencontreExistante[q] = LUtilisateur;
    SupprimerRelationsMatiere(std::move(LHors));
  }

  if (FChoixMatiereRencontreATraiter == GCMR_NMatieresNRencontres) {
    // U holds the subjects already given out and D the meetings already served; together they
    // prevent a subject from being given to two unrelated meetings.
    std::set<uint32_t> U, D;
    const auto Jumelle = [&](uint32_t q) -> uint32_t {
      const auto i = FAutreRencontreAutreResponsableParRencontre.find(q);
      return i == FAutreRencontreAutreResponsableParRencontre.end() ? 0 : i->second;
    };
    // Subjects first claim meetings that already had them. If 10 has subjects 4 and 7, 11 has 7,
    // and 4 comes first, 4 takes 10, whose relation to 7 is dropped, and 7 passes over 10 to take
    // 11.
    for (uint32_t s : FMatieresATraiter) {
      const auto i = FRencontresParMatiereExistantes.find(s);
      if (i == FRencontresParMatiereExistantes.end()) continue;
      uint32_t q = 0;
      for (uint32_t c : i->second)
        if (!D.contains(c)) {
          q = c;
          break;
        }
      if (q == 0) continue;
      std::vector<uint32_t> LAutres;
      bool LGardee = false;
      for (uint32_t r : t->ListerParRencontre(q))
        if (!LGardee && t->Article(r).NumeroMatiere == s)
          LGardee = true;
        else
          LAutres.push_back(r);
      SupprimerRelationsMatiere(std::move(LAutres));
      U.insert(s);
      D.insert(q);
      FRencontresTraitees.insert(q);
      // The twin gets the same subject, so that both separated parents discuss it with the
      // teacher.
      if (const uint32_t j = Jumelle(q); j != 0) {
        GarderSeulementMatiere(j, s);
        D.insert(j);
        FRencontresTraitees.insert(j);
      }
      for (uint32_t c : i->second)
        if (!D.contains(c)) SupprimerRelationsMatiere(t->ListerParRencontre(c));
    }
    // Meetings still unserved, among them those just created, take the subjects still unused. One
    // that gets none is not marked as handled, so TraiterProfesseur may delete it as surplus.
    for (uint32_t q : FRencontresExistantes) {
      if (D.contains(q)) continue;
      const auto s = std::find_if(FMatieresATraiter.begin(), FMatieresATraiter.end(),
                                  [&](uint32_t m) { return !U.contains(m); });
      if (s == FMatieresATraiter.end()) {
        // No subject left for it: it stays without one.
        SupprimerRelationsMatiere(t->ListerParRencontre(q));
        continue;
      }
      GarderSeulementMatiere(q, *s);
      FRencontresTraitees.insert(q);
      D.insert(q);
      U.insert(*s);
      if (const uint32_t j = Jumelle(q); j != 0 && !D.contains(j)) {
        GarderSeulementMatiere(j, *s);
        FRencontresTraitees.insert(j);
        D.insert(j);
      }
    }
  } else {
    size_t LTraitees = 0;
    // Here each meeting covers all the retained subjects and only those it lacks are added. With 1
    // wanted and meetings 10 and 11, 10 is completed and marked, while 11 stays unmarked and open
    // to removal.
    for (uint32_t q : FRencontresExistantes) {
      if (LTraitees == ANombreVoulu) break;
      ++LTraitees;
      FRencontresTraitees.insert(q);
      const std::vector<uint32_t> LPresentes = t->ListerNumerosMatiereDeRencontre(q);
      for (uint32_t m : FMatieresATraiter)
        if (!Contient(LPresentes, m)) CreerRelationMatiereSansErreur(q, m);
    }
  }

  // Comes after all the deletions and additions above, which would otherwise undo the user's
  // subjects again.
  for (const auto& [q, LMatieres] : FMatieresModifieesParRencontreExistante)
    if (B->XiRencontre()->ArticleExiste(q))
      FServiceRencontre->ModifierMatieresUtilisateur(q, LMatieres, {});
  // Meetings made by CreerRencontre already carry this wish; the loop is needed for those that
  // existed before.
  if (FForcerPasRencontre)
    for (uint32_t q : FRencontresExistantes)
      if (B->XiRencontre()->ArticleExiste(q))
        FServiceRencontre->ModifierVoeuProfesseur(q, TypeVoeuRencontre::PasRencontre);
}

}  // namespace tessaron
