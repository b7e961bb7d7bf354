// The class councils (IServiceConseilDeClasse). A council is two records
// that live and die together: the council and the course of status
// ConseilDeClasse that carries it, written through the course writer, with
// the class, teachers and rooms as its resources and the other people as
// convocations; each council has an event in the published calendar.
//
// The councils' unavailabilities and the participants' change through their
// services; on a base without them, an operation that would create, move or
// delete some raises "Service non recensé" naming the interface and leaves
// nothing written, one with none to touch runs.
#include <algorithm>
#include <cstdint>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "database/NetResultat.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_ConseilDeClasse.h"
#include "school/interfaces/grading/ServiceSco_ConvocationConseil.h"
#include "school/interfaces/grading/ServiceSco_CoursConseilDeClasse.h"
#include "school/interfaces/grading/ServiceSco_IndisponibiliteConseil.h"
#include "school/interfaces/grading/ServiceSco_RelationConseilCoursMaintenu.h"
#include "school/interfaces/life/ServiceSco_InternetEvenement.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursEtiquette.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/grading/RequetesConseils.h"
#include "school/queries/grading/RequetesEquipePedagogique.h"
#include "school/queries/grading/RequetesSessionsConseil.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/structure/EtapesSuppression.h"
#include "school/teaching/ConseilsDeClasse.h"
#include "school/teaching/FicheConseil.h"
#include "service/base/ResultatBase.h"
#include "service/base/ResultatOperationTableau.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_conseil_de_classe {

using G = TypeGenreRessource;
// The place written on a course that has no position. It goes together with the state APoser:
// CoursDeConseil and DupliquerDansSession set both, and EstPlace looks at the state only.
constexpr uint32_t KNonPlace = 0xFFFF;

// Functions that give a table for a base. Liens() and the declaration keep their addresses, so
// neither needs a base when it is built.
constexpr auto& Conseils = TableSco<&TBaseXiSco::XiConseilDeClasse>;
constexpr auto& Sessions = TableSco<&TBaseXiSco::XiSessionConseil>;
constexpr auto& Cours = TableSco<&TBaseXiSco::XiCours>;
constexpr auto& Classes = TableSco<&TBaseXiSco::XiClasse>;
constexpr auto& PeriodesCalendrier = TableSco<&TBaseXiSco::XiPeriodeCalendrier>;
constexpr auto& Personnels = TableSco<&TBaseXiSco::XiPersonnel>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;

// Both states count as having a position, and Place is meaningful only when this is true. Callers
// test it before doing arithmetic on Place, otherwise 0xFFFF would be taken for a real position.
bool EstPlace(const TypeCours& c) {
  return c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose;
}

// Used where a writer answers with number 0 or a class is already on the council. Being noreturn,
// it lets callers go on as if the number were valid; the exception leaves their open transaction
// without Valider, which undoes it.
[[noreturn]] void RefuserModification() {
  throw EResultat(Nouveau<TResultatBaseModificationElementImpossible>());
}

// Inner calls go through the registered service rather than straight to the functions below, so
// they run the declared operation with its hooks. CreerConseil relies on this to get the calendar
// event made after Creer.
IPtr<IServiceConseilDeClasse> Service(TBaseXiSco* B) {
  return ServiceRequis<IServiceConseilDeClasse>(B);
}
// The low-level writer of courses and of their resource relations. Its two creation calls return
// the new number, and 0 has to be treated as a refusal.
IPtr<IServiceCoursBasNiveau> Ecrivain(TBaseXiSco* B) {
  return ServiceRequis<IServiceCoursBasNiveau>(B);
}
IPtr<IServiceConvocationConseil> Convocations(TBaseXiSco* B) {
  return ServiceRequis<IServiceConvocationConseil>(B);
}

// The existence check comes before Article, so an unknown number is refused rather than read. Some
// callers use it for that check alone and drop the result; those that go on to change or delete
// the council copy the record first.
const TypeConseilDeClasse& LireConseil(TBaseXiSco* B, uint32_t AConseil) {
  TCustomXi::VerifierArticleExiste(B->XiConseilDeClasse(), AConseil, false);
  return B->XiConseilDeClasse()->Article(AConseil);
}

// Same contract as LireConseil. The methods that receive a session number call it before their
// first write, so a wrong number costs no rollback.
const TypeSessionConseil& LireSession(TBaseXiSco* B, uint32_t ASession) {
  TCustomXi::VerifierArticleExiste(B->XiSessionConseil(), ASession, false);
  return B->XiSessionConseil()->Article(ASession);
}

// --- The calendar event.

void CreerEvenement(TBaseXiSco* B, uint32_t AConseil) {
  // Date and hours are asked from the council's queries, so the council and its course must both
  // be stored before this runs. That is why it hangs on the hook after creation and not on the one
  // before.
  TRequetesConseils* q = B->RequetesConseils();
  TypeInternetEvenement e;
  // A council fits in one day, so the event starts and ends on the same date and only the hours
  // differ.
  e.DateDeDebut = e.DateDeFin = q->DateDuConseil(AConseil);
  e.HeureDeDebut = q->HeureDebutConseil(AConseil);
  e.HeureDeFin = q->HeureFinConseil(AConseil);
  e.SansHoraire = false;
  e.Couleur = TXiInternetEvenement::CouleurParDefaut();
  e.Publie = false;
  e.Genre = GIE_ConseilDeClasse;
  e.ListePublics = {InternetPublic_Professeur, InternetPublic_Parent, InternetPublic_Eleve};
  e.GenreIndividu = GIA_Administratif;
  // This link, with the kind GIE_ConseilDeClasse, is what Supprimer searches by to find the
  // council's events. Changing either here without changing it there would leave events behind.
  e.NumeroRessourceAgenda = AConseil;
  uint32_t n = 0;
  ServiceRequis<IServiceInternetEvenement>(B)->CreerSurModele(e, n);
}

// Shared by Creer and CreerSurModele, so a council gets its event whichever way it is created,
// duplication included.
void CreerEvenementApres(TAppelDeclare& a) {
  CreerEvenement(a.Base, a.Numero);
}

// --- The course of a new council and its resources.

TypeCours CoursDeConseil(TBaseXiSco* B, const TypeSessionConseil& s) {
  // Starts from the table's defaults and then describes a course that exists but is not placed:
  // empty course domain, the whole school year as potential domain, state APoser. The length is
  // the default one of the session.
  TypeCours c;
  B->XiCours()->ValeursParDefaut(c);
  c.StatutCours = TypeStatutCours::ConseilDeClasse;
  c.Place = KNonPlace;
  c.Duree = s.DureeParDefaut;
  c.Periode = TypeGenrePeriode::SemaineAB;
  c.DomaineCours = TypeDomaine();
  c.DomainePotentiel = B->ParametresAnnee()->GetDomaineAnneeScolaire();
  c.DansDomaine = true;
  c.ChoixSemaine = TypeChoixSemaine();
  c.ChoixSemaine.Octets()[0] = 3;
  c.Etat = TypeEtatCours::APoser;
  c.EstExtrait = false;
  c.IdentifiantCours = 0;
  c.DerniereModif = HeureCouranteModele();
  // The first calendar listed is taken; 0 is stored when the base has none.
  const std::vector<uint32_t> LCalendriers = B->XiCalendrier()->GetNumerosArticles();
  c.NumeroCalendrier = LCalendriers.empty() ? 0 : LCalendriers.front();
  return c;
}

// The relation covers the whole school year. Nothing here looks for an existing relation, so a
// caller that must not double a resource checks first, as ComposerEquipe does for classes and
// teachers.
uint32_t AjouterRessourceAuCours(TBaseXiSco* B, G AGenre, uint32_t ARessource, bool AObligatoire,
                                 uint32_t ACours) {
  TypeRelationCoursRessource r;
  B->XiRelationCoursRessource()->ValeursParDefaut(r);
  r.NumeroCours = ACours;
  r.NumeroRessource = ARessource;
  r.GenreRessource = AGenre;
  r.DomaineRelation = B->ParametresAnnee()->GetDomaineAnneeScolaire();
  r.RessourceObligatoire = AObligatoire;
  const uint32_t n = Ecrivain(B)->DoCreerRelationCoursRessource(r);
  // Raising here spares callers the test; the returned number is never 0.
  if (n == 0) RefuserModification();
  return n;
}

// The relation of the course with the resource made mandatory or not, each
// one that differs.
void ChangerObligationRelations(TBaseXiSco* B, uint32_t ACours, G AGenre, uint32_t ARessource,
                                bool AObligatoire) {
  // A resource without a relation to the course is left alone: this changes relations and adds
  // none. Those already at the wanted obligation are skipped, so no useless write reaches the
  // course writer.
  TXiRelationCoursRessource* t = B->XiRelationCoursRessource();
  for (uint32_t n : t->ListerRelationsDuCoursEtRessource(ACours, AGenre, ARessource)) {
    // A copy is changed and handed to the writer; the stored record is changed by the writer only.
    TypeRelationCoursRessource r = t->Article(n);
    if (r.RessourceObligatoire == AObligatoire) continue;
    r.RessourceObligatoire = AObligatoire;
    Ecrivain(B)->DoModifierRelationCoursRessource(n, r);
  }
}

// One relation is enough, whatever its obligation. It serves for the council's own course and, in
// SupprimerMaintiens, for the kept courses.
bool EstRessourceDuCours(TBaseXiSco* B, uint32_t ACours, G AGenre, uint32_t ARessource) {
  return !B->XiRelationCoursRessource()
              ->ListerRelationsDuCoursEtRessource(ACours, AGenre, ARessource)
              .empty();
}

// --- The unavailabilities of a new council: the stretches of the grid's
// free half-days, each to be made by the unavailabilities' service.

// The unavailabilities' services, "Service non recensé" naming the
// interface on a base that has none.
IPtr<IServiceIndisponibiliteConseil> IndisposConseil(TBaseXiSco* B) {
  // ServiceRecense answers null when the base has no such service, and the null is turned into the
  // exception here. Callers must first make sure there is something to change, or an operation
  // with nothing to do would fail on such a base.
  IPtr<IServiceIndisponibiliteConseil> s = ServiceRecense<IServiceIndisponibiliteConseil>(B);
  if (!s) RefuserServiceNonRecense(u"IServiceIndisponibiliteConseil");
  return s;
}
IPtr<IServiceIndisponibiliteParticipantConseil> IndisposParticipants(TBaseXiSco* B) {
  IPtr<IServiceIndisponibiliteParticipantConseil> s =
      ServiceRecense<IServiceIndisponibiliteParticipantConseil>(B);
  if (!s) RefuserServiceNonRecense(u"IServiceIndisponibiliteParticipantConseil");
  return s;
}

// The list comes back by value, so a caller can cut, shift or delete the records while looping
// over it.
std::vector<uint32_t> IndisposDuConseil(TBaseXiSco* B, uint32_t k) {
  return B->XiIndisponibiliteConseil()->ListerIndisponibilitesDuConseil(k);
}

void CreerIndisponibilitesDemiJoursLibres(TBaseXiSco* B, uint32_t k, const TypeSessionConseil& s) {
  const std::vector<TPlagePlaces> LPlages = PlagesDemiJoursLibres(B, s);
  // Leaves before the service is fetched: a session without free half-days can have councils
  // created even where the unavailabilities' service is absent.
  if (LPlages.empty()) return;
  IPtr<IServiceIndisponibiliteConseil> LIndispos = IndisposConseil(B);
  for (const TPlagePlaces& p : LPlages) {
    uint32_t n = 0;
    LIndispos->Creer(k, uint32_t(p.Debut), uint32_t(p.Fin), n);
  }
}

// The order is forced by the numbers: the course first, because the council record stores its
// number, then the council, then the unavailabilities that refer to the council. No transaction is
// opened here, so the caller must hold a level, otherwise a failure midway would leave a course
// without council.
uint32_t CreerConseil(TBaseXiSco* B, uint32_t ASession) {
  // Copied, since the record is still needed after the course and the council have been written.
  const TypeSessionConseil s = LireSession(B, ASession);
  TypeCours c = CoursDeConseil(B, s);
  const uint32_t LCours = Ecrivain(B)->DoCreerCours(c);
  if (LCours == 0) RefuserModification();
  uint32_t n = 0;
  Service(B)->Creer(ASession, LCours, n);
  CreerIndisponibilitesDemiJoursLibres(B, n, s);
  return n;
}

// The classes' common colour; the default class colour when they differ or
// there are none.
TColor CouleurCommune(TBaseXiSco* B, std::span<const uint32_t> AClasses) {
  // For colours red, red, blue the answer is the default; for a single class it is that class's
  // own colour. The class numbers must have been verified before, as Article is called on them
  // directly.
  if (AClasses.empty()) return CCouleurClasseDefaut;
  const TColor c = B->XiClasse()->Article(AClasses.front()).Couleur;
  for (uint32_t k : AClasses)
    if (B->XiClasse()->Article(k).Couleur != c) return CCouleurClasseDefaut;
  return c;
}

void ChangerCouleur(TBaseXiSco* B, uint32_t AConseil, TColor ACouleur) {
  TypeConseilDeClasse k = LireConseil(B, AConseil);
  // An unchanged colour causes no write.
  if (k.CouleurConseil == ACouleur) return;
  k.CouleurConseil = ACouleur;
  B->XiConseilDeClasse()->Modifier(AConseil, k);
}

// --- The team of a council.

struct TEquipe {
  // A teacher can land in several sets when several classes bring him. ComposerEquipe settles it
  // by precedence: Obligatoires over NonObligatoires over Simples. Teachers in Simples carry no
  // obligation of their own and take the default of the session.
  std::set<uint32_t> Obligatoires, NonObligatoires, Simples;
};

// The union of the periods' weeks. An unknown period is passed over without error, and an empty
// list gives an empty domain.
TypeDomaine DomaineDesPeriodes(TBaseXiSco* B, std::span<const uint32_t> APeriodes) {
  TypeDomaine d;
  for (uint32_t p : APeriodes)
    if (const TypePeriodeCalendrier* x = B->XiPeriodeCalendrier()->TrouverArticle(p))
      d.AjouterDomaine(x->DomainePeriode);
  return d;
}

void AjouterEquipePedagogique(TBaseXiSco* B, uint32_t AClasse, const TypeDomaine& ASemaines,
                              std::set<uint32_t>& AEnsemble) {
  // Only courses of status EnseignementNormal make the team, so sitting on another council does
  // not bring a teacher in. The result is added to the caller's set, which merges teachers shared
  // by several classes.
  TypeStatutsCours LStatuts{TypeStatutCours::EnseignementNormal};
  const TypeEnsembleCardinal e = B->RequetesEquipePedagogique()->EnsembleEquipePedagogique(
      G::Classe, AClasse, {}, LStatuts, nullptr, false, false, false, false, false, ASemaines);
  for (int32_t i = 0; i < e.Count(); ++i) AEnsemble.insert(e[i]);
}

// The teachers of the class's council in the presence session (the
// lowest-numbered one), by their obligation there when asked.
void EquipeDeLaSessionDePresence(TBaseXiSco* B, uint32_t AClasse, uint32_t ASession,
                                 bool AConserverCritereObligatoire, TEquipe& AEquipe) {
  std::vector<uint32_t> k =
      B->RequetesConseils()->ConseilsDeRessourceDansSession(ASession, G::Classe, false, AClasse);
  // A class without council in the presence session contributes nobody here.
  if (k.empty()) return;
  // With councils 12 and 7 for the class, the course of council 7 is the one read.
  const uint32_t LCours =
      B->XiConseilDeClasse()->GetNumeroCours(*std::min_element(k.begin(), k.end()));
  TXiRelationCoursRessource* t = B->XiRelationCoursRessource();
  for (uint32_t n : t->ListerRelationsDuCoursDeGenre(LCours, G::Professeur)) {
    const TypeRelationCoursRessource& r = t->Article(n);
    // When the obligation is not to be kept, the presence session decides only who comes; whether
    // they are mandatory is then settled by the default of the target council's session.
    if (!AConserverCritereObligatoire)
      AEquipe.Simples.insert(r.NumeroRessource);
    else if (r.RessourceObligatoire)
      AEquipe.Obligatoires.insert(r.NumeroRessource);
    else
      AEquipe.NonObligatoires.insert(r.NumeroRessource);
  }
}

void ConvoquerDelegues(TBaseXiSco* B, uint32_t AConseil, uint32_t AClasse) {
  // Takes the pupils of the class between the first and the last date of the year, then keeps the
  // delegates. The search for an existing convocation prevents a second one, for instance for a
  // pupil listed in two classes of the same council.
  TypeTableauNumeros LEleves;
  B->RequetesEleve()->ElevesDeClasse(AClasse, false, B->ParametresAnnee()->GetPremiereDate(),
                                     B->ParametresAnnee()->GetDerniereDate(), LEleves);
  TXiConvocationConseil* t = B->XiConvocationConseil();
  for (uint32_t e : LEleves) {
    const TypeEleve* x = B->XiEleve()->TrouverArticle(e);
    if (!x || !x->EstDelegue || t->ChercherConvocation(GCC_Eleve, e, AConseil) != 0) continue;
    uint32_t n = 0;
    Convocations(B)->Creer(AConseil, GCC_Eleve, e, n);
  }
}

// Works in two stages: the loop over the classes adds class relations and convokes delegates while
// gathering teachers in LEquipe, then the teachers are written once for all classes. Writing them
// class by class would double a teacher common to two classes. The caller verifies the classes and
// holds the transaction.
void ComposerEquipe(TBaseXiSco* B, uint32_t AConseil, std::span<const uint32_t> AClasses,
                    std::span<const uint32_t> APeriodes, uint32_t ASessionPresence,
                    bool AAvecTouteLEquipe, bool AConserverCritereObligatoire) {
  const uint32_t LCours = B->XiConseilDeClasse()->GetNumeroCours(AConseil);
  // The classes having a council in the presence session, looked up only when that session can
  // decide the team. The binary search below needs this list in ascending order.
  const std::vector<uint32_t> P =
      !AAvecTouteLEquipe && ASessionPresence
          ? B->RequetesConseils()->ClassesDesConseilsDeSession(ASessionPresence)
          : std::vector<uint32_t>{};
  TEquipe LEquipe;
  for (uint32_t c : AClasses) {
    // A class already on the council is refused, not doubled.
    if (EstRessourceDuCours(B, LCours, G::Classe, c)) RefuserModification();
    AjouterRessourceAuCours(B, G::Classe, c, true, LCours);
    ConvoquerDelegues(B, AConseil, c);
    // If the presence session has councils for classes 10 and 11, and classes 10 and 12 are added,
    // 10 takes the teachers of its council there, while 12 is outside and takes its teaching team
    // over the whole year.
    const bool LHorsPresence = !P.empty() && !std::binary_search(P.begin(), P.end(), c);
    if (AAvecTouteLEquipe || LHorsPresence)
      AjouterEquipePedagogique(B, c, B->ParametresAnnee()->GetDomaineAnneeScolaire(),
                               LEquipe.Simples);
    else if (ASessionPresence)
      EquipeDeLaSessionDePresence(B, c, ASessionPresence, AConserverCritereObligatoire, LEquipe);
    else
      AjouterEquipePedagogique(B, c, DomaineDesPeriodes(B, APeriodes), LEquipe.Simples);
    // Whatever the source of the team, the main teachers of the class end up mandatory, since this
    // set wins over the two others.
    for (uint32_t p : B->XiRelationClassePP()->ListerProfesseursPrincipaux(c))
      LEquipe.Obligatoires.insert(p);
  }
  // Teachers already on the course before this call, for a council that receives more classes.
  // They get no second relation, and their obligation can only be raised, not lowered.
  std::set<uint32_t> E;
  TXiRelationCoursRessource* t = B->XiRelationCoursRessource();
  for (uint32_t n : t->ListerRelationsDuCoursDeGenre(LCours, G::Professeur))
    E.insert(t->Article(n).NumeroRessource);
  // The mandatory ones go first: a teacher already present is switched to mandatory, a missing one
  // is added as such.
  for (uint32_t p : LEquipe.Obligatoires) {
    if (E.contains(p))
      ChangerObligationRelations(B, LCours, G::Professeur, p, true);
    else
      AjouterRessourceAuCours(B, G::Professeur, p, true, LCours);
  }
  // Someone optional for one class but mandatory for another has been handled above and is
  // skipped.
  for (uint32_t p : LEquipe.NonObligatoires)
    if (!LEquipe.Obligatoires.contains(p) && !E.contains(p))
      AjouterRessourceAuCours(B, G::Professeur, p, false, LCours);
  // The default belongs to the session of the council being filled, not to the presence session.
  const bool LParDefaut = B->XiSessionConseil()
                              ->Article(B->XiConseilDeClasse()->GetNumeroSession(AConseil))
                              .ProfsObligatoiresSurAjoutConseil;
  // Teacher 5 found in both Obligatoires and Simples has his mandatory relation by now, so the
  // tests keep him from getting another one with the default obligation.
  for (uint32_t p : LEquipe.Simples)
    if (!LEquipe.Obligatoires.contains(p) && !LEquipe.NonObligatoires.contains(p) && !E.contains(p))
      AjouterRessourceAuCours(B, G::Professeur, p, LParDefaut, LCours);
}

// Called before the transaction opens, so a wrong number is refused with nothing written. A
// presence session of 0 means none was asked for. The periods are not verified here;
// DomaineDesPeriodes passes over unknown ones.
void VerifierClasses(TBaseXiSco* B, std::span<const uint32_t> AClasses, uint32_t ASessionPresence) {
  for (uint32_t c : AClasses) TCustomXi::VerifierArticleExiste(B->XiClasse(), c, false);
  if (ASessionPresence)
    TCustomXi::VerifierArticleExiste(B->XiSessionConseil(), ASessionPresence, false);
}

// --- Kept courses and hindering courses.

void SupprimerMaintiens(TBaseXiSco* B, uint32_t AConseil, const TypeGenreRessource* AGenre,
                        uint32_t ARessource) {
  // Called for its check alone: an unknown council is refused instead of giving an empty list.
  LireConseil(B, AConseil);
  TypeDomaine LToutes;
  // The domain spans from the first to the last possible week, so the removal is not limited to
  // the weeks of the session.
  LToutes.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
  for (uint32_t c : B->XiRelationConseilCoursMaintenu()->ListerCoursMaintenusDuConseil(AConseil)) {
    // A null genre means every kept course of the council; otherwise only those that use the given
    // resource are treated.
    if (AGenre && !EstRessourceDuCours(B, c, *AGenre, ARessource)) continue;
    ServiceRequis<IServiceSubstitut>(B)->EnleverDomaineSubstitutSaufVerrouille(c, LToutes, 0);
  }
}

// The labels the session put on the courses of AGenants are taken off
// where those courses are not cancelled.
void RetirerEtiquettes(TBaseXiSco* B, const std::vector<uint32_t>& AGenants,
                       const TypeDomaine& ASemaines) {
  // The list is drawn up before the operation changes anything, so a course on it may have gone in
  // the meantime; the existence test passes over it.
  for (uint32_t c : AGenants)
    if (B->XiCours()->ArticleExiste(c))
      ServiceRequis<IServiceRelationCoursEtiquette>(B)->SupprimerSiCoursNonAnnule(c, ASemaines);
}

// --- The operations.

void Supprimer(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t k = a.Numero;
  // A copy, because the session and course numbers are still needed after the council record has
  // been deleted.
  const TypeConseilDeClasse x = LireConseil(B, k);
  // The hindering courses and the session's weeks are read while the council is whole. After the
  // deletion there would be no council left to ask about, and RetirerEtiquettes at the end needs
  // both.
  const std::vector<uint32_t> H = B->RequetesConseils()->CoursGenantsEtiquetesDuConseil(k);
  const TypeDomaine W = B->RequetesSessionsConseil()->DomaineDeSession(x.NumeroSession);
  // Everything down to Valider stands or falls together; an exception from any step leaves the
  // council as it was.
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  const std::vector<uint32_t> LConvocations =
      B->XiConvocationConseil()->ListerConvocationsDuConseil(k);
  if (!LConvocations.empty()) Convocations(B)->SupprimerTableau(LConvocations, OOT_AnnulerSiErreur);
  // The service is fetched only when there are records to delete, so a council without
  // unavailabilities can be deleted on a base lacking that service.
  if (const std::vector<uint32_t> LIndispos = IndisposDuConseil(B, k); !LIndispos.empty())
    IndisposConseil(B)->SupprimerTableau(LIndispos, OOT_AnnulerSiErreur);
  // Must come before the deletion of the kept-course relations: SupprimerMaintiens finds the
  // courses through those very relations, and would find none afterwards.
  Service(B)->SupprimerMaintiensDeCoursSousConseil(k);
  const std::vector<uint32_t> LMaintiens =
      B->XiRelationConseilCoursMaintenu()->ListerRelationsDuConseil(k);
  if (!LMaintiens.empty())
    ServiceRequis<IServiceRelationConseilCoursMaintenu>(B)->SupprimerTableau(LMaintiens,
                                                                             OOT_AnnulerSiErreur);
  // The events are found by council number and kind, as CreerEvenement stored them. This array
  // runs with the option OOT_ContinuerSiErreur, while the other arrays of this operation use
  // OOT_AnnulerSiErreur.
  const std::vector<uint32_t> LEvenements =
      B->XiInternetEvenement()->ListerEvenementsDeRessource(k, GIE_ConseilDeClasse);
  if (!LEvenements.empty())
    ServiceRequis<IServiceInternetEvenement>(B)->SupprimerTableau(LEvenements,
                                                                  OOT_ContinuerSiErreur);
  // The council goes before its course. The course may already be absent at this point, which is
  // accepted; a course still there has to be deleted completely, and a non-empty result from
  // SupprimerCours raises and undoes the whole.
  B->XiConseilDeClasse()->Supprimer(k);
  if (B->XiCours()->ArticleExiste(x.NumeroCours) &&
      !ServiceRequis<IServiceCours>(B)
           ->SupprimerCours(TypeDateEffet::MakeAnnuelAction(), x.NumeroCours, {})
           .EstVide())
    throw EResultat(Nouveau<TResultatBaseSuppressionElementImpossible>());
  RetirerEtiquettes(B, H, W);
  LPortee.Valider();
}

// The array form calls the scalar operation through the service, so the dependent records of each
// element are removed in the same order as for a single council.
void SupprimerElement(TAppelDeclare& a) {
  Service(a.Base)->Supprimer(a.Numero);
}

// The session's first day moved by d days, its last by e (session days):
// the council's place follows, signed, and a council whose day is gone is
// unplaced; its unavailabilities are cut and shifted.
// The days the session loses: the first d days when its start moves later
// (all of it past its old end), the last -e days when its end moves earlier
// (all of it before its old start).
void CouperIndisposSurNouvellesDates(TAppelDeclare& a, const TypeSessionConseil& s, int64_t d,
                                     int64_t e) {
  // Here s is the session as it was before the move: bounds are counted in the old places, 0 to N
  // - 1. The caller must therefore cut before it shifts.
  IPtr<IServiceIndisponibiliteConseil> LIndispos = IndisposConseil(a.Base);
  const int64_t D = s.DureeParJour, N = s.PlacesDansSession;
  // Needed by the clamps below, which require an upper bound not smaller than 0.
  if (N <= 0) return;
  // Both bounds are inclusive and brought back into the old session. With N = 100, a range 60 to
  // 119 becomes 60 to 99.
  auto Enlever = [&](int64_t ADebut, int64_t AFin) {
    ADebut = std::clamp<int64_t>(ADebut, 0, N - 1);
    AFin = std::clamp<int64_t>(AFin, 0, N - 1);
    if (ADebut <= AFin) LIndispos->EnleverAuConseil(a.Numero, uint32_t(ADebut), uint32_t(AFin));
  };
  // With 20 places a day and a start moved 2 days later, places 0 to 39 are taken away. A new
  // start past the old end leaves no common day, so the full range goes.
  if (d > 0) {
    if (Parametre<TDateTime>(a, u"ADateDebut").Valeur > s.DateFin.Valeur)
      Enlever(0, N - 1);
    else
      Enlever(0, d * D - 1);
  }
  // Here e is negative. With N = 100, 20 places a day and e = -2, places 60 to 99 are taken away.
  if (e < 0) {
    if (Parametre<TDateTime>(a, u"ADateFin").Valeur >= s.DateDebut.Valeur)
      Enlever(N + e * D, N - 1);
    else
      Enlever(0, N - 1);
  }
}

// Handles the course first, then the unavailabilities, cut before shifted. A failure in either
// part undoes both, so the council's place and its unavailabilities stay counted from the same
// first day.
void TraiterSurModificationPlageDates(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t k = a.Numero;
  const TypeConseilDeClasse x = LireConseil(B, k);
  const TypeSessionConseil s = LireSession(B, x.NumeroSession);
  // Signed offsets in session days: a positive d means a later start, a negative e an earlier end.
  // They are widened to 64 bits so that products with the places per day and subtractions can go
  // below zero without wrapping.
  const int64_t d = Parametre<int32_t>(a, u"AOffSetDateDebut");
  const int64_t e = Parametre<int32_t>(a, u"AOffSetDateFin");
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  TypeCours c = B->XiCours()->Article(x.NumeroCours);
  // An end moved later on its own cannot displace a council, so that case is left out; so is a
  // council that has no position.
  if (EstPlace(c) && (d != 0 || e < 0)) {
    const int64_t LPlace = DeplacerPlace(c.Place, d, e, s);
    // A negative place means the council has lost its day and has to be unplaced. Testing it
    // before the conversion to unsigned matters, as -1 would turn into a huge place.
    if (LPlace < 0) {
      ServiceRequis<IServiceCoursConseilDeClasse>(B)->Depositionner(x.NumeroCours, true);
    } else if (LPlace != c.Place) {
      c.Place = uint32_t(LPlace);
      Ecrivain(B)->DoModifierCours(x.NumeroCours, c);
    }
  }
  // Cutting comes before shifting. If the first days stayed, subtracting the shift from their
  // places would give negative numbers, which the unsigned conversion would turn into very large
  // ones.
  if ((d > 0 || e < 0) && !IndisposDuConseil(B, k).empty())
    CouperIndisposSurNouvellesDates(a, s, d, e);
  // The list is read again, since the cut may have removed or changed records. A changed end alone
  // shifts nothing, because places are counted from the first day.
  if (d != 0 && !IndisposDuConseil(B, k).empty()) {
    IPtr<IServiceIndisponibiliteConseil> LIndispos = IndisposConseil(B);
    // With 20 places a day and d = 2 the shift is 40, so places 50 to 59 become 10 to 19. With d =
    // -1 it is -20, and the same places move up to 70 to 79.
    const int64_t LDecalage = d * int64_t(s.DureeParJour);
    for (uint32_t n : IndisposDuConseil(B, k)) {
      const TypeIndisponibiliteConseil& x = B->XiIndisponibiliteConseil()->Article(n);
      LIndispos->ModifierPlaces(n, uint32_t(int64_t(x.PlaceDebut) - LDecalage),
                                uint32_t(int64_t(x.PlaceFin) - LDecalage));
    }
  }
  LPortee.Valider();
}

void TraiterSurChangementAnneeScolaire(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t k = a.Numero;
  const TypeConseilDeClasse x = LireConseil(B, k);
  const bool LDepositionner = Parametre<bool>(a, u"ADepositionner");
  // The new number of places in the session; valid places run from 0 to P - 1.
  const int64_t P = Parametre<uint32_t>(a, u"APlacesDansSession");
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  const TypeCours& c = B->XiCours()->Article(x.NumeroCours);
  // The council must end within the new limit. With P = 100, a course of length 12 at place 88
  // ends exactly at 100 and stays, while one at place 90 is unplaced. ADepositionner unplaces
  // without looking at the position.
  if (LDepositionner || (EstPlace(c) && int64_t(c.Place) + c.Duree > P))
    ServiceRequis<IServiceCoursConseilDeClasse>(B)->Depositionner(x.NumeroCours, true);
  // Three cases against the limit, the end place being inclusive. With P = 100, an unavailability
  // of 80 to 99 is kept, 100 to 110 is deleted, and 95 to 104 has 100 to 104 taken away.
  for (uint32_t n : IndisposDuConseil(B, k)) {
    const TypeIndisponibiliteConseil x = B->XiIndisponibiliteConseil()->Article(n);
    if (x.PlaceFin < P) continue;
    if (x.PlaceDebut >= P)
      IndisposConseil(B)->Supprimer(n);
    else
      IndisposConseil(B)->EnleverAuConseil(k, uint32_t(P), x.PlaceFin);
  }
  LPortee.Valider();
}

// Takes the resource off the council's course, then clears what depended on it: the courses kept
// under the council that use this resource, and the labels on the hindering courses.
void EnleverRessourceDuGenre(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t k = a.Numero;
  const G LGenre = Parametre<G>(a, u"AGenreRessource");
  const uint32_t LRessource = Parametre<uint32_t>(a, u"ANumeroRessource");
  // The table to check the number against is chosen by the genre, since the same number can exist
  // in several tables.
  TCustomXi::VerifierArticleExiste(B->GetTableDeGenreRessource(LGenre), LRessource, false);
  const TypeConseilDeClasse x = LireConseil(B, k);
  // Read before the relations go, so that it reflects the council with the resource still on it.
  const std::vector<uint32_t> H = B->RequetesConseils()->CoursGenantsEtiquetesDuConseil(k);
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  for (uint32_t n : B->XiRelationCoursRessource()->ListerRelationsDuCoursEtRessource(
           x.NumeroCours, LGenre, LRessource))
    Ecrivain(B)->DoSupprimerRelationCoursRessource(n);
  Service(B)->SupprimerMaintiensDeCoursSousConseilPourRessource(k, LRessource, LGenre);
  RetirerEtiquettes(B, H, B->RequetesSessionsConseil()->DomaineDeSession(x.NumeroSession));
  LPortee.Valider();
}

// Copies the course with its converted length and place, then its resources, the council, the
// unavailabilities on request, and the convocations. The order follows the numbers: each copy
// refers to a record made before it.
void DupliquerDansSession(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t k = a.Numero;
  uint32_t& LCree = *static_cast<uint32_t*>(a.Parametre(u"ANumeroConseilCree"));
  // Zero until the end: the number is given out only after Valider, so a caller does not receive
  // the number of a council that was rolled back.
  LCree = 0;
  const TypeConseilDeClasse x = LireConseil(B, k);
  const TypeSessionConseil LSource = LireSession(B, x.NumeroSession);
  const uint32_t LCible = Parametre<uint32_t>(a, u"ANumeroSessionCible");
  const TypeSessionConseil LSessionCible = LireSession(B, LCible);
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  const TypeCours LAncien = B->XiCours()->Article(x.NumeroCours);
  TypeCours c = LAncien;
  // The length is converted first because the conversion of the place uses the new length.
  c.Duree = DureeDansSession(c.Duree, LSource, LSessionCible);
  const bool LPlace = EstPlace(c) && !Parametre<bool>(a, u"ADepositionnerConseils");
  // From here on -1 stands for no place in the target. It results from a council that was not
  // placed, from a request to unplace, from a position without equivalent, or from a day that
  // cannot be used.
  int64_t LPlaceCible = -1;
  if (LPlace) LPlaceCible = PlaceDansSession(c.Place, c.Duree, LSource, LSessionCible);
  if (LPlaceCible >= 0) {
    // The quotient is the day within the target session: place 45 with 20 places a day gives day
    // 2. The lower bound of 1 prevents a division by zero when the session has no places per day.
    const TDateTime LJour = B->RequetesSessionsConseil()->DateDuJour(
        LCible, LPlaceCible / std::max<int64_t>(LSessionCible.DureeParJour, 1));
    // A date of 0 means no such day. A day on which no work is done is refused too, and the copy
    // then becomes a council still to be placed.
    if (LJour.Valeur == 0 || !B->RequetesPlaces()->EstJourTravaille(true, LJour)) LPlaceCible = -1;
  }
  // Place and state change together. In the other branch the state copied from the source, Impose
  // or Pose, is kept.
  if (LPlaceCible < 0) {
    c.Place = KNonPlace;
    c.Etat = TypeEtatCours::APoser;
  } else {
    c.Place = uint32_t(LPlaceCible);
  }
  c.IdentifiantCours = 0;
  const uint32_t LCours = Ecrivain(B)->DoCreerCours(c);
  if (LCours == 0) RefuserModification();
  TXiRelationCoursRessource* t = B->XiRelationCoursRessource();
  // All the resources of the course are copied, not just the teachers. Clearing Ident and changing
  // the course number turn each copy into a new relation.
  for (uint32_t n : t->ListerRelationsDuCours(x.NumeroCours)) {
    TypeRelationCoursRessource r = t->Article(n);
    r.Ident = 0;
    r.NumeroCours = LCours;
    // A main teacher becomes mandatory in the copy even if he was optional in the source. The
    // question is put to the source course, as the new one is still being filled; the others keep
    // their obligation.
    if (r.GenreRessource == G::Professeur &&
        B->RequetesConseils()->EstProfesseurPrincipalDuCours(r.NumeroRessource, x.NumeroCours))
      r.RessourceObligatoire = true;
    if (Ecrivain(B)->DoCreerRelationCoursRessource(r) == 0) RefuserModification();
  }
  // Session, course and colour are set; the other fields take the table's defaults instead of the
  // source's values.
  TypeConseilDeClasse LNouveau;
  B->XiConseilDeClasse()->ValeursParDefaut(LNouveau);
  LNouveau.NumeroSession = LCible;
  LNouveau.NumeroCours = LCours;
  LNouveau.CouleurConseil = x.CouleurConseil;
  uint32_t n = 0;
  // Created through the service so that the hook adds the calendar event. The course and its
  // resources are already complete at this point.
  Service(B)->CreerSurModele(LNouveau, n);
  if (Parametre<bool>(a, u"ADupliquerIndispos"))
    for (uint32_t v : IndisposDuConseil(B, k)) {
      TypeIndisponibiliteConseil y = B->XiIndisponibiliteConseil()->Article(v);
      y.Ident = 0;
      y.NumeroConseil = n;
      uint32_t m = 0;
      // The service is asked for inside the loop, so a source without unavailabilities does not
      // need it even when their duplication was requested.
      IndisposConseil(B)->CreerSurModele(y, m);
    }
  // Convocations are copied whatever the flag on the unavailabilities says.
  for (uint32_t v : B->XiConvocationConseil()->ListerConvocationsDuConseil(k)) {
    TypeConvocationConseil y = B->XiConvocationConseil()->Article(v);
    y.Ident = 0;
    y.NumeroConseil = n;
    uint32_t m = 0;
    Convocations(B)->CreerSurModele(y, m);
  }
  LPortee.Valider();
  LCree = n;
}

// The null genre tells SupprimerMaintiens not to filter by resource.
void SupprimerMaintiensDeCoursSousConseil(TAppelDeclare& a) {
  SupprimerMaintiens(a.Base, a.Numero, nullptr, 0);
}

void SupprimerMaintiensDeCoursSousConseilPourRessource(TAppelDeclare& a) {
  const G LGenre = Parametre<G>(a, u"AGenreRessource");
  SupprimerMaintiens(a.Base, a.Numero, &LGenre, Parametre<uint32_t>(a, u"ANumeroRessource"));
}

// Course resources and convoked people share one entry point: teachers, rooms and classes become
// relations of the course, while pupils, guardians and staff become convocations of the council.
void AjouterRessourceEx(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t k = a.Numero;
  const TypeConseilDeClasse x = LireConseil(B, k);
  const auto LGenre = Parametre<TypeGenreRessourceEx>(a, u"AGenreRessourceEx");
  const uint32_t LRessource = Parametre<uint32_t>(a, u"ANumeroRessource");
  const bool LObligatoire = Parametre<bool>(a, u"AObligatoire");
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  TypeGenreConvocationConseil LConvocation = GCC_Eleve;
  switch (LGenre) {
    case ProfesseurEx:
      AjouterRessourceAuCours(B, G::Professeur, LRessource, LObligatoire, x.NumeroCours);
      break;
    case SalleEx:
      AjouterRessourceAuCours(B, G::Salle, LRessource, LObligatoire, x.NumeroCours);
      break;
    case ClasseEx:
      // A class joins as mandatory whatever AObligatoire says.
      AjouterRessourceAuCours(B, G::Classe, LRessource, true, x.NumeroCours);
      break;
    case EleveEx:
    case ResponsableEx:
    case PersonnelEx: {
      LConvocation = LGenre == EleveEx         ? GCC_Eleve
                     : LGenre == ResponsableEx ? GCC_Responsable
                                               : GCC_AutrePersonnel;
      uint32_t n = 0;
      Convocations(B)->Creer(k, LConvocation, LRessource, n);
      // The obligation is a second write after the creation. The transaction covers both, so a
      // failure here does not leave an optional convocation behind.
      if (LObligatoire) Convocations(B)->ModifierEstObligatoire(n, true);
      break;
    }
    default:
      // Thrown before Valider, so an unsupported genre changes nothing.
      throw EArgumentInvalide(u"Genre ressource invalide dans un conseil");
  }
  LPortee.Valider();
}

void AjouterPresident(TAppelDeclare& a) {
  uint32_t n = 0;
  // The president is convoked as mandatory from the start, which agrees with
  // ChangerObligationPersonnel, where a request to make a president optional has no effect.
  Convocations(a.Base)->CreerObligatoire(a.Numero, GCC_President,
                                         Parametre<uint32_t>(a, u"ANumeroPersonnel"), n);
}

// The array forms: the scalar operation per element.
void TraiterSurModificationPlageDatesElement(TAppelDeclare& a) {
  // Calling through the service gives each element the transaction of the scalar operation. The
  // offsets are the same for the whole array, so its councils are expected to share the session
  // being moved.
  Service(a.Base)->TraiterSurModificationPlageDates(
      a.Numero, Parametre<TDateTime>(a, u"ADateDebut"), Parametre<TDateTime>(a, u"ADateFin"),
      Parametre<int32_t>(a, u"AOffSetDateDebut"), Parametre<int32_t>(a, u"AOffSetDateFin"));
}

void TraiterSurChangementAnneeScolaireElement(TAppelDeclare& a) {
  Service(a.Base)->TraiterSurChangementAnneeScolaire(a.Numero,
                                                     Parametre<bool>(a, u"ADepositionner"),
                                                     Parametre<uint32_t>(a, u"APlacesDansSession"));
}

// --- The methods on other tables than the councils'.

class TMethodesConseilDeClasse : public TObjetInterfacable,
                                 public TNonApplicable_IServiceConseilDeClasse {
 public:
  // Two patterns recur in this class. The methods returning an IResultat run each element in its
  // own level, so some can succeed while others fail; the ones returning void hold a single
  // transaction and succeed or fail as a whole.
  TS_CLASSE(TMethodesConseilDeClasse, TObjetInterfacable)
  TS_INTERFACES(IServiceConseilDeClasse)
  explicit TMethodesConseilDeClasse(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  IPtr<IResultat> NouveauxParClasseTableau(uint32_t ASession, std::span<const uint32_t> AClasses,
                                           std::span<const uint32_t> APeriodes, uint32_t APresence,
                                           bool AAvecTouteLEquipe, bool AConserver,
                                           std::vector<uint32_t>& ACrees,
                                           const TypeOptionOperationTableau& AOption) override {
    ACrees.clear();
    // Only the checks matter here. They come before the loop, so a wrong session refuses the whole
    // call rather than failing once per class.
    LireSession(B, ASession);
    if (APresence) LireSession(B, APresence);
    // Each class in a level of its own: a failed one leaves no council.
    return ExecuterSurTableauEnNiveaux(B, CreerResultatCreationTableauPartielle(0), B->XiClasse(),
                                       AClasses, AOption, [&](uint32_t c) {
                                         TCustomXi::VerifierArticleExiste(B->XiClasse(), c, false);
                                         const uint32_t k = CreerConseil(B, ASession);
                                         // The helpers take a list of classes, so the single class
                                         // is wrapped in an array of one; the common colour is
                                         // then simply its own.
                                         const uint32_t LClasse[] = {c};
                                         ChangerCouleur(B, k, CouleurCommune(B, LClasse));
                                         ComposerEquipe(B, k, LClasse, APeriodes, APresence,
                                                        AAvecTouteLEquipe, AConserver);
                                         // Listed last, so a class whose team could not be
                                         // composed does not leave a council number in the list.
                                         ACrees.push_back(k);
                                       });
  }

  void AjouterClasses(uint32_t AConseil, std::span<const uint32_t> AClasses,
                      std::span<const uint32_t> APeriodes, uint32_t APresence,
                      bool AAvecTouteLEquipe, bool AConserver) override {
    // Classes are added to the existing council without touching its colour, unlike in the
    // creation methods below.
    TServiceBase::ControlerArticleModifiable(B->XiConseilDeClasse(), AConseil);
    VerifierClasses(B, AClasses, APresence);
    // One transaction: a class refused midway leaves none of the others.
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    ComposerEquipe(B, AConseil, AClasses, APeriodes, APresence, AAvecTouteLEquipe, AConserver);
    LPortee.Valider();
  }

  void NouveauAvecClasses(uint32_t ASession, std::span<const uint32_t> AClasses,
                          std::span<const uint32_t> APeriodes, uint32_t APresence,
                          bool AAvecTouteLEquipe, bool AConserver, uint32_t& ACree) override {
    ACree = 0;
    LireSession(B, ASession);
    VerifierClasses(B, AClasses, APresence);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    // One council for all the classes together, where NouveauxParClasseTableau makes one per
    // class. Classes of different colours give it the default colour.
    const uint32_t k = CreerConseil(B, ASession);
    ChangerCouleur(B, k, CouleurCommune(B, AClasses));
    ComposerEquipe(B, k, AClasses, APeriodes, APresence, AAvecTouteLEquipe, AConserver);
    LPortee.Valider();
    // Set after Valider; until then the caller sees 0.
    ACree = k;
  }

  IPtr<IResultat> SetObligatoireTableauPersonnelsDansTableau(
      std::span<const uint32_t> APersonnels, std::span<const uint32_t> AConseils, bool AObligatoire,
      const TypeDiagnosticsConseil& AContraintes, bool ADepositionner,
      std::vector<uint32_t>& ADepositionnes, const TypeOptionOperationTableau& AOption) override {
    ADepositionnes.clear();
    const std::vector<uint32_t> LConseils(AConseils.begin(), AConseils.end());
    return ExecuterSurTableauEnNiveaux(
        B, CreerResultatModificationTableauPartielle(0), B->XiPersonnel(), APersonnels, AOption,
        [&](uint32_t p) {
          // Listed once the element went through: a failed one is undone.
          std::vector<uint32_t> LDeLaPersonne;
          // The councils at which the person is not convoked return false, just like those left
          // unchanged, so the list names only the ones that were unplaced.
          for (uint32_t k : LConseils)
            if (ChangerObligationPersonnel(p, k, AObligatoire, AContraintes, ADepositionner))
              LDeLaPersonne.push_back(k);
          ADepositionnes.insert(ADepositionnes.end(), LDeLaPersonne.begin(), LDeLaPersonne.end());
        });
  }

  IPtr<IResultat> SetObligatoireTableauProfsDansTableau(
      std::span<const uint32_t> AProfesseurs, std::span<const uint32_t> AConseils,
      bool AObligatoire, const TypeDiagnosticsConseil& AContraintes, bool ADepositionner,
      std::vector<uint32_t>& ADepositionnes, const TypeOptionOperationTableau& AOption) override {
    ADepositionnes.clear();
    // The set removes repeats when several teachers of the array cause the same council to be
    // reported, and it makes the returned list ascending.
    std::set<uint32_t> LDepositionnes;
    const std::vector<uint32_t> LConseils(AConseils.begin(), AConseils.end());
    IPtr<IResultat> r = ExecuterSurTableauEnNiveaux(
        B, CreerResultatModificationTableauPartielle(0), B->XiProfesseur(), AProfesseurs, AOption,
        [&](uint32_t p) {
          std::vector<uint32_t> LDuProfesseur;
          for (uint32_t k : LConseils) {
            // A level per council inside the level of the teacher: a clash refused with
            // ADepositionner false drops this council's changes only, and the loop goes on with
            // the next one.
            TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
            if (ChangerObligationProfesseur(p, k, AObligatoire, AContraintes, ADepositionner,
                                            LPortee))
              LDuProfesseur.push_back(k);
          }
          // Reached only if no council raised for this teacher, so councils whose unplacing was
          // undone with the element are not reported.
          LDepositionnes.insert(LDuProfesseur.begin(), LDuProfesseur.end());
        });
    ADepositionnes.assign(LDepositionnes.begin(), LDepositionnes.end());
    return r;
  }

  IPtr<IResultat> RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau(
      std::span<const uint32_t> AConseils, uint32_t AProfesseur, bool AAjouter,
      const TypeDiagnosticsConseil& AContraintes, std::vector<uint32_t>& ADepositionnes,
      const TypeOptionOperationTableau& AOption) override {
    ADepositionnes.clear();
    // The teacher is the same for the whole array, so he is verified once, before the first
    // council.
    TCustomXi::VerifierArticleExiste(B->XiProfesseur(), AProfesseur, false);
    return ExecuterSurTableauEnNiveaux(
        B, CreerResultatModificationTableauPartielle(0), B->XiConseilDeClasse(), AConseils, AOption,
        [&](uint32_t k) {
          const uint32_t LCours = LireConseil(B, k).NumeroCours;
          TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
          if (!EstRessourceDuCours(B, LCours, G::Professeur, AProfesseur)) {
            // Without AAjouter, a council the teacher does not sit on stays as it is and does not
            // count as a failure.
            if (!AAjouter) return;
            // Added as optional and made mandatory by the call below, so a newcomer goes through
            // the same clash test as a teacher already there. Since unplacing is allowed in that
            // call, a clash unplaces the council rather than refusing the change.
            AjouterRessourceAuCours(B, G::Professeur, AProfesseur, false, LCours);
          }
          if (ChangerObligationProfesseur(AProfesseur, k, true, AContraintes, true, LPortee))
            ADepositionnes.push_back(k);
        });
  }

  void EnleverProfesseur(uint32_t AProfesseur, uint32_t ASession) override {
    TCustomXi::VerifierArticleExiste(B->XiProfesseur(), AProfesseur, false);
    LireSession(B, ASession);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    // The service is fetched only when the teacher has unavailabilities in this session, so
    // without any the removal also works on a base lacking that service.
    if (const std::vector<uint32_t> LIndispos =
            B->XiIndisponibiliteParticipantConseil()
                ->ListerIndisponibilitesDuParticipantDansSession(AProfesseur, PC_Professeur,
                                                                 ASession);
        !LIndispos.empty())
      IndisposParticipants(B)->SupprimerTableau(LIndispos, OOT_AnnulerSiErreur);
    // Deletes the teacher's relations with the courses of the session's councils; councils of
    // other sessions keep him.
    for (uint32_t n : B->RequetesConseils()->RelationsDeRessourceDansSession(
             ASession, G::Professeur, AProfesseur))
      Ecrivain(B)->DoSupprimerRelationCoursRessource(n);
    LPortee.Valider();
  }

  IPtr<IResultat> SupprimerTous(const TypeOptionOperationTableau& AOption) override {
    // The numbers are taken before the first deletion, so the loop does not walk a table that is
    // shrinking. Each council then goes through the full scalar deletion.
    const std::vector<uint32_t> LConseils = B->XiConseilDeClasse()->GetNumerosArticles();
    return ExecuterSurTableauEnNiveaux(B, CreerResultatSuppressionTableauPartielle(0),
                                       B->XiConseilDeClasse(), LConseils, AOption,
                                       [&](uint32_t k) { Service(B)->Supprimer(k); });
  }

  IPtr<IResultat> EnleverProfesseurDesConseilsDeLaClasseAVenir(
      uint32_t AProfesseur, uint32_t AClasse, const TypeOptionOperationTableau& AOption) override {
    TCustomXi::VerifierArticleExiste(B->XiProfesseur(), AProfesseur, false);
    TCustomXi::VerifierArticleExiste(B->XiClasse(), AClasse, false);
    // The upcoming councils are listed once, before any change; past ones keep the teacher.
    const std::vector<uint32_t> LConseils =
        B->RequetesConseils()->ConseilsAVenirDeLaClasse(AClasse);
    return ExecuterSurTableauEnNiveaux(
        B, CreerResultatModificationTableauPartielle(0), B->XiConseilDeClasse(), LConseils, AOption,
        [&](uint32_t k) { Service(B)->EnleverRessourceDuGenre(k, AProfesseur, G::Professeur); });
  }

  void DepositionnerSession(uint32_t ASession) override {
    LireSession(B, ASession);
    // One transaction for the session: if one council cannot be unplaced, the others keep their
    // places.
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    for (uint32_t k : B->XiConseilDeClasse()->ListerConseilsDeLaSession(ASession))
      ServiceRequis<IServiceCoursConseilDeClasse>(B)->Depositionner(
          B->XiConseilDeClasse()->GetNumeroCours(k), false);
    LPortee.Valider();
  }

  void CreerConseilMinimal(uint32_t ASession, uint32_t AClasse, uint32_t ADuree,
                           uint32_t& ACree) override {
    ACree = 0;
    LireSession(B, ASession);
    TCustomXi::VerifierArticleExiste(B->XiClasse(), AClasse, false);
    if (ADuree == 0) throw EArgumentInvalide(u"Durée null pour création conseil");
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    const uint32_t k = CreerConseil(B, ASession);
    // The class is the only resource put on the course. Teachers, delegates and the class colour
    // are not handled here, as ComposerEquipe and ChangerCouleur are not called.
    AjouterRessourceAuCours(B, G::Classe, AClasse, false,
                            B->XiConseilDeClasse()->GetNumeroCours(k));
    LPortee.Valider();
    ACree = k;
  }

 private:
  // True when the council was unplaced on the way. A clash with
  // ADepositionner false drops the level: nothing changes.
  bool ChangerObligationProfesseur(uint32_t AProfesseur, uint32_t AConseil, bool AObligatoire,
                                   const TypeDiagnosticsConseil& AContraintes, bool ADepositionner,
                                   TPorteeTransaction& APortee) {
    TCustomXi::VerifierArticleExiste(B->XiProfesseur(), AProfesseur, false);
    const uint32_t LCours = LireConseil(B, AConseil).NumeroCours;
    // Not on the council: there is nothing to change, and the caller's level closes with nothing
    // written.
    if (!EstRessourceDuCours(B, LCours, G::Professeur, AProfesseur)) return false;
    bool LDepositionne = false;
    if (AObligatoire) {
      // Asked before the obligation is written, with the teacher still in his old state. Only the
      // passage to mandatory can meet a clash, so the other direction skips the test.
      if (ConflitSiObligatoireProfesseur(B, G::Professeur, AProfesseur, AContraintes, AConseil)) {
        // Returns without Valider, which is what drops the caller's level.
        if (!ADepositionner) return false;
        ServiceRequis<IServiceCoursConseilDeClasse>(B)->Depositionner(LCours, true);
        LDepositionne = true;
      }
    } else {
      // A main teacher cannot be made optional. The request ends quietly, with the level validated
      // and nothing changed.
      if (B->RequetesConseils()->EstProfesseurPrincipalDuConseil(AProfesseur, AConseil)) {
        APortee.Valider();
        return false;
      }
      // Making a teacher optional also ends the courses kept under this council that use him.
      Service(B)->SupprimerMaintiensDeCoursSousConseilPourRessource(AConseil, AProfesseur,
                                                                    G::Professeur);
    }
    ChangerObligationRelations(B, LCours, G::Professeur, AProfesseur, AObligatoire);
    APortee.Valider();
    return LDepositionne;
  }

  // As the teacher's: a failed unplacing fails the element rather than
  // leaving a clashing council with a mandatory convocation.
  bool ChangerObligationPersonnel(uint32_t APersonnel, uint32_t AConseil, bool AObligatoire,
                                  const TypeDiagnosticsConseil& AContraintes, bool ADepositionner) {
    TCustomXi::VerifierArticleExiste(B->XiPersonnel(), APersonnel, false);
    const uint32_t LCours = LireConseil(B, AConseil).NumeroCours;
    TRequetesConseils* q = B->RequetesConseils();
    if (!q->EstConvoquePersonnel(APersonnel, AConseil)) return false;
    uint32_t LConvocation = 0;
    // The kind matters because the convocation is searched by kind, person and council. Searching
    // for a president as GCC_AutrePersonnel would miss his convocation.
    const bool LPresident = q->EstPresident(APersonnel, AConseil, LConvocation);
    const TypeGenreConvocationConseil K = LPresident ? GCC_President : GCC_AutrePersonnel;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    bool LDepositionne = false;
    if (AObligatoire) {
      if (ConflitSiObligatoire(B, K, APersonnel, AContraintes, AConseil)) {
        // The level opened above is left without Valider, so the council and the convocation stay
        // as they were.
        if (!ADepositionner) return false;
        ServiceRequis<IServiceCoursConseilDeClasse>(B)->Depositionner(LCours, true);
        LDepositionne = true;
      }
    } else if (LPresident) {
      // A president stays mandatory: the request is accepted without effect, as for a main
      // teacher.
      LPortee.Valider();
      return false;
    }
    Convocations(B)->ModifierEstObligatoire(
        B->XiConvocationConseil()->ChercherConvocation(K, APersonnel, AConseil), AObligatoire);
    LPortee.Valider();
    return LDepositionne;
  }

  TBaseXiSco* B;
};

// Each number parameter with its table.
std::vector<TLienDeclare> Liens() {
  using enum TypeControleLien;
  // A plain row of names and table function, so that the long list below stays one line per link.
  // The conversion to TLienDeclare happens at the end.
  struct TLien {
    const char16_t* Methode;
    const char16_t* Parametre;
    TXiClientServeur_* (*Table)(TBaseXiSco*);
  };
  // Method and parameter are matched as text, so the compiler does not notice a name that no
  // longer agrees with the interface. The suffix .Elements designates the numbers inside an array
  // parameter. Output numbers, such as ANumeroConseilCree, are listed as well.
  const TLien KLiens[] = {
      {u"Creer", u"ANumeroSession", &Sessions},
      {u"Creer", u"ANumeroCours", &Cours},
      {u"NouveauxParClasseTableau", u"ANumeroSession", &Sessions},
      {u"NouveauxParClasseTableau", u"ATableauClasses.Elements", &Classes},
      {u"NouveauxParClasseTableau", u"ATableauPeriodesCalendrier.Elements", &PeriodesCalendrier},
      {u"NouveauxParClasseTableau", u"ANumeroSessionPourPresence", &Sessions},
      {u"NouveauxParClasseTableau", u"AConseilsCrees.Elements", &Conseils},
      {u"NouveauAvecClasses", u"ANumeroSession", &Sessions},
      {u"NouveauAvecClasses", u"ATableauClasses.Elements", &Classes},
      {u"NouveauAvecClasses", u"ATableauPeriodesCalendrier.Elements", &PeriodesCalendrier},
      {u"NouveauAvecClasses", u"ANumeroSessionPourPresence", &Sessions},
      {u"NouveauAvecClasses", u"ANumeroConseilCree", &Conseils},
      {u"AjouterClasses", u"ANumeroConseilDeClasse", &Conseils},
      {u"AjouterClasses", u"ATableauClasses.Elements", &Classes},
      {u"AjouterClasses", u"ATableauPeriodesCalendrier.Elements", &PeriodesCalendrier},
      {u"AjouterClasses", u"ANumeroSessionPourPresence", &Sessions},
      {u"DupliquerDansSession", u"ANumeroSessionCible", &Sessions},
      {u"DupliquerDansSession", u"ANumeroConseilCree", &Conseils},
      {u"SetObligatoireTableauPersonnelsDansTableau", u"ATableauPersonnels.Elements", &Personnels},
      {u"SetObligatoireTableauPersonnelsDansTableau", u"ATableauConseilsDeClasse.Elements",
       &Conseils},
      {u"SetObligatoireTableauPersonnelsDansTableau", u"AConseilsDepositionnes.Elements",
       &Conseils},
      {u"SetObligatoireTableauProfsDansTableau", u"ATableauProfesseurs.Elements", &Professeurs},
      {u"SetObligatoireTableauProfsDansTableau", u"ATableauConseils.Elements", &Conseils},
      {u"SetObligatoireTableauProfsDansTableau", u"AConseilsDepositionnes.Elements", &Conseils},
      {u"RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau",
       u"ATableauConseilsDeClasse.Elements", &Conseils},
      {u"RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau", u"ANumeroProfesseur",
       &Professeurs},
      {u"RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau",
       u"AConseilsDepositionnes.Elements", &Conseils},
      {u"EnleverProfesseur", u"ANumeroProfesseur", &Professeurs},
      {u"EnleverProfesseur", u"ANumeroSession", &Sessions},
      {u"EnleverProfesseurDesConseilsDeLaClasseAVenir", u"ANumeroProfesseur", &Professeurs},
      {u"EnleverProfesseurDesConseilsDeLaClasseAVenir", u"ANumeroClasse", &Classes},
      {u"DepositionnerSession", u"ANumeroSession", &Sessions},
      {u"CreerConseilMinimal", u"ANumeroSession", &Sessions},
      {u"CreerConseilMinimal", u"ANumeroClasse", &Classes},
      {u"CreerConseilMinimal", u"ANumeroCree", &Conseils},
      {u"AjouterPresident", u"ANumeroPersonnel", &Personnels},
  };
  std::vector<TLienDeclare> r;
  // Only three fields are given; the remaining ones of TLienDeclare keep their defaults.
  for (const TLien& l : KLiens) r.push_back({l.Methode, l.Parametre, l.Table});
  return r;
}

std::vector<TLienGenreDeclare> LiensGenre() {
  // For these methods the table of the number is not fixed: it depends on the genre passed in
  // another parameter, named here with its type. AjouterRessourceEx uses the wider enumeration,
  // which also covers the convoked people.
  return {{u"EnleverRessourceDuGenre", u"ANumeroRessource", u"AGenreRessource",
           &InfoType<TypeGenreRessource>},
          {u"SupprimerMaintiensDeCoursSousConseilPourRessource", u"ANumeroRessource",
           u"AGenreRessource", &InfoType<TypeGenreRessource>},
          {u"AjouterRessourceEx", u"ANumeroRessource", u"AGenreRessourceEx",
           &InfoType<TypeGenreRessourceEx>}};
}

std::vector<TOperationDeclaree> Operations() {
  using enum TypeOperationDeclaree;
  // An operation whose whole body is the given function. It must therefore do its own checks and
  // open its own transaction where it writes more than once.
  auto Remplacee = [](const char16_t* AMethode, THookDeclare AHook) {
    return TOperationDeclaree{.Methode = AMethode, .Genre = Modification, .Remplacer = AHook};
  };
  // The same with an array: the function is called per element and finds the element's number in
  // a.Numero.
  auto EnTableau = [](const char16_t* AMethode, THookDeclare AHook) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Tableau = true, .Remplacer = AHook};
  };
  // Both creations carry the event hook; leaving it off one of them would give councils without an
  // event. The two plain Modification rows have no hook and rely on the generic handling.
  return {
      {.Methode = u"CreerSurModele", .Genre = CreationSurModele, .Apres = &CreerEvenementApres},
      {.Methode = u"Creer", .Genre = Creation, .Apres = &CreerEvenementApres},
      {.Methode = u"ModifierClotureNotes", .Genre = Modification},
      {.Methode = u"ModifierCouleurConseil", .Genre = Modification},
      Remplacee(u"TraiterSurModificationPlageDates", &TraiterSurModificationPlageDates),
      Remplacee(u"TraiterSurChangementAnneeScolaire", &TraiterSurChangementAnneeScolaire),
      Remplacee(u"EnleverRessourceDuGenre", &EnleverRessourceDuGenre),
      Remplacee(u"DupliquerDansSession", &DupliquerDansSession),
      EnTableau(u"TraiterTableauSurModificationPlageDates",
                &TraiterSurModificationPlageDatesElement),
      EnTableau(u"TraiterTableauSurChangementAnneeScolaire",
                &TraiterSurChangementAnneeScolaireElement),
      {.Methode = u"Supprimer", .Genre = Suppression, .Remplacer = &Supprimer},
      {.Methode = u"SupprimerTableau",
       .Genre = Suppression,
       .Tableau = true,
       .Remplacer = &SupprimerElement},
      Remplacee(u"SupprimerMaintiensDeCoursSousConseil", &SupprimerMaintiensDeCoursSousConseil),
      Remplacee(u"SupprimerMaintiensDeCoursSousConseilPourRessource",
                &SupprimerMaintiensDeCoursSousConseilPourRessource),
      Remplacee(u"AjouterRessourceEx", &AjouterRessourceEx),
      Remplacee(u"AjouterPresident", &AjouterPresident),
  };
}

}  // namespace service_conseil_de_classe

const TDeclarationService& DeclarationServiceConseilDeClasse() {
  using namespace service_conseil_de_classe;
  // Built once, on the first call, from the lists above; later calls return the same object.
  static const TDeclarationService d{
      .Nom = u"TServiceConseilDeClasse",
      .Interface = IServiceConseilDeClasse::IID,
      .Table = &Conseils,
      .Operations = Operations(),
      .Liens = Liens(),
      .LiensGenre = LiensGenre(),
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // The methods that do not work on a single council record are served by an object tied to
        // the given base.
        return Nouveau<TMethodesConseilDeClasse>(b);
      },
  };
  return d;
}
// Passes the function itself, so the lists are not built before the declaration is first asked
// for.
TS_DECLARER_SERVICE(DeclarationServiceConseilDeClasse);

}  // namespace tessaron
