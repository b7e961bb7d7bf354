// The grading services (IServiceService): a subject taught by one responsible
// teacher to a class, a group or a group within one of its classes, with its
// sub-services and co-teaching. Built here: the creation of one service (in a
// level of its own, its father and attachment checked to be services of the
// base on an acyclic chain) with what follows it, a sub-service, a class part,
// the services the timetable's courses call for, co-teaching, the attachment
// of a class part (its target's tests moved to a sub-service, the part's
// report-book rows deleted), the teachers of a service and its responsible
// teacher, the teacher (a sub-service with tests refused) and group changes,
// the subject change, the settings (one service's, the school-wide defaults,
// a class's report settings for other classes), the general coefficients,
// the single-field setters, the deletion and its array form (the cascade:
// ImplServiceSco_ServiceCascade.cpp).
// A sub-service made on a service with tests takes those of open periods;
// a class part made on a group service with tests is attached to them.
// The merge of a group service into a group, the copy of its contents and
// its change of group: ImplServiceSco_ServiceFusion.cpp. Main thread only.
#include <algorithm>
#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "database/NetResultat.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Ensembles.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_CoefficientGeneral.h"
#include "school/interfaces/grading/ServiceSco_CorrespondanceLivretScolaire.h"
#include "school/interfaces/grading/ServiceSco_Progression.h"
#include "school/interfaces/grading/ServiceSco_RelationDevoirService.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationNiveauMetaMatiere.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationService.h"
#include "school/interfaces/grading/ServiceSco_RelationProfMetaMatiere.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_Niveau.h"
#include "school/interfaces/structure/ServiceSco_SousMatiere.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_SousMatiere.h"
#include "school/model/structure/TableSco_SurMatiere.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/grading/RequetesServiceNotation.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/services/ImplServiceSco_ServiceCascade.h"
#include "school/services/UtilitaireSco_ServicesNotationsInactifs.h"
#include "school/structure/LierPeriodeNotationEtService.h"
#include "service/base/ResultatBase.h"
#include "service/base/ResultatBaseSco.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

namespace service_service {

// A coefficient of 1, in 1/256.
constexpr uint16_t KCoefficientUn = 256;

// Reference to the function that finds the service table in a base; taking its address gives the
// pointer that the links and the declaration at the end of the file need.
constexpr auto& Services = TableSco<&TBaseXiSco::XiService>;

// Calls made through this interface reach the declared operations with their hooks, so a nested
// Creer runs ControlerArbre and ApresCreation again. A direct t->Modifier writes the record alone.
// Choose between the two knowingly: code below uses the table when only the record must change,
// and the interface when the consequences must follow.
IPtr<IServiceService> Soi(TBaseXiSco* B) {
  return ServiceRequis<IServiceService>(B);
}

[[noreturn]] void RefuserModification() {
  throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
}

// The services whose father is AService, itself left out.
std::vector<uint32_t> Fils(TBaseXiSco* B, uint32_t AService) {
  // The list is returned by value, a snapshot taken before the caller starts, so callers can
  // create, rewrite or delete services while looping over it.
  TypeEnsembleCardinal r;
  B->XiService()->EnsembleServicesFils(AService, r);
  return r.GetItems();
}

// The sons of a group service are of two kinds: its class parts, which are subject services
// (GS_Matiere), and its sub-services (GS_SousMatiere). This keeps the second kind; code that wants
// the class parts filters Fils on GS_Matiere instead.
std::vector<uint32_t> SousServices(TBaseXiSco* B, uint32_t AService) {
  std::vector<uint32_t> r = Fils(B, AService);
  std::erase_if(
      r, [&](uint32_t s) { return B->XiService()->Article(s).GenreService != GS_SousMatiere; });
  return r;
}

// --- Creation.

// The father and the attachment a record names are services of this base,
// and the father's chain ends at a root within as many steps as there are
// services; a record rewritten (a.Numero) may be its own father, not the
// father of one of its ancestors. A record sent by a remote client that
// breaks this is refused.
void ControlerArbre(TAppelDeclare& a) {
  // Records name their father by Ident, while the table is addressed by number, so each link goes
  // through ServiceDIdent, where 0 stands for no service. Example of a refusal: service 5 is the
  // father of 8, and 5 is rewritten with 8 as its father. The walk starts at 8, steps to 5, finds
  // a.Numero and refuses.
  const auto& r = *static_cast<const TypeService*>(a.Enregistrement);
  TXiService* t = a.Base->XiService();
  for (uint32_t LIdent : {r.IdentServicePere, r.IdentServiceRattachement})
    if (LIdent != 0 && t->ServiceDIdent(LIdent) == 0) RefuserModification();
  uint32_t n = t->ServiceDIdent(r.IdentServicePere);
  // A record that is its own father is a root, the form ApresCreation gives to subject services,
  // so there is no chain to walk.
  if (n != 0 && n == a.Numero) return;
  // The bound stops the walk on a loop already in the base that does not pass through a.Numero. An
  // acyclic chain cannot have more steps than there are services, so going past that count proves
  // a loop. With no father the bound is not needed and the count is not taken.
  const size_t LBorne = n != 0 ? t->GetNumerosArticles().size() : 0;
  for (size_t LPas = 0; n != 0; ++LPas) {
    if (LPas > LBorne || (a.Numero != 0 && n == a.Numero)) RefuserModification();
    const uint32_t p = t->ServiceDIdent(t->Article(n).IdentServicePere);
    if (p == n || p == 0) break;
    n = p;
  }
}

// The first code point of ATexte; empty for an empty text.
UString PremierCaractere(UStringView ATexte) {
  if (ATexte.empty()) return {};
  // A character beyond the basic plane takes two UTF-16 units: a text starting with D83D DE00
  // gives both units, not half a character. A lone high surrogate that is the whole text gives one
  // unit, since the size test comes first.
  const size_t l = (ATexte.size() > 1 && ATexte[0] >= 0xD800 && ATexte[0] <= 0xDBFF) ? 2 : 1;
  return UString(ATexte.substr(0, l));
}

// A class without level gets the level its name calls for: approximately
// its name, else its first character, else a new level of that character in
// upper case.
void DonnerNiveauALaClasse(TBaseXiSco* B, uint32_t AClasse) {
  TXiClasse* tc = B->XiClasse();
  if (!tc->ArticleExiste(AClasse) || tc->GetNumeroNiveau(AClasse) != 0) return;
  const UString LNom = tc->Article(AClasse).Nom;
  TXiNiveau* tn = B->XiNiveau();
  // Three attempts, each made only when the one before found nothing. A class named "6A" without
  // an approximate match looks for a level labelled "6", then has a level "6" created. A class
  // with an empty name can only succeed at the first attempt; otherwise it stays without level and
  // nothing is written.
  uint32_t n = tn->ChercherParLibelleApproche(LNom, true);
  const UString c = PremierCaractere(LNom);
  if (n == 0 && !c.empty()) n = tn->ChercherParLibelleExistant(c);
  if (n == 0 && !c.empty()) ServiceRequis<IServiceNiveau>(B)->Creer(MajusculesLocale(c), n);
  if (n != 0) ServiceRequis<IServiceClasse>(B)->ModifierNiveau(AClasse, n, true);
}

// The classes a service concerns: its class, or the classes of its group's
// composition.
std::vector<uint32_t> ClassesDe(TBaseXiSco* B, const TypeService& R) {
  // The class is tested first, so a class part, which has both a class and a group, answers with
  // its one class and not with the whole composition of its group. A service with neither gives an
  // empty list.
  if (R.NumeroClasse != 0) return {R.NumeroClasse};
  if (R.NumeroGroupe == 0) return {};
  return B->XiRelationGroupeComposante()->EnsembleClassesDuGroupe(R.NumeroGroupe);
}

// Declared ahead because the two functions call each other: ApresCreation makes the co-teaching
// sub-services through this one, and each of those creations comes back to ApresCreation. The
// recursion ends there, since a sub-service is not GS_Matiere and so never enters the co-teaching
// step.
int32_t CreerSousServicesCoEnseignement(TBaseXiSco* B, uint32_t N,
                                        std::span<const uint32_t> ACoEnseignants);

// Two independent links: teacher with meta-subject for each level of the service, then level with
// meta-subject for the service's class. Each is searched before it is made, so running this again
// adds no duplicate. A group service gets only the teacher links here; the level links come when
// its class parts go through their own creation.
void CreerRelationsMetaMatiere(TBaseXiSco* B, uint32_t N, const TypeService& R) {
  TXiService* t = B->XiService();
  TRequetesServiceNotation* q = B->RequetesServiceNotation();
  const uint32_t M = t->GetNumeroMetaMatiere(N);
  if (M == 0) return;
  if (R.NumeroProfesseur != 0) {
    const TypeEnsembleCardinal LNiveaux = q->EnsembleNiveauxDuService(N);
    for (uint32_t LNiveau : LNiveaux.GetItems()) {
      if (LNiveau == 0 ||
          B->XiRelationProfMetaMatiere()->ChercherRelation(M, LNiveau, R.NumeroProfesseur) != 0)
        continue;
      uint32_t x = 0;
      ServiceRequis<IServiceRelationProfMetaMatiere>(B)->Creer(R.NumeroProfesseur, M, LNiveau, x);
    }
  }
  if (R.NumeroClasse != 0) {
    const uint32_t LNiveau = B->XiClasse()->GetNumeroNiveau(R.NumeroClasse);
    if (LNiveau != 0 && B->XiRelationNiveauMetaMatiere()->ChercherRelation(M, LNiveau) == 0) {
      uint32_t x = 0;
      ServiceRequis<IServiceRelationNiveauMetaMatiere>(B)->AffecterNiveauALaMetaMatiere(LNiveau, M,
                                                                                        x);
    }
  }
}

// The relation with period 0 is made only for a subject service that is not a class part and has
// no relation yet. The loop that follows is for all services, class parts and sub-services
// included, and offers every grading period of the base to the linking function.
void CreerRelationsPeriodes(TBaseXiSco* B, uint32_t N, const TypeService& R, bool APartie) {
  TXiRelationPeriodeNotationService* tr = B->XiRelationPeriodeNotationService();
  if (R.GenreService == GS_Matiere && !APartie && tr->ListerRelationsDuService(N).empty()) {
    uint32_t x = 0;
    ServiceRequis<IServiceRelationPeriodeNotationService>(B)->Creer(0, N, x);
  }
  for (uint32_t p : B->XiPeriodeNotation()->GetNumerosArticles())
    LierPeriodeNotationEtService(B, p, N);
}

// A modern language's subject service of a class: each pupil of the class
// (of the class within the group for a class part) over the year gets, for
// each of the class's "LVE-A2" pillar and stage, the relation for N it lacks.
void CompetencesDeLangue(TBaseXiSco* B, uint32_t N, const TypeService& R) {
  // A group service without class leaves at once. Its pupils are reached through its class parts,
  // each of which comes here at its own creation with both class and group set.
  if (R.GenreService != GS_Matiere || R.NumeroClasse == 0) return;
  if (!B->XiMatiere()->ArticleExiste(R.NumeroMatiere) ||
      !B->XiMatiere()->Article(R.NumeroMatiere).EstLVE)
    return;
  TXiRelationClassePilierDeCompetence* tc = B->XiRelationClassePilierDeCompetence();
  const std::vector<uint32_t> LRelations =
      tc->ListerRelationsDeLaClasseSurPilierLVE_A2(R.NumeroClasse);
  if (LRelations.empty()) return;
  TypeTableauNumeros LEleves;
  if (R.NumeroGroupe != 0)
    B->RequetesEleve()->ElevesDeClasseDansGroupeSurAnnee(R.NumeroClasse, R.NumeroGroupe, LEleves);
  else
    B->RequetesEleve()->ElevesDeRessourceSurAnnee(TypeGenreRessource::Classe, R.NumeroClasse,
                                                  TypeModeGAEV::mgTous, LEleves);
  TXiRelationElevePilierDeCompetence* te = B->XiRelationElevePilierDeCompetence();
  for (uint32_t r : LRelations) {
    const TypeRelationClassePilierDeCompetence c = tc->Article(r);
    for (uint32_t e : LEleves) {
      // The key includes the service N, so a pupil who already has a relation for the same pillar
      // and stage through another service still gets one for N, while a second run for N adds
      // nothing.
      if (te->ChercherRelation(e, c.NumeroPilierDeCompetence, c.NumeroPalier, N) != 0) continue;
      uint32_t x = 0;
      ServiceRequis<IServiceRelationElevePilierDeCompetence>(B)->Creer(
          e, c.NumeroPilierDeCompetence, c.NumeroPalier, N, x);
    }
  }
}

// What follows the table's creation of N (the record as written).
void ApresCreation(TAppelDeclare& a) {
  // Runs again for each service created from here: a group service creates its class parts, which
  // come back with LPartie true. The order matters: the father must be written before the parts
  // name it, and the relations at the end read the record once co-teaching is settled.
  TBaseXiSco* B = a.Base;
  TXiService* t = B->XiService();
  const uint32_t N = a.Numero;
  TypeService R = t->Article(N);
  const bool LPartie = R.NumeroClasse != 0 && R.NumeroGroupe != 0;
  const bool LMatiere = R.GenreService == GS_Matiere;
  IPtr<IServiceService> S = Soi(B);

  // Levels of the classes.
  for (uint32_t c : ClassesDe(B, R)) DonnerNiveauALaClasse(B, c);

  // Hours and father.
  if (!LMatiere) {
    S->ModifierVolumeHoraire(N, TypeDuree());
  } else if (!LPartie) {
    // A subject service becomes its own father, which marks it as a root. A class part is left out
    // because it arrives with the group service as its father, and this write would cut it off
    // from the group. ControlerArbre accepts the self-reference through its early return.
    R.IdentServicePere = R.Ident;
    S->Modifier(N, R);
  }

  // Class parts of a group service.
  if (R.NumeroClasse == 0 && R.NumeroGroupe != 0) {
    if (LMatiere) {
      // One part for each class of the group, copied from the group service with its Ident cleared
      // so that the copy does not carry the original's identity. With a group made up of classes 2
      // and 3, services (2, group) and (3, group) are created, both sons of N. They have a class,
      // so they create no parts in turn.
      for (uint32_t c : B->XiRelationGroupeComposante()->EnsembleClassesDuGroupe(R.NumeroGroupe)) {
        TypeService p = R;
        p.Ident = 0;
        p.IdentServicePere = R.Ident;
        p.NumeroClasse = c;
        uint32_t x = 0;
        S->Creer(p, {}, x);
      }
    } else if (const uint32_t F = t->ServiceDIdent(R.IdentServicePere); F != 0) {
      // A sub-service of a group copies the class split of its father: for each class found among
      // the father's sons, it gets a part of its own, whose father is N. A sibling sub-service
      // without class gives c = 0, and the search then finds N's own key, so it is skipped. The
      // search also stops a class met twice from getting two parts.
      for (uint32_t s : Fils(B, F)) {
        const uint32_t c = t->GetNumeroClasse(s);
        if (s == N || t->ChercherService(R.GenreService, R.NumeroMatiere, c, R.NumeroGroupe,
                                         R.NumeroProfesseur) != 0)
          continue;
        TypeService p = R;
        p.Ident = 0;
        p.IdentServicePere = R.Ident;
        p.NumeroClasse = c;
        uint32_t x = 0;
        S->Creer(p, {}, x);
      }
    }
  }

  // Co-teaching.
  if (LMatiere && R.EstEnCoEnseignement) {
    // Read again because Modifier writes the whole record: working from an older copy would put
    // back values that the steps above may have changed. The six display settings below equal
    // those AppliquerStatut writes for true, so a change to one place belongs in the other too.
    R = t->Article(N);
    R.AfficherSousMatiere = true;
    R.AfficherProfSousMatiere = true;
    R.AfficherMoyenneSousMatiere = false;
    R.AfficherProfResponsable = false;
    R.AfficherMatiereProfSurMemeLigne = false;
    R.AfficherMatiereSousService = false;
    S->Modifier(N, R);
    const std::span<const uint32_t> LCo =
        SpanDeTableauOuvert<const uint32_t>(a.Parametre(u"ATabNoCoEnseignant"));
    // A count of exactly 1 means a single teacher is left, so the status is withdrawn. Responsible
    // teacher 4 with co-teacher 7 normally gives 2; if the creation for 7 fails, it gives 1 and
    // the service goes back to ordinary. A count of 0 keeps the status: that is the case of class
    // parts, created with an empty list of co-teachers.
    if (CreerSousServicesCoEnseignement(B, N, LCo) == 1) S->ModifierStatutCoEnseignement(N, false);
  }

  // Teacher and level relations of the meta-subject.
  R = t->Article(N);
  CreerRelationsMetaMatiere(B, N, R);

  // Grading periods.
  CreerRelationsPeriodes(B, N, R, LPartie);

  // First sub-service.
  if (!LMatiere) {
    const uint32_t F = t->ServiceDIdent(R.IdentServicePere);
    // True only when N is the one sub-service of its father, that is, at the arrival of the first.
    // Averaging by sub-subject is then switched on for each of the father's period relations.
    // Later sub-services do not touch it, so a setting changed by hand in between is kept.
    if (F != 0 && F != N && SousServices(B, F) == std::vector<uint32_t>{N})
      for (uint32_t r : B->XiRelationPeriodeNotationService()->ListerRelationsDuService(F))
        ServiceRequis<IServiceRelationPeriodeNotationService>(B)->ModifierMoyenneParSousMatiere(
            r, true);
  }

  CompetencesDeLangue(B, N, t->Article(N));

  // The default progression of a subject service.
  if (LMatiere) {
    uint32_t x = 0;
    ServiceRequis<IServiceProgression>(B)->CreerParDefautDeService(N, x);
  }
}

// The tests of AService and, for a service without class, of its class parts.
std::vector<uint32_t> DevoirsDe(TBaseXiSco* B, uint32_t AService) {
  std::vector<uint32_t> r = B->XiDevoir()->DevoirsDuService(AService);
  if (B->XiService()->GetNumeroClasse(AService) == 0)
    for (uint32_t s : Fils(B, AService)) {
      const std::vector<uint32_t> d = B->XiDevoir()->DevoirsDuService(s);
      r.insert(r.end(), d.begin(), d.end());
    }
  return r;
}

// Co-teaching sub-services of the subject service N for the co-teachers,
// its responsible teacher first when it has none yet; a teacher whose
// creation fails is left out alone. The count made.
int32_t CreerSousServicesCoEnseignement(TBaseXiSco* B, uint32_t N,
                                        std::span<const uint32_t> ACoEnseignants) {
  if (ACoEnseignants.empty()) return 0;
  TXiService* t = B->XiService();
  uint32_t LSousMatiere = 0;
  ServiceRequis<IServiceSousMatiere>(B)->CreerDeMatiere(t->GetNumeroMatiere(N), LSousMatiere);
  // Whether N or one of its sub-services has any test is found out once, before anything is
  // created, and passed on as ADeplacerDevoirs. Without it, CreerSousService would make no
  // sub-service for the teacher on a service that has tests in open periods.
  bool LDevoirs = !DevoirsDe(B, N).empty();
  for (uint32_t s : SousServices(B, N)) LDevoirs = LDevoirs || !DevoirsDe(B, s).empty();
  const uint32_t P = t->GetNumeroProfesseur(N);
  std::vector<uint32_t> T(ACoEnseignants.begin(), ACoEnseignants.end());
  // With P = 4 and co-teachers {7, 4, 9}, the list becomes {4, 7, 9}. The responsible teacher must
  // come first: the call for P is the one that sends the tests to the sub-service bearing the
  // subject's name, so by the time 7 and 9 are handled the open tests have left N. When
  // sub-services already exist, the list is taken as given.
  if (SousServices(B, N).empty()) {
    std::erase(T, P);
    T.insert(T.begin(), P);
  }
  IPtr<IServiceService> S = Soi(B);
  int32_t LCompte = 0;
  for (uint32_t p : T) {
    // Each teacher has a nested transaction level. An exception leaves it without Valider, so that
    // teacher's half-made sub-service is undone and the others stay. The count rises only after
    // Valider, because ApresCreation and the callers rely on it being the number really kept.
    try {
      TPorteeTransaction LNiveau(B, 0, TypeRepliTransaction::Tables);
      uint32_t x = 0;
      S->CreerSousService(N, LSousMatiere, KCoefficientUn, LDevoirs, p == P, p, x);
      S->ModifierEstIssuDeCoEnseignement(x, true);
      LNiveau.Valider();
      ++LCompte;
    } catch (const Exception&) {
    }
  }
  return LCompte;
}

// --- The services of courses.

// Before a service is made from a course's fictitious service: refused when
// its key exists; otherwise the co-teachers that other services of the same
// subject, class and group already teach with are dropped, and when those
// include the responsible teacher, the first co-teacher left takes its
// place. The record's co-teaching follows what is left.
bool ReduireCoEnseignants(TBaseXiSco* B, TypeService& R, std::vector<uint32_t>& C) {
  // R and C are changed in place even when the answer is false, so the caller must pass copies of
  // its own. The key searched by Existe includes the teacher, which is why it is searched again
  // once the responsible teacher may have changed.
  TXiService* t = B->XiService();
  const auto Existe = [&] {
    return t->ChercherService(R.GenreService, R.NumeroMatiere, R.NumeroClasse, R.NumeroGroupe,
                              R.NumeroProfesseur) != 0;
  };
  if (Existe()) return false;
  bool LPermis = true;
  if (!C.empty()) {
    std::vector<uint32_t> LAutres;
    for (uint32_t s : t->ListerServicesDeClasseEtGroupe(R.NumeroClasse, R.NumeroGroupe))
      if (t->Article(s).GenreService == R.GenreService &&
          t->Article(s).NumeroMatiere == R.NumeroMatiere)
        LAutres.push_back(s);
    // Sorting by teacher number makes the outcome independent of the order in which the table
    // lists the services, which matters because each pass changes both C and the responsible
    // teacher seen by the next one.
    std::ranges::sort(LAutres, {}, [&](uint32_t s) { return t->GetNumeroProfesseur(s); });
    for (uint32_t s : LAutres) {
      if (C.empty()) break;
      TypeEnsembleCardinal LProfs;
      t->EnsembleProfesseursDuService(s, LProfs);
      // Worked case: R is taught by 4 with C = {7, 9}, and another service of the same subject,
      // class and group is taught by {4, 7}. Removing 7 leaves C = {9}; since 4 is in the set too,
      // 9 becomes the responsible teacher and C ends up empty. The service is made for 9 alone,
      // without co-teaching, if its key is free.
      std::erase_if(C, [&](uint32_t p) { return LProfs.Contains(p); });
      if (LProfs.Contains(R.NumeroProfesseur)) {
        R.NumeroProfesseur = C.empty() ? 0 : C.front();
        if (!C.empty()) C.erase(C.begin());
      }
    }
    // Teacher 0 means that everyone on the course already teaches this subject through other
    // services, so there is nothing to create. This test is inside the block because with no
    // co-teacher from the start the key was already found free above.
    LPermis = R.NumeroProfesseur != 0 && !Existe();
  }
  R.EstEnCoEnseignement = !C.empty();
  return LPermis;
}

// The fictitious service concerns the selection of resources.
bool ConcerneLaSelection(const TypeInfosServiceFictif& e, TypeGenreRessourceEx AGenre,
                         std::span<const uint32_t> ASelection) {
  // Linear search in the selection. Any kind other than teacher, class or subject matches nothing,
  // so a selection of such a kind creates no service at all. For a service without class, one
  // selected class in the group's composition is enough.
  const auto Dans = [&](uint32_t n) {
    return std::ranges::find(ASelection, n) != ASelection.end();
  };
  switch (AGenre) {
    case ProfesseurEx:
      return std::ranges::any_of(e.Professeurs.GetItems(), Dans);
    case ClasseEx:
      return e.NumeroClasse != 0
                 ? Dans(e.NumeroClasse)
                 : std::ranges::any_of(e.ComposantesClasseDuGroupe.GetItems(), Dans);
    case MatiereEx:
      return Dans(e.NumeroMatiere);
    default:
      return false;
  }
}

// The courses in the order services are made from them: unless groups may
// have services beside their classes', first the courses of at most one
// class without group nor class part, so that class services exist before
// group services are weighed.
std::vector<uint32_t> OrdreDesCours(TBaseXiSco* B, std::span<const uint32_t> ACours,
                                    bool AAutoriserSrvGrpeSiSrvClassePresent) {
  std::vector<uint32_t> r(ACours.begin(), ACours.end());
  // When group services are allowed beside class services, the order has no effect on what is
  // accepted and the courses keep the caller's order. Otherwise the check in CreerServicesDesCours
  // sees only services already in the base, so a group course handled too early would get a
  // service that the class course should have prevented.
  if (AAutoriserSrvGrpeSiSrvClassePresent) return r;
  TXiRelationCoursRessource* t = B->XiRelationCoursRessource();
  TypeDomaine LAnnee;
  LAnnee.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
  const auto DeClasse = [&](uint32_t c) {
    return t->NombreRessourcesDuCours(c, TypeGenreRessource::Groupe, true, LAnnee) == 0 &&
           t->NombreRessourcesDuCours(c, TypeGenreRessource::PartieDivision, true, LAnnee) == 0 &&
           t->NombreRessourcesDuCours(c, TypeGenreRessource::Classe, true, LAnnee) <= 1;
  };
  // The stable form keeps the caller's order inside each of the two halves: courses 10 (group), 11
  // (class), 12 (group), 13 (class) come out as 11, 13, 10, 12.
  std::stable_partition(r.begin(), r.end(), DeClasse);
  return r;
}

// Two levels of undoing: a service whose creation fails is dropped alone, while a failure outside
// that inner block, for example in the hours at the end, leaves LPortee without Valider and undoes
// the whole batch. The fictitious services of all courses are computed before the first creation.
std::vector<uint32_t> CreerServicesDesCours(TBaseXiSco* B, std::span<const uint32_t> ANumerosCours,
                                            TypeGenreRessourceEx AGenre,
                                            std::span<const uint32_t> ASelection,
                                            bool ACreerGroupesManquants,
                                            bool AAutoriserSrvGrpeSiSrvClassePresent) {
  TXiService* t = B->XiService();
  const std::vector<uint32_t> LOrdre =
      OrdreDesCours(B, ANumerosCours, AAutoriserSrvGrpeSiSrvClassePresent);
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  TCacheCoursPourServicesInactifs LCache(B, false, false, ACreerGroupesManquants,
                                         !ASelection.empty());
  TInfosCoursServicesFictifs LInfos;
  LCache.GetInfosCoursDeCours(LOrdre, LInfos);
  IPtr<IServiceService> S = Soi(B);
  TypeEnsembleCardinal LCrees;
  for (uint32_t c : LOrdre) {
    const auto i = LInfos.find(c);
    if (i == LInfos.end()) continue;
    for (const TypeInfosServiceFictif& e : i->second) {
      // A fictitious service needs a subject, a teacher, and a class or a group to become a real
      // one; an incomplete one is passed over without error. A course absent from the computed
      // information is passed over in the same way just above.
      if (e.NumeroMatiere == 0 || (e.NumeroClasse == 0 && e.NumeroGroupe == 0) ||
          e.Professeurs.Count() == 0)
        continue;
      if (!ASelection.empty() && !ConcerneLaSelection(e, AGenre, ASelection)) continue;
      TypeService R;
      t->ValeursParDefaut(R);
      R.GenreService = GS_Matiere;
      R.NumeroMatiere = e.NumeroMatiere;
      R.NumeroClasse = e.NumeroClasse;
      R.NumeroGroupe = e.NumeroGroupe;
      // The first teacher in the set is taken as responsible and the others as co-teachers: {4, 7,
      // 9} gives 4 and {7, 9}. ReduireCoEnseignants may then change both, but LProfs stays
      // complete, so the check on class services below still weighs all the teachers of the
      // course.
      std::vector<uint32_t> LProfs = e.Professeurs.GetItems();
      R.NumeroProfesseur = LProfs.front();
      std::vector<uint32_t> LCo(LProfs.begin() + 1, LProfs.end());
      if (!ReduireCoEnseignants(B, R, LCo)) continue;
      // A service for a whole group is dropped when one of the group's classes already has a
      // service of that subject with these teachers. Services created earlier in this same loop
      // count as well, and that is why OrdreDesCours puts the class courses first.
      if (R.NumeroClasse == 0 && !AAutoriserSrvGrpeSiSrvClassePresent &&
          B->RequetesServiceNotation()->ExisteServiceDeClasseDuGroupePourProfesseurs(
              R.NumeroGroupe, R.NumeroMatiere, LProfs))
        continue;
      // One creation that fails is undone alone.
      try {
        TPorteeTransaction LNiveau(B, 0, TypeRepliTransaction::Tables);
        uint32_t n = 0;
        S->Creer(R, LCo, n);
        LNiveau.Valider();
        if (n != 0) LCrees.Add(n);
      } catch (const Exception&) {
      }
    }
  }
  // The courses do not change from here on: their fictitious services are
  // computed once for all the services weighed.
  TCacheCoursPourServicesInactifs LHeures(B, true, false, false, true);
  // Hours are written after all the creations, so the loop covers each service once even if
  // several courses contributed to it. They go through the interface and inside the outer
  // transaction level.
  for (uint32_t n : LCrees.GetItems())
    S->ModifierVolumeHoraire(n, VolumeHoraireDuService(B, n, LHeures));
  LPortee.Valider();
  return LCrees.GetItems();
}

// --- Co-teaching and attachment.

void AppliquerStatut(TBaseXiSco* B, uint32_t AService, bool AValeur) {
  // Only a subject service has its settings changed; a sub-service met among the sons of a group
  // is rewritten as it was. The display follows the status by opposition: in co-teaching the
  // teachers of the sub-services are shown and their averages hidden, outside it the reverse.
  // AfficherSousMatiere is switched on in both cases.
  TypeService r = B->XiService()->Article(AService);
  if (r.GenreService == GS_Matiere) {
    r.EstEnCoEnseignement = AValeur;
    r.AfficherSousMatiere = true;
    r.AfficherProfSousMatiere = AValeur;
    r.AfficherMoyenneSousMatiere = !AValeur;
    r.AfficherProfResponsable = !AValeur;
    r.AfficherMatiereSousService = !AValeur;
    r.AfficherMatiereProfSurMemeLigne = !AValeur;
  }
  Soi(B)->Modifier(AService, r);
}

void ModifierStatutCoEnseignement(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const bool v = Parametre<bool>(a, u"AEstEnCoEnseignement");
  AppliquerStatut(B, a.Numero, v);
  // For a group service the status is carried to its sons, so that the class parts display in the
  // same way as the group. The sub-services of the service itself then get the matching origin
  // mark in one array call, which is not made when there are none.
  if (B->XiService()->GetNumeroClasse(a.Numero) == 0)
    for (uint32_t s : Fils(B, a.Numero)) AppliquerStatut(B, s, v);
  if (const std::vector<uint32_t> l = SousServices(B, a.Numero); !l.empty())
    Soi(B)->ModifierEstIssuDeCoEnseignementTableau(l, v, OOT_AnnulerSiErreur);
}

// A sub-subject of ASujet labelled with the first 20 characters of its
// label, made when missing.
uint32_t SousMatiereDeRattachement(TBaseXiSco* B, uint32_t AMatiere) {
  const UString l = UString(UStringView(B->XiMatiere()->Article(AMatiere).Libelle).substr(0, 20));
  uint32_t n = 0;
  // Creation is tried first, and a refusal is read as "it already exists": the label is then
  // searched under the same subject. The inner transaction level undoes the failed attempt without
  // harming the caller's transaction.
  try {
    TPorteeTransaction LNiveau(B, 0, TypeRepliTransaction::Tables);
    ServiceRequis<IServiceSousMatiere>(B)->Creer(AMatiere, l, n);
    LNiveau.Valider();
  } catch (const Exception&) {
    n = B->XiSousMatiere()->ChercherParMatiereEtLibelle(AMatiere, l);
  }
  return n;
}

void AffecterRattachement(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TXiService* t = B->XiService();
  const uint32_t N = a.Numero;
  const uint32_t C = Parametre<uint32_t>(a, u"ANumeroServiceRattachement");
  // Only a subject service that is a class part can be attached. For any other, the operation ends
  // as ignored, with nothing written and no error raised.
  if (!t->EstServiceMatiere(N) || !t->EstServiceDeGroupeDansClasse(N)) {
    a.Ignorer = true;
    return;
  }
  // A target that already has a sub-service skips this preparation, so attaching a second part to
  // the same target only writes the link. C = 0 detaches the part and needs no preparation either.
  if (C != 0 && SousServices(B, C).empty()) {
    // The target's tests go into a sub-service of its own; the attached
    // part's report-book rows go.
    TypeService s = t->Article(C);
    // The sub-service is a copy of the target, so it keeps the target's class, group, teacher and
    // settings; only identity, kind, father and subject change. Being the target's first
    // sub-service, its creation also makes ApresCreation switch on averaging by sub-subject for
    // the target.
    s.Ident = 0;
    s.GenreService = GS_SousMatiere;
    s.IdentServicePere = t->GetIdent(C);
    s.NumeroMatiere = SousMatiereDeRattachement(B, t->GetNumeroMatiere(C));
    uint32_t x = 0;
    Soi(B)->Creer(s, {}, x);
    DeplacerDevoirs(B, C, x, false);
    if (const std::vector<uint32_t> v = CorrespondancesLivret(B, N); !v.empty())
      ServiceRequis<IServiceCorrespondanceLivretScolaire>(B)->SupprimerTableau(v,
                                                                               OOT_AnnulerSiErreur);
  }
  // Read after the creation above, then written straight to the table. The target's existence has
  // been checked by the frame through the link that Liens declares as zero or existing.
  TypeService r = t->Article(N);
  r.IdentServiceRattachement = C == 0 ? 0 : t->GetIdent(C);
  t->Modifier(N, r);
}

// --- Reassignment and settings.

// A service has tests: one of its own, or for a sub-service an attachment.
bool ADesDevoirs(TBaseXiSco* B, uint32_t N) {
  if (B->XiDevoir()->NombreDevoirsDuService(N) != 0) return true;
  return B->XiService()->Article(N).GenreService == GS_SousMatiere &&
         !B->XiRelationDevoirService()->RelationsDuService(N).empty();
}

// N and, without class, its class parts take the teacher.
void DonnerProfesseur(TBaseXiSco* B, uint32_t N, uint32_t AProfesseur) {
  // Sub-services are left out on purpose: they may belong to other teachers, and
  // ModifierProfesseur decides which of them follow. LAvant is copied before the write because
  // RelationsApresReaffectation needs the former record to compare with; it runs only for services
  // that have a class.
  TXiService* t = B->XiService();
  std::vector<uint32_t> LServices = {N};
  if (t->GetNumeroClasse(N) == 0)
    for (uint32_t s : Fils(B, N))
      if (t->Article(s).GenreService == GS_Matiere) LServices.push_back(s);
  for (uint32_t s : LServices) {
    const TypeService LAvant = t->Article(s);
    TypeService r = LAvant;
    r.NumeroProfesseur = AProfesseur;
    t->Modifier(s, r);
    if (r.NumeroClasse != 0) RelationsApresReaffectation(B, s, LAvant);
  }
}

// A sub-service with tests keeps its teacher: refused "Modification
// impossible", where the system left it silently unchanged. A subject
// service with tests first hands them to a sub-service of the former
// teacher; its sub-services of the former teacher without tests follow.
void ModifierProfesseur(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TXiService* t = B->XiService();
  const uint32_t N = a.Numero;
  const uint32_t P = Parametre<uint32_t>(a, u"ANumeroProfesseur");
  const TypeService R = t->Article(N);
  // Must come before DonnerProfesseur, because the sub-service that receives the tests copies the
  // teacher still on N. From teacher 4 to 9: CreerSousService first makes a sub-service for 9,
  // then finds or makes the one named like the subject for N's current teacher, 4, and moves the
  // open tests there. Only afterwards does N pass to 9.
  if (ADesDevoirs(B, N)) {
    if (R.GenreService == GS_SousMatiere)
      throw EResultat(Nouveau<TResultatBaseModificationElementImpossible>());
    uint32_t LSous = 0, x = 0;
    ServiceRequis<IServiceSousMatiere>(B)->CreerDeMatiere(R.NumeroMatiere, LSous);
    if (LSous != 0) Soi(B)->CreerSousService(N, LSous, KCoefficientUn, true, true, P, x);
  }
  DonnerProfesseur(B, N, P);
  std::vector<uint32_t> LSuivants;
  // R still holds the former teacher, although N has already been rewritten. Only sub-services
  // without tests are listed, so the recursive array call cannot run into the refusal above. It
  // repeats the same step one level down, which is how the class parts of a group's sub-service
  // are reached.
  for (uint32_t s : SousServices(B, N))
    if (t->GetNumeroProfesseur(s) == R.NumeroProfesseur && !ADesDevoirs(B, s))
      LSuivants.push_back(s);
  if (!LSuivants.empty()) Soi(B)->ModifierProfesseurTableau(LSuivants, P, OOT_AnnulerSiErreur);
}

// A service without group cannot get one ("Erreur logique metier"); the
// sons of a group service follow.
void ModifierGroupe(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TXiService* t = B->XiService();
  const uint32_t N = a.Numero;
  const uint32_t G = Parametre<uint32_t>(a, u"ANumeroGroupe");
  const TypeService LAvant = t->Article(N);
  // Asking for the group already held counts as nothing to do, and this test comes before the
  // refusal: a service without group asked to take group 0 is ignored, not refused.
  if (G == LAvant.NumeroGroupe) {
    a.Ignorer = true;
    return;
  }
  if (LAvant.NumeroGroupe == 0) throw EResultat(Nouveau<TResultatErreurLogiqueMetier>());
  TypeService r = LAvant;
  r.NumeroGroupe = G;
  t->Modifier(N, r);
  // A service with a class updates the relations that depend on its former group and stops there.
  // One without class passes the group on to all its sons, class parts and sub-services alike,
  // each going through this function again until services with a class are reached.
  if (r.NumeroClasse != 0) {
    RelationsApresReaffectation(B, N, LAvant);
  } else if (const std::vector<uint32_t> f = Fils(B, N); !f.empty()) {
    Soi(B)->ModifierGroupeTableau(f, G, OOT_AnnulerSiErreur);
  }
}

// The subject, or for a sub-service the sub-subject (ANumeroMatiere 0),
// which must exist. A subject service's sub-services follow onto the
// sub-subjects of the new subject of the same labels (made when missing;
// a co-teaching one labelled like the former subject takes the new
// subject's label); a group service's class parts follow.
void ModifierMatiere(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TXiService* t = B->XiService();
  const uint32_t N = a.Numero;
  const uint32_t m = Parametre<uint32_t>(a, u"ANumeroMatiere");
  const uint32_t sm = Parametre<uint32_t>(a, u"ANumeroSousMatiere");
  // A non-zero subject wins and the sub-subject is then not checked. The recursive call for a
  // sub-service relies on this by passing 0 as the subject, so that the sub-subject is the one
  // written.
  if (m != 0)
    TCustomXi::VerifierArticleExiste(B->XiMatiere(), m, false);
  else
    TCustomXi::VerifierArticleExiste(B->XiSousMatiere(), sm, false);
  const TypeService LAvant = t->Article(N);
  const uint32_t LAncienne = t->GetNumeroMatiereDuServiceEnreg(LAvant);
  TypeService r = LAvant;
  r.NumeroMatiere = m != 0 ? m : sm;
  t->Modifier(N, r);
  if (r.GenreService == GS_Matiere) {
    TXiSousMatiere* ts = B->XiSousMatiere();
    // The former label is read before the loop, with an empty text when the former subject no
    // longer exists, since reading an absent record is not an option here.
    const UString LAncienLibelle =
        B->XiMatiere()->ArticleExiste(LAncienne) ? B->XiMatiere()->Article(LAncienne).Libelle : u"";
    for (uint32_t s : SousServices(B, N)) {
      const TypeService& x = t->Article(s);
      // Sub-subjects belong to one subject, so a sub-service cannot keep its own when the subject
      // changes. Moving from subject 3 to 8, a sub-service on "Oral" looks for "Oral" under 8 and
      // has it created if absent. A co-teaching one that bore the label of subject 3 looks for the
      // label of 8 instead.
      UString LLibelle = ts->GetLibelle(x.NumeroMatiere);
      if (x.EstIssuDeCoEnseignement && LLibelle == LAncienLibelle)
        LLibelle = B->XiMatiere()->Article(r.NumeroMatiere).Libelle;
      uint32_t LSous = ts->ChercherParMatiereEtLibelle(r.NumeroMatiere, LLibelle);
      if (LSous == 0)
        ServiceRequis<IServiceSousMatiere>(B)->Creer(r.NumeroMatiere, LLibelle, LSous);
      Soi(B)->ModifierMatiere(s, 0, LSous);
    }
  }
  if (r.NumeroClasse != 0) {
    RelationsApresReaffectation(B, N, LAvant);
    return;
  }
  std::vector<uint32_t> LParties;
  // Only class parts are collected; the sub-services were already moved in the loop above. Each
  // part goes through this whole function, so it deals with its own sub-services and its own
  // relations.
  for (uint32_t s : Fils(B, N))
    if (t->Article(s).GenreService == GS_Matiere) LParties.push_back(s);
  if (!LParties.empty()) Soi(B)->ModifierMatiereTableau(LParties, m, sm, OOT_AnnulerSiErreur);
}

// The fifteen report-card settings in one write.
void Parametrer(TAppelDeclare& a) {
  // The record is read, changed and written back whole, so fields not listed here, such as teacher
  // or hours, keep their values. Setting EstPersonnalise also decides the future:
  // ModifierParametrageParDefautDesNonPersonnalises passes over services marked so.
  TXiService* t = a.Base->XiService();
  TypeService r = t->Article(a.Numero);
  const auto b = [&](const char16_t* ANom) { return Parametre<bool>(a, ANom); };
  r.OrdreRegroupement = Parametre<uint32_t>(a, u"AOrdreRegroupement");
  r.OrdreDansRegroupement = Parametre<uint32_t>(a, u"AOrdreDansRegroupement");
  r.NumeroSurMatiere = Parametre<uint32_t>(a, u"ANumeroSurMatiere");
  r.AfficherSurMatiere = b(u"AAfficherSurMatiere");
  r.AfficherSousMatiere = b(u"AAfficherSousMatiere");
  r.AfficherMoyenneSousMatiere = b(u"AAfficherMoyenneSousMatiere");
  r.AvecMoyenneMatiere = b(u"AAvecMoyenneMatiere");
  r.AfficherMoyenneRegroupement = b(u"AAfficherMoyenneRegroupement");
  r.AppreciationParSousService = b(u"AAppreciationParSousService");
  r.AfficherProfResponsable = b(u"AAfficherProfResponsable");
  r.AfficherProfSousMatiere = b(u"AAfficherProfSousMatiere");
  r.AfficherToutProfSurLigneResponsable = b(u"AAfficherToutProfSurLigneResponsable");
  r.AfficherMatiereProfSurMemeLigne = b(u"AAfficherMatiereProfSurMemeLigne");
  r.AfficherMatiereSousService = b(u"AAfficherMatiereSousService");
  r.EstPersonnalise = b(u"AEstPersonnalise");
  t->Modifier(a.Numero, r);
}

// The coefficient of the service's subject and class for the period: 256
// needs no record (deleted when there is one), another value is written or
// made. A service without class passes it to its sons.
void AffecterCoefficient(TBaseXiSco* B, uint32_t N, uint16_t ACoefficient, uint32_t APeriode) {
  // Coefficients are in 1/256: 512 is 2 and 384 is 1.5. The record is found by subject, class and
  // period, not by service, so two services of the same subject in one class share it and a change
  // through one shows on the other.
  TXiService* t = B->XiService();
  if (!t->ArticleExiste(N)) return;
  const TypeService& R = t->Article(N);
  if (R.NumeroClasse == 0) {
    for (uint32_t s : Fils(B, N)) AffecterCoefficient(B, s, ACoefficient, APeriode);
    return;
  }
  // A period that is not one of the class's level is passed over silently. For a group drawing on
  // several levels, the recursion thus writes the coefficient only for the classes that use this
  // period.
  if (B->RequetesServiceNotation()->EstPeriodeHorsNiveauDeLaClasse(APeriode, R.NumeroClasse))
    return;
  const uint32_t m = t->GetNumeroMatiereDuService(N);
  const uint32_t c =
      B->XiCoefficientGeneral()->ChercherCoefficient(m, R.NumeroClasse, 0, 0, APeriode);
  IPtr<IServiceCoefficientGeneral> S = ServiceRequis<IServiceCoefficientGeneral>(B);
  if (c != 0) {
    if (ACoefficient == KCoefficientUn)
      S->Supprimer(c);
    else
      S->ModifierValeurCoefficient(c, ACoefficient);
  } else if (ACoefficient != KCoefficientUn) {
    uint32_t x = 0;
    S->Creer(m, 0, 0, R.NumeroClasse, ACoefficient, APeriode, x);
  }
}

// Period 0 or a predefined one stands for the standard period of rank 0.
void ModifierCoefficientGeneral(TAppelDeclare& a) {
  TXiPeriodeNotation* tp = a.Base->XiPeriodeNotation();
  uint32_t p = Parametre<uint32_t>(a, u"ANumeroPeriodeNotation");
  // The replacement happens before the existence check, so the check bears on the period really
  // written. AffecterCoefficientGeneral, further down, does neither and uses the period number as
  // given.
  if (p == 0 || tp->EstPeriodeStd(p)) p = tp->GetNumeroStd(0);
  TCustomXi::VerifierArticleExiste(tp, p, false);
  AffecterCoefficient(a.Base, a.Numero, Parametre<uint16_t>(a, u"ACoefficient"), p);
}

// --- The hand-written operations.

class TMethodesService : public TObjetInterfacable, public TNonApplicable_IServiceService {
 public:
  TS_CLASSE(TMethodesService, TObjetInterfacable)
  TS_INTERFACES(IServiceService)
  explicit TMethodesService(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // F is the service that will really be divided. The checks come before the transaction, so a
  // wrong number is refused before anything is opened, and ANumeroCree is 0 from the start so that
  // a failure leaves no stale number with the caller.
  void CreerSousService(uint32_t ANumeroService, uint32_t ANumeroSousMatiere, uint16_t ACoefficient,
                        bool ADeplacerDevoirs, [[maybe_unused]] bool ASurNouveauSousService,
                        uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    TXiService* t = B->XiService();
    TCustomXi::VerifierArticleExiste(t, ANumeroService, false);
    TCustomXi::VerifierArticleExiste(B->XiSousMatiere(), ANumeroSousMatiere, false);
    if (ANumeroProfesseur != 0)
      TCustomXi::VerifierArticleExiste(B->XiProfesseur(), ANumeroProfesseur, false);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    uint32_t F = ANumeroService;
    // A class part is replaced by its group service, because sub-services hang from the group and
    // ApresCreation then makes the parts of the new sub-service for each class.
    if (t->EstServiceDeGroupeDansClasse(F))
      if (const uint32_t g = t->GetNumeroServiceEnGroupe(F); g != 0) F = g;
    const std::vector<uint32_t> LTous = DevoirsDe(B, F);
    const bool LDevoirs =
        std::ranges::any_of(LTous, [&](uint32_t d) { return !DevoirDansPeriodeClose(B, d); });
    // Only tests outside closed periods count. If there are some and the caller has not agreed to
    // move them, no sub-service is made here, since the tests could not stay on a service divided
    // into sub-services. With tests in closed periods only, the creation goes ahead and those
    // tests stay on F.
    if (ADeplacerDevoirs || !LDevoirs)
      ANumeroCree = SousServiceDe(F, ANumeroSousMatiere, ACoefficient, ANumeroProfesseur);
    if (LDevoirs) {
      // The tests of open periods go to the sub-service named like the
      // subject, or to the one made; none made refuses (Article inexistant).
      uint32_t LCible = ANumeroCree;
      // The target is the sub-service bearing the subject's own name, asked for with teacher 0,
      // which means F's present teacher. It can therefore differ from the one just made for
      // ANumeroProfesseur: the tests stay with the teacher who gave them. If the two coincide,
      // SousServiceDe finds the existing one and nothing is made twice.
      if (ASurNouveauSousService) {
        uint32_t LNomme = 0;
        ServiceRequis<IServiceSousMatiere>(B)->CreerDeMatiere(t->GetNumeroMatiere(F), LNomme);
        LCible = LNomme != 0 ? SousServiceDe(F, LNomme, ACoefficient, 0) : 0;
      }
      DeplacerDevoirs(B, F, LCible, true);
    }
    LPortee.Valider();
  }

  void CreerServicePartieGroupePourClasse(uint32_t ANumeroServiceGroupe, uint32_t ANumeroClasse,
                                          uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    TXiService* t = B->XiService();
    TCustomXi::VerifierArticleExiste(t, ANumeroServiceGroupe, false);
    TCustomXi::VerifierArticleExiste(B->XiClasse(), ANumeroClasse, false);
    TypeService r = t->Article(ANumeroServiceGroupe);
    // A service without group, or one that is already a class part, cannot be split by class: the
    // method returns with ANumeroCree at 0 and raises nothing.
    if (r.NumeroGroupe == 0 || r.NumeroClasse != 0) return;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    // The order of these two lines counts: the father is taken from the group service's Ident
    // before that field is cleared for the new record. The other way round, the part would have no
    // father.
    r.IdentServicePere = r.Ident;
    r.Ident = 0;
    r.NumeroClasse = ANumeroClasse;
    uint32_t n = 0;
    Soi(B)->Creer(r, {}, n);
    AttacherDevoirsALaPartie(ANumeroServiceGroupe, n, ANumeroClasse);
    LPortee.Valider();
    // Given to the caller only once the transaction is validated, so a number handed back always
    // belongs to a part that was kept, with its tests attached.
    ANumeroCree = n;
  }

  // Each service's weekly hours in the timetable; a failure is listed, the
  // others written.
  IPtr<IResultat> ReInitialiserVolumeHoraireDuTableau(
      std::span<const uint32_t> ATableauServices) override {
    // One cache serves all the services of the array, so the timetable is not analysed again for
    // each. The existence check is inside the function run for each element, so a missing service
    // becomes one listed failure and not the end of the whole run.
    TXiService* t = B->XiService();
    TCacheCoursPourServicesInactifs LCache(B, true, false, false, true);
    IPtr<IServiceService> S = Soi(B);
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(0), t, ATableauServices,
                              OOT_ContinuerSiErreur, [&](uint32_t n) {
                                TCustomXi::VerifierArticleExiste(t, n, false);
                                S->ModifierVolumeHoraire(n, VolumeHoraireDuService(B, n, LCache));
                              });
  }

  IPtr<IResultat> CreerServicesPourLesCours(std::span<const uint32_t> ANumerosCours,
                                            const TypeGenreRessourceEx& AGenreRessourceEx,
                                            std::span<const uint32_t> ATableauRessources,
                                            bool AAutoriseCreationGroupesManquants,
                                            bool AAutoriserSrvGrpeSiSrvClassePresent,
                                            std::vector<uint32_t>& AServicesCrees) override {
    AServicesCrees.clear();
    std::vector<uint32_t> LCrees = CreerServicesDesCours(
        B, ANumerosCours, AGenreRessourceEx, ATableauRessources, AAutoriseCreationGroupesManquants,
        AAutoriserSrvGrpeSiSrvClassePresent);
    // The list is handed over only after the whole batch has succeeded; if an exception passes,
    // the caller sees the empty list set on entry.
    AServicesCrees = std::move(LCrees);
    return nullptr;
  }

  IPtr<IResultat> InitialiserLesServicesSuiteALImportDesCours(
      std::span<const uint32_t> ANumerosCours, std::vector<uint32_t>& AServicesCrees) override {
    AServicesCrees.clear();
    // The kind given, teachers, has no effect here: with an empty selection ConcerneLaSelection is
    // not consulted and every course counts. The two false values ask that missing groups not be
    // created and that a group get no service where a class service already covers it.
    Soi(B)->CreerServicesPourLesCours(ANumerosCours, ProfesseurEx, {}, false, false,
                                      AServicesCrees);
    return nullptr;
  }

  // Works on sets of teachers, responsible one included. Going from {4, 7} to {4, 7, 9} gives 9 to
  // add and nobody to remove. The list is sorted and stripped of duplicates because the equality
  // test and the set differences below need both sides in ascending order.
  void ModifierLesProfesseurs(uint32_t ANumeroService, uint32_t ANumeroProfesseur,
                              std::span<const uint32_t> ATableauCoEnseignants) override {
    TXiService* t = B->XiService();
    TCustomXi::VerifierArticleExiste(t, ANumeroService, false);
    const uint32_t P = ANumeroProfesseur;
    TypeEnsembleCardinal LAncien;
    t->EnsembleProfesseursCoEnseignants(ANumeroService, true, LAncien);
    std::vector<uint32_t> LNouveau(ATableauCoEnseignants.begin(), ATableauCoEnseignants.end());
    LNouveau.push_back(P);
    std::ranges::sort(LNouveau);
    LNouveau.erase(std::unique(LNouveau.begin(), LNouveau.end()), LNouveau.end());
    const uint32_t LResponsable = t->GetNumeroProfesseur(ANumeroService);
    if (LNouveau == LAncien.GetItems() && P == LResponsable) return;
    std::vector<uint32_t> LCo = LNouveau;
    std::erase(LCo, P);
    const bool LCoEns = t->Article(ANumeroService).EstEnCoEnseignement;
    // A service outside co-teaching for which no co-teacher is given is left as it is, even if
    // ANumeroProfesseur differs; a plain change of teacher goes through ModifierProfesseur, which
    // also deals with the tests.
    if (LCo.empty() && !LCoEns) return;

    IPtr<IServiceService> S = Soi(B);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    if (!LCo.empty()) {
      if (LCoEns) {
        std::vector<uint32_t> LAjoutes, LRetires;
        std::ranges::set_difference(LNouveau, LAncien.GetItems(), std::back_inserter(LAjoutes));
        std::ranges::set_difference(LAncien.GetItems(), LNouveau, std::back_inserter(LRetires));
        // Additions come before removals. From {4, 7} to {4, 9}, adding 9 first leaves two
        // teachers after 7 has gone. In the other order only 4 would remain for a moment, and
        // RetirerProfesseurs would end the co-teaching.
        if (!LAjoutes.empty()) CreerSousServicesCoEnseignement(B, ANumeroService, LAjoutes);
        RetirerProfesseurs(ANumeroService, LRetires);
      } else {
        // The status must be set before the sub-services are made: SousServiceDe copies it into
        // their origin mark and, only when it is set, refuses to reuse another teacher's
        // sub-service. The present responsible teacher is put first in the list, as
        // CreerSousServicesCoEnseignement expects for the tests.
        S->ModifierStatutCoEnseignement(ANumeroService, true);
        std::vector<uint32_t> LTous = {LResponsable};
        for (uint32_t p : LNouveau)
          if (p != LResponsable) LTous.push_back(p);
        CreerSousServicesCoEnseignement(B, ANumeroService, LTous);
      }
      // Last, because ModifierProfesseurResponsable accepts only a teacher who is already part of
      // the co-teaching. A newcomer named as responsible has just received a sub-service above and
      // so qualifies.
      if (P != t->GetNumeroProfesseur(ANumeroService))
        S->ModifierProfesseurResponsable(ANumeroService, P);
    } else {
      // Here the order is reversed: the new responsible teacher is set while the service is still
      // in co-teaching, a condition of that method, and the removal that follows may end the
      // status. The final test covers the case where nobody was left to remove and the status is
      // still on.
      if (P != LResponsable) S->ModifierProfesseurResponsable(ANumeroService, P);
      std::vector<uint32_t> LRetires = LAncien.GetItems();
      std::erase(LRetires, P);
      RetirerProfesseurs(ANumeroService, LRetires);
      if (t->Article(ANumeroService).EstEnCoEnseignement)
        S->ModifierStatutCoEnseignement(ANumeroService, false);
    }
    LPortee.Valider();
  }

  // Every subject service not personalised takes the school's default
  // display settings, in one level (the system wrote them with none).
  void ModifierParametrageParDefautDesNonPersonnalises() override {
    // Each record is written in full through the interface, and all of them inside one transaction
    // level, so a failure on one service leaves every service with its former settings. A
    // personalised service is passed over whatever its settings are.
    const TParametresConfiguration& c = *B->ParametresConfiguration();
    const auto d = [&](auto AParametre) { return c.GetParametresServiceParDefaut(AParametre); };
    TXiService* t = B->XiService();
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    IPtr<IServiceService> S = Soi(B);
    for (uint32_t n : t->ListerServicesDeGenre(GS_Matiere)) {
      TypeService r = t->Article(n);
      if (r.EstPersonnalise) continue;
      r.AfficherSousMatiere = d(gsdAvecSousServices);
      r.AfficherMoyenneSousMatiere = d(gsdAvecMoyennesSousServices);
      r.AppreciationParSousService = d(gsdAppreciationParSousService);
      r.AfficherMatiereSousService = d(gsdMatiereSousService);
      r.AfficherMatiereProfSurMemeLigne = d(gsdMatiereProfSurMemeLigne);
      const std::vector<uint32_t> LSous = SousServices(B, n);
      // The settings chosen depend on how the service is divided. Without sub-services the subject
      // average is switched on whatever the school's default says. Settings not named in the
      // branch taken keep the value they had in the record.
      if (LSous.empty()) {
        r.AfficherProfResponsable = d(gsdAfficherProfServiceSansSousServices);
        r.AvecMoyenneMatiere = true;
      } else {
        r.AvecMoyenneMatiere = d(gsdAvecMoyenneMatiere);
        TypeEnsembleCardinal LAutres;
        // A set of teachers other than the responsible one, each counted once: a service of
        // teacher 4 with sub-services of 7, 7 and 9 gives 2, and so takes the three settings meant
        // for several teachers.
        for (uint32_t x : LSous)
          if (t->GetNumeroProfesseur(x) != r.NumeroProfesseur)
            LAutres.Add(t->GetNumeroProfesseur(x));
        if (LAutres.Count() < 2) {
          r.AfficherProfResponsable = d(gsdAfficherProfServiceMonoEnseignant);
        } else {
          r.AfficherProfResponsable = d(gsdProfResponsable);
          r.AfficherToutProfSurLigneResponsable = d(gsdToutProfSurLigneResponsable);
          r.AfficherProfSousMatiere = d(gsdProfSousMatiere);
        }
      }
      S->Modifier(n, r);
    }
    LPortee.Valider();
  }

  // The class's unattached subject services, the first of each subject,
  // give their order and visibility to those of the classes; a subject
  // without model puts its services last, visible. One level.
  void AppliquerParametrageReleveDeLaClasseAuTableauDeClasses(
      uint32_t ANumeroClasse, std::span<const uint32_t> ATableauClasses) override {
    if (ANumeroClasse != 0) TCustomXi::VerifierArticleExiste(B->XiClasse(), ANumeroClasse, false);
    TXiService* t = B->XiService();
    // Attached class parts are left out on both sides, as models and as targets, so their order
    // and visibility are not touched here.
    const auto NonRattaches = [&](uint32_t AClasse) {
      std::vector<uint32_t> r;
      for (uint32_t s : t->ListerServicesMatiereDeClasse(AClasse, true))
        if (t->Article(s).IdentServiceRattachement == 0) r.push_back(s);
      return r;
    };
    std::map<uint32_t, std::pair<uint32_t, bool>> LModeles;
    for (uint32_t s : NonRattaches(ANumeroClasse)) {
      const TypeService& r = t->Article(s);
      // try_emplace keeps the first entry, so when the class has two services of the same subject,
      // the one listed first is the model and the second has no effect.
      LModeles.try_emplace(r.NumeroMatiere, r.OrdreDansReleve, r.VisibleDansReleve);
    }
    // Without this exit, a model class that has no service would send all the services of the
    // other classes to the last place.
    if (LModeles.empty()) return;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    IPtr<IServiceService> S = Soi(B);
    for (uint32_t k : ATableauClasses)
      for (uint32_t s : NonRattaches(k)) {
        const auto m = LModeles.find(t->Article(s).NumeroMatiere);
        // UINT32_MAX is the largest order possible, so a subject the model class does not teach
        // sorts after all those it does. Several such services in one class share that value.
        const auto [LOrdre, LVisible] =
            m != LModeles.end() ? m->second : std::pair<uint32_t, bool>{UINT32_MAX, true};
        S->ModifierOrdreDansReleve(s, LOrdre);
        S->ModifierVisibiliteDansReleve(s, LVisible);
      }
    LPortee.Valider();
  }

  // Each in one level of its own: a failure undoes the whole and is raised
  // (the system swallowed the sub-steps' failures and answered success).
  void FusionnerServiceEnGroupeDansGroupe(uint32_t ANumeroServiceSrce,
                                          uint32_t ANumeroGroupeDest) override {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    FusionnerDansGroupe(B, ANumeroServiceSrce, ANumeroGroupeDest);
    LPortee.Valider();
  }
  void DupliquerContenuServiceNumeroDansServiceNumero(uint32_t ANumeroServiceSrce,
                                                      uint32_t ANumeroServiceDest) override {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    DupliquerContenu(B, ANumeroServiceSrce, ANumeroServiceDest);
    LPortee.Valider();
  }
  void ModifierGroupeDeServiceEnGroupeNumero(uint32_t ANumeroServiceEnGroupe,
                                             uint32_t ANumeroGroupe) override {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    ModifierGroupeEnGroupe(B, ANumeroServiceEnGroupe, ANumeroGroupe);
    LPortee.Valider();
  }

  // Nothing for an absent service.
  void AffecterCoefficientGeneral(uint32_t ANumeroService, uint16_t ACoefficient,
                                  uint32_t ANumeroPeriodeNotation) override {
    AffecterCoefficient(B, ANumeroService, ACoefficient, ANumeroPeriodeNotation);
  }

  // Refused "Erreur logique metier" unless the service is in co-teaching
  // and the teacher one of its group's. No transaction of its own.
  void ModifierProfesseurResponsable(uint32_t ANumeroService, uint32_t ANumeroProfesseur) override {
    // Only the responsible teacher changes: no test moves and no sub-service is created or
    // rewritten, unlike ModifierProfesseur. Co-teaching makes this possible, as the new teacher
    // already has a place in the service.
    TXiService* t = B->XiService();
    TCustomXi::VerifierArticleExiste(t, ANumeroService, false);
    TypeEnsembleCardinal LGroupe;
    t->EnsembleProfesseursCoEnseignants(ANumeroService, true, LGroupe);
    if (!t->Article(ANumeroService).EstEnCoEnseignement || !LGroupe.Contains(ANumeroProfesseur))
      throw EResultat(Nouveau<TResultatErreurLogiqueMetier>());
    // Read before the loop, which overwrites it; the evaluations below are recognised by this
    // former number.
    const uint32_t LAncien = t->GetNumeroProfesseur(ANumeroService);
    std::vector<uint32_t> LServices = {ANumeroService};
    if (t->GetNumeroClasse(ANumeroService) == 0)
      for (uint32_t s : Fils(B, ANumeroService))
        if (t->Article(s).GenreService == GS_Matiere) LServices.push_back(s);
    for (uint32_t s : LServices) {
      const TypeService LAvant = t->Article(s);
      TypeService r = LAvant;
      r.NumeroProfesseur = ANumeroProfesseur;
      t->Modifier(s, r);
      if (r.NumeroClasse != 0) RelationsApresReaffectation(B, s, LAvant);
    }
    TXiEvaluation* te = B->XiEvaluation();
    for (uint32_t e : te->ListerEvaluationsDuService(ANumeroService)) {
      TypeEvaluation r = te->Article(e);
      // Only the service's own evaluations that are filed under the former responsible teacher
      // pass to the new one. Those filed under another teacher, or under an individual of another
      // kind, stay where they are.
      if (r.GenreIndividu != GIA_Professeur || r.NumeroIndividu != LAncien) continue;
      r.NumeroIndividu = ANumeroProfesseur;
      te->Modifier(e, r);
    }
  }

 private:
  // Each test of the group service G attached once to its new class part
  // P: a test attached through a relation keeps its periods, a predefined
  // one taken in the class's rhythm at the test's date (a secondary equal
  // to the principal dropped); a test of G without relation gets the
  // class's period at its date.
  void AttacherDevoirsALaPartie(uint32_t G, uint32_t P, uint32_t AClasse) {
    TXiRelationDevoirService* tr = B->XiRelationDevoirService();
    TXiPeriodeNotation* tp = B->XiPeriodeNotation();
    TRequetesServiceNotation* q = B->RequetesServiceNotation();
    const TypeGenreNotation LGenre = B->XiClasse()->GetGenreNotation(AClasse);
    IPtr<IServiceRelationDevoirService> LRelations =
        ServiceRequis<IServiceRelationDevoirService>(B);
    for (uint32_t d : B->XiDevoir()->DevoirsDuService(G)) {
      // A test already attached to the part is passed over, so the method can run on a part that
      // has some of the tests without doubling them.
      if (tr->ChercherRelation(d, P) != 0) continue;
      const TDateTime LDate = B->XiDevoir()->Article(d).DateDevoir;
      uint32_t LPrincipale = 0, LSecondaire = 0;
      const std::vector<uint32_t> LDuDevoir = tr->RelationsDuDevoir(d);
      if (LDuDevoir.empty()) {
        LPrincipale = q->GetPeriodeDeNotationDeLaClasse(AClasse, LDate);
      } else {
        // The first relation of the test serves as the model for its periods. Only predefined
        // periods are converted, since they depend on the class's rhythm; the others are taken
        // over unchanged, and 0 stays 0.
        const TypeRelationDevoirService& x = tr->Article(LDuDevoir.front());
        LPrincipale = x.NumeroPeriodeNotationPrincipale;
        LSecondaire = x.NumeroPeriodeNotationSecondaire;
        for (uint32_t* p : {&LPrincipale, &LSecondaire})
          if (*p != 0 && tp->EstPeriodeStd(*p)) q->ConvertirPeriodeSelonGenre(*p, LGenre, LDate);
        // Two different predefined periods can lead to the same one in the class's rhythm. If both
        // become period 12, the test keeps 12 as principal and has no secondary, so it does not
        // count twice in the same period.
        if (LSecondaire == LPrincipale) LSecondaire = 0;
      }
      uint32_t x = 0;
      LRelations->AffecterDevoirAuService(d, P, LPrincipale, LSecondaire, x);
    }
  }

  // The sub-service of F on that sub-subject for that teacher: found, or
  // made as a copy of F's record.
  uint32_t SousServiceDe(uint32_t F, uint32_t ASousMatiere, uint16_t ACoefficient,
                         uint32_t AProfesseur) {
    TXiService* t = B->XiService();
    const TypeService f = t->Article(F);
    // The search uses F's own teacher, not AProfesseur. Outside co-teaching, or with teacher 0,
    // whatever is found is returned. In co-teaching, a request for teacher 7 that finds the
    // sub-service of 4 goes on to make a separate one, so each co-teacher has their own. One that
    // is found keeps its coefficient.
    const uint32_t e = t->ChercherService(GS_SousMatiere, ASousMatiere, f.NumeroClasse,
                                          f.NumeroGroupe, f.NumeroProfesseur);
    if (e != 0 &&
        !(f.EstEnCoEnseignement && AProfesseur != 0 && t->GetNumeroProfesseur(e) != AProfesseur))
      return e;
    TypeService s = f;
    s.Ident = 0;
    s.GenreService = GS_SousMatiere;
    s.IdentServicePere = f.Ident;
    s.NumeroMatiere = ASousMatiere;
    // The father's co-teaching becomes an origin mark on the son, whose own status is switched
    // off: a sub-service comes from co-teaching but is never itself divided among co-teachers.
    s.EstIssuDeCoEnseignement = f.EstEnCoEnseignement;
    s.EstEnCoEnseignement = false;
    if (AProfesseur != 0) s.NumeroProfesseur = AProfesseur;
    uint32_t n = 0;
    Soi(B)->Creer(s, {}, n);
    // The coefficient is held by the relations with the periods, which exist only once
    // ApresCreation has run, hence this loop after Creer. A period whose marks are closed for the
    // service keeps its coefficient, and the value 256 needs no write.
    if (ACoefficient != KCoefficientUn && n != 0)
      for (uint32_t r : B->XiRelationPeriodeNotationService()->ListerRelationsDuService(n))
        if (!B->RequetesServiceNotation()->EstNoteClotureePourService(
                B->XiRelationPeriodeNotationService()->Article(r).NumeroPeriodeNotation, n))
          ServiceRequis<IServiceRelationPeriodeNotationService>(B)->ModifierCoefficientService(
              r, ACoefficient);
    return n;
  }

  // The co-teaching sub-services those teachers teach are deleted; fewer
  // than two teachers or no sub-service left ends the co-teaching.
  void RetirerProfesseurs(uint32_t AService, std::span<const uint32_t> AProfesseurs) {
    if (AProfesseurs.empty()) return;
    TXiService* t = B->XiService();
    std::vector<uint32_t> LSupprimes;
    for (uint32_t s : SousServices(B, AService))
      if (std::ranges::find(AProfesseurs, t->GetNumeroProfesseur(s)) != AProfesseurs.end())
        LSupprimes.push_back(s);
    if (!LSupprimes.empty()) Soi(B)->SupprimerTableau(LSupprimes, false, OOT_AnnulerSiErreur);
    // Counted again after the deletion, since the set of teachers is deduced from what remains.
    // The status is tested first so that a service that is no longer in co-teaching is not
    // rewritten for nothing.
    TypeEnsembleCardinal LReste;
    t->EnsembleProfesseursCoEnseignants(AService, true, LReste);
    if (t->Article(AService).EstEnCoEnseignement &&
        (LReste.Count() < 2 || SousServices(B, AService).empty()))
      Soi(B)->ModifierStatutCoEnseignement(AService, false);
  }

  TBaseXiSco* B;
};

// A single-field setter and, when it has one, its array form (the lighter
// form: each element done stays done).
struct TSetter {
  const char16_t* Methode;
  const char16_t* Tableau;  // nil: none
};
// The array form is named in full because it cannot always be formed by adding a suffix:
// ModifierAttributFacultatif goes with ModifierFacultatifTableau. Both names of a row must be
// those of the interface's methods. ModifierAfficherMatiereSousService is the one row without
// array form.
constexpr TSetter KSetters[] = {
    {u"ModifierSurMatiere", u"ModifierSurMatiereTableau"},
    {u"ModifierOrdreDansReleve", u"ModifierOrdreDansReleveTableau"},
    {u"ModifierOrdreRegroupement", u"ModifierOrdreRegroupementTableau"},
    {u"ModifierOrdreDansRegroupement", u"ModifierOrdreDansRegroupementTableau"},
    {u"ModifierVisibiliteDansReleve", u"ModifierVisibiliteDansReleveTableau"},
    {u"ModifierAfficherMoyenneRegroupement", u"ModifierAfficherMoyenneRegroupementTableau"},
    {u"ModifierAppreciationParSousService", u"ModifierAppreciationParSousServiceTableau"},
    {u"ModifierAttributFacultatif", u"ModifierFacultatifTableau"},
    {u"ModifierAfficherSurMatiere", u"ModifierAfficherSurMatiereTableau"},
    {u"ModifierAfficherSousMatiere", u"ModifierAfficherSousMatiereTableau"},
    {u"ModifierAfficherMoyenneSousMatiere", u"ModifierAfficherMoyenneSousMatiereTableau"},
    {u"ModifierAvecMoyenneMatiere", u"ModifierAvecMoyenneMatiereTableau"},
    {u"ModifierAfficherProfResponsable", u"ModifierAfficherProfResponsableTableau"},
    {u"ModifierAfficherProfSousMatiere", u"ModifierAfficherProfSousMatiereTableau"},
    {u"ModifierAfficherToutProfSurLigneResponsable",
     u"ModifierAfficherToutProfSurLigneResponsableTableau"},
    {u"ModifierAfficherMatiereProfSurMemeLigne", u"ModifierAfficherMatiereProfSurMemeLigneTableau"},
    {u"ModifierAfficherMatiereSousService", nullptr},
    {u"ModifierEstIssuDeCoEnseignement", u"ModifierEstIssuDeCoEnseignementTableau"},
    {u"ModifierEstPersonnalise", u"ModifierEstPersonnaliseTableau"},
};

// The field a setter's value parameter writes: its name without the
// leading A (AVisibiliteDansReleve writes VisibleDansReleve).
const char16_t* ChampDuSetter(std::u16string_view AMethode) {
  // Only setters whose parameter is not named after the field need a line here; null leaves the
  // general naming rule in force. ModifierSurMatiere, for instance, writes NumeroSurMatiere. A new
  // setter that departs from the rule must be added, as the record field would otherwise not be
  // the one intended.
  if (AMethode == u"ModifierVisibiliteDansReleve") return u"VisibleDansReleve";
  if (AMethode == u"ModifierAttributFacultatif") return u"Facultatif";
  if (AMethode == u"ModifierSurMatiere") return u"NumeroSurMatiere";
  return nullptr;
}

// The tables of the number parameters, by name, wherever a method has one;
// the frame binds the service's own number, array and model of a declared
// operation itself.
struct TLiaison {
  // Tableau tells whether the parameter is an array: its link then bears on the elements, and
  // Liens adds ".Elements" to the name. Table is a function and not a table, because these
  // constants exist before any base is open.
  const char16_t* Parametre;
  bool Tableau;
  TXiClientServeur_* (*Table)(TBaseXiSco* ABase);
};
// One entry for each parameter name, valid for all methods, so a given name must designate the
// same table wherever the interface uses it.
const TLiaison KLiaisons[] = {
    {u"ANumeroService", false, &Services},
    {u"ANumeroServiceGroupe", false, &Services},
    {u"ANumeroServiceRattachement", false, &Services},
    {u"ANumeroServiceSrce", false, &Services},
    {u"ANumeroServiceDest", false, &Services},
    {u"ANumeroServiceEnGroupe", false, &Services},
    {u"ANumeroCree", false, &Services},
    {u"ATableauServices", true, &Services},
    {u"AServicesCrees", true, &Services},
    {u"ANumeroProfesseur", false, &TableSco<&TBaseXiSco::XiProfesseur>},
    {u"ATabNoCoEnseignant", true, &TableSco<&TBaseXiSco::XiProfesseur>},
    {u"ATableauCoEnseignants", true, &TableSco<&TBaseXiSco::XiProfesseur>},
    {u"ANumeroMatiere", false, &TableSco<&TBaseXiSco::XiMatiere>},
    {u"ANumeroSousMatiere", false, &TableSco<&TBaseXiSco::XiSousMatiere>},
    {u"ANumeroSurMatiere", false, &TableSco<&TBaseXiSco::XiSurMatiere>},
    {u"ANumeroClasse", false, &TableSco<&TBaseXiSco::XiClasse>},
    {u"ATableauClasses", true, &TableSco<&TBaseXiSco::XiClasse>},
    {u"ANumeroGroupe", false, &TableSco<&TBaseXiSco::XiGroupe>},
    {u"ANumeroGroupeDest", false, &TableSco<&TBaseXiSco::XiGroupe>},
    {u"ANumeroPeriodeNotation", false, &TableSco<&TBaseXiSco::XiPeriodeNotation>},
    {u"ANumerosCours", true, &TableSco<&TBaseXiSco::XiCours>},
};

// Declared ahead because Liens, written first, needs the names of the declared operations to know
// which links the frame makes itself.
std::vector<TOperationDeclaree> Operations();

// The number parameters of the interface, method by method, as its
// declaration names them.
struct TParametreLie {
  const char16_t* Methode;
  const char16_t* Parametre;
};
// Each name in the second column must also appear in KLiaisons: Liens looks it up there, and a
// name it does not find gives no link and no error.
const TParametreLie KParametresLies[] = {
    {u"Creer", u"ATabNoCoEnseignant"},
    {u"Creer", u"ANumeroCree"},
    {u"CreerSousService", u"ANumeroService"},
    {u"CreerSousService", u"ANumeroSousMatiere"},
    {u"CreerSousService", u"ANumeroProfesseur"},
    {u"CreerSousService", u"ANumeroCree"},
    {u"CreerServicePartieGroupePourClasse", u"ANumeroServiceGroupe"},
    {u"CreerServicePartieGroupePourClasse", u"ANumeroClasse"},
    {u"CreerServicePartieGroupePourClasse", u"ANumeroCree"},
    {u"CreerServicesPourLesCours", u"ANumerosCours"},
    {u"CreerServicesPourLesCours", u"AServicesCrees"},
    {u"Modifier", u"ANumeroService"},
    {u"ModifierStatutCoEnseignement", u"ANumeroService"},
    {u"ModifierStatutCoEnseignementTableau", u"ATableauServices"},
    {u"AffecterRattachement", u"ANumeroService"},
    {u"AffecterRattachement", u"ANumeroServiceRattachement"},
    {u"ModifierSurMatiere", u"ANumeroService"},
    {u"ModifierSurMatiere", u"ANumeroSurMatiere"},
    {u"ModifierSurMatiereTableau", u"ATableauServices"},
    {u"ModifierSurMatiereTableau", u"ANumeroSurMatiere"},
    {u"ModifierMatiere", u"ANumeroService"},
    {u"ModifierMatiere", u"ANumeroMatiere"},
    {u"ModifierMatiere", u"ANumeroSousMatiere"},
    {u"ModifierMatiereTableau", u"ATableauServices"},
    {u"ModifierMatiereTableau", u"ANumeroMatiere"},
    {u"ModifierMatiereTableau", u"ANumeroSousMatiere"},
    {u"ModifierGroupe", u"ANumeroService"},
    {u"ModifierGroupe", u"ANumeroGroupe"},
    {u"ModifierGroupeTableau", u"ATableauServices"},
    {u"ModifierGroupeTableau", u"ANumeroGroupe"},
    {u"ModifierProfesseurResponsable", u"ANumeroService"},
    {u"ModifierProfesseurResponsable", u"ANumeroProfesseur"},
    {u"ModifierProfesseur", u"ANumeroService"},
    {u"ModifierProfesseur", u"ANumeroProfesseur"},
    {u"ModifierProfesseurTableau", u"ATableauServices"},
    {u"ModifierProfesseurTableau", u"ANumeroProfesseur"},
    {u"ModifierLesProfesseurs", u"ANumeroService"},
    {u"ModifierLesProfesseurs", u"ANumeroProfesseur"},
    {u"ModifierLesProfesseurs", u"ATableauCoEnseignants"},
    {u"Parametrer", u"ANumeroService"},
    {u"Parametrer", u"ANumeroSurMatiere"},
    {u"ParametrerTableau", u"ATableauServices"},
    {u"ParametrerTableau", u"ANumeroSurMatiere"},
    {u"ModifierOrdreDansReleve", u"ANumeroService"},
    {u"ModifierOrdreRegroupement", u"ANumeroService"},
    {u"ModifierOrdreRegroupementTableau", u"ATableauServices"},
    {u"ModifierOrdreDansRegroupement", u"ANumeroService"},
    {u"ModifierOrdreDansRegroupementTableau", u"ATableauServices"},
    {u"ModifierVisibiliteDansReleve", u"ANumeroService"},
    {u"ModifierVisibiliteDansReleveTableau", u"ATableauServices"},
    {u"ModifierAfficherMoyenneRegroupement", u"ANumeroService"},
    {u"ModifierAfficherMoyenneRegroupementTableau", u"ATableauServices"},
    {u"ModifierAppreciationParSousService", u"ANumeroService"},
    {u"ModifierAppreciationParSousServiceTableau", u"ATableauServices"},
    {u"ModifierAttributFacultatif", u"ANumeroService"},
    {u"ModifierVolumeHoraire", u"ANumeroService"},
    {u"ReInitialiserVolumeHoraireDuTableau", u"ATableauServices"},
    {u"ModifierCoefficientGeneral", u"ANumeroService"},
    {u"ModifierCoefficientGeneral", u"ANumeroPeriodeNotation"},
    {u"ModifierCoefficientGeneralTableau", u"ATableauServices"},
    {u"ModifierCoefficientGeneralTableau", u"ANumeroPeriodeNotation"},
    {u"ModifierAfficherSurMatiere", u"ANumeroService"},
    {u"ModifierAfficherSurMatiereTableau", u"ATableauServices"},
    {u"ModifierAfficherSousMatiere", u"ANumeroService"},
    {u"ModifierAfficherSousMatiereTableau", u"ATableauServices"},
    {u"ModifierAfficherMoyenneSousMatiere", u"ANumeroService"},
    {u"ModifierAfficherMoyenneSousMatiereTableau", u"ATableauServices"},
    {u"ModifierAvecMoyenneMatiere", u"ANumeroService"},
    {u"ModifierAvecMoyenneMatiereTableau", u"ATableauServices"},
    {u"ModifierAfficherProfResponsable", u"ANumeroService"},
    {u"ModifierAfficherProfResponsableTableau", u"ATableauServices"},
    {u"ModifierAfficherProfSousMatiere", u"ANumeroService"},
    {u"ModifierAfficherProfSousMatiereTableau", u"ATableauServices"},
    {u"ModifierAfficherToutProfSurLigneResponsable", u"ANumeroService"},
    {u"ModifierAfficherToutProfSurLigneResponsableTableau", u"ATableauServices"},
    {u"ModifierAfficherMatiereProfSurMemeLigne", u"ANumeroService"},
    {u"ModifierAfficherMatiereProfSurMemeLigneTableau", u"ATableauServices"},
    {u"ModifierAfficherMatiereSousService", u"ANumeroService"},
    {u"ModifierEstIssuDeCoEnseignement", u"ANumeroService"},
    {u"ModifierEstIssuDeCoEnseignementTableau", u"ATableauServices"},
    {u"ModifierEstPersonnalise", u"ANumeroService"},
    {u"ModifierEstPersonnaliseTableau", u"ATableauServices"},
    {u"AffecterCoefficientGeneral", u"ANumeroService"},
    {u"AffecterCoefficientGeneral", u"ANumeroPeriodeNotation"},
    {u"ModifierFacultatifTableau", u"ATableauServices"},
    {u"ModifierOrdreDansReleveTableau", u"ATableauServices"},
    {u"AppliquerParametrageReleveDeLaClasseAuTableauDeClasses", u"ANumeroClasse"},
    {u"AppliquerParametrageReleveDeLaClasseAuTableauDeClasses", u"ATableauClasses"},
    {u"Supprimer", u"ANumeroService"},
    {u"SupprimerTableau", u"ATableauServices"},
    {u"InitialiserLesServicesSuiteALImportDesCours", u"ANumerosCours"},
    {u"InitialiserLesServicesSuiteALImportDesCours", u"AServicesCrees"},
    {u"FusionnerServiceEnGroupeDansGroupe", u"ANumeroServiceSrce"},
    {u"FusionnerServiceEnGroupeDansGroupe", u"ANumeroGroupeDest"},
    {u"DupliquerContenuServiceNumeroDansServiceNumero", u"ANumeroServiceSrce"},
    {u"DupliquerContenuServiceNumeroDansServiceNumero", u"ANumeroServiceDest"},
    {u"ModifierGroupeDeServiceEnGroupeNumero", u"ANumeroServiceEnGroupe"},
    {u"ModifierGroupeDeServiceEnGroupeNumero", u"ANumeroGroupe"},
};

std::vector<TLienDeclare> Liens() {
  std::vector<UString> LDeclarees;
  for (const TOperationDeclaree& o : Operations()) LDeclarees.push_back(o.Methode);
  std::vector<TLienDeclare> r;
  for (const auto& [LMethode, LParametre] : KParametresLies) {
    const UStringView p = LParametre;
    // The service's own number is treated differently by kind of method. For ModifierGroupe, which
    // is declared, ANumeroService is left to the frame and only ANumeroGroupe gives a link. For
    // CreerSousService, written by hand, ANumeroService must be linked here like its other
    // numbers.
    const bool LDeclaree = std::ranges::find(LDeclarees, LMethode) != LDeclarees.end();
    for (const TLiaison& l : KLiaisons) {
      if (p != l.Parametre) continue;
      const bool LPropre =
          p == u"ANumeroService" || p == u"ANumeroCree" || p == u"ATableauServices";
      if (LDeclaree && LPropre) continue;
      TLienDeclare d{.Methode = LMethode,
                     .Parametre = l.Tableau ? UString(p) + u".Elements" : UString(p),
                     .Table = l.Table};
      // AffecterRattachement takes 0 to detach a part, so this link accepts 0 as well as an
      // existing service.
      if (LDeclaree && p == u"ANumeroServiceRattachement")
        d.Controle = TypeControleLien::ZeroOuExistant;
      r.push_back(std::move(d));
    }
  }
  return r;
}

std::vector<TOperationDeclaree> Operations() {
  using enum TypeOperationDeclaree;
  // Avant and Apres go around the frame's own write, while Remplacer takes its place, so a
  // function named there must write the record itself. The single and array forms share one
  // function, which handles one element, a.Numero, at a time. ModifierGroupeTableau,
  // ModifierCoefficientGeneralTableau and SupprimerTableau do not set GarderPrecedents, unlike the
  // other array forms.
  std::vector<TOperationDeclaree> r = {
      {.Methode = u"Creer",
       .Genre = CreationSurModele,
       .ParametresHorsChamps = {u"ATabNoCoEnseignant"},
       .Avant = &ControlerArbre,
       .Apres = &ApresCreation},
      {.Methode = u"Modifier",
       .Genre = ModificationSurModele,
       .ControlerParDefaut = false,
       .Avant = &ControlerArbre},
      {.Methode = u"ModifierStatutCoEnseignement",
       .Genre = Modification,
       .ControlerParDefaut = false,
       .Remplacer = &ModifierStatutCoEnseignement},
      {.Methode = u"ModifierStatutCoEnseignementTableau",
       .Genre = Modification,
       .Tableau = true,
       .GarderPrecedents = true,
       .ControlerParDefaut = false,
       .Remplacer = &ModifierStatutCoEnseignement},
      {.Methode = u"AffecterRattachement",
       .Genre = Modification,
       .ControlerParDefaut = false,
       .Remplacer = &AffecterRattachement},
      {.Methode = u"ModifierVolumeHoraire", .Genre = Modification},
      {.Methode = u"ModifierProfesseur",
       .Genre = Modification,
       .ControlerParDefaut = false,
       .Remplacer = &ModifierProfesseur},
      {.Methode = u"ModifierProfesseurTableau",
       .Genre = Modification,
       .Tableau = true,
       .GarderPrecedents = true,
       .ControlerParDefaut = false,
       .Remplacer = &ModifierProfesseur},
      {.Methode = u"ModifierMatiere",
       .Genre = Modification,
       .ControlerParDefaut = false,
       .Remplacer = &ModifierMatiere},
      {.Methode = u"ModifierMatiereTableau",
       .Genre = Modification,
       .Tableau = true,
       .GarderPrecedents = true,
       .ControlerParDefaut = false,
       .Remplacer = &ModifierMatiere},
      {.Methode = u"ModifierGroupe",
       .Genre = Modification,
       .ControlerParDefaut = false,
       .Remplacer = &ModifierGroupe},
      {.Methode = u"ModifierGroupeTableau",
       .Genre = Modification,
       .Tableau = true,
       .ControlerParDefaut = false,
       .Remplacer = &ModifierGroupe},
      {.Methode = u"Parametrer",
       .Genre = Modification,
       .ControlerParDefaut = false,
       .Remplacer = &Parametrer},
      {.Methode = u"ParametrerTableau",
       .Genre = Modification,
       .Tableau = true,
       .GarderPrecedents = true,
       .ControlerParDefaut = false,
       .Remplacer = &Parametrer},
      {.Methode = u"ModifierCoefficientGeneral",
       .Genre = Modification,
       .ControlerParDefaut = false,
       .Remplacer = &ModifierCoefficientGeneral},
      {.Methode = u"ModifierCoefficientGeneralTableau",
       .Genre = Modification,
       .Tableau = true,
       .ControlerParDefaut = false,
       .Remplacer = &ModifierCoefficientGeneral},
      {.Methode = u"Supprimer",
       .Genre = Suppression,
       .Avant = &AvantSuppression,
       .Apres = &ApresSuppression},
      {.Methode = u"SupprimerTableau",
       .Genre = Suppression,
       .Tableau = true,
       .Avant = &AvantSuppression,
       .Apres = &ApresSuppression},
  };
  // The setters have neither hook nor replacement function: the frame writes the field alone. The
  // names and field texts come from constants, so the pointers remain valid after the loop.
  for (const TSetter& s : KSetters) {
    const char16_t* c = ChampDuSetter(s.Methode);
    r.push_back({.Methode = s.Methode,
                 .Genre = Modification,
                 .Champ = c ? c : u"",
                 .ControlerParDefaut = false});
    if (s.Tableau)
      r.push_back({.Methode = s.Tableau,
                   .Genre = Modification,
                   .Champ = c ? c : u"",
                   .Tableau = true,
                   .GarderPrecedents = true,
                   .ControlerParDefaut = false});
  }
  return r;
}

}  // namespace service_service

const TDeclarationService& DeclarationServiceService() {
  using namespace service_service;
  // Built on the first call and kept until the program ends, so the reference returned stays
  // valid. A method is served either by an operation declared here or by TMethodesService, made
  // for a given base. The resource array has its link apart because its table depends on the kind
  // passed in AGenreRessourceEx.
  static const TDeclarationService d{
      .Nom = u"TServiceService",
      .Interface = IServiceService::IID,
      .Table = &Services,
      .Operations = Operations(),
      .Liens = Liens(),
      .LiensGenre = {{u"CreerServicesPourLesCours", u"ATableauRessources.Elements",
                      u"AGenreRessourceEx", &InfoType<TypeGenreRessourceEx>}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesService>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceService);

}  // namespace tessaron
