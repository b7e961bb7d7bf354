// The forecast services service (IServiceServicePrevisionnel): a subject's
// weekly durations for a forecast class, in a hierarchy of top fathers,
// regroupements, grouped fathers and children by kind of duration. Fathers
// come from the subject-per-MEF relations (a like father is reused);
// children carry the durations, each with a forecast course and, when
// active, an alignment of its own with one teacher row; the needs of a
// father follow its durations. Durations are compared and propagated in
// whole minutes. The walks up the hierarchy are bounded: a chain of
// fathers that loops or runs too deep raises. Forced deactivation belongs
// to the connection that asked for it. Cascaded steps go through the
// services, in the caller's level. Main thread only.
#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "database/NetResultat.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/forecast/ServiceSco_AlignementMatierePrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_AlignementPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_CoursPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_ProfesseurPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/interfaces/forecast/ServiceSco_RelationServicesPrevisionnels.h"
#include "school/interfaces/forecast/ServiceSco_RelationStructureServiceClassePrev.h"
#include "school/interfaces/forecast/ServiceSco_ServicePrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_StructureClassePrev.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_AlignementPrevisionnel.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_CoursPrevisionnel.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationClassePrevMEF.h"
#include "school/model/forecast/TableSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationServicesPrevisionnels.h"
#include "school/model/forecast/TableSco_RelationStructureServiceClassePrev.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_StructureClassePrev.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/model/structure/TableSco_RelationRelationsMatiereMEF.h"
#include "school/queries/forecast/RequetesPrevisionnels.h"
#include "school/services/ImplServiceSco_ServicePrevisionnelDurees.h"

namespace tessaron {

namespace service_service_prev {

using namespace durees_prev;

// Raised by ServiceRacine with the number of the service the walk started from, not the one where
// it stopped.
TS_RESOURCESTRING(RS_HierarchieBouclee,
                  u"La hiérarchie du service prévisionnel %d boucle ou dépasse trois niveaux");

// The loops over this array handle the needs of one kind at a time, so a change to one duration
// leaves the needs of the other two alone.
constexpr TypeGenreDureePrev KGenres[] = {gdpClasse, gdpDedoublee, gdpReduite};
// Not a headcount but a request: ModifierEffectif replaces it with a computed figure. It is -101
// held in an unsigned 32-bit field (4294967296 - 101).
constexpr uint32_t KEffectifARecalculer = 4294967195u;  // -101
// The colour given to an alignment that holds a single service, both when it is created and when
// the other services have left it.
constexpr int32_t KSansCouleur = 536870911;
// A top father, a grouped father, a child: three steps reach the root.
constexpr int KProfondeurMax = 3;
// Default argument of FaireBesoins and RetirerBesoins, for the callers that act on the whole
// service rather than on one kind of duration.
const TypeGenresDureePrev KTousGenres{gdpClasse, gdpDedoublee, gdpReduite};

// Services is the table this service is declared on. The accessors after it serve the
// declaration's links, which name the table a parameter's number must be looked up in.
constexpr auto& Services = TableSco<&TBaseXiSco::XiServicePrevisionnel>;
constexpr auto& AlignementsMatiere = TableSco<&TBaseXiSco::XiAlignementMatierePrevisionnel>;
constexpr auto& Disciplines = TableSco<&TBaseXiSco::XiDiscipline>;
constexpr auto& Ponderations = TableSco<&TBaseXiSco::XiPonderation>;
constexpr auto& Matieres = TableSco<&TBaseXiSco::XiMatiere>;
constexpr auto& RelationsMatiereMEF = TableSco<&TBaseXiSco::XiRelationMatiereMEF>;
constexpr auto& RelationsClassePrevMEF = TableSco<&TBaseXiSco::XiRelationClassePrevMEF>;
constexpr auto& ClassesPrev = TableSco<&TBaseXiSco::XiClassePrev>;
constexpr auto& MEFs = TableSco<&TBaseXiSco::XiMEF>;

// The functions below call one another through the service and not directly, so that a cascaded
// step goes through its declared operation, with the links and the Ignorer handling that belong to
// it.
IPtr<IServiceServicePrevisionnel> Moi(TBaseXiSco* B) {
  return ServiceRequis<IServiceServicePrevisionnel>(B);
}
IPtr<IServiceStructureClassePrev> Besoins(TBaseXiSco* B) {
  return ServiceRequis<IServiceStructureClassePrev>(B);
}

// Returns a copy. Any step that goes through the service may change the stored record, so a copy
// read before such a step must not be written back after it; the functions below read again
// instead.
TypeServicePrevisionnel Lire(TBaseXiSco* B, uint32_t S) {
  TypeServicePrevisionnel r;
  B->XiServicePrevisionnel()->LireExistant(S, r);
  return r;
}

// Returns a reference into the record, so an assignment to the result changes that record. Any
// kind other than the first two falls to DureeReduite.
TypeDuree& DureeDe(TypeServicePrevisionnel& r, TypeGenreDureePrev g) {
  return g == gdpClasse ? r.DureeClasse : g == gdpDedoublee ? r.DureeDedoublee : r.DureeReduite;
}
// Whole minutes are the unit for every comparison here, so 0 means that the service has no
// duration of that kind.
int32_t MinutesDe(const TypeServicePrevisionnel& r, TypeGenreDureePrev g) {
  return EnMinutes(TXiServicePrevisionnel::DureeEnreg(g, r));
}
// Compares after conversion to minutes: two stored values that convert to the same minute count
// are the same duration, and ActualiserDurees then writes nothing.
bool MemesDurees(const TypeServicePrevisionnel& r, TypeDuree c, TypeDuree d, TypeDuree e) {
  return EnMinutes(r.DureeClasse) == EnMinutes(c) && EnMinutes(r.DureeDedoublee) == EnMinutes(d) &&
         EnMinutes(r.DureeReduite) == EnMinutes(e);
}

// The top of the chain of fathers, in at most three steps; a chain that
// loops or goes deeper is a damaged table.
uint32_t ServiceRacine(TBaseXiSco* B, uint32_t S) {
  // Returns 0 when S or one of its fathers is missing from the table. A service that names itself
  // or 0 as its father is a root.
  TXiServicePrevisionnel* t = B->XiServicePrevisionnel();
  uint32_t n = S;
  // The first pass looks at S itself and the next three at its ancestors, so a root three steps up
  // is still found. A loop between two services, 5 -> 6 -> 5, uses up the four passes and raises.
  for (int i = 0; i <= KProfondeurMax; ++i) {
    const TypeServicePrevisionnel* r = t->TrouverArticle(n);
    if (!r) return 0;
    if (r->NumeroServicePere == n || r->NumeroServicePere == 0) return n;
    n = r->NumeroServicePere;
  }
  throw EOperationNonApplicable(Format(RS_HierarchieBouclee, {int64_t(S)}));
}

// The direct children, ascending.
std::vector<uint32_t> Fils(TBaseXiSco* B, uint32_t S) {
  // Returns a snapshot, which lets callers delete or change the children while they walk it. The
  // service itself is left out, and so is a link whose child no longer exists.
  std::vector<uint32_t> r;
  for (uint32_t f : B->XiRelationServicesPrevisionnels()->EnsembleFils(S, false))
    if (f != S && B->XiServicePrevisionnel()->ArticleExiste(f)) r.push_back(f);
  std::sort(r.begin(), r.end());
  return r;
}

// Depends on the stored record: the father must be active and have a duration in the table, so
// durations and flags have to be written before this call. For any other service it does nothing.
void FaireBesoins(TBaseXiSco* B, uint32_t S, const TypeGenresDureePrev& g = KTousGenres) {
  if (B->XiServicePrevisionnel()->EstPereActifAvecDuree(S))
    Besoins(B)->CreerDeServicePrevPourGenresDuree(S, g);
}
// Unlike FaireBesoins it has no condition, because it is also called for services that were just
// deactivated or are about to be deleted.
void RetirerBesoins(TBaseXiSco* B, uint32_t S, const TypeGenresDureePrev& g = KTousGenres) {
  Besoins(B)->SupprimerDeServicePrevPourGenresDuree(S, g);
}

// --- Forced deactivation, per connection.

class TMethodesServicePrev;

// Without a connection manager the answer is 0, so all calls made in that state share one entry in
// FForcees.
uint32_t ConnexionAppelante() {
  IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
  return g ? uint32_t(g->GetIdentConnexion()) : 0;
}

// --- Creation.

void FaireFilsEnGroupe(TBaseXiSco* B, uint32_t P, TypeDuree ADuree, uint32_t AEffectif,
                       TypeGenreDureePrev g, bool AManuelle, uint32_t& ANumeroCree) {
  // Cleared first, so that a caller whose request is refused does not keep a number from an
  // earlier call.
  ANumeroCree = 0;
  const TypeServicePrevisionnel p = Lire(B, P);
  // Only a plain father takes children of this sort; the members of a regroupement are fathers
  // themselves and are made by FaireRegroupement.
  if (!p.EstPere || p.EstRegroupement) TResultatBaseOperationTable().CreerException()->Relancer();
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  // The child starts as a copy of its father, which gives it the same class, subject, discipline
  // and weighting. What belongs to the father alone is then reset: its place in the hierarchy, its
  // line, its child count and its durations.
  TypeServicePrevisionnel f = p;
  f.Ident = 0;
  f.NumeroServicePere = P;
  f.NumeroAlignementMatiere = 0;
  f.EstPere = false;
  f.EstRegroupement = false;
  f.NombreDeFils = 0;
  f.Effectif = AEffectif;
  f.DureeClasse = f.DureeDedoublee = f.DureeReduite = TypeDuree();
  // A child carries one kind of duration. With a father of 120 class minutes and 60 reduced
  // minutes, the class child has 120/0/0 and the reduced child 0/0/60.
  DureeDe(f, g) = ADuree;
  f.CreationManuelle = AManuelle;
  uint32_t n = 0;
  Moi(B)->CreerSurModele(f, n);
  // The count comes from the record read at the start of this call. Successive calls each read it
  // again, so a father with 0 children goes to 1, then 2.
  Moi(B)->ModifierNombreDeFils(P, p.NombreDeFils + 1);
  uint32_t r = 0;
  ServiceRequis<IServiceRelationServicesPrevisionnels>(B)->Creer(P, n, r);
  // An active child with a duration gets an alignment, and CreerAlignement makes the course with
  // it. An inactive child with a duration gets a course tied directly to the service. Without a
  // duration there is neither.
  const TypeServicePrevisionnel c = Lire(B, n);
  if (TXiServicePrevisionnel::EstActifAvecDuree(c)) {
    Moi(B)->CreerAlignement(n);
  } else if (TXiServicePrevisionnel::AUneDuree(c)) {
    uint32_t k = 0;
    ServiceRequis<IServiceCoursPrevisionnel>(B)->CreerPourService(n, 0, k);
  }
  ANumeroCree = n;
  LPortee.Valider();
}

void CreerFilsDePere(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  // Decides the later life of the children: one marked as made by hand is skipped by
  // VersFilsAutomatiques and by the spreading of durations.
  const bool m = Parametre<bool>(a, u"ACreationManuelle");
  const TypeServicePrevisionnel p = Lire(B, a.Numero);
  if (!p.EstPere || p.EstRegroupement) TResultatBaseOperationTable().CreerException()->Relancer();
  uint32_t n = 0;
  // One child for each kind above 0 minutes: a father of 60/0/30 gets two children. Each call
  // updates the father's child count itself, so the copy p is used only for durations and
  // headcount.
  for (TypeGenreDureePrev g : {gdpClasse, gdpReduite, gdpDedoublee})
    if (MinutesDe(p, g) > 0)
      Moi(B)->CreerFilsEnGroupe(a.Numero, TXiServicePrevisionnel::DureeEnreg(g, p), p.Effectif, g,
                                m, n);
}

// Writes the father flag and the father's number together. CreerPereRacine uses it to point a new
// service at itself.
void ModifierPere(TAppelDeclare& a) {
  TXiServicePrevisionnel* t = a.Base->XiServicePrevisionnel();
  const uint32_t p = Parametre<uint32_t>(a, u"ANumeroServicePere");
  TCustomXi::VerifierArticleExiste(t, p, true);
  TypeServicePrevisionnel r = Lire(a.Base, a.Numero);
  r.EstPere = Parametre<bool>(a, u"AEstPere");
  r.NumeroServicePere = p;
  t->Modifier(a.Numero, r);
}

// A top father: a copy of ARecord hanging from itself.
uint32_t CreerPereRacine(TBaseXiSco* B, TypeServicePrevisionnel ARecord) {
  // Two steps are needed because the service must name itself as its father, and its number is
  // known only once the record exists. The record is taken by value, so the caller's copy keeps
  // its old Ident and father.
  uint32_t n = 0;
  ARecord.Ident = 0;
  Moi(B)->CreerSurModele(ARecord, n);
  Moi(B)->ModifierPere(n, true, n);
  return n;
}

// Adds a member to a regroupement, turning a plain father into one on the first call. It applies
// to an active top father; on any other service the operation is ignored.
void FaireRegroupement(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t S = a.Numero;
  const TypeServicePrevisionnel r0 = Lire(B, S);
  if (!r0.EstPere || r0.Desactive || r0.NumeroServicePere != S) {
    a.Ignorer = true;
    return;
  }
  uint32_t LMembres = r0.NombreDeFils;
  // On the first call the plain father's children go, since a regroupement holds fathers. Deleting
  // the last child makes OterDuPere deactivate S, hence the new read and the explicit reset of
  // Desactive and NombreDeFils.
  if (!r0.EstRegroupement) {
    const std::vector<uint32_t> f = Fils(B, S);
    if (!f.empty()) Moi(B)->SupprimerTableau(f, OOT_AnnulerSiErreur);
    TypeServicePrevisionnel r = Lire(B, S);
    r.EstRegroupement = true;
    r.Desactive = false;
    r.NombreDeFils = 0;
    r.NumeroServicePere = S;
    B->XiServicePrevisionnel()->Modifier(S, r);
    LMembres = 0;
    // The needs move from the regroupement to its members: they are removed here and created for
    // the new member at the end.
    RetirerBesoins(B, S);
  }
  // Built from r0, the state before the conversion, so the new member takes over the original
  // durations and the active flag. For a father of 120 class minutes, the first member also has
  // 120.
  TypeServicePrevisionnel m = r0;
  m.Ident = 0;
  m.EstRegroupement = false;
  m.EstPere = true;
  m.NombreDeFils = 0;
  m.NumeroServicePere = S;
  uint32_t n = 0;
  Moi(B)->CreerSurModele(m, n);
  if (TXiServicePrevisionnel::EstPereActifAvecDureeEnreg(m)) Moi(B)->CreerFilsDePere(n, false);
  // LMembres is 0 after a conversion and the stored count otherwise, so the first call leaves 1
  // member and the next one 2.
  Moi(B)->ModifierNombreDeFils(S, LMembres + 1);
  uint32_t l = 0;
  ServiceRequis<IServiceRelationServicesPrevisionnels>(B)->Creer(S, n, l);
  FaireBesoins(B, n);
}

// --- Courses and alignments.

void ActualiserCoursDuService(TBaseXiSco* B, uint32_t S) {
  // Brings the course into line with the stored durations, so these must be written first. A
  // course without duration is deleted, an existing one is reset to the new durations, and a
  // missing one is created if there is any duration.
  const TypeServicePrevisionnel s = Lire(B, S);
  TRequetesPrevisionnels* q = B->RequetesPrevisionnels();
  const uint32_t C = q->GetCoursPrevisionnelDeService(S);
  const bool LDuree = EnMinutes(TXiServicePrevisionnel::DureeTotaleEnreg(s)) > 0;
  if (C != 0) {
    if (!LDuree) {
      ServiceRequis<IServiceCoursPrevisionnel>(B)->Supprimer(C);
      // The alignment goes with the course when no duration is left; its existence is tested
      // because the service's line may name an alignment that is no longer there.
      const uint32_t A = B->XiServicePrevisionnel()->GetNumeroAlignement(S);
      if (A != 0 && B->XiAlignementPrevisionnel()->ArticleExiste(A))
        ServiceRequis<IServiceAlignementPrevisionnel>(B)->Supprimer(A);
    } else {
      // The course is reset first, because the teachers' duration is then read from the course. In
      // the other order they would get the old one.
      ServiceRequis<IServiceCoursPrevisionnel>(B)->ReInitialiserSuivantDuree(
          C, s.DureeClasse, s.DureeDedoublee, s.DureeReduite);
      const std::vector<uint32_t> p = q->ProfesseursPrevisionnelsDeCours(C);
      if (!p.empty())
        ServiceRequis<IServiceProfesseurPrevisionnel>(B)->InitialiserDureeTableau(
            p, q->GetDureeCoursPrevisionnel(C, false), OOT_AnnulerSiErreur);
    }
  } else if (LDuree) {
    // The same choice as at a child's creation: an alignment with its course for an active
    // service, a course alone for an inactive one.
    if (TXiServicePrevisionnel::EstActifAvecDuree(s)) {
      Moi(B)->CreerAlignement(S);
    } else {
      uint32_t k = 0;
      ServiceRequis<IServiceCoursPrevisionnel>(B)->CreerPourService(S, 0, k);
    }
  }
}

// Gives the service an alignment, a line in it, a course and a teacher row. A service that already
// has a line is ignored, so a second call does not build a second alignment.
void FaireAlignement(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t S = a.Numero;
  const TypeServicePrevisionnel s = Lire(B, S);
  if (!TXiServicePrevisionnel::EstActifAvecDuree(s) || s.NumeroAlignementMatiere != 0) {
    a.Ignorer = true;
    return;
  }
  uint32_t A = 0, L = 0;
  ServiceRequis<IServiceAlignementPrevisionnel>(B)->Creer(s.NumeroMatiere, KSansCouleur, A);
  ServiceRequis<IServiceAlignementMatierePrevisionnel>(B)->Creer(s.NumeroMatiere, A, L);
  uint32_t C = B->RequetesPrevisionnels()->GetCoursPrevisionnelDeService(S);
  // A course hangs either from a service or from an alignment, with the other number at 0. An
  // existing course is therefore moved to the new alignment and not duplicated.
  if (C != 0) {
    TypeCoursPrevisionnel c;
    B->XiCoursPrevisionnel()->LireExistant(C, c);
    c.NumeroAlignementPrev = A;
    c.NumeroServicePrev = 0;
    ServiceRequis<IServiceCoursPrevisionnel>(B)->ModifierSurModele(C, c);
    Moi(B)->ModifierAlignementMatierePrevisionnel(S, L);
  } else {
    Moi(B)->ModifierAlignementMatierePrevisionnel(S, L);
    ServiceRequis<IServiceCoursPrevisionnel>(B)->CreerPourService(S, A, C);
  }
  // The row is created with teacher 0, as a place still to be filled. C holds a valid course here
  // in both cases, found above or just created.
  uint32_t p = 0;
  ServiceRequis<IServiceProfesseurPrevisionnel>(B)->Creer(L, C, 0, p);
}

uint32_t NiveauDeClasse(TBaseXiSco* B, uint32_t AClasse) {
  // A class that cannot be read gives level 0.
  TypeClassePrev k;
  return B->XiClassePrev()->Lire(AClasse, k) ? k.NumeroNiveau : 0;
}

// Once a single service remains on an alignment, the alignment takes that service's subject and
// loses its shared colour. With none left or with several, it stays as it is.
void AlignementSeul(TBaseXiSco* B, uint32_t A) {
  TXiServicePrevisionnel* t = B->XiServicePrevisionnel();
  if (A == 0 || !B->XiAlignementPrevisionnel()->ArticleExiste(A)) return;
  const std::vector<uint32_t> l = t->ListerParAlignement(A);
  if (l.size() != 1) return;
  ServiceRequis<IServiceAlignementPrevisionnel>(B)->ModifierMatiere(A,
                                                                    t->Article(l[0]).NumeroMatiere);
  ServiceRequis<IServiceAlignementPrevisionnel>(B)->ModifierCouleur(A, KSansCouleur);
}

// Takes the service off its alignment but leaves it its course. Deactivation, a change of subject
// and deletion all use it.
void RetirerAlignement(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t S = a.Numero;
  TXiServicePrevisionnel* t = B->XiServicePrevisionnel();
  TXiAlignementMatierePrevisionnel* tm = B->XiAlignementMatierePrevisionnel();
  const TypeServicePrevisionnel s = Lire(B, S);
  const uint32_t L = s.NumeroAlignementMatiere;
  if (L == 0 || !tm->ArticleExiste(L)) {
    a.Ignorer = true;
    return;
  }
  // The alignment, the number of services on it and the course are all read before the service's
  // line is cleared, since they are found through that line.
  const uint32_t A = tm->Article(L).NumeroAlignementPrev;
  const size_t n = t->ListerParAlignement(A).size();
  const uint32_t C = B->RequetesPrevisionnels()->GetCoursPrevisionnelDeService(S);
  TypeCoursPrevisionnel c;
  const bool LCours = C != 0 && B->XiCoursPrevisionnel()->Lire(C, c);
  // The service is alone: the course is tied back to it before the alignment is deleted, so it
  // does not go on naming an alignment that is gone. Its level becomes that of the service's
  // class.
  if (n <= 1) {
    if (LCours) {
      c.NumeroAlignementPrev = 0;
      c.NumeroServicePrev = S;
      c.NumeroNiveau = NiveauDeClasse(B, s.NumeroClassePrev);
      ServiceRequis<IServiceCoursPrevisionnel>(B)->ModifierSurModele(C, c);
    }
    Moi(B)->ModifierAlignementMatierePrevisionnel(S, 0);
    if (B->XiAlignementPrevisionnel()->ArticleExiste(A))
      ServiceRequis<IServiceAlignementPrevisionnel>(B)->Supprimer(A);
    return;
  }
  // The alignment is shared: its course stays with the other services, and this one gets a copy
  // tied to itself. With no duration there is nothing to copy.
  if (EnMinutes(TXiServicePrevisionnel::DureeTotaleEnreg(s)) > 0 && LCours) {
    c.Ident = 0;
    c.NumeroAlignementPrev = 0;
    c.NumeroServicePrev = S;
    c.NumeroNiveau = NiveauDeClasse(B, s.NumeroClassePrev);
    uint32_t k = 0;
    ServiceRequis<IServiceCoursPrevisionnel>(B)->CreerSurModele(c, k);
  }
  // Counted while the service is still on the line. With two services on it the count is 2 and the
  // line is kept; counted after the link is cleared, it would be 1 and the line would be deleted
  // under the other service.
  const bool LSeulSurLigne = t->NombreParAlignementMatiere(L) <= 1;
  Moi(B)->ModifierAlignementMatierePrevisionnel(S, 0);
  if (LSeulSurLigne) ServiceRequis<IServiceAlignementMatierePrevisionnel>(B)->Supprimer(L);
  AlignementSeul(B, A);
}

// Moves the service to an alignment of its own, whereas RetirerAlignement leaves it without one. A
// service with no line is ignored, and one on a line must have a course, which is read with
// LireExistant.
void Detacher(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t S = a.Numero;
  const bool LGarder = Parametre<bool>(a, u"AConserverProfesseurs");
  TXiServicePrevisionnel* t = B->XiServicePrevisionnel();
  TXiAlignementMatierePrevisionnel* tm = B->XiAlignementMatierePrevisionnel();
  TRequetesPrevisionnels* q = B->RequetesPrevisionnels();
  const TypeServicePrevisionnel s = Lire(B, S);
  const uint32_t L = s.NumeroAlignementMatiere;
  if (L == 0 || !tm->ArticleExiste(L)) {
    a.Ignorer = true;
    return;
  }
  TypeCoursPrevisionnel c;
  B->XiCoursPrevisionnel()->LireExistant(q->GetCoursPrevisionnelDeService(S), c);
  const uint32_t A = tm->Article(L).NumeroAlignementPrev;
  // Already alone on its alignment: no new one is needed, and only the subject and the colour are
  // set.
  if (t->ListerParAlignement(A).size() == 1) {
    AlignementSeul(B, A);
    return;
  }
  TXiProfesseurPrevisionnel* tp = B->XiProfesseurPrevisionnel();
  // The teacher rows are listed before the service changes line, as they may have to be copied to
  // the new one.
  const std::vector<uint32_t> LProfs = tp->ListerParAlignementMatiere(L);
  uint32_t A2 = 0, LLigne = L;
  ServiceRequis<IServiceAlignementPrevisionnel>(B)->Creer(s.NumeroMatiere, KSansCouleur, A2);
  const bool LSeulSurLigne = t->NombreParAlignementMatiere(L) <= 1;
  // Alone on its line, the service takes the whole line to the new alignment, and the teacher rows
  // follow because they hang from the line. On a shared line it gets a new one, and the old line
  // stays with the others.
  if (LSeulSurLigne) {
    TypeAlignementMatierePrevisionnel l = tm->Article(L);
    l.NumeroAlignementPrev = A2;
    ServiceRequis<IServiceAlignementMatierePrevisionnel>(B)->ModifierSurModele(L, l);
  } else {
    ServiceRequis<IServiceAlignementMatierePrevisionnel>(B)->Creer(s.NumeroMatiere, A2, LLigne);
    Moi(B)->ModifierAlignementMatierePrevisionnel(S, LLigne);
  }
  // The old course stays with the services left on A; the detached service gets a copy. The copy's
  // level is worked out after the line has moved, so it is that of A2, with any result of 0 or
  // less stored as 0.
  TypeCoursPrevisionnel c2 = c;
  const uint32_t C = c.Ident;
  c2.Ident = 0;
  c2.NumeroServicePrev = 0;
  c2.NumeroAlignementPrev = A2;
  const int64_t LNiveau2 = q->GetNiveauCommun(A2);
  c2.NumeroNiveau = LNiveau2 > 0 ? uint32_t(LNiveau2) : 0;
  uint32_t C2 = 0;
  ServiceRequis<IServiceCoursPrevisionnel>(B)->CreerSurModele(c2, C2);
  // If one service is left behind, the old alignment takes that service's subject, and the old
  // course, still C, takes its level.
  if (t->ListerParAlignement(A).size() == 1 && B->XiAlignementPrevisionnel()->ArticleExiste(A)) {
    AlignementSeul(B, A);
    const int64_t LNiveau = q->GetNiveauCommun(A);
    ServiceRequis<IServiceCoursPrevisionnel>(B)->ModifierNiveau(
        C, LNiveau > 0 ? uint32_t(LNiveau) : 0);
  }
  IPtr<IServiceProfesseurPrevisionnel> sp = ServiceRequis<IServiceProfesseurPrevisionnel>(B);
  // Without AConserverProfesseurs the rows of the service's line are replaced by a single one with
  // teacher 0.
  if (!LGarder) {
    const std::vector<uint32_t> l = tp->ListerParAlignementMatiere(LLigne);
    if (!l.empty()) sp->SupprimerTableau(l, OOT_AnnulerSiErreur);
    uint32_t p = 0;
    // Kept teachers need copying only when the service got a new line; a line that moved brought
    // its rows along. The copies take the duration of the new course, and the originals stay on
    // the old line.
    sp->Creer(LLigne, C2, 0, p);
  } else if (LLigne != L) {
    const TypeDuree LDuree = q->GetDureeCoursPrevisionnel(C2, false);
    for (uint32_t n : LProfs) {
      TypeProfesseurPrevisionnel p;
      if (!tp->Lire(n, p)) continue;
      p.Ident = 0;
      p.NumeroAlignementMatiere = LLigne;
      p.Duree = LDuree;
      uint32_t k = 0;
      sp->CreerSurModele(p, k);
    }
  }
}

// --- Needs shared with other classes.

void DetacherRegroupements(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t S = a.Numero;
  const auto& LGenres = Parametre<TypeGenresDureePrev>(a, u"AGenresDurees");
  // Read for its check alone: the result is dropped.
  Lire(B, S);  // an unknown service refused
  TXiRelationStructureServiceClassePrev* tl = B->XiRelationStructureServiceClassePrev();
  for (TypeGenreDureePrev g : KGenres) {
    if (!LGenres.Contient(g)) continue;
    const uint32_t b = tl->GetStructureDeGenreDuree(S, g);
    // Only a need shared through a grouping is left. A service with no need of this kind, or with
    // one of its own, is skipped.
    if (b == 0 || !B->RequetesPrevisionnels()->EstStructureDeRegroupement(b)) continue;
    if (const uint32_t l = tl->ChercherRelation(b, S); l != 0)
      ServiceRequis<IServiceRelationStructureServiceClassePrev>(B)->Supprimer(l);
    // The link is deleted before the shared need's number is reset and before the service gets a
    // need of its own, so the service does not hang from two needs of the same kind.
    Besoins(B)->ModifierNombreStructures(b, KNombreStructuresNonDonne);
    Besoins(B)->CreerDeServicePrevPourGenresDuree(S, TypeGenresDureePrev{g});
  }
}

// --- Durations.

void TraiterChangementDureeDuGenre(TBaseXiSco* B, uint32_t S, TypeGenreDureePrev g, int32_t AAncien,
                                   int32_t ANouveau) {
  // From 0 to 60 minutes the needs are created, from 60 to 0 they are removed, and from 60 to 90
  // the service only leaves its groupings. The new duration must already be stored, since
  // FaireBesoins reads the table.
  if (AAncien == ANouveau) return;
  Moi(B)->DetacherDeSesRegroupements(S, TypeGenresDureePrev{g});
  if (AAncien == 0)
    FaireBesoins(B, S, TypeGenresDureePrev{g});
  else if (ANouveau == 0)
    RetirerBesoins(B, S, TypeGenresDureePrev{g});
}

void ActualiserDureeDuGenre(TBaseXiSco* B, uint32_t S, TypeGenreDureePrev g, TypeDuree D);

void EcrireDureeDuGenre(TBaseXiSco* B, uint32_t S, TypeGenreDureePrev g, TypeDuree D) {
  // Reads the record again because the step on the children may have changed it, for instance its
  // child count or its Desactive flag. Writing the caller's earlier copy would undo that.
  TypeServicePrevisionnel r = Lire(B, S);
  DureeDe(r, g) = D;
  B->XiServicePrevisionnel()->Modifier(S, r);
}

// Spreads a new duration of one kind down the hierarchy. A regroupement passes it to each member,
// a father has it shared among its children, and a child applies it to its record and course. A
// child made by hand is left unchanged.
void ActualiserDureeDuGenre(TBaseXiSco* B, uint32_t S, TypeGenreDureePrev g, TypeDuree D) {
  const TypeServicePrevisionnel s = Lire(B, S);
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  // Kept from before any write: the needs are adjusted at the end from the old and new minutes.
  const int32_t LAncien = MinutesDe(s, g);
  if (s.EstRegroupement) {
    for (uint32_t m : Fils(B, S)) ActualiserDureeDuGenre(B, m, g, D);
    EcrireDureeDuGenre(B, S, g, D);
  } else if (s.EstPere) {
    std::vector<TFilsDuree> f;
    for (uint32_t n : Fils(B, S)) {
      const TypeServicePrevisionnel c = Lire(B, n);
      f.push_back({n, c.EstPere, MinutesDe(c, g)});
    }
    // A copy with the new duration, not stored yet: the repartition needs to know whether the
    // father will be active with a duration once the change is made.
    TypeServicePrevisionnel p = s;
    DureeDe(p, g) = D;
    const TRepartition r = RepartirDureeDuGenre(
        f, EnMinutes(D), TXiServicePrevisionnel::EstPereActifAvecDureeEnreg(p));
    // At most one child is touched. Ajuster comes back into this function for that child;
    // Supprimer and Creer go through the service, which also maintains the father's child count.
    switch (r.Genre) {
      case TypeRepartition::Ajuster:
        ActualiserDureeDuGenre(B, r.Fils, g, DepuisMinutes(r.Minutes));
        break;
      case TypeRepartition::Supprimer:
        Moi(B)->Supprimer(r.Fils);
        break;
      case TypeRepartition::Creer: {
        uint32_t n = 0;
        Moi(B)->CreerFilsEnGroupe(S, DepuisMinutes(r.Minutes), s.Effectif, g, false, n);
        break;
      }
      case TypeRepartition::Rien:
        break;
    }
    // The father is written after its children, then its needs follow, as they depend on the
    // stored duration.
    EcrireDureeDuGenre(B, S, g, D);
    TraiterChangementDureeDuGenre(B, S, g, LAncien, EnMinutes(D));
  } else if (!s.CreationManuelle) {
    // For an automatic child, 0 minutes means deletion: it exists only to carry a duration, and
    // its father's count follows through Defaire.
    if (EnMinutes(D) == 0) {
      Moi(B)->Supprimer(S);
    } else {
      // The child first leaves a shared alignment, keeping its teachers, so the new duration does
      // not alter the other services' course. The record is read afterwards because Detacher may
      // have given it another line.
      Moi(B)->DetacherDAlignement(S, true);
      TypeServicePrevisionnel r = Lire(B, S);
      r.DureeClasse = r.DureeDedoublee = r.DureeReduite = TypeDuree();
      DureeDe(r, g) = D;
      B->XiServicePrevisionnel()->Modifier(S, r);
      ActualiserCoursDuService(B, S);
    }
  }
  LPortee.Valider();
}

template <TypeGenreDureePrev G>
void ActualiserGenre(TAppelDeclare& a) {
  // Indexed by the value of G, so the names must stay in the order of the enumeration: class,
  // dedoublee, reduite.
  static constexpr const char16_t* KNoms[] = {u"ADureeClasseEntiere", u"ADureeDedoublee",
                                              u"ADureeReduite"};
  ActualiserDureeDuGenre(a.Base, a.Numero, G, Parametre<TypeDuree>(a, KNoms[G]));
}

// Sets the three durations of this one service and its course, without spreading them to its
// children as ActualiserDureeDuGenre does.
void ActualiserDurees(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t S = a.Numero;
  const TypeDuree c = Parametre<TypeDuree>(a, u"ADureeClasse");
  const TypeDuree d = Parametre<TypeDuree>(a, u"ADureeDedoublee");
  const TypeDuree e = Parametre<TypeDuree>(a, u"ADureeReduite");
  TypeServicePrevisionnel r = Lire(B, S);
  if (MemesDurees(r, c, d, e)) {
    a.Ignorer = true;
    return;
  }
  // The old durations are kept for the comparison by kind. Going from 60/0/30 to 60/30/0 leaves
  // the class needs alone, creates the dedoublee ones and removes the reduced ones.
  const TypeServicePrevisionnel LAncien = r;
  r.DureeClasse = c;
  r.DureeDedoublee = d;
  r.DureeReduite = e;
  B->XiServicePrevisionnel()->Modifier(S, r);
  ActualiserCoursDuService(B, S);
  for (TypeGenreDureePrev g : KGenres)
    TraiterChangementDureeDuGenre(B, S, g, MinutesDe(LAncien, g), MinutesDe(r, g));
}

// --- Field modifications.

// The children not made by hand get the same change.
template <class F>
void VersFilsAutomatiques(TBaseXiSco* B, uint32_t S, F AOperation) {
  // Goes one level down. Where the child is itself a father, the operation called on it goes on to
  // its own children.
  for (uint32_t f : Fils(B, S))
    if (!Lire(B, f).CreationManuelle) AOperation(f);
}

void ModifierEffectif(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t S = a.Numero;
  const uint32_t e = Parametre<uint32_t>(a, u"AEffectif");
  TypeServicePrevisionnel r = Lire(B, S);
  const uint32_t LAncien = r.Effectif;
  // The figure is computed from the root, so every service of a hierarchy gets the same result.
  r.Effectif = e == KEffectifARecalculer
                   ? B->RequetesPrevisionnels()->EffectifCalculeDeService(ServiceRacine(B, S))
                   : e;
  B->XiServicePrevisionnel()->Modifier(S, r);
  // Children receive e and not r.Effectif: a request to recompute is passed on as such, and each
  // child resolves it from the same root. Giving the number already stored, such as 24 over 24,
  // stops here.
  if (e != LAncien && r.EstPere && r.NombreDeFils > 0)
    for (uint32_t f : Fils(B, S)) Moi(B)->ModifierEffectif(f, e);
}

void ModifierDesactive(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t S = a.Numero;
  const bool v = Parametre<bool>(a, u"ADesactive");
  TypeServicePrevisionnel r = Lire(B, S);
  r.Desactive = v;
  B->XiServicePrevisionnel()->Modifier(S, r);
  // Deactivation removes the alignment but keeps the course, which RetirerAlignement ties back to
  // the service. CreerAlignement picks that course up again on reactivation. The flag is already
  // written, as both read the stored record.
  if (v)
    Moi(B)->SupprimerAlignement(S);
  else if (TXiServicePrevisionnel::EstActifAvecDuree(r))
    Moi(B)->CreerAlignement(S);
  if (!r.EstPere) return;
  if (v)
    RetirerBesoins(B, S);
  else
    FaireBesoins(B, S);
  // Existing children follow their father. A father deactivated because its last child was deleted
  // has none, so its reactivation makes them again from its durations.
  const std::vector<uint32_t> f = Fils(B, S);
  if (!f.empty())
    Moi(B)->ModifierDesactiveTableau(f, v, OOT_AnnulerSiErreur);
  else if (TXiServicePrevisionnel::EstPereActifAvecDureeEnreg(r))
    Moi(B)->CreerFilsDePere(S, false);
}

void ModifierDiscipline(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t S = a.Numero;
  const uint32_t v = Parametre<uint32_t>(a, u"ANumeroDiscipline");
  TypeServicePrevisionnel r = Lire(B, S);
  // The old discipline is kept because the father's needs are looked up by it once the record
  // already holds the new one.
  const uint32_t LAncienne = r.NumeroDiscipline;
  r.NumeroDiscipline = v;
  B->XiServicePrevisionnel()->Modifier(S, r);
  if (!r.EstPere) return;
  // Out of its groupings first: a need shared with other fathers keeps
  // their discipline.
  Moi(B)->DetacherDeSesRegroupements(S, KTousGenres);
  // Listed after the groupings are left, so the list holds the needs that the service has by then,
  // including those just created for it.
  const std::vector<uint32_t> l =
      B->XiRelationStructureServiceClassePrev()->ListerStructuresDeDiscipline(S, LAncienne);
  if (!l.empty()) Besoins(B)->ModifierDisciplineTableau(l, v, OOT_AnnulerSiErreur);
  VersFilsAutomatiques(B, S, [&](uint32_t f) { Moi(B)->ModifierDiscipline(f, v); });
}

void ModifierPonderation(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t S = a.Numero;
  const uint32_t v = Parametre<uint32_t>(a, u"ANumeroPonderation");
  TCustomXi::VerifierArticleExiste(B->XiPonderation(), v, true);
  TypeServicePrevisionnel r = Lire(B, S);
  r.NumeroPonderation = v;
  B->XiServicePrevisionnel()->Modifier(S, r);
  // A father passes the weighting on and leaves its groupings. A child goes on below, where the
  // duration of its teachers is read again from its course.
  if (r.EstPere) {
    VersFilsAutomatiques(B, S, [&](uint32_t f) { Moi(B)->ModifierPonderation(f, v); });
    Moi(B)->DetacherDeSesRegroupements(S, KTousGenres);
    return;
  }
  TRequetesPrevisionnels* q = B->RequetesPrevisionnels();
  const uint32_t C = q->GetCoursPrevisionnelDeService(S);
  // Without a line there are no teacher rows to update; the list stays empty and the course is not
  // asked for its duration.
  const std::vector<uint32_t> p =
      r.NumeroAlignementMatiere != 0
          ? B->XiProfesseurPrevisionnel()->ListerParAlignementMatiere(r.NumeroAlignementMatiere)
          : std::vector<uint32_t>{};
  if (!p.empty())
    ServiceRequis<IServiceProfesseurPrevisionnel>(B)->InitialiserDureeTableau(
        p, q->GetDureeCoursPrevisionnel(C, false), OOT_AnnulerSiErreur);
}

void ModifierModalite(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t S = a.Numero;
  const auto v = Parametre<TypeModaliteDElection>(a, u"AModaliteDElection");
  TypeServicePrevisionnel r = Lire(B, S);
  r.ModaliteDElection = v;
  B->XiServicePrevisionnel()->Modifier(S, r);
  // Only a father has groupings to leave and children to update; for a child the stored value is
  // the whole change.
  if (!r.EstPere) return;
  VersFilsAutomatiques(B, S, [&](uint32_t f) { Moi(B)->ModifierModaliteDElection(f, v); });
  Moi(B)->DetacherDeSesRegroupements(S, KTousGenres);
}

void ModifierMatiere(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t S = a.Numero;
  const uint32_t v = Parametre<uint32_t>(a, u"ANumeroMatiere");
  TypeServicePrevisionnel r = Lire(B, S);
  r.NumeroMatiere = v;
  B->XiServicePrevisionnel()->Modifier(S, r);
  if (r.EstPere) {
    VersFilsAutomatiques(B, S, [&](uint32_t f) { Moi(B)->ModifierMatiere(f, v); });
    Moi(B)->DetacherDeSesRegroupements(S, KTousGenres);
    return;
  }
  // An alignment and its line are created with the service's subject, so the child's are removed
  // and made again. On a shared alignment the child leaves with a copy of the course and the
  // others keep theirs.
  Moi(B)->SupprimerAlignement(S);
  if (TXiServicePrevisionnel::EstActifAvecDuree(Lire(B, S))) Moi(B)->CreerAlignement(S);
}

// --- Deletion.

void OterDuPere(TBaseXiSco* B, uint32_t ALien, uint32_t F, bool AFilsPere) {
  ServiceRequis<IServiceRelationServicesPrevisionnels>(B)->Supprimer(ALien);
  TypeServicePrevisionnel f = Lire(B, F);
  // The test keeps the unsigned count from wrapping below 0.
  if (f.NombreDeFils > 0) --f.NombreDeFils;
  // With its last member gone, a regroupement becomes a plain father again; with its last child
  // gone, a plain father is deactivated. From 2 to 1 nothing but the count changes.
  if (f.NombreDeFils == 0) {
    if (AFilsPere)
      f.EstRegroupement = false;
    else
      f.Desactive = true;
  }
  // Must precede what follows: CreerFilsDePere refuses a service still stored as a regroupement,
  // and the needs are decided from the stored record.
  B->XiServicePrevisionnel()->Modifier(F, f);
  if (AFilsPere) {
    // Members remain, so F is still a regroupement and gets neither children nor needs of its own.
    if (!Fils(B, F).empty()) return;
    if (TXiServicePrevisionnel::EstPereActifAvecDureeEnreg(f)) Moi(B)->CreerFilsDePere(F, false);
    FaireBesoins(B, F);
  } else if (!B->XiServicePrevisionnel()->EstPereActifAvecDuree(F)) {
    RetirerBesoins(B, F);
  }
}

void SupprimerLiensMEF(TBaseXiSco* B, uint32_t S) {
  // The links to the subject-per-MEF relations name the service, so they go before its record
  // does.
  const std::vector<uint32_t> l = B->XiRelationServicePrevisionnelMatiereMEF()->ListerParService(S);
  if (!l.empty())
    ServiceRequis<IServiceRelationServicePrevisionnelMatiereMEF>(B)->SupprimerTableau(
        l, OOT_AnnulerSiErreur);
}

// Deletes a service with all that hangs from it. A father takes its children along, and a child
// takes its alignment and its course.
void Defaire(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t S = a.Numero;
  TXiRelationServicesPrevisionnels* tr = B->XiRelationServicesPrevisionnels();
  const TypeServicePrevisionnel s = Lire(B, S);
  // The link and the father are read before anything is deleted. A father that is 0, missing or
  // the service itself needs no update.
  const uint32_t LLien = tr->ChercherRelationDuFils(S);
  const uint32_t F = LLien != 0 ? tr->Article(LLien).NumeroServicePere : 0;
  const bool LPere = F != 0 && F != S && B->XiServicePrevisionnel()->ArticleExiste(F);
  if (s.EstPere) {
    // A grouped father leaves its regroupement first. Its own record still exists while its
    // children go, since each deleted child updates the count stored in S.
    if (LLien != 0 && LPere) OterDuPere(B, LLien, F, true);
    const std::vector<uint32_t> f = Fils(B, S);
    if (!f.empty()) Moi(B)->SupprimerTableau(f, OOT_AnnulerSiErreur);
    SupprimerLiensMEF(B, S);
  } else {
    // The alignment goes before the course: removing it ties the course, or a copy of it when the
    // alignment is shared, to this service. The course found next is therefore the service's own
    // and can be deleted without touching the others.
    Moi(B)->SupprimerAlignement(S);
    if (const uint32_t C = B->RequetesPrevisionnels()->GetCoursPrevisionnelDeService(S); C != 0)
      ServiceRequis<IServiceCoursPrevisionnel>(B)->Supprimer(C);
    SupprimerLiensMEF(B, S);
    if (LLien != 0 && LPere) OterDuPere(B, LLien, F, false);
  }
  RetirerBesoins(B, S);
  // Catches any child still linked, also for a service not marked as a father, so that no child is
  // left with a deleted father.
  const std::vector<uint32_t> f = Fils(B, S);
  if (!f.empty()) Moi(B)->SupprimerTableau(f, OOT_AnnulerSiErreur);
  // The record goes last, directly in the table: the steps above, and those they call, still read
  // it by its number.
  B->XiServicePrevisionnel()->Supprimer(S);
}

// --- The hand-written methods: those on no article of the table.

class TMethodesServicePrev : public TObjetInterfacable,
                             public TNonApplicable_IServiceServicePrevisionnel {
 public:
  // Holds the methods that do not act on one given record of the table, and the only state of the
  // service, the forced deactivation. The other operations are functions named in the declaration.
  TS_CLASSE(TMethodesServicePrev, TObjetInterfacable)
  TS_INTERFACES(IServiceServicePrevisionnel)
  explicit TMethodesServicePrev(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void CreerFilsEnGroupe(uint32_t P, const TypeDuree& ADuree, uint32_t AEffectif,
                         const TypeGenreDureePrev& g, bool AManuelle,
                         uint32_t& ANumeroCree) override {
    FaireFilsEnGroupe(FBase, P, ADuree, AEffectif, g, AManuelle, ANumeroCree);
  }
  void CreerSelonRelationMatiereMEFPourClassePrev(uint32_t ARelation, uint32_t AClasse,
                                                  bool ADesactive, uint32_t& ANumeroCree) override;
  void CreerSelonRelationClassePrevMEF(uint32_t ARelationClasse, uint32_t ARelation) override;
  void CreerDeMEFPourClassePrev(uint32_t AMEF, uint32_t AClasse) override;
  // Kept for the caller's connection only.
  void ForcerDesactivationCrees(bool AForcee) override {
    // Being in the map is what counts: turning the mode off removes the entry, so the map holds
    // only the connections for which it is on.
    const uint32_t c = ConnexionAppelante();
    if (AForcee)
      FForcees[c] = true;
    else
      FForcees.erase(c);
  }

 private:
  // Asked at the time of creation, so a change of mode affects the services created afterwards and
  // not the existing ones.
  bool DesactivationForcee() const { return FForcees.contains(ConnexionAppelante()); }
  // A father reusable for R in C's class: the first by number.
  uint32_t ChercherPere(const TypeRelationMatiereMEF& R, const TypeRelationClassePrevMEF& C);
  bool Concorde(const TypeRelationMatiereMEF& R, uint32_t ALiee) const;
  TBaseXiSco* FBase;
  // Keyed by the number ConnexionAppelante returns.
  std::map<uint32_t, bool> FForcees;
};

void TMethodesServicePrev::CreerSelonRelationMatiereMEFPourClassePrev(uint32_t ARelation,
                                                                      uint32_t AClasse,
                                                                      bool ADesactive,
                                                                      uint32_t& ANumeroCree) {
  TBaseXiSco* B = FBase;
  ANumeroCree = 0;
  TCustomXi::VerifierArticleExiste(B->XiClassePrev(), AClasse, false);
  TypeRelationMatiereMEF R;
  B->XiRelationMatiereMEF()->LireExistant(ARelation, R);
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  TypeServicePrevisionnel r;
  B->XiServicePrevisionnel()->ValeursParDefaut(r);
  r.NumeroClassePrev = AClasse;
  r.NumeroMatiere = R.NumeroMatiere;
  r.NumeroDiscipline = R.NumeroDiscipline;
  r.ModaliteDElection = R.ModaliteDElection;
  r.NumeroPonderation = R.NumeroPonderation;
  r.DureeClasse = R.DureeClasseEtablissement;
  // The establishment's value wins when it is above 0 minutes, otherwise the relation's own is
  // taken: with 0 and 60, the service gets 60.
  r.DureeDedoublee = EnMinutes(R.DureeDedoubleeEtablissement) > 0 ? R.DureeDedoubleeEtablissement
                                                                  : R.DureeDedoublee;
  r.DureeReduite = R.DureeReduiteEtablissement;
  r.Desactive = ADesactive;
  const uint32_t n = CreerPereRacine(B, r);
  uint32_t l = 0;
  ServiceRequis<IServiceRelationServicePrevisionnelMatiereMEF>(B)->Creer(n, ARelation, l);
  if (TXiServicePrevisionnel::EstPereActifAvecDureeEnreg(r)) Moi(B)->CreerFilsDePere(n, false);
  // Replaces the default headcount by the computed one, for the father and for any children it has
  // by then, once the link to the relation exists.
  Moi(B)->ModifierEffectif(n, KEffectifARecalculer);
  FaireBesoins(B, n);
  ANumeroCree = n;
  LPortee.Valider();
}

// Tells whether a relation already linked to a service asks for the same thing as R. A link to a
// relation that no longer exists does not count.
bool TMethodesServicePrev::Concorde(const TypeRelationMatiereMEF& R, uint32_t ALiee) const {
  const TypeRelationMatiereMEF* l = FBase->XiRelationMatiereMEF()->TrouverArticle(ALiee);
  return l && l->NumeroMatiere == R.NumeroMatiere &&
         EnMinutes(l->DureeDedoubleeEtablissement) == EnMinutes(R.DureeDedoubleeEtablissement) &&
         EnMinutes(l->DureeClasseEtablissement) == EnMinutes(R.DureeClasseEtablissement) &&
         l->ModaliteDElection == R.ModaliteDElection &&
         l->NumeroPonderation == R.NumeroPonderation && l->NumeroDiscipline == R.NumeroDiscipline;
}

uint32_t TMethodesServicePrev::ChercherPere(const TypeRelationMatiereMEF& R,
                                            const TypeRelationClassePrevMEF& C) {
  TBaseXiSco* B = FBase;
  TXiServicePrevisionnel* t = B->XiServicePrevisionnel();
  std::vector<uint32_t> LCandidats;
  // A first pass keeps the fathers of the class with the same subject and election mode; the sort
  // then makes the lowest number win when several would do.
  for (uint32_t n : t->ListerParClassePrev(C.NumeroClassePrev)) {
    const TypeServicePrevisionnel& s = t->Article(n);
    if (s.EstPere && s.NumeroMatiere == R.NumeroMatiere &&
        s.ModaliteDElection == R.ModaliteDElection)
      LCandidats.push_back(n);
  }
  std::sort(LCandidats.begin(), LCandidats.end());
  TRequetesPrevisionnels* q = B->RequetesPrevisionnels();
  for (uint32_t n : LCandidats) {
    const TypeServicePrevisionnel& s = t->Article(n);
    if (!MemesDurees(s, R.DureeClasseEtablissement, R.DureeDedoubleeEtablissement,
                     R.DureeReduiteEtablissement) ||
        s.NumeroPonderation != R.NumeroPonderation || s.NumeroDiscipline != R.NumeroDiscipline)
      continue;
    // Tells apart matching relations of R's own MEF from those of another MEF. Links that do not
    // match R are passed over.
    bool LDuMEF = false, LDAutreMEF = false;
    for (uint32_t l : B->XiRelationServicePrevisionnelMatiereMEF()->ListerRelationsMatiereMEF(n)) {
      if (!Concorde(R, l)) continue;
      (B->XiRelationMatiereMEF()->Article(l).NumeroMEF == R.NumeroMEF ? LDuMEF : LDAutreMEF) = true;
    }
    // Linked to R's MEF: the father of an earlier call. A plain father is
    // also taken from another MEF of the class.
    const bool LSimple =
        !s.EstRegroupement && B->XiRelationServicesPrevisionnels()->AucunFilsManuel(n);
    // A father already linked to R's MEF is taken even if it is a regroupement or has children
    // made by hand. One known only through another MEF must be a plain father without such
    // children.
    if (!LDuMEF && !(LSimple && LDAutreMEF)) continue;
    // A stored headcount that differs from the computed one rules the father out.
    if (s.Effectif != q->EffectifCalculeDeService(ServiceRacine(B, n))) continue;
    return n;
  }
  return 0;
}

void TMethodesServicePrev::CreerSelonRelationClassePrevMEF(uint32_t ARelationClasse,
                                                           uint32_t ARelation) {
  TBaseXiSco* B = FBase;
  TypeRelationMatiereMEF R;
  TypeRelationClassePrevMEF C;
  B->XiRelationClassePrevMEF()->LireExistant(ARelationClasse, C);
  B->XiRelationMatiereMEF()->LireExistant(ARelation, R);
  const bool LFilles = B->XiRelationRelationsMatiereMEF()->NombreFilles(ARelation) > 0;
  // A deactivated relation, or one that has daughters, creates nothing, and this is not an error.
  if (R.Desactivee || LFilles) return;
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  uint32_t S = ChercherPere(R, C);
  if (S != 0) {
    Moi(B)->ActualisationDuree(S, R.DureeClasseEtablissement, R.DureeDedoubleeEtablissement,
                               R.DureeReduiteEtablissement);
    const TypeServicePrevisionnel s = Lire(B, S);
    if (s.ModaliteDElection != R.ModaliteDElection)
      Moi(B)->ModifierModaliteDElection(S, R.ModaliteDElection);
    if (s.NumeroPonderation != R.NumeroPonderation)
      Moi(B)->ModifierPonderation(S, R.NumeroPonderation);
  } else {
    TypeServicePrevisionnel r;
    B->XiServicePrevisionnel()->ValeursParDefaut(r);
    r.NumeroClassePrev = C.NumeroClassePrev;
    r.NumeroMatiere = R.NumeroMatiere;
    // A discipline that is not in the table is stored as 0, and the search at the end of this
    // method may then supply one.
    r.NumeroDiscipline =
        B->XiDiscipline()->ArticleExiste(R.NumeroDiscipline) ? R.NumeroDiscipline : 0;
    r.DureeClasse = R.DureeClasseEtablissement;
    r.DureeReduite = R.DureeReduiteEtablissement;
    r.DureeDedoublee = R.DureeDedoubleeEtablissement;
    r.ModaliteDElection = R.ModaliteDElection;
    r.NumeroPonderation = R.NumeroPonderation;
    r.Effectif = 0;
    // Placed after the durations because it adds them up: a service with no duration at all is
    // created inactive, as is any service created while the connection forces deactivation.
    r.Desactive =
        DesactivationForcee() || EnMinutes(TXiServicePrevisionnel::DureeTotaleEnreg(r)) == 0;
    S = CreerPereRacine(B, r);
    if (TXiServicePrevisionnel::EstPereActifAvecDureeEnreg(r)) Moi(B)->CreerFilsDePere(S, false);
    FaireBesoins(B, S);
  }
  const TypeServicePrevisionnel s = Lire(B, S);
  // One link per relation and class: if a service of this class already has this relation, none is
  // added, so a repeated call does not duplicate it.
  bool LDejaLiee = false;
  for (uint32_t k : B->XiRelationServicePrevisionnelMatiereMEF()->ListerServices(ARelation)) {
    const TypeServicePrevisionnel* x = B->XiServicePrevisionnel()->TrouverArticle(k);
    if (x && x->NumeroClassePrev == C.NumeroClassePrev) LDejaLiee = true;
  }
  // The service is read again above, so the link is made on what is stored now: it must agree with
  // the relation on subject, election mode, weighting and durations.
  if (s.NumeroMatiere == R.NumeroMatiere && s.ModaliteDElection == R.ModaliteDElection &&
      s.NumeroPonderation == R.NumeroPonderation &&
      MemesDurees(s, R.DureeClasseEtablissement, R.DureeDedoubleeEtablissement,
                  R.DureeReduiteEtablissement) &&
      !LDejaLiee) {
    uint32_t l = 0;
    ServiceRequis<IServiceRelationServicePrevisionnelMatiereMEF>(B)->Creer(S, ARelation, l);
  }
  Moi(B)->ModifierEffectif(S, KEffectifARecalculer);
  if (Lire(B, S).NumeroDiscipline == 0) {
    // Looks in one class for another service with the same subject and takes its discipline. The
    // first one outside S's hierarchy ends the search, even when its discipline is 0. Returning
    // straight after the change also avoids walking on through records that were just modified.
    auto Chercher = [&](uint32_t AClasse) -> bool {
      for (uint32_t k : B->XiServicePrevisionnel()->ListerParClassePrev(AClasse)) {
        const TypeServicePrevisionnel& x = B->XiServicePrevisionnel()->Article(k);
        // The service's own hierarchy has no discipline to give.
        if (x.NumeroMatiere != R.NumeroMatiere || k == S || x.NumeroServicePere == S ||
            B->XiServicePrevisionnel()->Racine(k) == S)
          continue;
        if (x.NumeroDiscipline != 0) Moi(B)->ModifierDiscipline(S, x.NumeroDiscipline);
        return true;
      }
      return false;
    };
    // The classes of the relation's own MEF are searched first, then those of every MEF linked to
    // this class.
    bool LTrouve = false;
    for (uint32_t k : B->XiRelationClassePrevMEF()->ListerClassesPrev(R.NumeroMEF))
      if ((LTrouve = Chercher(k))) break;
    if (!LTrouve)
      for (uint32_t m : B->XiRelationClassePrevMEF()->ListerMEF(C.NumeroClassePrev)) {
        for (uint32_t k : B->XiRelationClassePrevMEF()->ListerClassesPrev(m))
          if ((LTrouve = Chercher(k))) break;
        if (LTrouve) break;
      }
  }
  LPortee.Valider();
}

void TMethodesServicePrev::CreerDeMEFPourClassePrev(uint32_t AMEF, uint32_t AClasse) {
  TBaseXiSco* B = FBase;
  TCustomXi::VerifierArticleExiste(B->XiMEF(), AMEF, true);
  TCustomXi::VerifierArticleExiste(B->XiClassePrev(), AClasse, true);
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  // A class with no relation to this MEF gives 0 and nothing is created. Otherwise every subject
  // relation of the MEF is handled inside one scope, validated after the last.
  const uint32_t c = B->XiRelationClassePrevMEF()->ChercherRelation(AClasse, AMEF);
  if (c != 0)
    for (uint32_t r : B->XiRelationMatiereMEF()->ListerParMEF(AMEF))
      Moi(B)->CreerSelonRelationClassePrevMEF(c, r);
  LPortee.Valider();
}

// Hooks of a whole operation, by the services' own functions.
void PourActualiserCours(TAppelDeclare& a) {
  ActualiserCoursDuService(a.Base, a.Numero);
}

}  // namespace service_service_prev

// Ties each method name of the interface to what carries it out: a plain field write, one of the
// functions above, or the object made by MethodesPropres. Names are matched as text, so a renamed
// method or parameter must be changed here too.
const TDeclarationService& DeclarationServiceServicePrevisionnel() {
  using enum TypeOperationDeclaree;
  using namespace service_service_prev;
  // Builds an operation carried out wholly by h. An array form uses the same function, called for
  // one number at a time, and reports no successes unless succes is given, as it is for
  // DetacherTableauDeSesRegroupements.
  auto Remplace = [](const char16_t* m, THookDeclare h, bool t = false, bool succes = false) {
    return TOperationDeclaree{.Methode = m,
                              .Genre = Modification,
                              .Tableau = t,
                              .SansSucces = t && !succes,
                              .ControlerParDefaut = false,
                              .Remplacer = std::move(h)};
  };
  // Built on the first call and shared by the later ones, so it must hold nothing that belongs to
  // one base; the base reaches the functions through TAppelDeclare.
  static const TDeclarationService d{
      .Nom = u"TServiceServicePrevisionnel",
      .Interface = IServiceServicePrevisionnel::IID,
      .Table = &Services,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"ModifierSurModele",
            .Genre = ModificationSurModele,
            .ControlerParDefaut = false},
           Remplace(u"ModifierDesactive", &ModifierDesactive),
           Remplace(u"ModifierDesactiveTableau", &ModifierDesactive, true),
           {.Methode = u"ModifierAlignementMatierePrevisionnel",
            .Genre = Modification,
            .Champ = u"NumeroAlignementMatiere",
            .ControlerParDefaut = false},
           {.Methode = u"ModifierAlignementMatierePrevisionnelTableau",
            .Genre = Modification,
            .Champ = u"NumeroAlignementMatiere",
            .Tableau = true,
            .SansSucces = true,
            .ControlerParDefaut = false},
           Remplace(u"ModifierDiscipline", &ModifierDiscipline),
           Remplace(u"ModifierDisciplineTableau", &ModifierDiscipline, true),
           Remplace(u"ModifierEffectif", &ModifierEffectif),
           Remplace(u"ModifierEffectifTableau", &ModifierEffectif, true),
           Remplace(u"ModifierPonderation", &ModifierPonderation),
           Remplace(u"ModifierPonderationTableau", &ModifierPonderation, true),
           Remplace(u"ModifierModaliteDElection", &ModifierModalite),
           Remplace(u"ModifierMatiere", &ModifierMatiere),
           Remplace(u"ModifierMatiereTableau", &ModifierMatiere, true),
           {.Methode = u"ModifierCreationManuelle",
            .Genre = Modification,
            .ControlerParDefaut = false},
           {.Methode = u"ModifierCreationManuelleTableau",
            .Genre = Modification,
            .Champ = u"CreationManuelle",
            .Tableau = true,
            .SansSucces = true,
            .ControlerParDefaut = false},
           {.Methode = u"ModifierNombreDeFils", .Genre = Modification, .ControlerParDefaut = false},
           Remplace(u"ActualisationDureeClasseEntiere", &ActualiserGenre<gdpClasse>),
           Remplace(u"ActualisationDureeDedoublee", &ActualiserGenre<gdpDedoublee>),
           Remplace(u"ActualisationDureeReduite", &ActualiserGenre<gdpReduite>),
           Remplace(u"ActualisationDuree", &ActualiserDurees),
           Remplace(u"ModifierPere", &ModifierPere),
           Remplace(u"CreerFilsDePere", &CreerFilsDePere),
           Remplace(u"CreerRegroupement", &FaireRegroupement),
           Remplace(u"CreerAlignement", &FaireAlignement),
           Remplace(u"SupprimerAlignement", &RetirerAlignement),
           Remplace(u"DetacherDAlignement", &Detacher),
           Remplace(u"ActualisationDureeTableau", &ActualiserDurees, true),
           Remplace(u"DetacherTableauDAlignement", &Detacher, true),
           {.Methode = u"Supprimer",
            .Genre = Suppression,
            .ControlerParDefaut = false,
            .Remplacer = &Defaire},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .SansSucces = true,
            .ControlerParDefaut = false,
            .Remplacer = &Defaire},
           Remplace(u"DetacherDeSesRegroupements", &DetacherRegroupements),
           Remplace(u"DetacherTableauDeSesRegroupements", &DetacherRegroupements, true, true)},
      .Liens = {{u"CreerSelonRelationMatiereMEFPourClassePrev", u"ANumeroRelationMatiereMEF",
                 &RelationsMatiereMEF},
                {u"CreerSelonRelationMatiereMEFPourClassePrev", u"ANumeroClassePrev", &ClassesPrev},
                {u"ModifierAlignementMatierePrevisionnel", u"ANumeroAlignementMatiere",
                 &AlignementsMatiere, TypeControleLien::ZeroOuExistant},
                {u"ModifierAlignementMatierePrevisionnelTableau", u"ANumeroAlignementMatiere",
                 &AlignementsMatiere, TypeControleLien::ZeroOuExistant},
                {u"ModifierDiscipline", u"ANumeroDiscipline", &Disciplines},
                {u"ModifierDisciplineTableau", u"ANumeroDiscipline", &Disciplines},
                {u"ModifierPonderation", u"ANumeroPonderation", &Ponderations},
                {u"ModifierPonderationTableau", u"ANumeroPonderation", &Ponderations},
                {u"ModifierMatiere", u"ANumeroMatiere", &Matieres, TypeControleLien::Existant},
                {u"ModifierMatiereTableau", u"ANumeroMatiere", &Matieres,
                 TypeControleLien::Existant},
                {u"CreerSelonRelationClassePrevMEF", u"ANumeroRelationClassePrevMEF",
                 &RelationsClassePrevMEF},
                {u"CreerSelonRelationClassePrevMEF", u"ANumeroRelationMatiereMEF",
                 &RelationsMatiereMEF},
                {u"CreerDeMEFPourClassePrev", u"ANumeroMEF", &MEFs},
                {u"CreerDeMEFPourClassePrev", u"ANumeroClassePrev", &ClassesPrev}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // The object is tied to the base it is given, and so is its map of forced deactivations.
        return Nouveau<TMethodesServicePrev>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceServicePrevisionnel);

}  // namespace tessaron
