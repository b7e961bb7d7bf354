/*
 * Creates, modifies and deletes courses and course-resource relations, and brings the records that
 * depend on them into line. The work is in TServiceAccesCoursDirect; TServiceCoursLocal forwards
 * to it and declares the proxies. A write usually checks the references, compares with the stored
 * record, cleans up dependent records through the services that own them, writes the table, then
 * signals a timetable change. The two classes keep no state of their own beyond the base pointer,
 * so the order of the steps matters: much of the clean-up reads the tables as they stand before
 * the write. Local courses take a shorter path with the tables' local operations.
 */
#include "school/base/ImplServiceSco_CoursLocal.h"

#include <array>
#include <bit>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "foundation/services/InterfaceInvocable.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/ProxyServiceCoursTransactionnel.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/ServicesInscrits.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_CoursGenantSession.h"
#include "school/interfaces/grading/ServiceSco_RelationConseilCoursMaintenu.h"
#include "school/interfaces/settings/ServiceSco_RelationFamille.h"
#include "school/interfaces/structure/ServiceSco_RelationCoursServiceGEP.h"
#include "school/interfaces/timetable/ProxiesServicesCours.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistorique.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/interfaces/timetable/ServiceSco_MemoCours.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/interfaces/timetable/ServiceSco_PrecisionDroit.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursEtiquette.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_SaisiePrecision.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/TablesScoAdministration.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_RelationCoursServiceGEP.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"
#include "school/model/timetable/TableSco_RelationCours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/model/timetable/TableSco_RelationViolationCours.h"
#include "school/model/timetable/TableSco_SaisiePrecision.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/structure/RequetesAlternance.h"
#include "school/queries/timetable/RequetesCacheRessourceOccupation.h"
#include "school/queries/timetable/RequetesCours.h"
#include "service/base/NotificationChgtKIV.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_AccesCours, u"accès cours");
TS_RESOURCESTRING(RS_PassageEnArgument, u"passage en argument");
TS_RESOURCESTRING(
    RS_CoursLocalReference,
    u"Anormal : Un cours local tmp est référencé par autre chose que ses relations ressources");
TS_RESOURCESTRING(RS_DateEffetAffichage, u"Date effet affichage utilisée en action");

constexpr const char16_t* KObjetConseil = u"conseil";

// The two states in which a course counts as placed. A change to a course in any other state does
// not lead to its resources being marked as modified.
bool EstPlace(TypeEtatCours AEtat) {
  return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

// Compares by order in the enumeration, so the result depends on how TypeStatutCours is laid out:
// a status inserted between these two bounds becomes a substitute one. The upper bound is
// included, so a historical course counts as a substitute here.
bool EstStatutSubstitut(TypeStatutCours AStatut) {
  return AStatut >= TypeStatutCours::EnseignementRemplacement &&
         AStatut <= TypeStatutCours::EnseignementHistorique;
}

bool ContientUn(const TypeChampsCours& AChamps, std::initializer_list<TypeChampCours> ALesquels) {
  for (TypeChampCours c : ALesquels)
    if (AChamps.Contient(c)) return true;
  return false;
}

// The later-stage service I; none when it is not registered and the call
// would hand it nothing, "Service non recensé" when it would.
template <class I>
IPtr<I> ServicePour(const TBaseXi* ABase, bool AAvecDonnees) {
  // A null result means there was nothing to hand over, so a caller passing false must test the
  // pointer. With true the result can be used at once, since a missing service has raised.
  IPtr<I> s = ServiceRecense<I>(ABase);
  if (!s && AAvecDonnees) throw Exception(Format(RS_ServiceNonRecense, {I::IID.VersTexte()}));
  return s;
}
// The same, AAvecDonnees asked only when the service is missing.
template <class I, class F>
IPtr<I> ServicePourSi(const TBaseXi* ABase, F&& AAvecDonnees) {
  // AAvecDonnees often scans a whole table; with the service registered it never runs. It
  // therefore only decides between silence and an exception, and does not filter what the caller
  // then does with the service.
  IPtr<I> s = ServiceRecense<I>(ABase);
  if (!s && AAvecDonnees()) throw Exception(Format(RS_ServiceNonRecense, {I::IID.VersTexte()}));
  return s;
}

// The numbers of the articles of ATable whose record satisfies APredicat.
template <class T, class P>
std::vector<uint32_t> ArticlesOu(const TXiClientServeur<T>* ATable, P&& APredicat) {
  // The numbers are gathered first and returned as a list, so the caller can delete or detach
  // those articles without disturbing this walk through the table. A number whose record is not
  // found is skipped.
  std::vector<uint32_t> r;
  for (uint32_t n : *ATable)
    if (const T* e = ATable->TrouverArticle(n); e && APredicat(*e)) r.push_back(n);
  return r;
}

// Each list handed to the owning service's SupprimerTableau, which must be
// registered when the list is not empty.
template <class I>
void SupprimerPar(const TBaseXi* ABase, const std::vector<uint32_t>& AListe) {
  if (AListe.empty()) return;
  ServicePour<I>(ABase, true)->SupprimerTableau(AListe, OOT_AnnulerSiErreur);
}

}  // namespace

// --- TServiceAccesCoursDirect: reading and checks

TServiceAccesCoursDirect::TServiceAccesCoursDirect(TListeProxiesServicesInvocables* AListe,
                                                   TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBase(ABase) {}

// For callers that cannot go on without the course: an absent number raises. TrouverCours makes
// the same read but reports the absence by returning false.
void TServiceAccesCoursDirect::LireCours(uint32_t ANumero, TypeCours& ACours) const {
  if (!FBase->XiCours()->Lire(ANumero, ACours))
    throw EReferenceInvalide(FBase->XiCours(), ANumero, Charger(RS_AccesCours));
}

bool TServiceAccesCoursDirect::TrouverCours(uint32_t ANumero, TypeCours& ACours) const {
  return FBase->XiCours()->Lire(ANumero, ACours);
}

void TServiceAccesCoursDirect::ControlerReference(const TCustomXi* ATable, uint32_t ANumero,
                                                  bool AZeroAutorise) {
  // Zero stands for no reference and passes only where the caller allows it. When it is not
  // allowed, it goes through the existence test like any other number. A null table is refused
  // too.
  if (ANumero == 0 && AZeroAutorise) return;
  if (!ATable || !ATable->ArticleExiste(ANumero))
    throw EReferenceInvalide(ATable, ANumero, Charger(RS_PassageEnArgument));
}

void TServiceAccesCoursDirect::ControlerReferencesCours(const TypeCours& ACours) const {
  TXiCours* t = FBase->XiCours();
  TCustomXi::VerifierArticleExiste(t->Libelles(), ACours.NumeroLibelle, true);
  TCustomXi::VerifierArticleExiste(t->Matieres(), ACours.NumeroMatiere, false);
  // Sites without a table of their own are not checked.
  if (t->Sites()) TCustomXi::VerifierArticleExiste(t->Sites(), ACours.NumeroSite, true);
  // The weighting, alternation, modality and subject are checked with false as last argument,
  // unlike the label, site, calendar and father. The father is looked up in the course table
  // itself.
  TCustomXi::VerifierArticleExiste(t->Ponderations(), ACours.NumeroPonderation, false);
  TCustomXi::VerifierArticleExiste(t->Alternances(), ACours.NumeroAlternance, false);
  TCustomXi::VerifierArticleExiste(t->Modalites(), ACours.NumeroModalite, false);
  TCustomXi::VerifierArticleExiste(t->Calendriers(), ACours.NumeroCalendrier, true);
  TCustomXi::VerifierArticleExiste(t, ACours.NumeroCoursPere, true);
}

void TServiceAccesCoursDirect::ControlerReferencesRelation(
    const TypeRelationCoursRessource& ARelation) const {
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  TCustomXi::VerifierArticleExiste(FBase->XiCours(), ARelation.NumeroCours, false);
  // The resource number means nothing without its genre, which selects the table to look in. A
  // genre that has no table is refused here, before that table would be used for the check.
  TXiClientServeur_* LRessources = FBase->GetTableDeGenreRessource(ARelation.GenreRessource);
  if (!LRessources) throw EExceptionArticleInexistant(LRessources, ARelation.NumeroRessource);
  TCustomXi::VerifierArticleExiste(LRessources, ARelation.NumeroRessource, false);
  TCustomXi::VerifierArticleExiste(t->Matieres(), ARelation.NumeroMatiere, false);
  TCustomXi::VerifierArticleExiste(t->Ponderations(), ARelation.NumeroPonderation, true);
  TCustomXi::VerifierArticleExiste(t->Alternances(), ARelation.NumeroAlternance, false);
}

void TServiceAccesCoursDirect::SignalerChangementEmploiDuTemps() const {
  IPtr<INotificationChgtKIV> n = GetNotificationChgtKIV();
  if (!n) return;
  // Simulated modifications must not announce a timetable change, as they are not real ones.
  // Without a notification object the method does nothing.
  if (IBaseTrans* b = FBase->BaseTrans(); b && b->ModificationsSimulees()) return;
  n->MarquerChangement(0);
}

void TServiceAccesCoursDirect::SemainesClotureesCours(uint32_t ACours,
                                                      TypeDomaine& ASemaines) const {
  // Emptied first, so an absent course gives an empty set of weeks instead of whatever the
  // caller's variable held. No exception is raised.
  ASemaines.Vider();
  if (const TypeCours* c = FBase->XiCours()->TrouverArticle(ACours))
    ASemaines = FBase->RequetesDomaines()->DomaineCloturesDeCalendrier(c->NumeroCalendrier);
}

void TServiceAccesCoursDirect::TransfererAnnexesCours(uint32_t ASource, uint32_t ADestination,
                                                      bool AAvecMemos,
                                                      const TypeDomaine& ADomaine) {
  // ADomaine is passed both as the source weeks and as the destination weeks, so the memos change
  // course but stay in the same weeks. If the memo service is missing, this raises only when the
  // source has a memo in one of those weeks.
  if (AAvecMemos) {
    if (IPtr<IServiceMemoCours> s = ServicePourSi<IServiceMemoCours>(FBase, [&] {
          return !ArticlesOu(FBase->XiMemoCours(), [&](const TypeMemoCours& m) {
                    return m.NumeroCours == ASource && !m.Domaine.EstDisjoint(ADomaine);
                  }).empty();
        }))
      s->TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
          ASource, ADomaine, ADestination, ADomaine);
  }
  IPtr<IServiceCahierDeTexte> s = ServicePourSi<IServiceCahierDeTexte>(FBase, [&] {
    return !ArticlesOu(FBase->XiCahierDeTexte(), [&](const TypeCahierDeTexte& c) {
              return c.NumeroCours == ASource;
            }).empty();
  });
  if (!s) return;
  // Works in two passes: the service first detaches the source's entries for ADomaine and fills
  // the list with their numbers, then each is attached to the destination. The list is the only
  // link between the passes, so a failure between them leaves entries detached unless the
  // surrounding transaction is undone.
  std::vector<uint32_t> LDetaches;
  s->DetacherCDTsDuCours(ASource, ADomaine, LDetaches);
  for (uint32_t c : LDetaches) s->RattacherAuCours(c, ADestination, false);
}

bool TServiceAccesCoursDirect::TestCoursDeRessource(const TypeCours& ARacine) const {
  return ARacine.InfosCours.Contient(0);
}

void TServiceAccesCoursDirect::NotifierConseil(const TypeCours& ACours, uint8_t AOperation,
                                               uint32_t ANumero) const {
  // Only class councils are announced under this object name; for other courses the call has no
  // effect, so callers need not test the status. The const is cast away because the notification
  // takes a modifiable pointer.
  if (ACours.StatutCours != TypeStatutCours::ConseilDeClasse) return;
  FBase->Publisher()->NotifierApi(KObjetConseil, static_cast<TypeOperation>(AOperation),
                                  const_cast<TypeCours*>(&ACours), ANumero);
}

void TServiceAccesCoursDirect::MettreAJourAlternanceAutomatique(TypeCours& ACours) const {
  // The flag says whether the course's alternation is the one computed from its contents: if the
  // computation gives 4, a course with 4 is automatic and one with 7 is not. It must be refreshed
  // after the fields have their new values and before the record is written.
  ACours.AlternanceAutomatique =
      ACours.NumeroAlternance == FBase->RequetesAlternance()->AlternanceDuCours(ACours);
}

// --- Courses

uint32_t TServiceAccesCoursDirect::DoCreerCours(TypeCours& AContenuCours) {
  return CreerCours(AContenuCours, false);
}

uint32_t TServiceAccesCoursDirect::DoCreerCoursLocal(TypeCours& AContenuCours) {
  return CreerCours(AContenuCours, true);
}

uint32_t TServiceAccesCoursDirect::CreerCours(TypeCours& AContenuCours, bool ALocal) {
  TXiCours* t = FBase->XiCours();
  // References are checked before anything is written, so a refused course leaves no trace. The
  // caller's record is completed in place: on return it holds the identifier, the
  // automatic-alternation flag and, for a course that is not a son, its own number as father.
  ControlerReferencesCours(AContenuCours);
  // Zero means that no identifier has been given yet. A non-zero one is kept, so a record arriving
  // with an identifier retains it under its new article number.
  if (AContenuCours.IdentifiantCours == 0)
    AContenuCours.IdentifiantCours = t->ProchainIdentifiantCours();
  MettreAJourAlternanceAutomatique(AContenuCours);
  // The number is still 0 because the article does not exist yet; it is known only once the table
  // has created it.
  NotifierConseil(AContenuCours, cNotifAvantCreation, 0);
  const uint32_t n = ALocal ? t->CreerArticleLocal(&AContenuCours) : t->CreerArticle(AContenuCours);
  if (AContenuCours.Parente == TypeParenteCours::CoursFils) {
    // A son needs a link in the father-son table as well as the father number in its record: son
    // 12 of father 5 gets the link 5 to 12. The test prevents a course from being linked to itself
    // when its new number equals the father number it carries.
    if (n != AContenuCours.NumeroCoursPere) {
      TypeRelationCours r;
      FBase->XiRelationCours()->ValeursParDefaut(r);
      r.NumeroCoursPere = AContenuCours.NumeroCoursPere;
      r.NumeroCoursFils = n;
      if (ALocal)
        FBase->XiRelationCours()->CreerArticleLocal(&r);
      else
        FBase->XiRelationCours()->CreerArticle(r);
    }
  } else {
    // A course that is not a son is its own root, but its number exists only after the insertion,
    // hence this second write. A course created as number 40 is stored once, then stored again
    // with 40 as father number.
    AContenuCours.NumeroCoursPere = n;
    if (ALocal)
      t->ModifierLocal(n, &AContenuCours);
    else
      t->Modifier(n, AContenuCours);
  }
  if (!ALocal) NotifierConseil(AContenuCours, cNotifApresCreation, n);
  SignalerChangementEmploiDuTemps();
  return n;
}

void TServiceAccesCoursDirect::DoModifierCours(uint32_t ANumeroCours, TypeCours& AContenuCours) {
  TXiCours* t = FBase->XiCours();
  // The former record is read before any change because the rest depends on the difference between
  // the two versions. The caller's record is also adjusted on the way (father, identifier,
  // distribution mode, families, alternation flag, time), so what is stored may differ from what
  // was passed.
  ControlerReferencesCours(AContenuCours);
  TypeCours LAncien;
  LireCours(ANumeroCours, LAncien);

  // Detaching a son takes three corrections: its links to the father go, the violation relations
  // that name the old father as root are redirected, and its own father number changes. If son 12
  // of father 5 becomes a simple course, link 5 to 12 is deleted and 12 replaces 5 as root in
  // those relations and in the course.
  if (LAncien.Parente == TypeParenteCours::CoursFils &&
      AContenuCours.Parente != TypeParenteCours::CoursFils) {
    // No longer a son: its own root.
    TXiRelationCours* rc = FBase->XiRelationCours();
    for (uint32_t r : rc->ListerRelationsDuFils(ANumeroCours)) rc->Supprimer(r);
    TXiRelationViolationCours* rv = FBase->XiRelationViolationCours();
    TypeRelationViolationCours v;
    for (uint32_t r : rv->ListerRelationsViolationDuCours(ANumeroCours)) {
      rv->LireExistant(r, v);
      v.FNumeroCoursPere = ANumeroCours;
      rv->Modifier(r, v);
    }
    // The course can also appear in a violation as the accomplice, with its root held in another
    // field of the contribution. The first loop does not reach that field, so these relations are
    // listed and rewritten separately.
    for (uint32_t r : rv->ListerRelationsDeComplice(ANumeroCours)) {
      rv->LireExistant(r, v);
      v.FContribution.FNumeroPereDeCompliceEsclave = ANumeroCours;
      rv->Modifier(r, v);
    }
    AContenuCours.NumeroCoursPere = ANumeroCours;
  }
  if (AContenuCours.IdentifiantCours == 0)
    AContenuCours.IdentifiantCours = t->ProchainIdentifiantCours();

  // The comparison is made before the distribution mode, families, alternation flag and
  // modification time are adjusted below. LChamps therefore does not report those adjustments as
  // changes, and the tests that follow react to what the caller altered.
  TypeChampsCours LChamps;
  TXiCours::ChampsDifferents(AContenuCours, LAncien, LChamps);
  using C = TypeChampCours;
  if (AContenuCours.StatutCours == TypeStatutCours::EnseignementNormal) {
    // A father whose potential weeks, duration, period, weighting or alternation changes no longer
    // follows its former distribution, so its mode becomes the customised one. A father already in
    // that mode is left alone.
    if (AContenuCours.Parente == TypeParenteCours::CoursPere &&
        AContenuCours.ModeRepartitionReel != TypeModeRepartition::Personnalise &&
        ContientUn(LChamps, {C::DomainePotentiel, C::Duree, C::Periode, C::NumeroPonderation,
                             C::NumeroAlternance}))
      AContenuCours.ModeRepartitionReel = TypeModeRepartition::Personnalise;
    // Concerns simple courses and fathers whose weeks, place, duration or period changed. A son
    // does not receive this family from its own change.
    if (AContenuCours.Parente != TypeParenteCours::CoursFils &&
        ContientUn(LChamps, {C::DomaineCours, C::Place, C::Duree, C::Periode}))
      AContenuCours.Familles.Inclure(KFamilleCoursVire);
    MettreAJourAlternanceAutomatique(AContenuCours);
    // The cached placed duration of the resources depends on the state of the course, so a change
    // of state invalidates it. Only that one item of the cache is named; a father is left out.
    if (AContenuCours.Parente != TypeParenteCours::CoursPere && LChamps.Contient(C::Etat))
      FBase->RequetesCacheRessourceOccupation()->InvaliderRessourcesDuCours(
          ANumeroCours, TypeInfosRessourceOccupationCalcule{eIROC_DureePlacee});
  }
  // Either version being placed is enough, because removing a placed course affects its resources
  // as much as placing it. The weeks are those of both versions: moving from weeks 1 and 2 to
  // weeks 2 and 3 marks 1, 2 and 3. MajCours reads the status from the table, which at this point
  // is still the former one.
  if (AContenuCours.StatutCours != TypeStatutCours::ConseilDeClasse &&
      (EstPlace(AContenuCours.Etat) || EstPlace(LAncien.Etat)) &&
      ContientUn(LChamps, {C::StatutCours, C::DomaineCours, C::Place, C::Duree, C::NumeroLibelle,
                           C::Periode, C::NumeroMatiere, C::NumeroSite, C::CoEnseignement}))
    MajCours(ANumeroCours, LAncien.DomaineCours + AContenuCours.DomaineCours, {});
  NotifierConseil(AContenuCours, cNotifAvantModification, ANumeroCours);
  AContenuCours.DerniereModif = HeureCouranteModele();

  // Week tags: an unchanged DomaineCours neither adds nor loses any.
  if (LChamps.Contient(C::DomaineCours)) {
    TXiRelationCoursEtiquette* te = FBase->XiRelationCoursEtiquette();
    // The weeks come from a 64-bit value and each set bit yields at most one relation, so 64
    // entries always suffice and LNb cannot pass the end.
    std::array<uint32_t, 64> LPerdues;
    size_t LNb = 0;
    const TypeDomaine LSemainesPerdues = LAncien.DomaineCours - AContenuCours.DomaineCours;
    // Visits only the set bits: countr_zero gives the lowest one as the week, then v &= v - 1
    // clears it. With v = 20 (binary 10100) the loop asks for week 2, v becomes 16, it asks for
    // week 4, and v becomes 0.
    for (uint64_t v = LSemainesPerdues.Valeur(); v; v &= v - 1)
      if (uint32_t r = te->RelationDuCoursEnSemaine(ANumeroCours, std::countr_zero(v)))
        LPerdues[LNb++] = r;
    // The service is demanded as soon as the course has a tag at all, even if no week is lost,
    // since a tag may have to be extended to the added weeks.
    if (IPtr<IServiceRelationCoursEtiquette> s = ServicePourSi<IServiceRelationCoursEtiquette>(
            FBase,
            [&] { return LNb > 0 || !te->ListerEtiquetagesDuCours(ANumeroCours).empty(); })) {
      // The lost relations were listed before this call and are deleted after it. The extension
      // thus still finds the tags of the former weeks in place when it compares them with the
      // former domain.
      s->AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(ANumeroCours, LAncien.DomaineCours,
                                                               AContenuCours.DomaineCours);
      if (LNb)
        s->SupprimerTableau(std::span<const uint32_t>(LPerdues.data(), LNb), OOT_AnnulerSiErreur);
    }
  }
  // The course is written after the steps above, which rely on the table still holding its former
  // state.
  t->Modifier(ANumeroCours, AContenuCours);
  NotifierConseil(AContenuCours, cNotifApresModification, ANumeroCours);
  SignalerChangementEmploiDuTemps();
}

void TServiceAccesCoursDirect::DoModifierCoursLocal(uint32_t ANumeroCours,
                                                    TypeCours& AContenuCours) {
  // Writes the record as given: no reference check, no comparison, no tags, no resource marking
  // and no timetable signal. The caller answers for its contents.
  FBase->XiCours()->ModifierLocal(ANumeroCours, &AContenuCours);
}

void TServiceAccesCoursDirect::DoSupprimerCours(uint32_t ANumeroCours) {
  SupprimerCours(ANumeroCours, false);
}

void TServiceAccesCoursDirect::DoSupprimerCoursLocal(uint32_t ANumeroCours) {
  SupprimerCours(ANumeroCours, true);
}

// Works from the outside in: resource relations, then other dependents, then father-son links,
// then the course. LCours is read at the start because its status and parentage steer the later
// steps and the notifications still need its contents once the article is gone.
void TServiceAccesCoursDirect::SupprimerCours(uint32_t ANumeroCours, bool ALocal) {
  TXiCours* t = FBase->XiCours();
  TypeCours LCours;
  LireCours(ANumeroCours, LCours);
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  for (uint32_t r : tr->ListerRelationsDuCours(ANumeroCours)) {
    if (!ALocal) {
      // Each relation goes through the full deletion, which also removes its precision entries and
      // cancelled weeks and updates the course or its root. That is why the course must still
      // exist at this stage.
      DoSupprimerRelationCoursRessource(r);
      continue;
    }
    // The local deletion is announced explicitly here with the contents of the relation, which
    // therefore have to be read before it disappears.
    TypeRelationCoursRessource LRelation;
    tr->LireExistant(r, LRelation);
    FBase->Publisher()->NotifierTable(tr, cNotifAvantSuppression, &LRelation, r);
    tr->SupprimerLocal(r);
  }
  if (ALocal) {
    // Asked only after the resource relations are gone, since they are the one kind of reference a
    // local course is allowed to have. Whatever still refers to it raises, and the course is kept.
    if (t->EstReference(ANumeroCours))
      throw EOperationNonApplicable(Charger(RS_CoursLocalReference));
  } else {
    SupprimerDependancesCours(ANumeroCours, LCours);
  }
  NotifierConseil(LCours, cNotifAvantSuppression, ANumeroCours);
  TXiRelationCours* rc = FBase->XiRelationCours();
  // A simple course has no link to remove. A father is looked up on the father side and a son on
  // the son side: deleting father 5 of sons 12 and 13 removes the links 5 to 12 and 5 to 13, while
  // the records of the sons are not deleted here.
  if (LCours.Parente != TypeParenteCours::CoursSimple) {
    const std::vector<uint32_t> LLiens = LCours.Parente == TypeParenteCours::CoursPere
                                             ? rc->ListerRelationsDuPere(ANumeroCours)
                                             : rc->ListerRelationsDuFils(ANumeroCours);
    for (uint32_t r : LLiens) {
      if (ALocal)
        rc->SupprimerLocal(r);
      else
        rc->Supprimer(r);
    }
  }
  if (ALocal) {
    FBase->Publisher()->NotifierTable(t, cNotifAvantSuppression, &LCours, ANumeroCours);
    t->SupprimerLocal(ANumeroCours);
  } else {
    t->Supprimer(ANumeroCours);
    NotifierConseil(LCours, cNotifApresSuppression, ANumeroCours);
  }
  SignalerChangementEmploiDuTemps();
}

void TServiceAccesCoursDirect::SupprimerDependancesCours(uint32_t ANumeroCours,
                                                         const TypeCours& ACours) {
  // Called for non-local courses, once their resource relations are deleted and before the course
  // itself. Each kind of record is removed through the service that owns it, so no such record is
  // left naming a course that no longer exists. A kind with no record needs no service.
  const uint32_t c = ANumeroCours;
  SupprimerPar<IServiceRelationCoursEtiquette>(
      FBase, FBase->XiRelationCoursEtiquette()->ListerEtiquetagesDuCours(c));
  SupprimerPar<IServiceRelationCoursServiceGEP>(
      FBase, FBase->XiRelationCoursServiceGEP()->ListerParCours(c));
  // The tables read through ArticlesOu are scanned from end to end, so this part of a deletion
  // costs time in proportion to their size, unlike the lists obtained by course number.
  SupprimerPar<IServiceCoursGenantSession>(
      FBase, ArticlesOu(FBase->XiCoursGenantSession(),
                        [c](const TypeCoursGenantSession& s) { return s.NumeroCours == c; }));
  // The course number is passed with its genre, because the same number can also designate an
  // article of another genre. The family relations below are filtered on both for the same reason.
  SupprimerPar<IServiceDisponibilite>(FBase, FBase->XiDisponibilite()->ListerDisponibilitesDArticle(
                                                 c, TypeGenreArticleDispo::GA_Cours));
  SupprimerPar<IServiceRelationFamille>(
      FBase, ArticlesOu(FBase->XiRelationFamille(), [c](const TypeRelationFamille& f) {
        return f.GenreFamilleElement == FAM_Cours && f.NumeroElement == c;
      }));
  // The violation relations must go before the course: the engine is
  // switched off for the whole base.
  if (FBase->XiRelationViolationCours()->CoursImpliqueDansViolation(c))
    ServicePour<IServiceCours>(FBase, true)->ActiverViolations(cDesactiverViolations);
  SupprimerPar<IServiceAnnulationCoursDirect>(
      FBase, FBase->XiAnnulationCours()->ListerAnnulationsDuCours(c));
  // This service's SupprimerTableau takes an extra argument, so SupprimerPar cannot be used. The
  // same rule is applied by hand: the service is demanded only when the list is not empty.
  if (std::vector<uint32_t> l = ArticlesOu(
          FBase->XiCahierDeTexte(), [c](const TypeCahierDeTexte& x) { return x.NumeroCours == c; });
      !l.empty())
    ServicePour<IServiceCahierDeTexte>(FBase, true)
        ->SupprimerTableau(l, false, OOT_AnnulerSiErreur);
  // A course may stand on either side of a substitution, depending on its status. A historical
  // course passes both tests, so its relations are gathered from both sides.
  std::vector<uint32_t> LSubstitutions;
  TXiRelationCoursSubstitut* ts = FBase->XiRelationCoursSubstitut();
  if (ACours.StatutCours == TypeStatutCours::EnseignementNormal ||
      ACours.StatutCours == TypeStatutCours::EnseignementHistorique)
    LSubstitutions = ts->ListerRelationsDuCoursNormal(c);
  if (EstStatutSubstitut(ACours.StatutCours))
    for (uint32_t r : ts->ListerRelationsDuCoursSubstitut(c)) LSubstitutions.push_back(r);
  if (!LSubstitutions.empty()) {
    IPtr<IServiceRelationCoursSubstitut> s =
        ServicePour<IServiceRelationCoursSubstitut>(FBase, true);
    // Existence is tested again for each number, because a relation can appear in both lists or
    // disappear with the deletion of an earlier one.
    for (uint32_t r : LSubstitutions)
      if (ts->ArticleExiste(r)) s->Supprimer(r);
  }
  SupprimerPar<IServicePrecisionDroit>(FBase, FBase->XiPrecisionDroit()->ListerParCours(c));
  SupprimerPar<IServiceRelationConseilCoursMaintenu>(
      FBase, ArticlesOu(FBase->XiRelationConseilCoursMaintenu(),
                        [c](const TypeRelationConseilCoursMaintenu& m) {
                          return m.NumeroCoursMaintenu == c;
                        }));
}

// --- Course-resource relations

uint32_t TServiceAccesCoursDirect::DoCreerRelationCoursRessource(
    TypeRelationCoursRessource& AContenuRelation) {
  // Course, resource, subject, weighting and alternation are checked before the insertion, so a
  // refused relation changes nothing.
  ControlerReferencesRelation(AContenuRelation);
  const uint32_t n = FBase->XiRelationCoursRessource()->CreerArticle(AContenuRelation);
  // Comes after the insertion so that the new relation is already in the table when the resources
  // of the course are marked.
  MajCoursApresModificationRelation(AContenuRelation.NumeroCours, AContenuRelation.DomaineRelation);
  SignalerChangementEmploiDuTemps();
  return n;
}

void TServiceAccesCoursDirect::DoModifierRelationCoursRessource(
    uint32_t ANumeroRelation, TypeRelationCoursRessource& AContenuRelation) {
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  ControlerReferencesRelation(AContenuRelation);
  TypeRelationCoursRessource LAncienne;
  t->LireExistant(ANumeroRelation, LAncienne);
  // Must come before the write: it compares the relation's former weeks with the new ones. Going
  // from weeks 1, 2 and 3 to weeks 2 and 3 treats the cancellations of week 1 only.
  NettoyerAnnulationsRelation(LAncienne, AContenuRelation.DomaineRelation);
  t->Modifier(ANumeroRelation, AContenuRelation);
  MajCoursApresModificationRelation(AContenuRelation.NumeroCours, AContenuRelation.DomaineRelation);
  SignalerChangementEmploiDuTemps();
}

void TServiceAccesCoursDirect::DoSupprimerRelationCoursRessource(uint32_t ANumeroRelation) {
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  TypeRelationCoursRessource LRelation;
  // The relation is read first because its course and weeks are still needed after it has been
  // deleted.
  t->LireExistant(ANumeroRelation, LRelation);
  // Precision entries refer to the relation by number, so they go while that number still exists.
  SupprimerPar<IServiceSaisiePrecision>(
      FBase, FBase->XiSaisiePrecision()->ListerParRelationCoursRessource(ANumeroRelation));
  // Nothing is kept, so the whole domain of the relation counts as lost.
  NettoyerAnnulationsRelation(LRelation, TypeDomaine());
  t->Supprimer(ANumeroRelation);
  MajCoursApresModificationRelation(LRelation.NumeroCours, LRelation.DomaineRelation);
  SignalerChangementEmploiDuTemps();
}

IPtr<IResultat> TServiceAccesCoursDirect::DoSupprimerRelationsCoursRessources(
    std::span<const uint32_t> AListeRelations, const TypeOptionOperationTableau& AOption) {
  // Each number goes through the single deletion, so a relation removed in a batch gets the same
  // clean-up as one removed alone. AOption goes to the common loop that runs the batch.
  return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(0),
                            FBase->XiRelationCoursRessource(), AListeRelations, AOption,
                            [&](uint32_t n) { DoSupprimerRelationCoursRessource(n); });
}

void TServiceAccesCoursDirect::NettoyerAnnulationsRelation(
    const TypeRelationCoursRessource& ARelation, const TypeDomaine& ADomaineConserve) {
  // When a resource leaves a course for some weeks, the cancellations caused by its absence in
  // those weeks lose their object. Only the weeks held before and not kept are treated; a relation
  // that merely gains weeks stops here.
  const TypeDomaine LPerdues = ARelation.DomaineRelation - ADomaineConserve;
  if (LPerdues.EstVide()) return;
  TXiAnnulationCours* ta = FBase->XiAnnulationCours();
  std::vector<uint32_t> LAnnulations = ta->AnnulationsDuCoursParAbsenceDeRessource(
      LPerdues, ARelation.GenreRessource, ARelation.NumeroCours, ARelation.NumeroRessource);
  // A cancellation can also be recorded against the whole class. Removing one part must not touch
  // it while another part of that class still attends the course. With parts 71 and 72 of class 7,
  // removing 71 from week 5 leaves the class cancellations alone if 72 is there in week 5, and
  // includes them if it is not.
  if (ARelation.GenreRessource == TypeGenreRessource::PartieDivision) {
    TXiPartieDeClasse* tp = FBase->XiPartieDeClasse();
    const uint32_t LClasse = tp->GetNumeroClasse(ARelation.NumeroRessource);
    TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
    bool LAutrePartieReste = false;
    for (uint32_t r : tr->ListerRelationsDuCoursDeGenre(ARelation.NumeroCours,
                                                        TypeGenreRessource::PartieDivision)) {
      const TypeRelationCoursRessource* x = tr->TrouverArticle(r);
      // The relation being changed is still in the table with its former weeks, so it has to be
      // excluded by its resource number or it would count as the remaining part. One shared lost
      // week is enough for another part to count.
      if (x && x->NumeroRessource != ARelation.NumeroRessource &&
          tp->GetNumeroClasse(x->NumeroRessource) == LClasse &&
          !x->DomaineRelation.EstDisjoint(LPerdues)) {
        LAutrePartieReste = true;
        break;
      }
    }
    // A class number of 0 means that no class was found for the part, so there is no class
    // cancellation to look for.
    if (LClasse && !LAutrePartieReste)
      for (uint32_t a : ta->AnnulationsDuCoursParAbsenceDeRessource(
               LPerdues, TypeGenreRessource::Classe, ARelation.NumeroCours, LClasse))
        LAnnulations.push_back(a);
  }
  if (LAnnulations.empty()) return;
  // The service receives the lost weeks and an empty domain to put in their place, rather than an
  // order to delete, as a cancellation may also cover weeks that are not lost.
  ServicePour<IServiceAnnulationCoursDirect>(FBase, true)
      ->ModifierDomaineTableau(LAnnulations, LPerdues, TypeDomaine(), OOT_AnnulerSiErreur);
}

void TServiceAccesCoursDirect::MajCoursApresModificationRelation(uint32_t ANumeroCours,
                                                                 const TypeDomaine& ADomaine) {
  TXiCours* t = FBase->XiCours();
  TypeCours LCours;
  LireCours(ANumeroCours, LCours);
  // Local and non-local articles are written by different table operations. The choice is made
  // from the number of each course written, so the course and its root are each handled according
  // to their own kind.
  auto Ecrire = [t](uint32_t n, TypeCours& c) {
    if (EstNumeroLocal(n))
      t->ModifierLocal(n, &c);
    else
      t->Modifier(n, c);
  };
  // A simple course is stamped here only, a father in the second block only, and a son in both. A
  // change on son 12 of father 5 stamps 12, marks its resources if it is placed, then stamps 5.
  if (LCours.Parente != TypeParenteCours::CoursPere) {
    LCours.DerniereModif = HeureCouranteModele();
    Ecrire(ANumeroCours, LCours);
    // Class councils are left out, and an unplaced course occupies no one's timetable, so there is
    // nothing to mark in either case.
    if (LCours.StatutCours != TypeStatutCours::ConseilDeClasse && EstPlace(LCours.Etat))
      MajCours(ANumeroCours, ADomaine, {});
  }
  if (LCours.Parente != TypeParenteCours::CoursSimple) {
    // A father is its own root: its NumeroCoursPere is 0.
    const uint32_t LRacine =
        LCours.Parente == TypeParenteCours::CoursPere ? ANumeroCours : LCours.NumeroCoursPere;
    TypeCours LPere;
    LireCours(LRacine, LPere);
    LPere.DerniereModif = HeureCouranteModele();
    if (TestCoursDeRessource(LPere))
      LPere.InfosCours.Inclure(0);
    else
      LPere.InfosCours.Exclure(0);
    Ecrire(LRacine, LPere);
  }
}

void TServiceAccesCoursDirect::MajCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                        TypeGenresModificationRessource APourGenresModif) {
  // An empty set asks for the genres to be deduced from the status: both for normal teaching,
  // gmrKivActualise alone for a substitute, and none for other statuses. A class council stops
  // here. When the caller names the genres, the status is not looked at.
  if (APourGenresModif.EstVide()) {
    const TypeStatutCours LStatut = FBase->XiCours()->GetStatutCours(ACours);
    if (LStatut == TypeStatutCours::ConseilDeClasse) return;
    if (LStatut == TypeStatutCours::EnseignementNormal)
      APourGenresModif = {gmrKiv, gmrKivActualise};
    else if (EstStatutSubstitut(LStatut))
      APourGenresModif = {gmrKivActualise};
  }
  // A missing service raises only if there are weeks, genres and at least one resource relation to
  // mark. A registered one is called without that test, even with an empty set.
  if (IPtr<IServiceModificationRessource> s =
          ServicePourSi<IServiceModificationRessource>(FBase, [&] {
            return !ADomaine.EstVide() && !APourGenresModif.EstVide() &&
                   !FBase->XiRelationCoursRessource()->ListerRelationsDuCours(ACours).empty();
          }))
    s->MarquerModifieeALaDateRessourcesDeCours(ACours, APourGenresModif, ADomaine);
}

// --- History

void TServiceAccesCoursDirect::HistoriserStd(uint32_t ACours, const TypeDateEffet& ADateEffet,
                                             const TypeDomaine& ADomaine) {
  // An effective date meant for display may not start an action on its own. Inside a running
  // transaction the test is not made.
  if (!FBase->TransactionEnCours() && !ADateEffet.PermetAction)
    throw EOperationNonApplicable(Charger(RS_DateEffetAffichage));
  TypeDomaine LSemaines;
  FBase->RequetesCours()->DomaineDeDateEffetCours(ACours, ADateEffet, LSemaines);
  // Only the weeks found in both sets are historised: if the date gives weeks 10 to 15 and the
  // caller asks for 12, 13 and 20, the result is 12 and 13.
  Historiser(ACours, LSemaines * ADomaine, ADateEffet, false);
}

void TServiceAccesCoursDirect::HistoriserStd(uint32_t ACours, uint32_t APlace,
                                             const TypeDateEffet& ADateEffet,
                                             const TypeDomaine& ADomaine) {
  if (!FBase->TransactionEnCours() && !ADateEffet.PermetAction)
    throw EOperationNonApplicable(Charger(RS_DateEffetAffichage));
  TypeDomaine LSemaines;
  // Same course of action as the other overload, except that the weeks are worked out for the
  // course at APlace instead of at its own place.
  FBase->RequetesCours()->DomaineDeDateEffetCoursAPlace(ACours, APlace, ADateEffet, LSemaines);
  // Places are numbered from 0, so with 50 places in a week 0 to 49 are real ones. A real place
  // lets the course be historised even if it is not placed; 50 or more withdraws that option.
  Historiser(ACours, LSemaines * ADomaine, ADateEffet,
             APlace < FBase->ParametresGrille()->GetPlacesParSemaine());
}

void TServiceAccesCoursDirect::Historiser(uint32_t ACours, const TypeDomaine& ASemaines,
                                          const TypeDateEffet& ADateEffet, bool AMemeSiNonPlace) {
  TypeOptionsHistorisation LOptions;
  if (ADateEffet.AvecOubli) LOptions.Inclure(cHistoAvecOubli);
  if (AMemeSiNonPlace) LOptions.Inclure(cHistoMemeSiNonPlace);
  // The service is required whatever the weeks, so an empty set does not excuse its absence,
  // unlike the dependents of a deleted course.
  ServiceRequis<IServiceCoursHistorique>(FBase)->Historiser(ACours, ASemaines, LOptions);
}

// --- TServiceCoursLocal

TServiceCoursLocal::TServiceCoursLocal(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                       TBaseXiSco* ABase)
    : TServiceAccesCoursDirect(AListe, ANetBase, ABase) {}

// The two interfaces lead to the same service object but each needs a proxy of its own; one
// removed from this list would no longer get a proxy from this class.
void TServiceCoursLocal::DeclarerProxies() {
  for (const TGUID& g : {IServiceCoursBasNiveau::IID, IServiceCoursLocal::IID})
    RecenserProxy(CreerProxyServiceCoursTransactionnel(g, FBase, nullptr));
}

uint32_t TServiceCoursLocal::DoCreerCours(TypeCours& AContenuCours) {
  // The class name in front of the call is essential, here and in the forwarding methods that
  // follow: without it the method would call itself without end.
  return TServiceAccesCoursDirect::DoCreerCours(AContenuCours);
}
void TServiceCoursLocal::DoModifierCours(uint32_t ANumeroCours, TypeCours& AContenuCours) {
  TServiceAccesCoursDirect::DoModifierCours(ANumeroCours, AContenuCours);
}
void TServiceCoursLocal::DoSupprimerCours(uint32_t ANumeroCours) {
  TServiceAccesCoursDirect::DoSupprimerCours(ANumeroCours);
}
void TServiceCoursLocal::DoModifierRelationCoursRessource(
    uint32_t ANumeroRelation, TypeRelationCoursRessource& AContenuRelation) {
  TServiceAccesCoursDirect::DoModifierRelationCoursRessource(ANumeroRelation, AContenuRelation);
}
uint32_t TServiceCoursLocal::DoCreerRelationCoursRessource(
    TypeRelationCoursRessource& AContenuRelation) {
  return TServiceAccesCoursDirect::DoCreerRelationCoursRessource(AContenuRelation);
}
void TServiceCoursLocal::DoSupprimerRelationCoursRessource(uint32_t ANumeroRelation) {
  TServiceAccesCoursDirect::DoSupprimerRelationCoursRessource(ANumeroRelation);
}
IPtr<IResultat> TServiceCoursLocal::DoSupprimerRelationsCoursRessources(
    std::span<const uint32_t> AListeRelations, const TypeOptionOperationTableau& AOption) {
  return TServiceAccesCoursDirect::DoSupprimerRelationsCoursRessources(AListeRelations, AOption);
}
// The set is received by constant reference and copied when passed on. The base method can
// therefore fill in an empty set from the status without altering the caller's.
void TServiceCoursLocal::MajCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                  const TypeGenresModificationRessource& APourGenresModif) {
  TServiceAccesCoursDirect::MajCours(ACours, ADomaine, APourGenresModif);
}
void TServiceCoursLocal::HistoriserStd(uint32_t ACours, const TypeDateEffet& ADateEffet,
                                       const TypeDomaine& ADomaine) {
  TServiceAccesCoursDirect::HistoriserStd(ACours, ADateEffet, ADomaine);
}
void TServiceCoursLocal::HistoriserStd(uint32_t ACours, uint32_t APlace,
                                       const TypeDateEffet& ADateEffet,
                                       const TypeDomaine& ADomaine) {
  TServiceAccesCoursDirect::HistoriserStd(ACours, APlace, ADateEffet, ADomaine);
}
// The three local operations are separate entry points: the caller chooses them from the kind of
// course, as neither this class nor the base method redirects a local number given to the ordinary
// ones.
uint32_t TServiceCoursLocal::DoCreerCoursLocal(TypeCours& AContenuCours) {
  return TServiceAccesCoursDirect::DoCreerCoursLocal(AContenuCours);
}
void TServiceCoursLocal::DoModifierCoursLocal(uint32_t ANumeroCours, TypeCours& AContenuCours) {
  TServiceAccesCoursDirect::DoModifierCoursLocal(ANumeroCours, AContenuCours);
}
void TServiceCoursLocal::DoSupprimerCoursLocal(uint32_t ANumeroCours) {
  TServiceAccesCoursDirect::DoSupprimerCoursLocal(ANumeroCours);
}

TS_INSCRIRE_SERVICE(TServiceCoursLocal);

}  // namespace tessaron
