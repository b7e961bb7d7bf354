// The query object of timetable lessons.
#include "school/queries/timetable/RequetesEmploiDuTemps.h"

#include <algorithm>
#include <map>

#include "school/model/grading/TableSco_Service.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/timetable/RequetesCours.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/queries/timetable/RequetesGAEV.h"
#include "school/queries/timetable/RequetesRessource.h"
#include "school/queries/timetable/RequetesSubstituts.h"

namespace tessaron {

namespace {

// Answers timetable questions by intersecting sets of weeks: those a course runs in, those a
// resource is attached to it, and those asked for, less the cancelled ones. ProchainCours gathers
// candidates through CoursDeMemeEnseignement, which tests them week by week with EstSeanceDeCours
// and EstMemePublic, then drops cancelled weeks and keeps the earliest place after the starting
// lesson. VolumeHoraireService takes a separate path: it lists courses through
// CoursDeRessourceSurDomaine, filters them by subject and teachers, and sums durations. Output
// parameters are reset early, so a refused request leaves an empty or zero answer instead of stale
// data.
TypeDomaine SemaineSeuleEdt(int32_t ASemaine) {
  TypeDomaine r;
  r.AjouterSemaine(ASemaine);
  return r;
}

// Weeks are numbered 1 to 52 throughout, and this full range stands for "no restriction on the
// week".
TypeDomaine ToutesSemainesEdt() {
  TypeDomaine r;
  r.AjouterIntervalle(1, 52);
  return r;
}

// Both the lesson test and the listing of a resource's courses drop a course in another state, so
// neither has to deal with a course that has no place in the grid.
bool EstPlaceEdt(TypeEtatCours AEtat) {
  return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

// Serves as a test for an empty public, not as a head count: a group and a class that belongs to
// it count as 2.
int32_t NombrePublicEdt(const TypeEnsemblesRessources& S) {
  return S[TypeGenreRessource::Groupe].Count() + S[TypeGenreRessource::Classe].Count() +
         S[TypeGenreRessource::PartieDivision].Count();
}

}  // namespace

TRequetesEmploiDuTemps::TRequetesEmploiDuTemps(
    TXiCours* ACours, TXiRelationCoursRessource* ARelationsCours, TXiGroupe* AGroupes,
    TXiPartieDeClasse* AParties, TXiService* AServices, TXiMatiere* AMatieres,
    TXiRelationGroupeComposante* AComposantes, TParametresAnnee* AAnnee,
    TRequetesCoursDeRessource* ACoursDeRessource, TRequetesPlaces* APlaces,
    TRequetesSubstituts* ASubstituts, TRequetesCours* ARequetesCours,
    TRequetesCoursDEleve* ACoursDEleve, TRequetesEleve* AEleve, TRequetesGAEV* AGAEV,
    TParametresGrille* AGrille)
    : FCours(ACours),
      FRelationsCours(ARelationsCours),
      FGroupes(AGroupes),
      FParties(AParties),
      FServices(AServices),
      FMatieres(AMatieres),
      FComposantes(AComposantes),
      FAnnee(AAnnee),
      FCoursDeRessource(ACoursDeRessource),
      FPlaces(APlaces),
      FSubstituts(ASubstituts),
      FRequetesCours(ARequetesCours),
      FCoursDEleve(ACoursDEleve),
      FEleve(AEleve),
      FGAEV(AGAEV),
      FGrille(AGrille) {}

// --- Lessons

bool TRequetesEmploiDuTemps::EstSeanceDeCours(uint32_t ACours, int32_t ASemaine,
                                              bool AVerifierAnnulations, int32_t AUsage) {
  const TypeCours* c = FCours->TrouverArticle(ACours);
  if (!c) return false;
  // A parent course is refused in its own right; its children are judged separately, each under
  // its own number.
  if (!EstPlaceEdt(c->Etat) || c->StatutCours == TypeStatutCours::ConseilDeClasse ||
      c->Parente == TypeParenteCours::CoursPere)
    return false;
  // Number 0 means no subject, so the lookup is skipped and the course is refused just like one
  // whose subject record is not found.
  const TypeMatiere* m =
      c->NumeroMatiere != 0 ? FMatieres->TrouverArticle(c->NumeroMatiere) : nullptr;
  if (!m) return false;
  // Grading accepts only subjects with the user origin. The other usages also accept the
  // undesignated and room-reservation origins.
  if (AUsage == KUsageSeanceNotation
          ? m->OrigineCreation != OCMa_Utilisateur
          : m->OrigineCreation != OCMa_Utilisateur && m->OrigineCreation != OCMa_Util_NonDesignee &&
                m->OrigineCreation != OCMa_Util_ReservationSalle)
    return false;

  // Resources are read for this one week, so a teacher or class attached only in other weeks does
  // not count, and the same course can be a lesson in week 10 and not in week 11.
  TypeEnsemblesRessources S;
  FRelationsCours->EnsemblesRessourcesDuCoursSurDomaine(ACours, SemaineSeuleEdt(ASemaine), S);
  const int32_t LProfesseurs = S[TypeGenreRessource::Professeur].Count();
  // KUsageSeance3 never requires a teacher. KUsageSeance1 requires one except for a course of
  // permanence status; the textbook and grading usages require one whatever the status.
  const bool LAvecProfesseur =
      (AUsage == KUsageSeanceCahierDeTextes || AUsage == KUsageSeanceNotation ||
       (AUsage == KUsageSeance1 && c->StatutCours != TypeStatutCours::EnseignementPermanence));
  if (LAvecProfesseur && LProfesseurs == 0) return false;
  if (NombrePublicEdt(S) == 0) return false;

  const bool LNormal = c->StatutCours == TypeStatutCours::EnseignementNormal ||
                       c->StatutCours == TypeStatutCours::EnseignementHistorique;
  // The remaining rules concern only normal or historical courses that are neither children nor
  // co-taught. The others are accepted here, so AVerifierAnnulations has no effect on them.
  if (!LNormal || c->Parente == TypeParenteCours::CoursFils || c->EstUnCoursDeCoEnseignement())
    return true;

  // Several teachers with no distribution mode do not make one identifiable lesson, except for
  // KUsageSeance3, which looks at the public instead.
  if (AUsage != KUsageSeance3 && LProfesseurs > 1 &&
      c->ModeRepartition == TypeModeRepartition::Aucun)
    return false;
  if (AUsage == KUsageSeance3 && !FGAEV->EstCoursGAEV(ACours, true)) {
    // The public must come down to exactly one group or one class. Classes and parts that are
    // components of an attached group are removed first, as the group already stands for them.
    // With group G made of class A and part P, the set {G, A, P} leaves 1 + 0 and no part, so it
    // passes; adding class B gives 1 + 1 and fails.
    TypeEnsembleCardinal LClasses = S[TypeGenreRessource::Classe];
    TypeEnsembleCardinal LParties = S[TypeGenreRessource::PartieDivision];
    for (uint32_t g : S[TypeGenreRessource::Groupe]) {
      for (const TypeGenreRessourceEtNumero& k : FComposantes->ListeComposantesDuGroupe(g)) {
        if (k.Genre == TypeGenreRessource::Classe)
          LClasses.Remove(k.Numero);
        else if (k.Genre == TypeGenreRessource::PartieDivision)
          LParties.Remove(k.Numero);
      }
    }
    if (S[TypeGenreRessource::Groupe].Count() + LClasses.Count() != 1 || LParties.Count() != 0)
      return false;
  }
  if (AVerifierAnnulations) {
    // The course must still run in the week once holiday and historical cancellations are taken
    // off; other causes, such as an absence, do not refuse it here.
    TypeDomaine LEffectif;
    DomaineEffectifHorsAnnulations(ACours, FAnnee->GetDomaineAnneeScolaire(), LEffectif,
                                   KCausesJoursFeries);
    if (!LEffectif.Contient(ASemaine)) return false;
  }
  return true;
}

// Cancellations are looked up only within the weeks already retained. Asked for weeks 1 to 10 of a
// course running from 5 to 20 and cancelled in 7, it gives 5, 6, 8, 9 and 10. AResultat is emptied
// before ADomaine is read, so the two must not be the same object.
void TRequetesEmploiDuTemps::DomaineEffectifHorsAnnulations(uint32_t ACours,
                                                            const TypeDomaine& ADomaine,
                                                            TypeDomaine& AResultat,
                                                            TypeCausesAnnulationCours ACauses) {
  AResultat.Vider();
  if (ADomaine.EstVide() || !FCours->ArticleExiste(ACours)) return;
  TypeDomaine LEffectif;
  FSubstituts->DomaineEffectifCours(ACours, LEffectif);
  AResultat = ADomaine * LEffectif;
  if (AResultat.EstVide()) return;
  TypeDomaine LAnnulees;
  FSubstituts->DomaineAnnulationsCours(ACours, AResultat, LAnnulees, ACauses);
  AResultat.EnleverDomaine(LAnnulees);
}

// Works relation by relation over the resource and its linked ones. A course gets an entry only
// when at least one week survives, so callers may take the presence of a key as proof that the
// course takes place.
void TRequetesEmploiDuTemps::DomainesCoursDeRessource(
    TypeGenreRessource AGenre, uint32_t ARessource, TypeCoursEtDomaines& ACours, bool ALiees,
    bool AGroupeDeSalles, TypeCausesAnnulationCours ACauses, const TypeDomaine& ADomaine,
    TypeStatutsCours AStatuts) {
  ACours.clear();
  if (ADomaine.EstVide()) return;
  const bool LGroupes = AGenre == TypeGenreRessource::Groupe;
  TypeListeGenreRessourceEtNumero LLiees;
  FCoursDeRessource->Ressources()->RessourcesLiees(TypeDateEffet{}, AGenre, ARessource, ALiees,
                                                   false, false, AGroupeDeSalles, LLiees);
  for (const TypeGenreRessourceEtNumero& l : LLiees) {
    // Keeps groups and other kinds apart: a class does not pick up courses through its groups, nor
    // a group through its classes or parts.
    if ((l.Genre == TypeGenreRessource::Groupe) != LGroupes) continue;
    for (uint32_t n :
         FRelationsCours->ListerRelationsDeRessourceSurDomaine(l.Genre, l.Numero, ADomaine)) {
      const TypeRelationCoursRessource& x = FRelationsCours->Article(n);
      const TypeCours* c = FCours->TrouverArticle(x.NumeroCours);
      if (!c || !AStatuts.Contient(c->StatutCours) || !EstPlaceEdt(FCours->GetEtat(x.NumeroCours)))
        continue;
      // Three limits apply together: the weeks of the relation, those requested and those of the
      // course. A relation on 1 to 20, a request for 10 to 30 and a course on 15 to 52 leave 15 to
      // 20.
      TypeDomaine X = x.DomaineRelation * ADomaine * c->DomaineCours;
      if (!X.EstVide() && !ACauses.EstVide()) {
        TypeDomaine LAnnulees;
        FSubstituts->DomaineAnnulationsCours(x.NumeroCours, X, LAnnulees, ACauses);
        X.EnleverDomaine(LAnnulees);
      }
      // The same course can be reached through several linked resources, so weeks are merged: 1 to
      // 10 through one and 8 to 20 through another give 1 to 20.
      if (!X.EstVide()) ACours[x.NumeroCours].AjouterDomaine(X);
    }
  }
}

// The increasing order comes from the map's keys, and each course appears once however many
// relations lead to it.
void TRequetesEmploiDuTemps::CoursDeRessourceSurDomaine(
    TypeGenreRessource AGenre, uint32_t ARessource, std::vector<uint32_t>& ACours, bool ALiees,
    bool AGroupeDeSalles, TypeCausesAnnulationCours ACauses, const TypeDomaine& ADomaine,
    TypeStatutsCours AStatuts) {
  TypeCoursEtDomaines LCours;
  DomainesCoursDeRessource(AGenre, ARessource, LCours, ALiees, AGroupeDeSalles, ACauses, ADomaine,
                           AStatuts);
  ACours.clear();
  for (const auto& [c, w] : LCours) ACours.push_back(c);
}

// --- Service volumes

void TRequetesEmploiDuTemps::VolumeHoraireService(uint32_t AService, TypeDuree& AVolume) {
  AVolume = DureeNulle;
  const TypeService* s = FServices->TrouverArticle(AService);
  // A service that names both a class and a group has no single resource to search from, so its
  // volume stays zero.
  if (!s || s->GenreService != GS_Matiere || (s->NumeroClasse != 0 && s->NumeroGroupe != 0)) return;
  const TypeGenreRessource LGenre =
      s->NumeroClasse != 0 ? TypeGenreRessource::Classe : TypeGenreRessource::Groupe;
  const uint32_t LRessource = s->NumeroClasse != 0 ? s->NumeroClasse : s->NumeroGroupe;
  const uint32_t LMatiere = s->NumeroMatiere;
  const bool LCoEnseignement = s->EstEnCoEnseignement;
  TypeEnsembleCardinal T;
  FServices->EnsembleProfesseursDuService(AService, T);

  std::vector<uint32_t> LCours;
  CoursDeRessourceSurDomaine(LGenre, LRessource, LCours, false, false, KCausesJoursFeries,
                             ToutesSemainesEdt(), KStatutsNormalHistorique);
  std::vector<const TypeCours*> LNormaux, LHistoriques;
  TypeEnsembleCardinal LProfesseurs;
  for (uint32_t n : LCours) {
    TypeDomaine D;
    FSubstituts->DomaineEffectifCours(n, D);
    // The subject is the one the course has for this class or group over its effective weeks, not
    // the one on the course record, since it is asked for per resource.
    if (FCoursDeRessource->MatiereDeCoursPourRessource(TypeDateEffet{}, n, LGenre, LRessource, D) !=
        LMatiere)
      continue;
    FRelationsCours->EnsembleRessourcesDuCours(n, TypeGenreRessource::Professeur, D, LProfesseurs);
    // The course's teachers must all belong to the service, but the service may have more:
    // teachers {1} pass for a service of {1, 2}, while {1, 3} do not. An empty teacher set passes
    // too, unless the service is co-taught, which requires at least two.
    bool LTous = true;
    for (uint32_t p : LProfesseurs) LTous = LTous && T.Contains(p);
    if (!LTous) continue;
    if (LCoEnseignement && LProfesseurs.Count() < 2) continue;
    const TypeCours& c = FCours->Article(n);
    if (c.StatutCours == TypeStatutCours::EnseignementNormal)
      LNormaux.push_back(&c);
    else if (c.StatutCours == TypeStatutCours::EnseignementHistorique)
      LHistoriques.push_back(&c);
  }
  // Historical courses count only when no normal course was kept; adding both would count the same
  // teaching twice.
  for (const TypeCours* c : LNormaux.empty() ? LHistoriques : LNormaux) {
    const TypeDuree d = FRequetesCours->DureeDuCours(*c);
    if (c->Periode == TypeGenrePeriode::SemaineAB) {
      AVolume.Inc(d);
    } else {
      // Halving is done on whole minutes, 1440 to the day, with integer division: a 55-minute
      // course adds 27 minutes.
      const int32_t LMinutes = TypeDuree::EnUnitesArrondies(d, 1440);
      AVolume.Inc(TypeDuree::DepuisUnitesEntieres(1440, LMinutes / 2));
    }
  }
}

// --- Next lesson

bool TRequetesEmploiDuTemps::EstMemePublic(const TypeEnsemblesRessources& AS0,
                                           const TypeEnsembleCardinal& AClasses0,
                                           const TypeEnsemblesRessources& AS) {
  using G = TypeGenreRessource;
  // Two empty publics match; this must come first, because an empty AS0 is refused further down.
  if (NombrePublicEdt(AS0) == 0 && NombrePublicEdt(AS) == 0) return true;
  if (AS0[G::Classe].Count() > 1 || AS0[G::Groupe].Count() > 0 ||
      AS0[G::PartieDivision].Count() > 0) {
    // A candidate made of one whole class matches as soon as that class is among those of the
    // starting public, even through a part. Anything else must have exactly the same groups,
    // classes and parts.
    if (AS[G::Classe].Count() == 1 && AS[G::Groupe].Count() == 0 &&
        AS[G::PartieDivision].Count() == 0)
      return AClasses0.Contains(AS[G::Classe].GetVal(0));
    return AS0[G::Groupe] == AS[G::Groupe] && AS0[G::Classe] == AS[G::Classe] &&
           AS0[G::PartieDivision] == AS[G::PartieDivision];
  }
  // Here AS0 holds at most one class and nothing else. With none, the candidate has a public and
  // the starting lesson does not, so they differ.
  if (AS0[G::Classe].Count() != 1) return false;
  const uint32_t k = AS0[G::Classe].GetVal(0);
  // For a single class, the candidate may have a wider public: containing the class, or one part
  // of it, is enough.
  if (AS[G::Classe].Contains(k)) return true;
  for (uint32_t p : AS[G::PartieDivision])
    if (FParties->GetNumeroClasse(p) == k) return true;
  return false;
}

// Takes the teachers, subjects and public of the starting lesson, then searches the courses of
// those teachers. Cancellations are not examined here; ProchainCours removes them later, according
// to the causes it was given.
void TRequetesEmploiDuTemps::CoursDeMemeEnseignement(uint32_t ACours, int32_t ASemaine,
                                                     uint32_t AProfesseur,
                                                     TypeCoursEtDomaines& ACandidats,
                                                     int32_t ADepuisSemaine) {
  using G = TypeGenreRessource;
  ACandidats.clear();
  if (!EstSeanceDeCours(ACours, ASemaine, false, KUsageSeanceCahierDeTextes)) return;
  TypeDomaine LEffectif;
  FSubstituts->DomaineEffectifCours(ACours, LEffectif);
  if (!LEffectif.Contient(ASemaine)) return;
  const TypeDomaine LSemaine = SemaineSeuleEdt(ASemaine);
  TypeEnsemblesRessources S0;
  FRelationsCours->EnsemblesRessourcesDuCoursSurDomaine(ACours, LSemaine, S0);
  if (AProfesseur != 0 && !S0[G::Professeur].Contains(AProfesseur)) return;
  std::vector<uint32_t> LProfesseurs;
  if (AProfesseur != 0)
    LProfesseurs.push_back(AProfesseur);
  else
    for (uint32_t t : S0[G::Professeur]) LProfesseurs.push_back(t);
  // The subject is kept per teacher, because teachers sharing a course may teach different
  // subjects in it.
  std::map<uint32_t, uint32_t> LMatieres;
  for (uint32_t t : LProfesseurs)
    LMatieres[t] = FCoursDeRessource->MatiereDeCoursPourRessource(TypeDateEffet{}, ACours,
                                                                  G::Professeur, t, LSemaine);
  TypeEnsembleCardinal LClasses0 = S0[G::Classe];
  for (uint32_t p : S0[G::PartieDivision])
    if (const uint32_t k = FParties->GetNumeroClasse(p)) LClasses0.Add(k);

  const TypeDomaine LAnnee = ToutesSemainesEdt();
  TypeDomaine LRetenues;
  LRetenues.AjouterIntervalle(std::max(ADepuisSemaine, 1), 52);
  TypeEnsembleCardinal LCoursDuProfesseur;
  TypeEnsemblesRessources Si;
  for (uint32_t t : LProfesseurs) {
    FRelationsCours->EnsembleCoursDeRessource(G::Professeur, t, false,
                                              TypeParentesCours{TypeParenteCours::CoursPere},
                                              LAnnee, KStatutsHorsConseil, LCoursDuProfesseur);
    for (uint32_t K : LCoursDuProfesseur) {
      TypeDomaine Dk;
      FSubstituts->DomaineEffectifCours(K, Dk);
      Dk.Intersecter(LRetenues);
      // Narrows the course to the weeks in which the requested teacher is attached to it, so weeks
      // given by a colleague are not offered.
      if (AProfesseur != 0) {
        TypeDomaine LDans;
        FRelationsCours->DomaineRessourceDansCours(G::Professeur, AProfesseur, LDans, Dk, K);
        Dk.Intersecter(LDans);
      }
      if (Dk.EstVide()) continue;
      // The candidate is dropped if it gives one of the starting teachers another subject. A
      // result of 0 means no subject for that teacher and is ignored, so a course shared by only
      // some of them can stay.
      const bool LAutreMatiere =
          std::any_of(LMatieres.begin(), LMatieres.end(), [&](const auto& u) {
            const uint32_t m = FCoursDeRessource->MatiereDeCoursPourRessource(
                TypeDateEffet{}, K, G::Professeur, u.first, LAnnee);
            return m != 0 && m != u.second;
          });
      if (LAutreMatiere) continue;
      // Removes only the starting occurrence; the other weeks of the same course remain valid
      // candidates, often the next lesson itself.
      if (K == ACours) Dk.EnleverSemaine(ASemaine);
      // Resources can change from week to week, so each week is checked separately. A course met
      // again through a second teacher merely adds the same weeks to its entry.
      for (int32_t i : Dk.ToDynArray()) {
        if (!EstSeanceDeCours(K, i, false, KUsageSeanceCahierDeTextes)) continue;
        FRelationsCours->EnsemblesRessourcesDuCoursSurDomaine(K, SemaineSeuleEdt(i), Si);
        if (AProfesseur == 0 && !Si[G::Professeur].Intersects(S0[G::Professeur])) continue;
        if (!EstMemePublic(S0, LClasses0, Si)) continue;
        ACandidats[K].AjouterSemaine(i);
      }
    }
  }
}

// Compares absolute places, which combine week and position in the grid, and keeps the smallest
// one beyond the starting lesson. Both outputs stay 0 when nothing is found.
TDateTime TRequetesEmploiDuTemps::ProchainCours(uint32_t AProfesseur, int32_t ASemaine,
                                                int32_t& ASemaineTrouvee, uint32_t& ACoursTrouve,
                                                bool AJoursFeriesSeuls, bool AMemeJour,
                                                uint32_t ACours) {
  ACoursTrouve = 0;
  ASemaineTrouvee = 0;
  const TypeDomaine LAnnee = FAnnee->GetDomaineAnneeScolaire();
  // Without a school year, or for a week before its first one, there is no answer.
  if (LAnnee.EstVide() || ASemaine < int32_t(LAnnee.PremiereSemaine())) return TDateTime();
  TypeCoursEtDomaines LCandidats;
  CoursDeMemeEnseignement(ACours, ASemaine, AProfesseur, LCandidats, ASemaine);
  if (LCandidats.empty()) return TDateTime();
  const int32_t P0 = FPlaces->PlaceAbsolueDeSemaine(FCours->PlaceReelleDuCours(ACours), ASemaine);
  const double D0 = FPlaces->DateDePlaceAbsolue(P0).Valeur;
  const TypeCausesAnnulationCours LCauses =
      AJoursFeriesSeuls ? KCausesJoursFeries : KToutesCausesAnnulation;
  TypeDomaine LSuite;
  LSuite.AjouterIntervalle(std::max(ASemaine, 1), 52);
  int32_t LMeilleure = 0;
  // The map visits candidates by increasing course number: the lower one
  // keeps a place that a later one also holds.
  for (const auto& [K, w] : LCandidats) {
    const uint32_t LPlace = FCours->PlaceReelleDuCours(K);
    for (int32_t i : (w * LSuite).ToDynArray()) {
      if (FSubstituts->AAnnulationSurDomaine(K, SemaineSeuleEdt(i), LCauses)) continue;
      const int32_t P = FPlaces->PlaceAbsolueDeSemaine(LPlace, i);
      const double D = FPlaces->DateDePlaceAbsolue(P).Valeur;
      // A later place is always required. Unless AMemeJour is set, its date must also be later,
      // which rules out a second lesson on the starting day. LMeilleure at 0 means nothing has
      // been kept yet.
      if ((AMemeJour || D > D0) && P > P0 && (LMeilleure == 0 || P < LMeilleure)) {
        LMeilleure = P;
        ACoursTrouve = K;
        ASemaineTrouvee = i;
        // Later weeks of this course would only give later places, so the search moves on to the
        // next course.
        break;
      }
    }
  }
  return ACoursTrouve != 0 ? FPlaces->DateDePlaceAbsolue(LMeilleure) : TDateTime();
}

// Same search for callers that need only the date; the week and course found are discarded.
TDateTime TRequetesEmploiDuTemps::DateProchainCours(uint32_t AProfesseur, int32_t ASemaine,
                                                    bool AJoursFeriesSeuls, bool AMemeJour,
                                                    uint32_t ACours) {
  int32_t LSemaine = 0;
  uint32_t LCours = 0;
  return ProchainCours(AProfesseur, ASemaine, LSemaine, LCours, AJoursFeriesSeuls, AMemeJour,
                       ACours);
}

}  // namespace tessaron
